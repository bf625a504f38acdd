#include "VariableText.h"

#include <functional>

namespace vartext {

namespace {

// Walks the variables of `text` in order: `onText` gets the text between
// them, `onName` each name.
void walk(const QString& text, const std::function<void(QStringView)>& onText,
          const std::function<void(const QString&)>& onName)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype p = text.indexOf('{', from);
        const qsizetype q = p < 0 ? -1 : text.indexOf('}', p + 1);
        if (q < 0) {
            onText(QStringView(text).mid(from));
            return;
        }
        onText(QStringView(text).mid(from, p - from));
        onName(text.mid(p + 1, q - p - 1));
        from = q + 1;
    }
}

qsizetype find(const QStringList& names, const QString& name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QStringList names(const QString& text)
{
    QStringList out;
    walk(text, [](QStringView) {}, [&out](const QString& n) {
        if (find(out, n) < 0)
            out << n;
    });
    return out;
}

QString substitute(const QString& text, const QStringList& names, const QStringList& values)
{
    QString out;
    walk(text, [&out](QStringView t) { out += t; },
         [&](const QString& n) { out += values.value(find(names, n)); });
    return out;
}

} // namespace vartext
