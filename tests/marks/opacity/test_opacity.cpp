// The opacity module: outputs read back with QPDF (one transparency state,
// the chosen pages under it, page sizes), the run's messages and hand-over,
// the slider and field link, and the script step both ways.
#include "../../pages/support/PagesFixture.h"
#include "controls/page_list.h"
#include "marks/opacity/OpacityWindow.h"
#include "marks/opacity/OpacityWriter.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include <qpdf/QPDF.hh>

namespace {

struct GState
{
    double CA = -1, ca = -1;
};

// Every transparency state a writer made (dictionaries carrying /CA or /ca;
// the engine's own reset of a placed page, which carries /SMask, left out).
std::vector<GState> gstates(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    std::vector<GState> out;
    for (QPDFObjectHandle& o : pdf.getAllObjects())
        if (o.isDictionary() && (o.hasKey("/CA") || o.hasKey("/ca")) && !o.hasKey("/SMask"))
            out.push_back({o.getKey("/CA").getNumericValue(), o.getKey("/ca").getNumericValue()});
    return out;
}

// Pages whose own content sets a graphics state.
QList<int> wrappedPages(const QString& file)
{
    QList<int> out;
    for (int p = 1; p <= pdffix::pageCount(file); ++p)
        if (pdffix::pageContent(file, p).contains(" gs"))
            out << p;
    return out;
}

} // namespace

class OpacityTest : public PagesTest
{
protected:
    OpacityWindow* open()
    {
        auto* w = new OpacityWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString out(const QString& name) const { return QDir(dir).filePath(name); }
};

// ---- Writer

struct ChoiceCase
{
    const char* name;
    bool allPages;
    const char* range;
    QList<int> wrapped;
};

class OpacityChoice : public OpacityTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(OpacityChoice, ChosenPagesAreWrappedUnderOneState)
{
    const ChoiceCase& c = GetParam();
    const QString in = numbered("five.pdf", 5);
    page_opacity::OpacityOptions o;
    o.strokeText = "30";
    o.fillText = "60";
    o.allPages = c.allPages;
    o.pageRange = c.range;
    const page_opacity::OpacityResult r = page_opacity::write_pdf(o, *Module1::pdfo, in, {});
    Module1::pdfo->CloseImportFile();
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, out("five_opacity.pdf"));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    EXPECT_EQ(pagesOf(r.pdf_out), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(wrappedPages(r.pdf_out), c.wrapped);
    const std::vector<GState> gs = gstates(r.pdf_out);
    if (c.wrapped.isEmpty())
        return;
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_DOUBLE_EQ(gs[0].CA, 0.3);
    EXPECT_DOUBLE_EQ(gs[0].ca, 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OpacityChoice,
    ::testing::Values(ChoiceCase{"All", true, "", {1, 2, 3, 4, 5}},
                      ChoiceCase{"Odd", false, "Odd", {1, 3, 5}},
                      ChoiceCase{"Even", false, "Even", {2, 4}},
                      ChoiceCase{"Range", false, "2,4-5", {2, 4, 5}},
                      ChoiceCase{"EmptyRange", false, "", {1, 2, 3, 4, 5}},
                      ChoiceCase{"Downward", false, "5-3", {}},
                      ChoiceCase{"Beyond", false, "7-9", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpacityTest, PagesKeepTheirDisplayedSizeAndStandUpright)
{
    pdffix::PageSpec thinCrop = sized(300, 200);
    thinCrop.crop = pdffix::Box{10, 10, 10.5, 100};
    pdffix::PageSpec turned = sized(600, 800);
    turned.rotate = 90;
    pdffix::PageSpec back = sized(600, 800);
    back.rotate = -90;
    pdffix::PageSpec cropped = sized(600, 800);
    cropped.crop = pdffix::Box{50, 100, 350, 500};
    const QString in = write("sizes.pdf", {thinCrop, turned, back, cropped});
    const page_opacity::OpacityResult r = page_opacity::write_pdf({}, *Module1::pdfo, in, {});
    Module1::pdfo->CloseImportFile();
    ASSERT_TRUE(r.written);
    const std::vector<pdffix::Box> want = {
        {0, 0, 300, 200}, {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 300, 400}};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(*pdffix::pageBox(r.pdf_out, p, "/MediaBox"), want[p - 1]) << "page " << p;
        EXPECT_EQ(pdffix::pageRotate(r.pdf_out, p), 0);
        // Opaque: the page looks as the input page is displayed (the first
        // is shown by its media box here, by its thin crop box alone).
        if (p > 1) {
            EXPECT_LT(pdffix::meanDifference(pdffix::render(in, p), pdffix::render(r.pdf_out, p)), 4.0)
                << "page " << p;
        }
    }
}

TEST_F(OpacityTest, AHalfOpaquePageIsLighterWhenRendered)
{
    const QString in = numbered("one.pdf", 1);
    page_opacity::OpacityOptions o;
    o.strokeText = o.fillText = "50";
    const page_opacity::OpacityResult r = page_opacity::write_pdf(o, *Module1::pdfo, in, {});
    Module1::pdfo->CloseImportFile();
    const QImage before = pdffix::render(in, 1), after = pdffix::render(r.pdf_out, 1);
    // The red block of the top-left corner turns pink.
    const QRgb red = pdffix::pixelAt(before, 0.1, 0.1), pink = pdffix::pixelAt(after, 0.1, 0.1);
    EXPECT_GT(qGreen(pink), qGreen(red) + 80);
}

// ---- Run

TEST_F(OpacityTest, MessagesCountTheFilesWritten)
{
    OpacityWindow* w = open();
    const QString a = numbered("a.pdf", 2), b = numbered("b.pdf", 1);
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nrubbish");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("a_opacity.pdf file with opacity created.");
        drop(w->action_button, {a});
        EXPECT_TRUE(dialogs.allAnswered());
    }
    EXPECT_EQ(w->action_button->text(), "Set Page Opacity");
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_TRUE(w->pdf_file->text().isEmpty());
    {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        Module1::files = {a, bad, b};
        w->do_action();
        const QStringList m = dialogs.messages();
        ASSERT_EQ(m.size(), 2);
        EXPECT_TRUE(m[0].startsWith("Unable to open bad.pdf")) << m[0].toStdString();
        EXPECT_EQ(m[1], "2 files with opacity created.");
    }
    EXPECT_FALSE(QFile::exists(out("bad_opacity.pdf")));
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0); // the import is closed
}

TEST_F(OpacityTest, RecordingHandsOnOutputsAndKeepsItsStep)
{
    OpacityWindow* w = open();
    const QString a = numbered("a.pdf", 1), b = numbered("b.pdf", 1);
    Module1::run_mode = "n";
    const QString script = out("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    ui::setValue(w->stroke_opacity_slider, 40);
    ui::setChecked(w->same_value, false);
    ui::setValue(w->fill_opacity_slider, 70);
    ui::setChecked(w->sides(3), true);
    ui::setText(w->ex_pages, "1-3");
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    Module1::files = {a, QString(), b};
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{out("a_opacity.pdf"), QString(), out("b_opacity.pdf")}));
    EXPECT_EQ(dialogs.messages(), QStringList{"2 files with opacity created."});
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"),
                                                                   Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"opacity", "stroke_opacity_value~40|fill_opacity_value~70|"
                                             "same_value~0|ex_pages~1-3|sides~0,0,0,1"}));
}

// ---- Window

struct LinkCase
{
    const char* name;
    bool same;
    const char* step; // "stroke=40" moves a slider, "fill:55" types into a field
    const char* strokeField;
    int strokeSlider;
    const char* fillField;
    int fillSlider;
};

class OpacityLink : public OpacityTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(OpacityLink, SlidersAndFieldsFollowEachOther)
{
    const LinkCase& c = GetParam();
    OpacityWindow* w = open();
    ui::setChecked(w->same_value, c.same);
    const QString s = c.step;
    const bool slider = s.contains('=');
    const QString who = s.section(slider ? '=' : ':', 0, 0), value = s.section(slider ? '=' : ':', 1);
    if (slider)
        ui::setValue(who == "stroke" ? w->stroke_opacity_slider : w->fill_opacity_slider, value.toInt());
    else
        ui::setText(who == "stroke" ? w->stroke_opacity_value : w->fill_opacity_value, value);
    EXPECT_EQ(w->stroke_opacity_value->text(), c.strokeField);
    EXPECT_EQ(w->stroke_opacity_slider->value(), c.strokeSlider);
    EXPECT_EQ(w->fill_opacity_value->text(), c.fillField);
    EXPECT_EQ(w->fill_opacity_slider->value(), c.fillSlider);
}

INSTANTIATE_TEST_SUITE_P(
    Link, OpacityLink,
    ::testing::Values(LinkCase{"SameSlider", true, "stroke=40", "40", 40, "40", 40},
                      LinkCase{"AloneSlider", false, "stroke=40", "40", 40, "100", 100},
                      LinkCase{"SameTyped", true, "fill:55", "55", 55, "55", 55},
                      LinkCase{"Fraction", false, "stroke:12.7", "12", 12, "100", 100},
                      LinkCase{"Emptied", false, "fill:", "100", 100, "0", 0},
                      LinkCase{"NotANumber", true, "stroke:abc", "0", 0, "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpacityTest, FreshWindowAndPageChoice)
{
    OpacityWindow* w = open();
    expectStates(w, {{"stroke_opacity_value", "100"}, {"fill_opacity_value", "100"},
                     {"same_value", "1"}, {"ex_pages", "", 1}, {"pdf_file", "", 0},
                     {"script_button", nullptr, -1, 0}, {"progress", nullptr, -1, 0}});
    EXPECT_EQ(w->windowTitle(), "Set Opacity of Pages");
    QStringList captions;
    for (int i = 0; i < 4; ++i)
        captions << w->sides(i)->text();
    EXPECT_EQ(captions, (QStringList{"Odd Pages", "Even Pages", "All Pages", "Select Pages"}));
    ui::setChecked(w->sides(0), true);
    expectStates(w, {{"ex_pages", "Odd", 0}});
    EXPECT_FALSE(w->sides(2)->isChecked());
    ui::setChecked(w->sides(3), true);
    expectStates(w, {{"ex_pages", "", 1}});
    EXPECT_EQ(w->sindex, 3);
}

TEST_F(OpacityTest, AReplayedStepRunsWithWhatWasRecorded)
{
    Module1::script_key = {"opa"};
    Module1::script_var = {"50"};
    Module1::run_mode = "r";
    replayLine("stroke_opacity_value~{opa}|fill_opacity_value~{opa}|same_value~1|ex_pages~|sides~0,0,1,0");
    OpacityWindow* w = open();
    EXPECT_EQ(w->stroke_opacity_value->text(), "50");
    EXPECT_EQ(w->fill_opacity_value->text(), "50");
    EXPECT_EQ(w->stroke_opacity_slider->value(), 50);
    EXPECT_EQ(w->fill_opacity_slider->value(), 50);
    const QString in = numbered("r.pdf", 2);
    Module1::files = {in};
    w->do_action();
    const std::vector<GState> gs = gstates(out("r_opacity.pdf"));
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_DOUBLE_EQ(gs[0].CA, 0.5);
    EXPECT_DOUBLE_EQ(gs[0].ca, 0.5);
    EXPECT_EQ(wrappedPages(out("r_opacity.pdf")), (QList<int>{1, 2}));
}

TEST_F(OpacityTest, AReplayedStepKeepsDifferentValuesAndItsRange)
{
    Module1::run_mode = "r";
    replayLine("stroke_opacity_value~40|fill_opacity_value~70|same_value~0|ex_pages~1-3|sides~0,0,0,1");
    OpacityWindow* w = open();
    expectStates(w, {{"stroke_opacity_value", "40"}, {"fill_opacity_value", "70"},
                     {"same_value", "0"}, {"ex_pages", "1-3", 1}});
    EXPECT_EQ(w->stroke_opacity_slider->value(), 40);
    EXPECT_EQ(w->fill_opacity_slider->value(), 70);
    EXPECT_TRUE(w->sides(3)->isChecked());
    EXPECT_EQ(w->scriptLine(),
              "stroke_opacity_value~40|fill_opacity_value~70|same_value~0|ex_pages~1-3|sides~0,0,0,1");
}

TEST_F(OpacityTest, DragFeedbackAndClosing)
{
    OpacityWindow* w = open();
    Module1::openwindows = {"opacity"};
    dragEnter(w->action_button, {"/tmp/X.PDF"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter(w->action_button, {"/tmp/notes.txt"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
    w->close();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

// Built offscreen, every caption fits its box.
TEST_F(OpacityTest, CaptionsFitTheirBoxes)
{
    Module1::copyright = "Copyright 2026 Torvane. All rights reserved.";
    OpacityWindow* w = open();
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty())
            continue;
        const int indicator = qobject_cast<QPushButton*>(b) ? 8 : 24;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + indicator, b->width())
            << b->objectName().toStdString();
    }
    for (auto* l : w->findChildren<QLabel*>()) {
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), 0, l->text());
        EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString();
    }
}
