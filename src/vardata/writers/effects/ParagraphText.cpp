#include "vardata/writers/effects/ParagraphText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <algorithm>
#include <optional>

namespace vardata::writers {

namespace {

// The font and size commands of one "\FT(" argument.
QString fontCommands(const QString& argument, const QString& rowFont)
{
    const QStringList f = argument.split(QLatin1Char(','));
    const QString name = f.value(0).isEmpty() ? rowFont : f.value(0);
    const QString style = f.value(1);
    QString out;
    std::optional<uint32_t> n;
    if (style.isEmpty() || style.compare(QLatin1String("Regular"), Qt::CaseInsensitive) == 0)
        n = 0;
    else if (style.compare(QLatin1String("Normal"), Qt::CaseInsensitive) != 0)
        n = fourNameStyle(style);
    if (n)
        out += QStringLiteral("\\FT[%1: %2]").arg(name).arg(*n);
    if (num::val(f.value(2)) > 0)
        out += QStringLiteral("\\FS[%1]").arg(f.value(2));
    return out;
}

// The characters of `text` from `from` on that the font lacks, each
// replaced and logged; the search goes on after each replacement.
QString replaceMissing(run::WriterContext& ctx, int font, QString text, const QString& fontName)
{
    const QString replacement = ctx.settings->m_missing_glyph;
    qsizetype from = 0;
    while (from < text.size()) {
        const int i = ctx.engine.TestGlyphs(font, text.mid(from));
        if (i < 0)
            break;
        const qsizetype at = from + i;
        const char32_t code = text.mid(at, 2).toUcs4().value(0);
        const qsizetype length = code > 0xFFFF ? 2 : 1;
        text = text.left(at) + replacement + text.mid(at + length);
        ctx.rowError(QStringLiteral("ASCII %1 Glyph missing in %2").arg(uint(code)).arg(fontName));
        from = at + replacement.size();
    }
    return text;
}

} // namespace

QString paragraphCodes(QString text, const QString& rowFont)
{
    static const char* kinds[] = {"\\FT(", "\\CS(", "\\LD(", "\\FC(", "\\FS(", "\\TL(", "\\TR("};
    for (const char* kind : kinds) {
        const QLatin1String code(kind);
        // A rewrite can leave a code only from its own place on (inside its
        // argument, or joined with what stood before it when it gives no
        // command), so the search goes on from just before it.
        for (qsizetype at = text.indexOf(code, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(code, std::max<qsizetype>(at - 3, 0), Qt::CaseInsensitive)) {
            const QString rest = text.mid(at + 4);
            const qsizetype close = rest.indexOf(QLatin1Char(')'));
            const QString argument = close < 0 ? QString() : rest.left(close);
            const QString after = close < 0 ? rest : rest.mid(close + 1);
            const QString command = code == QLatin1String("\\FT(")
                                        ? fontCommands(argument, rowFont)
                                        : QStringLiteral("%1[%2]").arg(code.left(3), argument);
            text = text.left(at) + command + after;
        }
    }
    return text;
}

void write_var_ptext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const double W = ctx.lengthPoints(ctx.cell(5));
    const QStringList nine = ctx.cell(9).split(QLatin1Char(','));
    const double S = num::val(nine.value(0));
    const double six = num::val(ctx.cell(6));
    const double D = six == 0 ? 1.2 * S : num::val(ctx.points(six));
    EffectFont font = effectFont(ctx, StyleNames::Four);
    QString T = ctx.cell(7);
    int handle = -1;
    if (!T.isEmpty()) {
        handle = setEffectFont(e, font, S);
        T = withCalls(ctx, substituted(ctx, T, RecordRule::DataFileOpen));
    } else {
        font.name.clear();
    }
    if (!ctx.settings->m_ignore_linebreak)
        T.replace(QLatin1Char('|'), QChar(13));
    T = brackets(T);
    if (!T.isEmpty())
        T = replaceMissing(ctx, handle, T, font.name);
    const double x = effectX(ctx, FromFarEdge::BelowZeroOrMinus), y = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    e.SaveGraphicState();
    TextPaint paint(ctx);
    paint.applyFill();
    paint.applyStroke();
    if (paint.anyRandom()) {
        SeededRandom generator = newGenerator(ctx);
        paint.randomColours(generator);
    }
    paint.drawMode();
    e.TranslateCoords(x, y);
    e.RotateCoords(num::val(ctx.cell(4)), 0, 0);
    paint.extGState();
    paint.lineWidth();
    T = paragraphCodes(T, font.name);
    static const QString letters = QStringLiteral("LCRJ");
    const QString A = nine.value(1);
    const qsizetype align = A.isEmpty() ? 0 : A.size() == 1 ? letters.indexOf(A.toUpper()) : -1;
    if (align >= 0)
        e.WriteFTextEx(0, 0, W, -1, int(align), QStringLiteral("\\LD[%1]").arg(num::plain(D)) + T);
    e.RestoreGraphicState();
}

} // namespace vardata::writers
