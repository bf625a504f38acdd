#include "impose/signature/SignatureTemplates.h"

#include "app/Module1_rawpdf.h"
#include "app/Module1_text.h"
#include "app/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace sig_templates {

namespace {

struct BuiltIn
{
    const char* name;
    const char* header;
    QList<const char*> sides;
};

// clang-format off
const QList<BuiltIn>& catalogue()
{
    static const QList<BuiltIn> list = {
        {"8 Portrait", "2 2 2 8 0 0 0", {"1R270 4R90 8R270 5R90", "3R270 2R90 6R270 7R90"}},
        {"8 Landscape", "2 2 2 8 0 0 0", {"8 1 5R180 4R180", "2 7 3R180 6R180"}},
        {"8 Portrait Work and Turn", "1 2 4 8 0 0 0", {"8 1 2 7 5R180 4R180 3R180 6R180"}},
        {"8 Landscape Work and Turn", "1 2 4 8 0 0 0", {"1R270 4R90 3R270 2R90 8R270 5R90 6R270 7R90"}},
        {"16 Portrait", "2 2 4 16 0 0 0", {"4 13 16 1 5r180 12r180 9r180 8r180",
                                            "2 15 14 3 7r180 10r180 11r180 6r180"}},
        {"16 Landscape", "2 2 4 16 0 0 0", {"1R270 8R90 5R270 4R90 16R270 9R90 12R270 13R90",
                                             "3R270 6R90 7R270 2R90 14R270 11R90 10R270 15R90"}},
        {"16 Portrait (8in8)", "4 2 2 16 0 0 0", {"1R270 4R90 16R270 13R90", "3R270 2R90 14R270 15R90",
                                                   "5R270 8R90 12R270 9R90", "7R270 6R90 10R270 11R90"}},
        {"16 Landscape (8in8)", "4 2 2 16 0 0 0", {"16 1 13R180 4R180", "2 15 3R180 14R180",
                                                    "12 5 9R180 8R180", "6 11 7R180 10R180"}},
        {"16 Portrait (2 Sheets)", "4 2 2 16 0 0 0", {"1R270 8R90 16R270 9R90", "7R270 2R90 10R270 15R90",
                                                       "3R270 6R90 14R270 11R90", "5R270 4R90 12R270 13R90"}},
        {"16 Landscape (2 Sheets)", "4 2 2 16 0 0 0", {"16 1 9R180 8R180", "2 15 7R180 10R180",
                                                        "14 3 11R180 6R180", "4 13 5R180 12R180"}},
        {"24 Portrait (8in8in8)", "6 2 2 24 0 0 0", {"1R270 4R90 24R270 21R90", "3R270 2R90 22R270 23R90",
                                                      "5R270 8R90 20R270 17R90", "7R270 6R90 18R270 19R90",
                                                      "9R270 12R90 16R270 13R90", "11R270 10R90 14R270 15R90"}},
        {"24 Landscape (8in8in8)", "6 2 2 24 0 0 0", {"24 1 21R180 4R180", "2 23 3R180 22R180",
                                                       "20 5 17R180 8R180", "6 19 7R180 18R180",
                                                       "16 9 13R180 12R180", "10 15 11R180 14R180"}},
        {"12 (zig zag)", "2 2 3 12 0 0 0", {"1R270 4R90 5R270 12R270 9R90 8R270",
                                             "6R90 3R270 2R90 7R90 10R270 11R90"}},
        {"12 Portrait (8in4)", "4 2 2 12 0 0 0", {"1R270 1R270 12R270 12R270", "2R90 2R90 11R90 11R90",
                                                   "3R270 6R90 10R270 7R90", "5R270 4R90 8R270 9R90"}},
        {"12 Landscape (8in4)", "4 2 2 12 0 0 0", {"12 1 12 1", "2 11 2 11", "10 3 7R180 6R180",
                                                    "4 9 5R180 8R180"}},
        {"12 Portrait (4in8)", "4 2 2 12 0 0 0", {"1R270 4R90 12R270 9R90", "3R270 2R90 10R270 11R90",
                                                   "5R270 5R270 8R270 8R270", "6R90 6R90 7R90 7R90"}},
        {"12 Landscape (4in8)", "4 2 2 12 0 0 0", {"12 1 9R180 4R180", "2 11 3R180 10R180", "8 5 8 5",
                                                    "6 7 6 7"}},
        {"4 Landscape", "2 2 2 4 0 0 0", {"4 1 4 1", "2 3 2 3"}},
        {"4 Portrait", "2 2 2 4 0 0 0", {"1R270 1R270 4R270 4R270", "2R90 2R90 3R90 3R90"}},
        {"4 Landscape (Tumble)", "1 2 2 4 0 0 0", {"4 1 3R180 2R180"}},
        {"2 Spreads (Tumble)", "1 2 1 2 0 0 0", {"1 2R180"}},
        {"2 Spreads (2ups WT)", "1 1 4 2 0 0 0", {"1R90 1R90 2R270 2R270"}},
        {"4 Spreads (1up WT)", "1 1 4 4 0 0 0", {"1R90 3R90 4R270 2R270"}},
        {"8 Spreads (1up FB)", "2 1 4 8 0 0 0", {"1R90 3R90 5R90 7R90", "8R270 6R270 4R270 2R270"}},
    };
    return list;
}
// clang-format on

bool isNameLine(const QString& line)
{
    return line.left(5).compare(QLatin1String("name~"), Qt::CaseInsensitive) == 0;
}

} // namespace

const QString& builtInTemplates()
{
    static const QString text = [] {
        QString t;
        for (const BuiltIn& b : catalogue()) {
            t += QLatin1String("name~") + QLatin1String(b.name) + QLatin1Char('\r');
            t += QLatin1String(b.header) + QLatin1Char('\r');
            for (const char* side : b.sides)
                t += QLatin1String(side) + QLatin1Char('\r');
        }
        return t;
    }();
    return text;
}

QStringList templateNames(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : lines)
        if (isNameLine(line))
            names << line.section(QLatin1Char('~'), 1, 1);
    return names;
}

QStringList headerFields(const QString& line)
{
    QStringList f = line.split(QLatin1Char(' '));
    while (f.size() < 7)
        f << QString();
    return f.mid(0, 7);
}

int count(const QString& text)
{
    const double v = std::trunc(num::val(text));
    return int(std::clamp(v, -1e9, 1e9));
}

bool hasQuarterTurn(const QString& text)
{
    return text.contains(QLatin1String("R270"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("R90"), Qt::CaseInsensitive);
}

Template findTemplate(const QStringList& lines, const QString& name)
{
    Template t;
    const QString wanted = QLatin1String("name~") + name;
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].compare(wanted, Qt::CaseInsensitive) == 0)
            at = i;
    if (at < 0)
        return t;
    t.found = true;
    t.fields = headerFields(lines.value(at + 1));
    t.sides = count(t.fields[0]);
    // Only the lines the text holds: a header that promises more sides than
    // follow gives what is there.
    for (qsizetype i = at + 2; i < at + 2 + t.sides && i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!t.grid.isEmpty())
            t.grid += QLatin1Char('\n');
        t.grid += line;
        if (hasQuarterTurn(line))
            t.quarterTurn = true;
    }
    return t;
}

QString gridHint(const QString& sides, const QString& rows, const QString& columns)
{
    if (sides.isEmpty() || rows.isEmpty() || columns.isEmpty())
        return QStringLiteral("One line per side");
    const QString entries = num::plain(num::val(columns) * num::val(rows));
    const QString lines = num::val(sides) > 1 ? QStringLiteral(" lines with ")
                                              : QStringLiteral(" line with ");
    return sides + lines + entries + QStringLiteral(" entries each separated by space");
}

QStringList savedSideLines(const QString& grid)
{
    QString t = grid;
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // One pass over adjacent pairs: a CR LF and one empty line both count as one break.
    t.replace(QLatin1String("\r\r"), QLatin1String("\r"));
    static const QRegularExpression blankBeforeR(QStringLiteral(" +[rR]"));
    QStringList out;
    for (const QString& piece : t.split(QLatin1Char('\r'))) {
        QString line = Module1::single_space(piece).trimmed();
        line.replace(blankBeforeR, QStringLiteral("R"));
        if (out.isEmpty() && line.isEmpty())
            continue;
        out << line;
    }
    return out;
}

QString templateFileText(const QString& name, const QStringList& fields, const QString& grid)
{
    return QLatin1String("name~") + name + QLatin1Char('\n') + fields.join(QLatin1Char(' '))
        + QLatin1Char('\n') + savedSideLines(grid).join(QLatin1Char('\r')) + QLatin1Char('\n');
}

LoadedTemplate parseTemplateFile(const QString& text)
{
    LoadedTemplate t;
    QStringList lines = Module1::split_line(text);
    // A line end after the last line ends it; it opens no further line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (isNameLine(lines[i])) {
            t.error = QStringLiteral("The file holds more than one signature template.");
            return t;
        }
    t.fields = headerFields(lines.value(1));
    QStringList grid;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!grid.isEmpty() || !lines[i].isEmpty())
            grid << lines[i];
    t.grid = grid.join(QLatin1Char('\n'));
    return t;
}

QString joinText(const QString& sides, const QString& rows, const QString& columns,
                 const QString& grid)
{
    const QStringList lines = Module1::split_line(grid);
    const int s = count(sides), r = count(rows), c = count(columns);
    QString out;
    for (int i = 1; i <= s; ++i) {
        if (i > 1)
            out += QLatin1Char(';');
        // A side without a line of its own gets empty entries.
        const QStringList tokens = Module1::single_space(lines.value(i - 1)).split(QLatin1Char(' '));
        int n = 0;
        for (int k = 1; k <= r; ++k) {
            if (k > 1)
                out += QLatin1String(",^");
            for (int l = 1; l <= c; ++l) {
                if (++n > 1)
                    out += QLatin1Char(',');
                out += tokens.value(n - 1);
            }
        }
    }
    return out + QLatin1String("...");
}

} // namespace sig_templates
