#include "ScriptFormat.h"

#include "app/Numbers.h"
#include "platform/ui/WholeFile.h"

#include <cmath>

namespace script {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {
bool inList(const QStringList& list, const QString& s)
{
    return list.contains(s, Qt::CaseInsensitive);
}
} // namespace

bool isCommand(const QString& line)
{
    static const QStringList words{"info", "wait", "save", "recall", "base", "new", "continue"};
    return inList(words, line);
}

bool isBareCommand(const QString& line)
{
    static const QStringList words{"save", "recall", "base", "new"};
    return inList(words, line);
}

const QStringList& moduleStepNames()
{
    static const QStringList names{
        "opa_marks",  "ups",      "centre_pin", "single_copy", "combine",      "split",
        "join",       "tile",     "add_text",   "scale",       "resize",       "page",
        "blank_page", "signature", "duplicate", "rotate",      "ss_perfect",   "gang",
        "shapes",     "jpeg_pdf", "pdf_jpeg",   "opacity",     "variable_data", "blank_pdf",
        "optimize_pdf"};
    return names;
}

QString moduleStepName(const QString& line)
{
    for (const QString& n : moduleStepNames())
        if (sameText(n, line))
            return n;
    return {};
}

bool isKnownName(const QString& line)
{
    return isCommand(line) || !moduleStepName(line).isEmpty();
}

QString messageLine(const QString& text)
{
    QString s = text;
    s.replace(QChar(10), QChar('|'));
    s.replace(QChar(13), QChar('|'));
    // QString::replace works left to right over non-overlapping pairs, once.
    s.replace(QStringLiteral("||"), QStringLiteral("|"));
    return s;
}

QString messageText(const QString& line)
{
    QString s = line;
    s.replace(QChar('|'), QChar('\n'));
    return s;
}

bool isDescriptionLine(const QString& line)
{
    return sameText(line.section(QChar('~'), 0, 0), QStringLiteral("Description"));
}

QString descriptionOf(const QString& line)
{
    return line.section(QChar('~'), 1, 1);
}

QString descriptionText(const QString& line)
{
    QString s = descriptionOf(line);
    s.replace(QChar('|'), QChar('\n'));
    return s;
}

QString recordDescriptionLine(const QString& areaText)
{
    QString s = areaText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    s.replace(QChar('\n'), QChar('\r')); // the text area's line break
    s.replace(QChar('\r'), QChar('|'));
    return QStringLiteral("Description~") + s;
}

QString modifyDescriptionLine(const QString& areaText)
{
    return QStringLiteral("description~") + messageLine(areaText);
}

QString exportDescriptionLine(const QString& areaText)
{
    QString s = areaText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    s.replace(QChar('\r'), QChar('|'));
    s.replace(QChar('\n'), QChar('|'));
    return QStringLiteral("Description~") + s;
}

QList<StepItem> splitParamLine(const QString& line)
{
    QList<StepItem> items;
    for (const QString& part : line.split(QChar('|')))
        items.append({part.section(QChar('~'), 0, 0), part.section(QChar('~'), 1, 1)});
    return items;
}

QString joinParamLine(const QList<StepItem>& items)
{
    QStringList parts;
    for (const StepItem& it : items)
        parts << it.key + QChar('~') + it.value;
    return parts.join(QChar('|'));
}

void collectVariables(const QString& line, QStringList& found)
{
    QSet<QString> seen(found.cbegin(), found.cend());
    collectVariables(line, found, seen);
}

void collectVariables(const QString& line, QStringList& found, QSet<QString>& seen)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype open = line.indexOf(QChar('{'), from);
        if (open < 0)
            return;
        const qsizetype close = line.indexOf(QChar('}'), open + 1);
        if (close < 0)
            return;
        const QString name = line.mid(open + 1, close - open - 1);
        if (!seen.contains(name)) {
            seen.insert(name);
            found << name;
        }
        from = close + 1;
    }
}

QString repeatTooLongText(const QString& variable)
{
    return QStringLiteral("The value of {%1} repeats to more than %2 characters.")
        .arg(variable)
        .arg(kMaxRepeatLength);
}

QString expandRepeat(const QString& value, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    static const QString head = QStringLiteral("repeat(");
    if (!value.startsWith(head, Qt::CaseInsensitive))
        return value;
    QString arg = value.mid(head.size());
    const qsizetype close = arg.indexOf(QChar(')'));
    if (close >= 0)
        arg.truncate(close);
    const QStringList fields = arg.split(QChar(','));
    const QString item = fields.value(0);
    // A count far beyond any page list is a typing slip; keep memory bounded.
    const double count = qMin(num::val(fields.value(1)), 1e6);
    if (count >= 1 && double(item.size() + 1) * std::floor(count) - 1 > double(kMaxRepeatLength)) {
        if (tooLong)
            *tooLong = true;
        return QString();
    }
    QString out;
    for (int l = 1; l <= count; ++l) {
        if (l > 1)
            out += QChar(',');
        out += item;
    }
    return out;
}

QString scriptNameOfEntry(const QString& entryName)
{
    return entryName.left(qMax<qsizetype>(0, entryName.size() - 4));
}

bool isValidScriptName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QChar('/') || c == QChar('\\') || c.unicode() < 32)
            return false;
    return true;
}

bool writeLinesSafely(const QString& path, const QStringList& lines)
{
    QByteArray text;
    for (const QString& l : lines)
        text += l.toUtf8() + '\n';
    return ui::writeWholeFile(path, text);
}

} // namespace script
