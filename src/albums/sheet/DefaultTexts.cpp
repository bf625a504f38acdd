#include "albums/sheet/DefaultTexts.h"

#include "albums/sheet/Codes.h"
#include "albums/sheet/SheetDraw.h"
#include "platform/pdf/PdfEngine.h"

#include <vector>

namespace albums {

namespace {

struct Line
{
    int symbology = 0; // 0 for a text line
    Expansion ex;
    double at = 0; // text: baseline; code: bottom of its box
};

void block(SheetDraw& d, double x, double y, QChar position, const QString& side, bool front, bool top)
{
    const SheetUnits& u = d.units;
    const SheetLayout& l = d.layout;
    const QString& text = front ? d.job.m_dp_textf : d.job.m_dp_textb;
    const double s = front ? d.job.m_dp_sizef : d.job.m_dp_sizeb;
    const int index = (position == QLatin1Char('L') ? 0 : position == QLatin1Char('C') ? 1 : 2) + (top ? 3 : 0);
    d.e.SetFont(d.job.m_font_name, fontStyle(d.job.m_font_type), s, true, 39);
    const QString part = text.split(QLatin1Char('^')).value(index);
    if (part.isEmpty())
        return;
    const double A = d.e.GetAscent(), D = d.e.GetDescent();
    const double tenMm = SheetUnits::M(10);
    const double yb = top ? u.P(l.ps_h) + y - u.P(l.tdm) - tenMm : u.P(l.dm) + y + tenMm;

    std::vector<Line> lines;
    for (const QString& raw : part.split(QLatin1Char('|'))) {
        Line line;
        const QString marker = raw.left(4).toLower();
        if (marker == QLatin1String("[bc]") || marker == QLatin1String("[qr]")) {
            line.ex = d.expand(raw.mid(4));
            if (!line.ex.text.isEmpty())
                line.symbology = marker == QLatin1String("[bc]") ? 20 : 58;
        } else {
            line.ex = d.expand(raw);
        }
        lines.push_back(line);
    }
    // A text line takes the font size; a code its box. Bottom blocks are laid
    // from their last line upwards, top blocks from their first line down.
    const int n = int(lines.size());
    if (top) {
        double at = yb + (n - 1) * s;
        for (Line& line : lines) {
            if (line.symbology) {
                const double h = codeBoxHeight(d, line.symbology);
                line.at = at + A - h;
                at -= h;
            } else {
                line.at = at;
                at -= s;
            }
        }
    } else {
        double at = yb;
        for (int i = n - 1; i >= 0; --i) {
            Line& line = lines[size_t(i)];
            if (line.symbology) {
                line.at = at - D;
                at += codeBoxHeight(d, line.symbology);
            } else {
                line.at = at;
                at += s;
            }
        }
    }

    const bool odd = side == QLatin1String("o");
    for (const Line& line : lines) {
        if (line.symbology) {
            writeVarBarcode(d, line.symbology, line.ex.text, position, line.at);
            continue;
        }
        d.e.SetFont(d.job.m_font_name, fontStyle(d.job.m_font_type), s, true, 39);
        const double w = d.e.GetTextWidth(line.ex.text);
        double tx = 0;
        if (position == QLatin1Char('L'))
            tx = x + (odd ? u.P(l.bm) : 0) + SheetUnits::M(2);
        else if (position == QLatin1Char('C'))
            tx = x + u.P(l.ps_w / 2) - w / 2;
        else
            tx = x + u.P(l.ps_w) - (odd ? 0 : u.P(l.bm)) - SheetUnits::M(2) - w;
        drawRuns(d.e, line.ex.runs, tx, line.at);
    }
}

} // namespace

void writeDefault(SheetDraw& d, double x, double y, const QString& side, const QString& face)
{
    const bool front = face.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0;
    const QString& loc = d.job.m_desc_loc;
    const bool bottom = loc == QLatin1String("At Bottom") || loc == QLatin1String("At Top & Bottom");
    const bool top = loc == QLatin1String("At Top") || loc == QLatin1String("At Top & Bottom");
    static const QChar positions[] = {QLatin1Char('L'), QLatin1Char('C'), QLatin1Char('R')};
    if (bottom)
        for (QChar p : positions)
            block(d, x, y, p, side, front, false);
    if (top)
        for (QChar p : positions)
            block(d, x, y, p, side, front, true);
}

} // namespace albums
