// A dictionary from names to texts whose names compare as the text comparison
// does (letter case ignored): the constants of a run and its "Variable" rows.
// QtCore only.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace vardata {

class NameMap
{
public:
    // Sets the value of a name; a later insert under an equal name replaces it.
    void insert(const QString& name, const QString& value) { m_values.insert(key(name), value); }
    std::optional<QString> value(const QString& name) const
    {
        const auto it = m_values.constFind(key(name));
        return it == m_values.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    bool contains(const QString& name) const { return m_values.contains(key(name)); }
    qsizetype size() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    void clear() { m_values.clear(); }

private:
    static QString key(const QString& name) { return name.toCaseFolded(); }
    QHash<QString, QString> m_values;
};

} // namespace vardata
