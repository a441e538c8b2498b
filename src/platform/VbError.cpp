/*
 * Builds the numbered run-time error, taking the standard text for its number whenever no
 * description is given, so what() and description() carry the same text.
 */
#include "VbError.h"

VbError::VbError(int number, const QString &description, const QString &source)
    : std::runtime_error((description.isEmpty() ? standardDescription(number) : description).toStdString())
    , m_number(number)
    , m_description(description.isEmpty() ? standardDescription(number) : description)
    , m_source(source)
{
}

QString VbError::standardDescription(int number)
{
    switch (number) {
    case Overflow: return QStringLiteral("Overflow");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case SetNotSupportedAtDesignTime: return QStringLiteral("Property is read-only at design time");
    // Numbers other than the four named ones share this generic text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}
