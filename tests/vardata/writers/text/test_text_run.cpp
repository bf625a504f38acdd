// Text rows drawn as a run draws a card: in order, through the run's
// standard table, with the run's own substitution and text state.
#include "PdfFixtures.h"
#include "TextRowFixture.h"
#include "app/Module1.h"

#include <gtest/gtest.h>

using namespace vardata;
using vdtest::TextCells;

namespace {

QStringList variableRow(const QString& name, const QString& value)
{
    return {"Variable", name, {}, {}, {}, {}, {}, value, {}, {}, {}, {}};
}

QString pageText(const QString& file)
{
    QStringList out;
    for (const auto& w : vdtest::words(file))
        out << w.text;
    return out.join(' ');
}

} // namespace

TEST(TextRun, VariableRowsNameValuesForTheRowsAfterThem)
{
    vardata::RunSettingsValues v = vdtest::mmValues();
    v.head = QStringList{"a", "b"};
    v.filedata = QStringList{"2\t3"};
    v.data_file = "data.txt";
    vdtest::RunCard run(v);
    run.state.var_data = "2\t3";
    TextCells before, after;
    before.y = "60";
    before.text = "[total]";
    after.text = "Total ((total)) [total]";
    const QString out = run.pass({before.cells(), variableRow("total", "@@sum{[a]~[b]}"), after.cells(),
                                  variableRow("total", ""), before.cells()});
    EXPECT_EQ(pageText(out), "Total [total] 5");
    EXPECT_EQ(run.state.vars.value("TOTAL"), QString());
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(TextRun, TheRunsTextStateChangesAndTheProgramsDefaultFontDoesNot)
{
    Module1::default_font = "Courier";
    vdtest::RunCard run;
    TextCells times, header;
    times.font = "Times*Bold";
    times.size = "14";
    times.six = "5,,#";
    header.type = "H_Text";
    header.y = "50";
    header.text = "~$df~Head";
    const QString out = run.pass({times.cells(), header.cells()});
    EXPECT_EQ(Module1::default_font, "Courier");
    EXPECT_EQ(run.state.default_font, "Helvetica") << "the last text row's font";
    EXPECT_EQ(run.state.new_line, "|");
    EXPECT_EQ(vdtest::textShows(out).size(), 2u) << "a header row draws as its type";
    // After the first row alone the state is that row's.
    vdtest::RunCard first;
    first.pass({times.cells()});
    EXPECT_EQ(first.state.default_font, "Times");
    EXPECT_EQ(first.state.default_type, 734003200);
    EXPECT_EQ(first.state.default_size, 14);
    EXPECT_EQ(first.state.new_line, "#");
}

TEST(TextRun, RowProblemsAreLoggedAndTheCardIsStillWritten)
{
    vdtest::RunCard run(vdtest::mmValues());
    TextCells good, spot, gradient, transform;
    spot.colour = "S-X,None,0,100,100,0";
    gradient.colour = "linear@1%radial@0,None";
    transform.type = "Text Transform";
    transform.six = "0,0,0";
    const QString errors = run.dir.filePath("error.txt");
    ASSERT_TRUE(run.log.open(errors));
    const QString out = run.pass({good.cells(), spot.cells(), gradient.cells(), transform.cells(), good.cells()});
    run.log.close();
    EXPECT_EQ(QString::fromUtf8(pdffix::readBytes(errors)).split('\n', Qt::SkipEmptyParts),
              QStringList({"Card 1 Line 2 : Spot colour X not found", "Card 1 Line 3 : Invalid gradient",
                           "Card 1 Line 4 : Text Transform height is 0"}));
    EXPECT_EQ(run.log.count(), 3);
    EXPECT_EQ(vdtest::textShows(out).size(), 3u) << "rows 1, 2 (uncoloured) and 5";
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}
