/*
 * Keeps each property under its lower-cased key with the key as last written, so lookups ignore
 * case while keys() gives that spelling.
 */
#include "PropertyBag.h"

PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto &v : values)
        m_values.insert(v.first.toLower(), v);
}

QVariant PropertyBag::ReadProperty(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(key.toLower());
    return it == m_values.constEnd() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    // Without a valid default every value is stored; writing a value equal to it drops the key
    // instead.
    if (defaultValue.isValid() && value == defaultValue)
        m_values.remove(key.toLower());
    else
        m_values.insert(key.toLower(), {key, value});
}

bool PropertyBag::contains(const QString &key) const
{
    return m_values.contains(key.toLower());
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto &v : m_values)
        out.append(v.first);
    return out;
}
