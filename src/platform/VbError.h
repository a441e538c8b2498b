#pragma once

#include <QString>
#include <stdexcept>

// The numbered run-time errors that the controls raise to their callers.
// Numbers follow the VB run-time: 9 subscript out of range, 6 overflow,
// 380 invalid property value.
class VbError : public std::runtime_error
{
public:
    enum : int {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        InvalidPropertyValue = 380,
        SetNotSupportedAtDesignTime = 382,
    };

    explicit VbError(int number, const QString &description = QString(),
                     const QString &source = QString());

    int number() const noexcept { return m_number; }
    QString description() const { return m_description; }
    QString source() const { return m_source; }

    static QString standardDescription(int number);

private:
    int m_number;
    QString m_description;
    QString m_source;
};
