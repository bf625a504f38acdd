// The registration-mark window: opening and closing, the bar-code table, the
// modes, colours, the settings line (script step and defaults file), Code 128
// and the run.
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "marks/MarksWindows.h"
#include "marks/opa/Code128.h"
#include "marks/opa/OpaRewriter.h"
#include "marks/opa/OpaWindow.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class OpaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "in";
        QFile::remove(QDir(testenv::settingsFolder()).filePath("opa_defaults.txt"));
        QDir().mkpath(testenv::settingsFolder());
        opa::setRewriter({});
    }
    void TearDown() override
    {
        for (auto* w : m_windows)
            delete w;
        opa::setRewriter({});
        Module1::reset();
    }
    OpaWindow* open()
    {
        auto* w = new OpaWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    static QStringList column(OpaWindow* w, int col)
    {
        QStringList out;
        for (int r = 0; r < w->bar_box->rowCount(); ++r)
            out << w->bar_box->cell(r, col);
        return out;
    }
    static QString defaultsFile() { return QDir(testenv::settingsFolder()).filePath("opa_defaults.txt"); }

    ScriptedDialogs dialogs;
    QList<OpaWindow*> m_windows;
};

TEST_F(OpaTest, OpensInMillimetresWithItsTablesAndGivesTheUnitBack)
{
    OpaWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "OPA & CNC Registration Marks");
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_EQ(w->sheet_width->text(), "320");
    EXPECT_EQ(w->sheet_height->text(), "475");
    EXPECT_TRUE(w->opa_cnc(0)->isChecked());
    EXPECT_FALSE(w->progress->isVisible());
    EXPECT_EQ(Module1::filters, (QStringList{"FlateDecode", "ASCIIHexDecode", "ASCII85Decode"}));
    EXPECT_TRUE(QFile::exists(defaultsFile()));
    EXPECT_EQ(readAll(defaultsFile()), "");
    EXPECT_EQ(column(w, 0), (QStringList{"X mm", "Y mm", "Width", "Height", "Align", "Rotate"}));
    EXPECT_EQ(column(w, 2), (QStringList{"310", "13.5", "15", "4", "Right", "0"}));

    ASSERT_EQ(w->c128_code.size(), 106);
    for (const QString& p : w->c128_code)
        EXPECT_EQ(p.size(), 11);
    EXPECT_EQ(w->c128_code[0], "11011001100");
    EXPECT_EQ(w->c128_code[104], "11010010000");
    EXPECT_EQ(w->c128_code[105], "11010011100");
    EXPECT_EQ(w->c128_value[33], 33); // "A" (65) has the value 33

    Module1::openwindows = {"opa_marks", "x", "opa_marks"};
    w->close();
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_EQ(Module1::openwindows, (QStringList{"x", "opa_marks"}));

    // A window that goes away without being closed gives the unit back too.
    Module1::pref_unit = "cm";
    OpaWindow* v = open();
    EXPECT_EQ(Module1::pref_unit, "mm");
    m_windows.removeAll(v);
    delete v;
    EXPECT_EQ(Module1::pref_unit, "cm");
}

TEST_F(OpaTest, RegisteredUnderItsNameAsOneInstance)
{
    registerMarksWindows();
    OpaWindow* a = opa_marks();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(opa_marks(), a);
    a->close();
    delete a;
}

// ---------------------------------------------------------------- bar codes

TEST_F(OpaTest, BarCodeRowsFollowSheetWidthMarginsAndDiameter)
{
    OpaWindow* w = open();
    w->set_barcode();
    EXPECT_EQ(column(w, 1), (QStringList{"317", "20", "15", "4", "Left", "90"}));
    EXPECT_EQ(column(w, 2), (QStringList{"310.5", "13.5", "15", "4", "Right", "0"}));

    // Unticked: margins and diameter change nothing; the sheet width always does.
    ui::setText(w->opa_dia, "4.25");
    EXPECT_EQ(w->bar_box->cell(1, 1), "20");
    ui::setText(w->sheet_height, "500");
    EXPECT_EQ(w->bar_box->cell(0, 1), "317");
    ui::setText(w->sheet_width, "330");
    EXPECT_EQ(w->bar_box->cell(0, 1), "327");
    EXPECT_EQ(w->bar_box->cell(1, 1), "20.25");
    EXPECT_EQ(w->bar_box->cell(3, 2), "4.25");

    ui::setChecked(w->bar_code, true);
    EXPECT_TRUE(w->bar_box->isEnabled());
    ui::setText(w->side_margin, "13.5mm");
    EXPECT_EQ(w->bar_box->cell(0, 1), "316.5");
    ui::setChecked(w->bar_code, false);
    EXPECT_FALSE(w->sheet_width->isEnabled());
    EXPECT_FALSE(w->align_menu->isEnabled());
    EXPECT_EQ(w->bar_box->cell(0, 1), "316.5");

    w->default_button_Action();
    EXPECT_EQ(column(w, 1), (QStringList{"317", "20", "15", "4", "Left", "90"}));
    EXPECT_EQ(w->bar_box->cell(0, 2), "310");
}

TEST_F(OpaTest, AlignCellTakesThePopupAndNamesDoNothing)
{
    OpaWindow* w = open();
    ui::setIndex(w->align_menu, 1);
    EXPECT_FALSE(w->bar_box_CellClick(4, 2));
    EXPECT_EQ(w->bar_box->cell(4, 2), "Centre");
    EXPECT_FALSE(w->bar_box_CellClick(0, 0));
    EXPECT_EQ(w->bar_box->cell(0, 0), "X mm");
}

// ---------------------------------------------------------------- modes

struct ModeCase
{
    int mode;
    QStringList captions; // Label17, Label13, Label3, action_button
    QStringList fields;   // opa_dia, top_margin, side_margin, white
    bool opaColourShown, barCodeEnabled;
};

class OpaModes : public OpaTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OpaModes, SwitchSetsCaptionsFactoryValuesAndColourControl)
{
    const ModeCase& c = GetParam();
    OpaWindow* w = open();
    ui::setChecked(w->bar_code, true);
    ui::setText(w->sheet_width, "400");
    ui::setChecked(w->opa_cnc(1), true); // through CNC first
    if (c.mode == 0)
        ui::setChecked(w->opa_cnc(0), true);
    EXPECT_EQ(w->opa, c.mode);
    EXPECT_EQ((QStringList{w->Label17->text(), w->Label13->text(), w->Label3->text(), w->action_button->text()}),
              c.captions);
    EXPECT_EQ((QStringList{w->opa_dia->text(), w->top_margin->text(), w->side_margin->text(), w->white->text()}),
              c.fields);
    EXPECT_EQ(w->opa_color->isVisibleTo(w), c.opaColourShown);
    EXPECT_EQ(w->cnc_color->isVisibleTo(w), !c.opaColourShown);
    EXPECT_EQ(w->bar_code->isEnabled(), c.barCodeEnabled);
    EXPECT_FALSE(w->bar_code->isChecked());
    EXPECT_EQ(w->opa_value->text(), "0 0 0 1"); // "None" gives no ink values: the colour stays
    EXPECT_EQ(w->sheet_width->text(), c.mode == 0 ? "320" : "400");
    if (c.mode == 0) {
        EXPECT_EQ(w->bar_box->cell(0, 1), "317");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Opa, OpaModes,
    ::testing::Values(ModeCase{1, {"CNC Mark Length", "Bottom Margin", "MARK Color", "Add CNC Marks"}, {"5", "12.5", "5", "12.5"}, false, false},
                      ModeCase{0, {"OPA Diameter", "White Space", "OPA Color", "Add OPA Marks"}, {"4", "13.5", "3", "2"}, true, true}),
    [](const auto& i) { return i.param.mode == 0 ? std::string("OpaAfterCnc") : std::string("Cnc"); });

TEST_F(OpaTest, ColoursKeepFourNumbers)
{
    OpaWindow* w = open();
    ui::setIndex(w->opa_color, 1);
    EXPECT_EQ(w->opa_value->text(), "0 1 0 0");
    ui::setIndex(w->opa_color, 0);
    EXPECT_EQ(w->opa_value->text(), "0 0 0 1");
    ui::setChecked(w->opa_cnc(1), true);
    ui::setIndex(w->cnc_color, 3); // Red
    EXPECT_EQ(w->opa_value->text(), "0 1 1 0");
    ui::setIndex(w->cnc_color, 12); // Gradient
    EXPECT_EQ(w->opa_value->text(), "0 1 1 0");
    Module1::run_mode = "r";
    ui::setIndex(w->cnc_color, 11); // Custom while replaying: no dialog, no colour
    EXPECT_EQ(w->opa_value->text(), "0 1 1 0");
}

TEST_F(OpaTest, PagesFieldSelectsItsTextOnFocus)
{
    OpaWindow* w = open();
    ui::setText(w->ex_pages, "1,5-7");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w->ex_pages, &in);
    QApplication::processEvents();
    EXPECT_EQ(w->ex_pages->selectedText(), "1,5-7");
}

// ---------------------------------------------------------------- settings line

TEST_F(OpaTest, SettingsLineRoundTrip)
{
    OpaWindow* w = open();
    ui::setChecked(w->bar_code, true);
    ui::setText(w->batch_string, "B-{job}");
    w->bar_box->setCell(5, 2, "");
    const QString line = w->settingsLine();
    EXPECT_EQ(line, "opa_cnc~1|opa_dia~4|top_margin~13.5|side_margin~3|white~2|opa_color~0|opa_value~0 0 0 1|"
                    "bar_code~1|sheet_width~320|sheet_height~475|batch_string~B-{job}|batch_no~1|"
                    "bar_box~X mm^317^310.5^Y mm^20^13.5^Width^15^15^Height^4^4^Align^Left^Right^Rotate^90^*");

    OpaWindow* v = open();
    ui::setChecked(v->opa_cnc(1), true);
    EXPECT_TRUE(v->applySettingsLine(line, false));
    EXPECT_EQ(v->settingsLine(), line);
    EXPECT_EQ(v->bar_box->cell(5, 2), "");

    // "0" selects CNC; a table cut short gives fewer rows.
    EXPECT_TRUE(v->applySettingsLine("opa_cnc~0|bar_box~A^1^2^B", false));
    EXPECT_EQ(v->opa, 1);
    EXPECT_EQ(v->bar_box->rowCount(), 2);
    EXPECT_EQ(v->bar_box->cell(1, 0), "B");
}

struct Refusal
{
    const char* item;
    const char* message;
};

class OpaRefusals : public OpaTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OpaRefusals, ValueIsRefusedNamingTheItem)
{
    OpaWindow* w = open();
    dialogs.expectMessage(GetParam().message);
    EXPECT_FALSE(w->applySettingsLine(GetParam().item, false));
    EXPECT_EQ(w->opa_value->text(), "0 0 0 1");
    EXPECT_EQ(w->opa_dia->text(), "4");
}

INSTANTIATE_TEST_SUITE_P(
    Opa, OpaRefusals,
    ::testing::Values(Refusal{"opa_value~Gradient", "The setting opa_value was not applied: \"Gradient\" is not four numbers."},
                      Refusal{"opa_value~0 0 1", "The setting opa_value was not applied: \"0 0 1\" is not four numbers."},
                      Refusal{"opa_value~0 0 0 1 Q", "The setting opa_value was not applied: \"0 0 0 1 Q\" is not four numbers."},
                      Refusal{"opa_dia~4 0 0 RG", "The setting opa_dia was not applied: \"4 0 0 RG\" is not a number."},
                      Refusal{"opa_dia~", "The setting opa_dia was not applied: \"\" is not a number."}),
    [](const auto& i) { return "Case" + std::to_string(i.index); });

TEST_F(OpaTest, ValuesHoldingSeparatorsAreNotRecordedOrSaved)
{
    OpaWindow* w = open();
    w->PushButton17_Action();
    const QString saved = readAll(defaultsFile());
    EXPECT_TRUE(saved.startsWith("opa_cnc~1|"));
    EXPECT_TRUE(saved.endsWith("\r"));

    w->bar_box->setCell(0, 1, "31^7");
    dialogs.expectMessage("The setting bar_box holds \"|\", \"~\", \"^\" or a line break and was not saved.");
    w->PushButton17_Action();
    EXPECT_EQ(readAll(defaultsFile()), saved);

    ui::setText(w->batch_string, "a|b");
    const QString script = QDir(testenv::home()).filePath("opa_script.txt");
    Module1::script_file_out.create(script);
    dialogs.expectMessage("The setting batch_string holds \"|\", \"~\", \"^\" or a line break and was not recorded.");
    w->write_script();
    Module1::script_file_out.close();
    EXPECT_EQ(readAll(script), "");
}

// A full disk (the file size limit stands in for it): the earlier defaults
// stay whole and the message names the file.
TEST_F(OpaTest, AFullDiskKeepsTheEarlierDefaults)
{
    OpaWindow* w = open();
    w->PushButton17_Action();
    const QString saved = readAll(defaultsFile());
    ui::setText(w->opa_dia, "6");
    {
        testenv::FileSizeLimit limit(16);
        dialogs.expectMessage("Unable to save " + Module1::opa_folder);
        w->PushButton17_Action();
    }
    EXPECT_EQ(readAll(defaultsFile()), saved);
}

TEST_F(OpaTest, DefaultsFileRestoresAllButTheSheetSize)
{
    OpaWindow* w = open();
    ui::setText(w->opa_dia, "6");
    ui::setText(w->batch_no, "77");
    ui::setText(w->sheet_width, "500");
    ui::setIndex(w->opa_color, 1);
    w->PushButton17_Action();
    w->close();

    OpaWindow* v = open();
    EXPECT_EQ(v->opa_dia->text(), "6");
    EXPECT_EQ(v->batch_no->text(), "77");
    EXPECT_EQ(v->opa_value->text(), "0 1 0 0");
    EXPECT_EQ(v->sheet_width->text(), "320");
    EXPECT_EQ(v->bar_box->cell(0, 1), "317"); // recomputed for 320
    EXPECT_EQ(v->bar_box->cell(1, 1), "22");  // 6 + 13.5 + 2.5
}

TEST_F(OpaTest, ReplayedStepOverridesDefaultsAndDecodesVariables)
{
    Module1::run_mode = "r";
    Module1::script_key = {"job"};
    Module1::script_var = {"7"};
    const QString step = QDir(testenv::home()).filePath("opa_step.txt");
    {
        QFile f(step);
        f.open(QIODevice::WriteOnly);
        f.write("opa_cnc~1|opa_dia~{job}|sheet_width~600|batch_string~B{job}-|opa_value~zz\r");
    }
    Module1::script_file.open(step);
    OpaWindow* w = open();
    EXPECT_EQ(w->opa_dia->text(), "7");
    EXPECT_EQ(w->sheet_width->text(), "600");
    EXPECT_EQ(w->batch_string->text(), "B7-");
    EXPECT_EQ(w->opa_value->text(), "0 0 0 1");
    const QStringList notes = script::takeReplayProblems();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0], "The setting opa_value was not applied: \"zz\" is not four numbers.");
}

// ---------------------------------------------------------------- Code 128

TEST(Code128, SetBAgreesWithZint)
{
    for (const QString text : {"01-1", "Batch x-7", "abc~{}|", "Q"}) {
        const auto ours = code128::encodeB(text);
        ASSERT_TRUE(ours);
        BarcodeGenerator g;
        g.Symbology = 20;
        g.Encode(text);
        ASSERT_EQ(g.LastError, 0);
        float unit = 1e9f, x0 = 1e9f;
        for (const auto& r : g.Vector.Rectangles) {
            unit = std::min(unit, r.Width);
            x0 = std::min(x0, r.X);
        }
        QString theirs;
        for (const auto& r : g.Vector.Rectangles) {
            const int a = int(std::lround((r.X - x0) / unit)), n = int(std::lround(r.Width / unit));
            while (theirs.size() < a)
                theirs += '0';
            theirs += QString(n, '1');
        }
        EXPECT_EQ(*ours, theirs) << text.toStdString();
    }
    EXPECT_FALSE(code128::encodeB(QString(QChar(31))));
    EXPECT_FALSE(code128::encodeB(QString(QChar(138))));
    EXPECT_EQ(code128::stopPattern(), "1100011101011");
}

// ---------------------------------------------------------------- run

TEST_F(OpaTest, RunSaysMarkingIsNotAvailableWithoutTheRewriter)
{
    OpaWindow* w = open();
    Module1::files = {"/tmp/a.pdf"};
    dialogs.expectMessage("OPA and CNC marking is not available yet.");
    w->do_action();
    EXPECT_EQ(Module1::files, (QStringList{"/tmp/a.pdf"}));
}

TEST_F(OpaTest, RunCountsFilesWrittenAndLeavesTheList)
{
    const QString dir = testenv::freshFolder("opa_run");
    QStringList files;
    for (const char* n : {"a.pdf", "bad.pdf", "c.pdf"}) {
        QFile f(QDir(dir).filePath(n));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(n) == "bad.pdf" ? "nothing" : "%PDF-1.4 ...");
        files << f.fileName();
    }
    opa::setRewriter({[](OpaWindow& w) {
                          if (w.reader.mb.rfind("%PDF", 0) != 0) {
                              ui::dialogs().message("Not a valid pdfo.");
                              return false;
                          }
                          return true;
                      },
                      [](OpaWindow& w) {
                          w.pdf_out = w.pdf_in.left(w.pdf_in.size() - 4) + (w.opa == 0 ? "_opa.pdf" : "_cnc.pdf");
                          return true;
                      }});
    OpaWindow* w = open();
    Module1::files = files;
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.txt");
    Module1::script_file_out.create(script);
    dialogs.expectMessage("Not a valid pdfo.").expectMessage("2 files marked.");
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, files);
    EXPECT_EQ(w->action_button->text(), "Add OPA Marks");
    EXPECT_TRUE(w->reader.mb.empty());
    EXPECT_TRUE(readAll(script).startsWith("opa_marks\ropa_cnc~1|"));

    Module1::run_mode.clear();
    ui::setChecked(w->opa_cnc(1), true);
    Module1::files = {files[0]};
    dialogs.expectMessage("a_cnc.pdf file created.");
    w->do_action();
    EXPECT_EQ(w->action_button->text(), "Add CNC Marks");
}

TEST_F(OpaTest, CancelledDialogStartsNoRun)
{
    OpaWindow* w = open();
    Module1::files = {"/x/keep.pdf"};
    dialogs.expectOpenFiles({}, "Select PDF files to add OPA/CNC marks");
    w->action_button_Action();
    EXPECT_EQ(Module1::files, (QStringList{"/x/keep.pdf"}));
}

TEST_F(OpaTest, CaptionsFitTheirControls)
{
    OpaWindow* w = open();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString text;
        int room = c->width();
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            text = b->text();
            room -= qobject_cast<QPushButton*>(c) ? 8 : 20; // frame, or the box of a check/radio
        }
        if (text.isEmpty())
            continue;
        EXPECT_LE(c->fontMetrics().horizontalAdvance(text), room) << c->objectName().toStdString();
    }
}

TEST_F(OpaTest, DropWhileAReplayWaitsMarksTheDropAndClosesTheWindow)
{
    const QString dir = testenv::freshFolder("opa_drop");
    const QString in = QDir(dir).filePath("x.PDF");
    {
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4");
    }
    QStringList seen;
    opa::setRewriter({[&](OpaWindow& w) { return seen << w.pdf_in, true; },
                      [](OpaWindow& w) { return w.pdf_out = w.pdf_in + "_opa.pdf", true; }});
    OpaWindow* w = open();
    Module1::run_mode = "r";
    Module1::wait = true;
    Module1::files = {"/old/one.pdf"};
    w->script_button_Action();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_TRUE(seen.isEmpty());

    w->action_button_DragEnter({in});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    w->action_button_DropObject({in});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));
    EXPECT_EQ(seen, (QStringList{in}));
    EXPECT_EQ(Module1::files, (QStringList{in}));
    EXPECT_FALSE(Module1::wait);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Module1::pref_unit, "in");
}

TEST_F(OpaTest, MarkingRunReadsASnapshotAndLeavesTheFieldsAlone)
{
    const QString dir = testenv::freshFolder("opa_marking_run");
    const QString in = QDir(dir).filePath("land.pdf");
    pdffix::PageSpec landscape;
    landscape.w = 720, landscape.h = 504;
    ASSERT_TRUE(pdffix::writePdf(in, {landscape}));
    const QByteArray before = [&] {
        QFile f(in);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    opa::setRewriter(opa::markingRewriter());
    OpaWindow* w = open();
    ui::setChecked(w->opa_cnc(0), true);
    w->bar_code->setChecked(true);
    w->sheet_width->setText("254"); // millimetres while the window is open
    w->sheet_height->setText("177.8");
    w->batch_string->setText("B-");
    w->batch_no->setText("7");
    w->bar_box->setCell(2, 1, "20"); // an edited cell
    const QString top = w->top_margin->text(), side = w->side_margin->text();
    // The run button names each stage as it is drawn.
    struct CaptionLog : QObject
    {
        QStringList seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            const QString t = static_cast<QPushButton*>(o)->text();
            if (e->type() == QEvent::Paint && (seen.isEmpty() || seen.back() != t))
                seen << t;
            return false;
        }
    } log;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->action_button->installEventFilter(&log);
    Module1::files = {in};
    dialogs.expectMessage("land_opa.pdf file created.");
    w->do_action();
    w->action_button->removeEventFilter(&log);
    EXPECT_EQ(log.seen.mid(0, 5), QStringList({"Reading PDF", "Analyzing PDF", "Reading Page details",
                                               "Reading Page Resource details", "Writing Objects"}));
    EXPECT_EQ(w->top_margin->text(), top);
    EXPECT_EQ(w->side_margin->text(), side);
    EXPECT_EQ(w->bar_box->cell(2, 1), "20");
    EXPECT_TRUE(pdffix::qpdfCheck(QDir(dir).filePath("land_opa.pdf")));
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("land_opa.pdf")), 1);
    EXPECT_EQ(readAll(QDir(dir).filePath("land_csv.csv")), "ScodixPage,ScodixBarcode\n1,B-7");
    QFile again(in);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), before);
}
