#include "vardata/writers/text/LineLayout.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/text/StringWidth.h"
#include "vardata/writers/text/TextContent.h"

#include <algorithm>
#include <cmath>

namespace vardata::writers {

namespace {

void setRowFont(run::WriterContext& ctx, const TextRow& row, double size)
{
    ctx.engine.SetFont(row.font, row.style, size, true, 39);
}

void wrap(run::WriterContext& ctx, TextRow& row)
{
    const QStringList words = row.lines.front().split(QLatin1Char(' '));
    const double space = measureLine(ctx, row, QStringLiteral(" "), row.currentSize);
    QStringList out;
    QString current = words.front();
    double width = measureLine(ctx, row, current, row.currentSize);
    for (qsizetype i = 1; i < words.size(); ++i) {
        const double w = measureLine(ctx, row, words[i], row.currentSize);
        if (width + space + w < row.maxWidth) {
            current += QLatin1Char(' ') + words[i];
            width += space + w;
        } else {
            out << current;
            current = words[i];
            width = w;
        }
    }
    if (!current.isEmpty())
        out << current;
    row.lines = out;
}

// Lowers the current size so that every line fits the maximum width.
void fitSize(run::WriterContext& ctx, TextRow& row, const QStringList& lines)
{
    for (const QString& line : lines) {
        const double w = measureLine(ctx, row, line, row.currentSize);
        if (w > row.maxWidth) {
            row.currentSize = row.currentSize * row.maxWidth / w;
            setRowFont(ctx, row, row.currentSize);
        }
    }
}

int blankLines(const QStringList& lines)
{
    return int(std::count_if(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); }));
}

} // namespace

double measureLine(run::WriterContext& ctx, const TextRow& row, const QString& text, double size)
{
    if (row.path == LinePath::Runs)
        return get_string_width(ctx.engine, ctx.state, row.font, row.style, size, text);
    setRowFont(ctx, row, size);
    return ctx.engine.GetTextWidth(text);
}

void prepareLines(run::WriterContext& ctx, TextRow& row)
{
    const bool negative = row.leading < 0;
    row.leading = std::abs(row.leading);
    row.currentSize = row.size;
    if (row.kind == RowKind::Text && row.maxWidth > 0) {
        setRowFont(ctx, row, row.currentSize);
        if (row.lines.size() == 1 && row.leading > 0) {
            if (measureLine(ctx, row, row.lines.front(), row.currentSize) > row.maxWidth)
                wrap(ctx, row);
        } else {
            fitSize(ctx, row, row.lines);
        }
    }
    row.blankCount = row.gapGiven ? blankLines(row.lines) : 0;
    if (negative)
        row.y += double(row.lines.size() - 1 - row.blankCount) * row.leading;
    if (row.kind == RowKind::Text && row.leading == 0 && !row.lines.isEmpty())
        row.leading = 1.2 * row.currentSize;
}

void fitTransformLines(run::WriterContext& ctx, TextRow& row, const QStringList& lines)
{
    row.currentSize = row.size;
    if (row.maxWidth > 0) {
        setRowFont(ctx, row, row.currentSize);
        fitSize(ctx, row, lines);
    }
    row.leading = 1.2 * row.currentSize;
}

LineMetrics layoutLine(run::WriterContext& ctx, TextRow& row, const QString& line)
{
    ctx.state.fscale = 1;
    if (row.fitEach)
        row.currentSize = row.size;
    setRowFont(ctx, row, row.currentSize);
    LineMetrics m;
    if (row.kind == RowKind::Kern) {
        m.width = double(std::max<qsizetype>(characters(line).size() - 1, 0)) * row.pitch;
    } else if (row.kind == RowKind::Fit) {
        m.width = row.pitch;
    } else if (row.step != 0) {
        double size = row.size;
        setRowFont(ctx, row, size);
        for (const QString& c : characters(line)) {
            m.width += ctx.engine.GetTextWidth(c);
            if (size + row.step > 0) {
                size += row.step;
                setRowFont(ctx, row, size);
            }
        }
        row.currentSize = row.size;
        setRowFont(ctx, row, row.currentSize);
    } else {
        m.width = measureLine(ctx, row, line, row.currentSize);
        if (row.maxWidth > 0 && m.width > row.maxWidth) {
            row.currentSize = row.currentSize * row.maxWidth / m.width;
            m.width = measureLine(ctx, row, line, row.currentSize);
        }
        setRowFont(ctx, row, row.currentSize);
    }
    m.size = row.currentSize;
    return m;
}

LineMetrics runLineMetrics(run::WriterContext& ctx, const TextRow& row, const QString& line)
{
    run::RunState& s = ctx.state;
    s.fscale = 1;
    auto width = [&](const QString& t) {
        return get_string_width(ctx.engine, s, s.default_font, uint32_t(s.default_type), s.default_size, t);
    };
    LineMetrics m;
    m.size = s.default_size;
    m.width = width(line);
    if (row.maxWidth > 0 && m.width > row.maxWidth) {
        s.fscale = row.maxWidth / m.width;
        m.width = width(line);
    }
    if (row.horizontal() == QLatin1Char('D')) {
        const qsizetype point = line.indexOf(QLatin1Char('.'));
        m.decimalWidth = width((point < 0 ? line : line.left(point)) + QLatin1Char('.'));
    }
    return m;
}

} // namespace vardata::writers
