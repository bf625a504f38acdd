#include "albums/sheet/TextRuns.h"

#include "app/Module1_text.h"

#include <limits>

namespace albums {

namespace {

struct Colour
{
    const char* token;
    const char* cmyk;
    const char* rgb;
};

constexpr Colour kColours[] = {
    {"[r]", "0 1 1 0", "1 0 0"}, {"[g]", "1 0 1 0", "0 1 0"}, {"[b]", "1 1 0 0", "0 0 1"},
    {"[c]", "1 0 0 0", "0 1 1"}, {"[m]", "0 1 0 0", "1 0 1"}, {"[y]", "0 0 1 0", "1 1 0"},
    {"[k]", "0 0 0 1", "0 0 0"}, {"[w]", "0 0 0 0", "1 1 1"},
};

QString colourRun(const Colour& c, bool cmyk)
{
    return cmyk ? QStringLiteral("[cmy]") + QLatin1String(c.cmyk) : QStringLiteral("[rgb]") + QLatin1String(c.rgb);
}

// The page-information value of column `col` for the page shown.
QString rowValue(const AlbumJob& job, int col, const PageState& page)
{
    const qint64 row = job.m_trans ? page.c_page : page.c_page - 1;
    return row >= 0 && row <= std::numeric_limits<int>::max() ? job.m_v.value(col).value(int(row)) : QString();
}

} // namespace

Expansion getText(const QString& s, bool cmyk, const AlbumJob& job, const PageState& page, const QDate& today)
{
    Expansion out;
    out.runs << colourRun(kColours[6], cmyk);
    const auto text = [&out](const QString& t) {
        out.runs << t;
        out.text += t;
    };
    const bool running = job.m_running
                         && job.m_select_pages_actual.compare(QLatin1String("All"), Qt::CaseInsensitive) != 0;
    const QString pageNo = QString::number(page.c_page);
    const QString runNo = QString::number(page.r_page);
    QString rest = s;
    for (;;) {
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        if (open < 0) {
            text(rest);
            return out;
        }
        if (open > 0) {
            text(rest.left(open));
            rest = rest.mid(open);
            continue;
        }
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0) {
            text(rest);
            return out;
        }
        const QString token = rest.left(close + 1).toLower();
        rest = rest.mid(close + 1);
        bool colour = false;
        for (const Colour& c : kColours)
            if (token == QLatin1String(c.token)) {
                out.runs << colourRun(c, cmyk);
                colour = true;
            }
        if (colour)
            continue;
        if (token == QLatin1String("[co_name]"))
            text(job.m_co_name);
        else if (token == QLatin1String("[album]"))
            text(page.album);
        else if (token == QLatin1String("[order]"))
            text(page.order);
        else if (token == QLatin1String("[customer]"))
            text(page.customer);
        else if (token == QLatin1String("[substrate]"))
            text(rowValue(job, 2, page));
        else if (token == QLatin1String("[lamination]"))
            text(rowValue(job, 3, page));
        else if (token == QLatin1String("[remarks]"))
            text(rowValue(job, 6, page));
        else if (token == QLatin1String("[filename]")) {
            if (!page.c_file.isEmpty())
                text(page.c_file);
        } else if (token == QLatin1String("[date]"))
            text(Module1::date_string(today));
        else if (token == QLatin1String("[page]"))
            text(running ? pageNo + QStringLiteral(" (") + runNo + QLatin1Char(')') : pageNo);
        else if (token == QLatin1String("[pageof]")) {
            QString t = pageNo + QStringLiteral(" of ") + QString::number(job.total_pages);
            if (running)
                t += QStringLiteral(" (") + runNo + QStringLiteral(" of ") + QString::number(page.outputPages)
                     + QLatin1Char(')');
            text(t);
        } else if (token == QLatin1String("[pages]"))
            text(QString::number(job.total_pages));
        else if (token == QLatin1String("[sheet]"))
            text(QString::number(page.ip + 1));
        else if (token == QLatin1String("[sheets]"))
            text(QString::number(page.sides));
        else if (token == QLatin1String("[|]"))
            text(QStringLiteral("|"));
    }
}

} // namespace albums
