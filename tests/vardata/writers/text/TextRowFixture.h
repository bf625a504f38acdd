// Text rows for writer tests: a snapshot in millimetres, rows built from
// named cells, and (RunCard.h) a card pass that draws rows through the run's standard
// table with the run's own substitution (so "Variable" rows reach later
// rows, and the run's text state carries from row to row).
#pragma once

#include "RunCard.h"
#include "TextShows.h"

#include <QStringList>

namespace vdtest {

// The engine's width of a text in a font.
inline double widthAt(const QString& text, double size, const QString& font = QStringLiteral("Helvetica"),
                      uint32_t style = 0)
{
    PdfEngine e;
    e.SetFont(font, style, size, true, 39);
    return e.GetTextWidth(text);
}

// Origins of the shows, one coordinate.
inline std::vector<double> xs(const std::vector<TextShow>& shows)
{
    std::vector<double> out;
    for (const TextShow& s : shows)
        out.push_back(s.x);
    return out;
}
inline std::vector<double> ys(const std::vector<TextShow>& shows)
{
    std::vector<double> out;
    for (const TextShow& s : shows)
        out.push_back(s.y);
    return out;
}

// The cells of a text row by name; unnamed cells as a new row would hold them.
struct TextCells
{
    QString type = QStringLiteral("Text");
    QString x = QStringLiteral("0"), y = QStringLiteral("0"), align = QStringLiteral("LB"), angle;
    QString five, six, text = QStringLiteral("ABC");
    QString font = QStringLiteral("Helvetica"), size = QStringLiteral("12");
    QString colour = QStringLiteral("0 0 0 1,None,0,100,100,0");
    QStringList cells() const { return {type, x, y, align, angle, five, six, text, font, size, colour, {}}; }
};

// A card in millimetres (the fixture's card with that unit).
struct MmCard : WriterCard
{
    explicit MmCard(vardata::RunSettingsValues v = mmValues(),
                    QList<vardata::elements::SpotColour> spotColours = {})
        : WriterCard(vardata::RunSettings(std::move(v)), std::move(spotColours))
    {
    }
    // Opens a w x h card, draws one row with `writer`, closes; the file.
    // The card keeps the file for its life.
    QString one(const std::function<void(vardata::run::WriterContext&)>& writer, const TextCells& c,
                double w = 400, double h = 300)
    {
        open(w, h);
        draw(writer, c.cells());
        return close();
    }
};

// One row drawn on a card of its own, in points; the text shows read back.
inline std::vector<TextShow> drawnShows(const std::function<void(vardata::run::WriterContext&)>& writer,
                                        const TextCells& c)
{
    MmCard card(ptValues());
    return textShows(card.one(writer, c));
}

} // namespace vdtest
