#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

// The stored properties a window keeps for each of its controls: values by key, each with a
// default. Reading a missing key gives its default; writing a value equal to the default
// leaves the key out. Keys match without regard to case.
class PropertyBag
{
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, QVariant>> values);

    QVariant ReadProperty(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void WriteProperty(const QString &key, const QVariant &value, const QVariant &defaultValue = QVariant());

    bool contains(const QString &key) const;
    QStringList keys() const;
    void clear() { m_values.clear(); }

private:
    QMap<QString, std::pair<QString, QVariant>> m_values; // folded key -> (key, value)
};

// One row of a control's key/default table: how the stored value reaches the control's field
// and back, without the side effects of the property's setter.
template <class Control>
struct StoredProperty
{
    QString key;
    QVariant defaultValue;
    std::function<QVariant(const Control &)> get;
    std::function<void(Control &, const QVariant &)> assign;
};

template <class Control>
using StoredPropertyTable = std::vector<StoredProperty<Control>>;

// A control placed anew takes the defaults of its table.
template <class Control>
void initStoredProperties(Control &control, const StoredPropertyTable<Control> &table)
{
    for (const auto &p : table)
        p.assign(control, p.defaultValue);
}

// A stored control reads its values: a missing key gives the default.
template <class Control>
void readStoredProperties(Control &control, const PropertyBag &bag, const StoredPropertyTable<Control> &table)
{
    for (const auto &p : table)
        p.assign(control, bag.ReadProperty(p.key, p.defaultValue));
}

// Saving writes every value, leaving out those equal to their default.
template <class Control>
void writeStoredProperties(const Control &control, PropertyBag &bag, const StoredPropertyTable<Control> &table)
{
    for (const auto &p : table)
        bag.WriteProperty(p.key, p.get(control), p.defaultValue);
}

// Marks keys whose values changed since loading, so the host knows to save them.
class PropertyChangeTracker
{
public:
    void PropertyChanged(const QString &key) { m_changed.insert(key.toLower()); }
    bool isPropertyChanged(const QString &key) const { return m_changed.contains(key.toLower()); }
    bool anyPropertyChanged() const { return !m_changed.isEmpty(); }
    void clearPropertyChanges() { m_changed.clear(); }

private:
    QSet<QString> m_changed;
};
