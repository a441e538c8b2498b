#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmSqlConnection;
}

// "Server Connection Settings": shows the connection values read at start-up, tests the
// warehouse connection in effect and saves the warehouse section of the configuration file,
// after which the program ends (the connections are only read at start-up).
class frmSqlConnection : public QWidget
{
    Q_OBJECT
public:
    explicit frmSqlConnection(QWidget *parent = nullptr);
    ~frmSqlConnection() override;

private:
    void Form_Load();
    void Command2_Click();
    // False, after saying which box and why, when a box holds what the configuration file
    // cannot (a line break, a character outside its code page).
    bool boxesCanBeStored();

    std::unique_ptr<Ui::frmSqlConnection> ui;
};
