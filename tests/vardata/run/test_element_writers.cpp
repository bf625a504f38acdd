// The element-row dispatch of a run: the standard table's own rows on the
// engine, the placeholders of writers not installed yet, and the counted
// error lines.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/functions/PlainContext.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/SpotColours.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::run;

namespace {

QStringList row(const QString& type)
{
    QStringList r(12);
    r[0] = type;
    return r;
}

// One card pass over `rows` with a context on plain values.
struct Pass
{
    RunSettings settings;
    RunState state;
    PdfEngine engine;
    ErrorLog log;
    SpotColours spots;
    PlainContext substitution;
    PdfFunctionCache cache;

    void draw(const ElementWriters& table, const QList<QStringList>& rows, int64_t cv)
    {
        state.cv = cv;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList cells = rows[i];
            state.cr = i;
            WriterContext ctx(settings, state, engine, cells, log, spots, substitution, cache);
            table.dispatch(ctx);
        }
    }
};

} // namespace

TEST(ElementWriters, RowsWithoutWriterLogOneCountedLinePerRowPerRun)
{
    Pass p;
    // The placeholders as the standard table holds them before the writers land.
    ElementWriters table = ElementWriters::standard();
    table.add("Text", ElementWriters::notAvailableYet());
    table.add("Code 128", ElementWriters::notAvailableYet());
    const QList<QStringList> rows = {row("Text"), row("Start Clip"), row("H_Code 128"),
                                     row("End Clip"), row("Text")};
    for (int cv = 1; cv <= 3; ++cv)
        p.draw(table, rows, cv);
    EXPECT_EQ(p.log.count(), 3);
    EXPECT_EQ(p.log.lines(), QStringList({"Card 1 Line 1 : Text rows are not available yet",
                                          "Card 1 Line 3 : Code 128 rows are not available yet",
                                          "Card 1 Line 5 : Text rows are not available yet"}));
}

TEST(ElementWriters, TypesCompareWithoutLetterCaseAndUnknownTypesDrawNothing)
{
    ElementWriters table;
    int calls = 0;
    table.add("Text", [&calls](WriterContext&) { ++calls; });
    Pass p;
    p.draw(table, {row("TEXT"), row("text"), row("H_Text"), row("Texture")}, 1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(table.has("Texture"));
    // Every type of the element list has a writer in the standard table.
    const ElementWriters standard = ElementWriters::standard();
    for (const QString& t : ElementWriters::dispatchTypes())
        EXPECT_TRUE(standard.has(t)) << t.toStdString();
}

TEST(ElementWriters, CutMarksWithoutWriterLogOnceAndAWriterReplacesIt)
{
    Pass p;
    QStringList cells = row("Text");
    WriterContext ctx(p.settings, p.state, p.engine, cells, p.log, p.spots, p.substitution, p.cache);
    ElementWriters table = ElementWriters::standard();
    p.state.cv = 4;
    table.cut_marks(ctx, {});
    table.cut_marks(ctx, {});
    EXPECT_EQ(p.log.lines(), QStringList{"Card 4 : Cut marks are not available yet"});
    CutMarks seen;
    table.setCutMarks([&seen](WriterContext&, const CutMarks& m) { seen = m; });
    table.cut_marks(ctx, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(seen.length, 7);
    EXPECT_EQ(seen.row, 9);
    EXPECT_EQ(p.log.count(), 1);
}

// "Set Clip" clips by the even-odd rule: two concentric circles added to the
// path make a ring, so a square painted afterwards shows only in the ring;
// "End Clip" ends the clip.
TEST(ElementWriters, SetClipCutsHolesForNestedShapes)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("clip.pdf");
    Pass p;
    PdfEngine& e = p.engine;
    ASSERT_TRUE(e.CreateNewPDF(out));
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(100);
    const ElementWriters table = ElementWriters::standard();
    p.draw(table, {row("Start Clip")}, 1);
    e.DrawCircle(50, 50, 40, 10);
    e.DrawCircle(50, 50, 20, 10);
    p.draw(table, {row("Set Clip")}, 1);
    e.SetFillColor(std::vector<double>{0, 0, 0});
    e.Rectangle(0, 0, 200, 100, 3);
    p.draw(table, {row("End Clip")}, 1);
    e.Rectangle(150, 0, 50, 100, 3);
    ASSERT_TRUE(e.CloseFile());
    ASSERT_TRUE(pdffix::qpdfCheck(out));
    const QImage img = pdffix::render(out, 1, 72);
    auto dark = [&img](double x, double y) { return qGray(pdffix::pixelAt(img, x / 200, 1 - y / 100)) < 128; };
    EXPECT_FALSE(dark(50, 50)) << "hole in the middle";
    EXPECT_TRUE(dark(50, 80)) << "the ring";
    EXPECT_FALSE(dark(5, 5)) << "outside the ring";
    EXPECT_TRUE(dark(175, 50)) << "after End Clip nothing is cut";
    EXPECT_EQ(p.log.count(), 0);
}

TEST(ErrorLog, LinesNameCardAndRowAndGoToTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("error.txt");
    ASSERT_TRUE(pdffix::writeBytes(path, "old line\n"));
    {
        ErrorLog log;
        ASSERT_TRUE(log.open(path));
        log.row(7, 2, "Variable data not found");
        log.card(8, "Page : 9 of PDF job.pdf not found");
        log.uncounted(0, "PDF c.pdf not found");
        EXPECT_EQ(log.count(), 2);
        EXPECT_TRUE(log.lines().isEmpty());
    }
    EXPECT_EQ(pdffix::readBytes(path), QByteArray("Card 7 Line 3 : Variable data not found\n"
                                                  "Card 8 : Page : 9 of PDF job.pdf not found\n"
                                                  "Card 0 : PDF c.pdf not found\n"));
}

TEST(WriterContext, ConvertsWithTheSnapshotsUnitAndSubstitutesTheCardsRecord)
{
    RunSettingsValues v;
    v.pref_unit = "in";
    v.m_var_start = "[";
    v.m_var_end = "]";
    v.head = {"name", "qty"};
    v.filedata = {"Ada\t3"};
    Pass p;
    p.settings = RunSettings(v);
    p.substitution.snapshot = p.settings;
    p.state.var_data = "Ada\t3";
    QStringList cells = row("Text");
    WriterContext ctx(p.settings, p.state, p.engine, cells, p.log, p.spots, p.substitution, p.cache);
    EXPECT_EQ(ctx.points(-1), "72");
    EXPECT_EQ(ctx.spoints(-1), "-72");
    EXPECT_EQ(ctx.pointss(0.5), "36");
    EXPECT_DOUBLE_EQ(ctx.lengthPoints("-2in"), -144);
    EXPECT_EQ(ctx.pref_units_string(36), "0.50");
    EXPECT_EQ(ctx.text("[name] x @@upper{[qty]b}"), "Ada x 3B");
    EXPECT_TRUE(ctx.get_filter("[qty]=3"));
    p.state.cr = 4;
    ctx.rowError("Failed to import image");
    EXPECT_EQ(p.log.lines(), QStringList{"Card 0 Line 5 : Failed to import image"});
    EXPECT_FALSE(ctx.stopRequested());
}
