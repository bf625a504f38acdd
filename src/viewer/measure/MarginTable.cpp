#include "viewer/measure/MarginTable.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

bool content(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return qRed(p) != 255 || qGreen(p) != 255 || qBlue(p) != 255;
}

const QStringList kUnits = {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("in"),
                            QStringLiteral("pt")};

} // namespace

PixelMargins contentMargins(const QImage& source)
{
    PixelMargins m;
    if (source.isNull())
        return m;
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int W = img.width(), H = img.height();
    int x0 = -1, x1 = -1;
    for (int x = 0; x < W && x0 < 0; ++x)
        for (int y = 0; y < H; ++y)
            if (content(img, x, y)) {
                x0 = x;
                break;
            }
    if (x0 < 0)
        return m;
    for (int x = W - 1; x >= 0 && x1 < 0; --x)
        for (int y = 0; y < H; ++y)
            if (content(img, x, y)) {
                x1 = x;
                break;
            }
    int top = -1, bottom = -1;
    for (int y = 0; y < H && top < 0; ++y)
        for (int x = x0; x <= x1; ++x)
            if (content(img, x, y)) {
                top = y;
                break;
            }
    for (int y = H - 1; y >= 0 && bottom < 0; --y)
        for (int x = x0; x <= x1; ++x)
            if (content(img, x, y)) {
                bottom = H - 1 - y;
                break;
            }
    m.left = x0;
    m.right = W - 1 - x1;
    m.top = top;
    m.bottom = bottom;
    m.found = true;
    return m;
}

double correctionAngle(double dx, double dy, double angle)
{
    if (dy > dx)
        return 90 - angle;
    if (angle > 270)
        return 360 - angle;
    return -angle;
}

QList<int> rangeRows(int rowCount, int choice)
{
    QList<int> rows;
    const int start = choice == 1 ? 1 : 0, step = choice == 2 ? 1 : 2;
    for (int r = start; r < rowCount; r += step)
        rows << r;
    return rows;
}

MarginRange marginRange(const QList<std::array<QString, 4>>& margins)
{
    MarginRange r;
    bool first = true;
    for (const auto& row : margins) {
        for (int c = 0; c < 4; ++c) {
            const double v = num::val(row[c]);
            if (first) {
                r.min[c] = r.max[c] = v;
            } else {
                r.min[c] = std::min(r.min[c], v);
                r.max[c] = std::max(r.max[c], v);
            }
        }
        first = false;
    }
    return r;
}

QString marginFileText(const QString& pdfPath, const QList<QStringList>& rows, const QString& unit)
{
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells = row;
        for (int c = 1; c <= 4 && c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                cells[c] += unit.toLower();
        lines << cells.join(QLatin1Char('^'));
    }
    return pdfPath + QLatin1Char('\n') + lines.join(QLatin1Char('~'));
}

std::optional<MarginFile> parseMarginFile(const QString& text)
{
    MarginFile f;
    qsizetype end = 0;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    f.path = text.left(end);
    qsizetype rest = end;
    if (rest < text.size() && text[rest] == QLatin1Char('\r'))
        ++rest;
    if (rest < text.size() && text[rest] == QLatin1Char('\n'))
        ++rest;
    const QString body = text.mid(rest);
    if (body.isEmpty())
        return f;
    for (const QString& row : body.split(QLatin1Char('~'))) {
        QStringList cells = row.split(QLatin1Char('^'));
        if (cells.size() != 7)
            return std::nullopt;
        std::array<double, 4> pts{};
        for (int c = 1; c <= 4; ++c) {
            pts[c - 1] = marginCellPoints(cells[c]);
            cells[c] = marginCellToPreferred(cells[c]);
        }
        f.rows << cells;
        f.points << pts;
    }
    return f;
}

double marginCellPoints(const QString& cell)
{
    const QString t = cell.trimmed();
    const double perUnit[] = {72 / 25.4, 72 / 2.54, 72, 1};
    for (int i = 0; i < 4; ++i)
        if (t.endsWith(kUnits[i], Qt::CaseInsensitive))
            return Module1::round_decimal(std::fabs(num::val(t.chopped(kUnits[i].size())) * perUnit[i]), 2);
    return num::val(Module1::points(num::val(t)));
}

QString marginCellToPreferred(const QString& cell)
{
    const QString t = cell.trimmed();
    for (const QString& u : kUnits) {
        if (!t.endsWith(u, Qt::CaseInsensitive))
            continue;
        const QString number = t.chopped(u.size()).trimmed();
        if (u.compare(Module1::pref_unit, Qt::CaseInsensitive) == 0)
            return number;
        return Module1::convert_units(number + u);
    }
    return cell;
}

} // namespace measure
