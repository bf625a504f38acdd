#include "vardata/writers/text/TextContent.h"

#include "vardata/functions/Substitution.h"
#include "vardata/run/WriterContext.h"

namespace vardata::writers {

QString withCalls(run::WriterContext& ctx, const QString& text)
{
    return text.contains(QLatin1String("@@")) ? ctx.call_function(text) : text;
}

QString recordFor(const run::WriterContext& ctx, RecordRule rule)
{
    const bool withRecord = rule == RecordRule::RecordsLoaded ? !ctx.settings->filedata.isEmpty()
                                                              : !ctx.settings->data_file.isEmpty();
    return withRecord ? ctx.state.var_data : QString();
}

QString substituted(run::WriterContext& ctx, const QString& text, RecordRule rule)
{
    return vardata::get_text(text, recordFor(ctx, rule), ctx.substitution);
}

QString brackets(QString text)
{
    text.replace(QLatin1String("(("), QLatin1String("["));
    text.replace(QLatin1String("))"), QLatin1String("]"));
    return text;
}

QStringList characters(const QString& text)
{
    QStringList out;
    out.reserve(text.size());
    for (const char32_t u : text.toUcs4())
        out << QString::fromUcs4(&u, 1);
    return out;
}

QString numberReference(const run::WriterContext& ctx)
{
    return ctx.settings->m_var_start + QLatin1String("$number") + ctx.settings->m_var_end;
}

QString cardNumber(run::WriterContext& ctx) { return vardata::get_text(numberReference(ctx), QString(), ctx.substitution); }

QStringList textLines(run::WriterContext& ctx, const QString& separator)
{
    const QString cell = ctx.cell(7);
    if (cell.isEmpty())
        return {cardNumber(ctx)};
    const QString text = brackets(withCalls(ctx, substituted(ctx, cell, RecordRule::RecordsLoaded)));
    return text.split(separator);
}

QStringList transformLines(run::WriterContext& ctx)
{
    const QString cell = ctx.cell(7);
    if (cell.isEmpty())
        return {cardNumber(ctx)};
    QString text = substituted(ctx, cell, RecordRule::RecordsLoaded);
    if (!ctx.settings->filedata.isEmpty()) {
        qsizetype lead = 0;
        while (lead < text.size() && text[lead] == QLatin1Char('|'))
            ++lead;
        text.remove(0, lead);
        // Collapsing every run of bars at once gives what replacing the first
        // "||" until none is left gives.
        QString collapsed;
        collapsed.reserve(text.size());
        for (const QChar c : text)
            if (c != QLatin1Char('|') || !collapsed.endsWith(QLatin1Char('|')))
                collapsed += c;
        text = collapsed;
    }
    QStringList lines = text.split(QLatin1Char('|'));
    for (QString& line : lines)
        line = withCalls(ctx, line);
    return lines;
}

QString transformLine(run::WriterContext& ctx, const QString& line)
{
    return brackets(substituted(ctx, line, RecordRule::DataFileOpen));
}

void write_var_variable(run::WriterContext& ctx)
{
    QString value = ctx.cell(7);
    if (!value.isEmpty())
        value = withCalls(ctx, substituted(ctx, value, RecordRule::DataFileOpen));
    ctx.state.vars.insert(ctx.cell(1), value);
}

} // namespace vardata::writers
