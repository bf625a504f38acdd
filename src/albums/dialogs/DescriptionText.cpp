#include "albums/dialogs/DescriptionText.h"

#include <algorithm>

namespace albums::description {

QStringList parts(const QString& text)
{
    QStringList out = text.split(QLatin1Char('^'));
    while (out.size() < kParts)
        out << QString();
    return out.mid(0, kParts);
}

QString join(const QStringList& p)
{
    QStringList nine = p.mid(0, kParts);
    while (nine.size() < kParts)
        nine << QString();
    return nine.join(QLatin1Char('^'));
}

QString check_brackets(const QString& text)
{
    static const char* const kCurved = "Curved brackets not balanced";
    static const char* const kSquare = "Square brackets not balanced";
    static const char* const kFlower = "Flower brackets not balanced";
    int curved = 0, square = 0, flower = 0;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '(': ++curved; break;
        case ')': --curved; break;
        case '[': ++square; break;
        case ']': --square; break;
        case '{': ++flower; break;
        case '}': --flower; break;
        default: break;
        }
        if (curved < 0)
            return QString::fromLatin1(kCurved);
        if (square < 0)
            return QString::fromLatin1(kSquare);
        if (flower < 0)
            return QString::fromLatin1(kFlower);
    }
    if (curved != 0)
        return QString::fromLatin1(kCurved);
    if (square != 0)
        return QString::fromLatin1(kSquare);
    if (flower != 0)
        return QString::fromLatin1(kFlower);
    return QStringLiteral("ok");
}

QString boxName(int part)
{
    static const char* const places[] = {"Bottom", "Top", "Sheet"};
    static const char* const columns[] = {"Left", "Centre", "Right"};
    if (part < 1 || part > kParts)
        return {};
    return QStringLiteral("%1 %2 Aligned")
        .arg(QLatin1String(places[(part - 1) / 3]), QLatin1String(columns[(part - 1) % 3]));
}

QString messageSuffix(int part) { return QStringLiteral(" in ") + boxName(part) + QStringLiteral(" description."); }

const QList<Token>& tokens()
{
    static const QList<Token> t = {
        {"Select", ""},           {"Album Name", "[album]"},     {"File Name", "[filename]"},
        {"Order Number", "[order]"}, {"Company Name", "[co_name]"}, {"Customer Name", "[customer]"},
        {"Date", "[date]"},       {"Page Nunber", "[page]"},     {"Page_of", "[pageof]"},
        {"Pages", "[pages]"},     {"Sheet", "[sheet]"},          {"Sheets", "[sheets]"},
        {"Substrate", "[substrate]"}, {"Lamination", "[lamination]"}, {"Red", "[r]"},
        {"Green", "[g]"},         {"Blue", "[b]"},               {"Cyan", "[c]"},
        {"Magenta", "[m]"},       {"Yellow", "[y]"},             {"Black", "[k]"},
        {"White", "[w]"},         {"User Variable", "{user variable}"},
    };
    return t;
}

QString defaultText()
{
    return QStringLiteral("[r]Order No. [order]   Date - [date]^Substrate-[substrate]     "
                          "Lamination-[lamination]^[r]PAGE [page]");
}

QString insertAt(const QString& text, int ix, const QString& token)
{
    const qsizetype at = std::clamp<qsizetype>(ix, 0, text.size());
    return text.left(at) + token + text.mid(at);
}

} // namespace albums::description
