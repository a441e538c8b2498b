#pragma once

#include "PropertyBag.h"

#include <QLabel>
#include <QWidget>

#include <functional>

// A box that shows one picture file: centred at its natural size or, when the picture is larger
// than the box and AutoFit is on, scaled to fill the box. A file that cannot be read shows the
// built-in "No Picture" placeholder. Double-clicking a loaded picture opens the picture preview
// window with the inner picture element `imgPic`.
//
// Controls may not include a window's header, so the preview window is reached through a hook
// that the program sets once (XANPic::setPreviewWindow, given the preview's ShowForm). Until it
// is set a double-click does nothing.
class XANPic : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyleValue)
    Q_PROPERTY(bool AutoFit READ AutoFit WRITE setAutoFit)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyleValue)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearanceValue)

public:
    // Shows the picture of the given element in the preview window and returns when it closes.
    using PreviewWindow = std::function<void(QLabel &iPic)>;
    static void setPreviewWindow(PreviewWindow showForm);

    explicit XANPic(QWidget *parent = nullptr);

    // Loads the file (its format is judged from its content, so employee ".pic" files load).
    // An empty path loads no picture and counts as loaded; a failure shows the placeholder.
    void LoadPic(const QString &NewPicPath);
    // Shows no picture; PicPath is kept.
    void ClearPic();
    QString PicPath() const { return m_picPath; }
    bool IsPicLoaded() const { return m_loaded; }

    // Whether the picture is scaled to the box at this moment; every layout sets it anew.
    bool Stretch() const;
    void setStretch(bool New_Stretch);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 New_BackColor);
    // 0 transparent, 1 opaque.
    qint16 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint16 New_BackStyle);
    bool AutoFit() const { return m_autoFit; }
    void setAutoFit(bool New_AutoFit);
    // 0 no border, 1 single line.
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 New_BorderStyle);
    // 0 flat, 1 three-dimensional border.
    qint16 Appearance() const { return m_appearance; }
    void setAppearance(qint16 New_Appearance);

    // The picture element and where it stands in the box.
    QLabel *imgPic() const { return m_imgPic; }
    QRect pictureRect() const { return m_imgPic->geometry(); }
    bool isPlaceholderShown() const { return m_placeholder; }

    static const StoredPropertyTable<XANPic> &storedProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setBackStyleValue(int value) { setBackStyle(qint16(value)); }
    void setBorderStyleValue(int value) { setBorderStyle(qint16(value)); }
    void setAppearanceValue(int value) { setAppearance(qint16(value)); }
    void layoutPicture();

    QLabel *m_imgPic = nullptr;
    QSize m_naturalSize;
    bool m_placeholder = false;
    bool m_loaded = false;
    QString m_picPath;
    bool m_autoFit = true;
    quint32 m_backColor = 0x8000000F;
    qint16 m_backStyle = 1;
    qint16 m_borderStyle = 0;
    qint16 m_appearance = 1;
};
