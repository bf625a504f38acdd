#include "LengthText.h"

#include "app/Numbers.h"

namespace lengthtext {

namespace {

bool isWord(const QString& text)
{
    return text.compare("max", Qt::CaseInsensitive) == 0
        || text.compare("min", Qt::CaseInsensitive) == 0;
}

} // namespace

bool convertsWhileTyping(const QString& text)
{
    if (isWord(text))
        return false;
    const QString end = text.right(2);
    for (const char* unit : {"mm", "cm", "in"})
        if (end.compare(unit, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QString> measureOnFocusLost(const QString& text)
{
    const double lead = num::val(text);
    if (lead == 0)
        return std::nullopt;
    return num::format(lead, "-0.00");
}

std::optional<QString> measureNOnFocusLost(const QString& text)
{
    if (isWord(text) || text.isEmpty())
        return std::nullopt;
    const QChar first = text[0].toUpper();
    if (first == 'W' || first == 'M' || first == 'R')
        return std::nullopt;
    const double lead = num::val(text);
    if (lead != 0)
        return num::format(lead, "-0.00");
    return QString(text.startsWith('-') ? "-0.00" : "0.00");
}

} // namespace lengthtext
