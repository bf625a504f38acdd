// A card on an engine for element-writer tests: the run's pieces on plain
// values, one open page of the given size, and a pass that draws rows on it
// with a writer, as the run's card pass does.
#pragma once

#include "TextContext.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/SpotColours.h"
#include "vardata/run/WriterContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vdtest {

struct WriterCard
{
    vardata::RunSettings settings;
    vardata::run::RunState state;
    PdfEngine engine;
    vardata::run::ErrorLog log;
    vardata::run::SpotColours spots;
    vardata::PlainContext substitution;
    vardata::run::PdfFunctionCache cache;
    QTemporaryDir dir;
    QString out;

    explicit WriterCard(vardata::RunSettings s = vardata::RunSettings(values()),
                        QList<vardata::elements::SpotColour> spotColours = {})
        : settings(std::move(s)), spots(std::move(spotColours)), substitution(settings)
    {
    }

    // Opens the output with one page of w x h points; the spot colours are
    // made for the document as the run makes them.
    void open(double w = 200, double h = 200, const QString& name = QStringLiteral("card.pdf"))
    {
        out = dir.filePath(name);
        ASSERT_TRUE(engine.CreateNewPDF(out));
        ASSERT_TRUE(engine.Append());
        engine.SetPageWidth(w);
        engine.SetPageHeight(h);
        engine.SetColorSpace(1);
        spots.beginDocument();
        spots.create_spot(engine);
        state.pw = w;
        state.ph = h;
        if (state.cv < 1)
            state.cv = 1;
    }

    // Draws `cells` (padded to 12) as row `index` with `writer`, filling
    // texts through `with` (the card's plain substitution when not given).
    void draw(const std::function<void(vardata::run::WriterContext&)>& writer, QStringList cells, int index = 0,
              vardata::SubstitutionContext* with = nullptr)
    {
        while (cells.size() < 12)
            cells << QString();
        state.cr = index;
        vardata::run::WriterContext ctx(settings, state, engine, cells, log, spots, with ? *with : substitution,
                                        cache);
        writer(ctx);
    }

    // Ends the page and writes the file; its path.
    QString close()
    {
        EXPECT_TRUE(engine.EndPage());
        EXPECT_TRUE(engine.CloseFile());
        return out;
    }
};

} // namespace vdtest
