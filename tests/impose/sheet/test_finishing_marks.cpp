// Registration marks for finishing machines on sheets whose size the writer
// works out itself ("Auto Sheet Size"): the sheet fields then read "Auto", so
// the marks must be placed from the sheet as laid out. Checked in pixels.
#include "ImposeKit.h"

#include "app/Module1.h"
#include "impose/multiple_copies/TurnTumbleWriter.h"
#include "impose/multiple_copies/UpsWriter.h"

#include <functional>

namespace {

class FinishingMarks : public kit::WriterTest
{
protected:
    // The fields as the window leaves them with an automatic sheet.
    // Runs a multiple-copies writer on an automatic sheet; its output.
    QString runUpsWriter(impose::UpsResult (*writer)(const UpsOptions&, PdfEngine&, const QString&,
                                                   const impose::UpsHooks&),
                       const QString& in)
    {
        UpsOptions o;
        o.pref_unit = "pt";
        o.cut_marks = false;
        o.auto_rotate = false;
        o.job_color_picker_text = "None";
        autoSheet(o);
        const auto r = writer(o, *engine, in, {});
        engine->CloseImportFile();
        EXPECT_TRUE(r.imposed) << r.message.toStdString();
        return r.pdf_out;
    }

    template <class Options>
    static void autoSheet(Options& o)
    {
        o.auto_sheet = true;
        o.sh_wd = o.sh_ht = o.prt_wd = o.prt_ht = "Auto";
        o.columns = "2";
        o.rows = "1";
        o.circle = true;
        o.opa_dia = "10";
        o.s_margin = o.t_margin = "5";
        o.w_margin = "0";
    }
};

// Two 200 x 100 pages side by side make a 400 x 100 sheet; the four dots of
// diameter 10 stand 5 in from its corners, centred 10 from both edges.
TEST_F(FinishingMarks, CircleMarksStandInTheCornersOfAnAutomaticSheet)
{
    const QString in = input("pair.pdf", kit::samePages(2, 200, 100));
    struct Case
    {
        const char* name;
        std::function<QString()> write; // the output file
    } cases[] = {
        {"single copy",
         [&] {
             autoSheet(opt);
             const auto r = run(in);
             EXPECT_TRUE(r.imposed) << r.message.toStdString();
             return r.pdf_out;
         }},
        {"multiple copies", [&] { return runUpsWriter(impose::write_ups, in); }},
        {"work and turn", [&] { return runUpsWriter(impose::write_turn, in); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = c.write();
        ASSERT_EQ(kit::pageSize(out, 1), QSizeF(400, 100));
        const QImage img = pdffix::render(out, 1, 72);
        ASSERT_EQ(img.size(), QSize(400, 100));
        for (const QPointF& centre : {QPointF(10, 10), QPointF(390, 10), QPointF(10, 90), QPointF(390, 90)}) {
            const QRgb p = img.pixel(int(centre.x()), int(100 - centre.y()));
            EXPECT_TRUE(qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60) // black, not the page's blue
                << "no dot at " << centre.x() << ", " << centre.y();
        }
    }
}

} // namespace
