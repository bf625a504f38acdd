// The book window: its state after opening, the section rules and mark
// handlers as they chain, the run button (dialog, drop, resume), the run's
// report, both orientations, the script step and closing.
#include "BookFixture.h"

#include "app/FileTypes1.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "impose/book/CentrePin.h"
#include "impose/ImposeWindows.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

using namespace booktest;

namespace {

class BookWindow : public BookTest
{
protected:
    void SetUp() override
    {
        BookTest::SetUp();
        FileTypes1::_Initialize();
        Module1::pref_unit = "mm";
        Module1::pdfo = std::make_shared<PdfEngine>();
        registerImposeWindows();
        help::registerHelpWindows();
        ui::setModalRunner([](QWidget* w) {
            w->show();
            return 0;
        });
    }
    void TearDown() override
    {
        if (QWidget* w = ui::existingWindow("centre_pin"))
            delete w;
        if (QWidget* w = ui::existingWindow("help_centre_pin"))
            delete w;
        QTest::qWait(1);
        ui::setModalRunner({});
        Module1::script_file.close();
        Module1::script_file_out.close();
        BookTest::TearDown();
    }

    static bool shown(const QWidget* w) { return !w->isHidden(); }

    static void type(QLineEdit* e, const QString& text) { ui::setText(e, text); }

    // Sends a drag or drop of these files to the run button.
    static void sendDrag(QWidget* target, QEvent::Type type, const QStringList& files)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        if (type == QEvent::DragEnter) {
            QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        } else {
            QDropEvent e(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        }
    }
};

} // namespace

TEST_F(BookWindow, StateAfterOpening)
{
    CentrePin* w = centre_pin();
    ASSERT_TRUE(w);
    EXPECT_EQ(centre_pin(), w);
    EXPECT_EQ(w->windowTitle(), "Centre Pin Books & Sections");
    EXPECT_EQ(w->size(), QSize(900, 600));
    // The tab shows its "&" (Qt reads a single one as a mnemonic).
    EXPECT_EQ(w->TabPanel1->tabText(0), "CENTRE PIN BOOK && SECTIONS");

    for (QWidget* hidden : std::initializer_list<QWidget*>{w->script_button, w->progress,
                                                         w->unit_label(3), w->scut_color,
                                                         w->cut_color, w->ecut_color})
        EXPECT_FALSE(shown(hidden)) << hidden->objectName().toStdString();
    for (QWidget* off : std::initializer_list<QWidget*>{w->pdf_file, w->min_pages, w->odd_sec_no,
                                                      w->last_rotate, w->centre_bleed,
                                                      w->creep_scale})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    for (QWidget* marker : std::initializer_list<QWidget*>{w->sec_mark, w->scut_color_picker,
                                                         w->Label17, w->sm_width})
        EXPECT_TRUE(shown(marker)) << marker->objectName().toStdString();

    EXPECT_TRUE(w->hor(0)->isChecked());
    EXPECT_FALSE(w->hor(1)->isChecked());
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w->Label13->text(), "SADDLE STITCH");
    EXPECT_EQ(w->Label23->text(), "section before last");
    for (QLineEdit* e : {w->sec_pages, w->custom_sec, w->min_pages, w->desc, w->bleed, w->thick})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(w->odd_sec_no->text(), "1");
    EXPECT_EQ(w->extra->text(), "0");
    EXPECT_EQ(w->sm_width->text(), "1.00");
    for (QLineEdit* c : {w->scut_color, w->cut_color, w->ecut_color})
        EXPECT_EQ(c->text(), "None");
    EXPECT_EQ(w->scut_color_picker->currentIndex(), 0);
    EXPECT_EQ(w->action_button->text(), "Impose Pages");
    EXPECT_TRUE(w->action_button->acceptDrops());
    EXPECT_EQ(w->hor(2), nullptr);
    EXPECT_EQ(w->unit_label(4), nullptr);
    EXPECT_EQ(Module1::delimiter, "</> \n\r");
}

TEST_F(BookWindow, MarkerWidthAndUnitsFollowPreferredUnit)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"in", "0.04"}, {"cm", "0.10"}, {"pt", "2.83"}, {"mm", "1.00"}};
    for (const auto& [unit, width] : cases) {
        Module1::pref_unit = unit;
        CentrePin* w = centre_pin();
        EXPECT_EQ(w->sm_width->text(), width) << unit.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->unit_label(i)->text(), unit);
        delete w;
    }
}

TEST_F(BookWindow, SectionSizeSwitchesBookKind)
{
    CentrePin* w = centre_pin();
    type(w->sec_pages, "16");
    EXPECT_EQ(w->Label13->text(), "SECTION SEWED");
    EXPECT_EQ(w->min_pages->text(), "4");
    EXPECT_TRUE(w->min_pages->isEnabled());
    EXPECT_TRUE(w->odd_sec_no->isEnabled());
    EXPECT_TRUE(w->custom_sec->text().isEmpty());
    EXPECT_FALSE(w->custom_sec->isEnabled());
    EXPECT_TRUE(shown(w->sec_mark) && w->sec_mark->isChecked());
    EXPECT_TRUE(shown(w->unit_label(3)));
    EXPECT_EQ(w->scut_color->text(), "0 0 0 1");
    EXPECT_EQ(w->sm_width->text(), "3.00");

    type(w->sec_pages, "");
    EXPECT_EQ(w->Label13->text(), "SADDLE STITCH");
    EXPECT_TRUE(w->min_pages->text().isEmpty());
    EXPECT_FALSE(w->min_pages->isEnabled());
    EXPECT_FALSE(w->odd_sec_no->isEnabled());
    EXPECT_TRUE(w->custom_sec->isEnabled());
    for (QWidget* marker : std::initializer_list<QWidget*>{w->sec_mark, w->scut_color_picker,
                                                         w->Label17, w->sm_width, w->unit_label(3)})
        EXPECT_FALSE(shown(marker)) << marker->objectName().toStdString();
    EXPECT_FALSE(w->sec_mark->isChecked());
    EXPECT_EQ(w->scut_color->text(), "None");
}

TEST_F(BookWindow, SectionSizesThatAreNoSize)
{
    struct Case
    {
        QString text;
        QString label;
    };
    for (const Case& c : std::vector<Case>{{"-4", "SECTION SEWED"},
                                           {"abc", "SADDLE STITCH"},
                                           {"0", "SADDLE STITCH"}}) {
        CentrePin* w = centre_pin();
        type(w->sec_pages, "8");
        type(w->sec_pages, c.text);
        EXPECT_EQ(w->Label13->text(), c.label) << c.text.toStdString();
        EXPECT_FALSE(w->min_pages->isEnabled());
        EXPECT_FALSE(shown(w->sec_mark));
        delete w;
    }
}

TEST_F(BookWindow, CustomSectionsAndOddSectionRules)
{
    CentrePin* w = centre_pin();
    type(w->custom_sec, "8x16");
    EXPECT_EQ(w->Label13->text(), "SECTION SEWED");
    EXPECT_TRUE(w->sec_mark->isChecked());
    EXPECT_EQ(w->scut_color->text(), "None");
    EXPECT_EQ(w->sm_width->text(), "3");
    EXPECT_TRUE(w->sec_pages->isEnabled());

    type(w->min_pages, "");
    EXPECT_FALSE(shown(w->sec_mark));
    EXPECT_FALSE(w->sec_mark->isChecked());
    EXPECT_EQ(w->Label13->text(), "SECTION SEWED");
    type(w->min_pages, "8");
    EXPECT_TRUE(shown(w->sec_mark));
    EXPECT_TRUE(w->sec_mark->isChecked());
    EXPECT_EQ(w->scut_color->text(), "None");

    type(w->sec_pages, "16");
    EXPECT_TRUE(w->custom_sec->text().isEmpty());
    EXPECT_FALSE(w->custom_sec->isEnabled());
    EXPECT_EQ(w->scut_color->text(), "0 0 0 1");

    type(w->min_pages, "1"); // a section size keeps the marker as it is
    EXPECT_TRUE(w->sec_mark->isChecked());
    EXPECT_EQ(w->scut_color->text(), "0 0 0 1");
    EXPECT_EQ(w->sm_width->text(), "3.00");
    type(w->min_pages, "6");
    EXPECT_EQ(w->scut_color->text(), "None");
    EXPECT_EQ(w->sm_width->text(), "3");

    for (const auto& [text, label] : std::vector<std::pair<QString, QString>>{
             {"1", "section before last"},
             {"2", "sections before last"},
             {"0", "sections before last"},
             {"", "sections before last"}}) {
        type(w->odd_sec_no, text);
        EXPECT_EQ(w->Label23->text(), label) << text.toStdString();
    }
}

TEST_F(BookWindow, BleedAndCreepConvertUnits)
{
    struct Case
    {
        QString unit;
        QLineEdit* CentrePin::*field;
        QString typed, shown;
        QCheckBox* CentrePin::*box;
        bool ticked, enabled;
    };
    const std::vector<Case> cases = {
        {"mm", &CentrePin::bleed, "3mm", "3.00", &CentrePin::centre_bleed, true, true},
        {"mm", &CentrePin::bleed, "3MM", "3.00", &CentrePin::centre_bleed, true, true},
        {"in", &CentrePin::bleed, "3mm", "0.12", &CentrePin::centre_bleed, true, true},
        {"mm", &CentrePin::bleed, "3pt", "3pt", &CentrePin::centre_bleed, true, true},
        {"mm", &CentrePin::bleed, "mm", "", &CentrePin::centre_bleed, false, false},
        {"mm", &CentrePin::thick, "0.1mm", "0.100", &CentrePin::creep_scale, false, true},
        {"mm", &CentrePin::thick, "0", "0", &CentrePin::creep_scale, false, false},
    };
    for (const Case& c : cases) {
        Module1::pref_unit = c.unit;
        CentrePin* w = centre_pin();
        type(w->*c.field, c.typed);
        EXPECT_EQ((w->*c.field)->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ((w->*c.box)->isChecked(), c.ticked) << c.typed.toStdString();
        EXPECT_EQ((w->*c.box)->isEnabled(), c.enabled) << c.typed.toStdString();
        delete w;
    }

    CentrePin* w = centre_pin();
    type(w->bleed, "3");
    type(w->bleed, "");
    EXPECT_FALSE(w->centre_bleed->isChecked());
    EXPECT_FALSE(w->centre_bleed->isEnabled());
    type(w->thick, "0.2");
    ui::setChecked(w->creep_scale, true);
    type(w->thick, "0.3"); // keeps the tick
    EXPECT_TRUE(w->creep_scale->isChecked());
    type(w->thick, "0");
    EXPECT_FALSE(w->creep_scale->isChecked());
}

TEST_F(BookWindow, OrientationAndLastPageRotation)
{
    CentrePin* w = centre_pin();
    ui::setChecked(w->hor(1), true);
    EXPECT_TRUE(w->last_rotate->isChecked());
    EXPECT_TRUE(w->last_rotate->isEnabled());
    type(w->sec_pages, "16"); // a size while "Ver" is chosen unticks it
    EXPECT_FALSE(w->last_rotate->isChecked());
    ui::setChecked(w->hor(0), true);
    EXPECT_FALSE(w->last_rotate->isEnabled());
    ui::setChecked(w->hor(1), true);
    EXPECT_FALSE(w->last_rotate->isChecked());
    EXPECT_TRUE(w->last_rotate->isEnabled());

    type(w->sec_pages, "");
    type(w->custom_sec, "2x8");
    ui::setChecked(w->hor(0), true);
    ui::setChecked(w->hor(1), true);
    EXPECT_TRUE(w->last_rotate->isChecked());
}

TEST_F(BookWindow, CutMarkColoursChain)
{
    CentrePin* w = centre_pin();
    ui::setChecked(w->cut_marks, true);
    EXPECT_EQ(w->cut_color->text(), "0 0 0 1");
    EXPECT_FALSE(w->ecut_marks->isChecked());
    ui::setChecked(w->cut_marks, false);
    EXPECT_EQ(w->cut_color->text(), "None");

    type(w->extra, "5");
    ui::setChecked(w->cut_marks, true);
    EXPECT_TRUE(w->ecut_marks->isChecked());
    EXPECT_EQ(w->ecut_color->text(), "0 0 0 1");
    ui::setChecked(w->cut_marks, false);
    EXPECT_FALSE(w->ecut_marks->isChecked());
    EXPECT_EQ(w->ecut_color->text(), "None");
    EXPECT_EQ(w->cut_color->text(), "None");

    ui::setChecked(w->sec_mark, true);
    EXPECT_EQ(w->scut_color->text(), "0 0 0 1");
}

TEST_F(BookWindow, DragColoursTheRunButton)
{
    CentrePin* w = centre_pin();
    sendDrag(w->action_button, QEvent::DragEnter, {m_dir + "/A.PDF"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    sendDrag(w->action_button, QEvent::DragEnter, {m_dir + "/a.txt", m_dir + "/b.pdf"});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(w->action_button, &leave);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));
}

TEST_F(BookWindow, DropRunsOnExactlyTheDroppedFiles)
{
    const QStringList docs = {book(4, 420, 595, "a.pdf"), book(4, 420, 595, "b.pdf"),
                              book(4, 420, 595, "c.pdf")};
    CentrePin* w = centre_pin();
    Module1::files = {"old.pdf"};
    Module1::wait = true; // a drop does not look at it
    ScriptedDialogs dialogs;
    dialogs.expectMessage("3 files imposed.");
    sendDrag(w->action_button, QEvent::DragEnter, docs);
    sendDrag(w->action_button, QEvent::Drop, docs);
    EXPECT_EQ(Module1::files, docs);
    for (const QString& d : docs)
        EXPECT_EQ(pdffix::pageCount(book::outputPath(d)), 2);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(Qt::black));
}

TEST_F(BookWindow, RunButtonDialogCancelAndResume)
{
    const QString doc = book(8);
    CentrePin* w = centre_pin();
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({}, "Select PDF files to be modified");
        Module1::files = {"kept.pdf"};
        w->action_button->click();
        EXPECT_EQ(Module1::files, QStringList{"kept.pdf"});
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({doc}, "Select PDF files to be modified");
        dialogs.expectMessage("Imposed file book_imposed.pdf created.");
        w->action_button->click();
        EXPECT_EQ(pdffix::pageCount(book::outputPath(doc)), 4);
        EXPECT_EQ(w->action_button->text(), "Impose Pages");
        EXPECT_TRUE(w->progress->isHidden());
        EXPECT_TRUE(w->pdf_file->text().isEmpty());
        EXPECT_EQ(w->ipage.first(), "8,1");
    }
    {
        // Resuming runs on the files as they are, without a dialog.
        QFile::remove(book::outputPath(doc));
        Module1::files = {doc};
        Module1::wait = true;
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Imposed file book_imposed.pdf created.");
        w->action_button->click();
        EXPECT_TRUE(QFile::exists(book::outputPath(doc)));
        EXPECT_FALSE(Module1::wait);
        EXPECT_EQ(ui::existingWindow("centre_pin"), nullptr); // the resumed run closed it
    }
}

TEST_F(BookWindow, RunReportsSectionsAndAsksAboutBlanks)
{
    const QString doc = book(18);
    CentrePin* w = centre_pin();
    type(w->sec_pages, "8");
    Module1::files = {doc};
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Add 2 blank pages at the end and proceed ?");
    dialogs.expectMessage("Imposed file book_imposed.pdf created.\rSection details : 1x8,1x4,1x8");
    w->do_action();
    EXPECT_EQ(pdffix::pageCount(book::outputPath(doc)), 10);
    EXPECT_EQ(w->sec_details, "1x8,1x4,1x8");
}

TEST_F(BookWindow, RunStopsOnSectionFieldsBeforeAnyDocument)
{
    const QString doc = book(8);
    struct Case
    {
        QString secPages, minPages, custom, message;
    };
    const std::vector<Case> cases = {
        {"10", "", "", "Pages per section should be in multiples of 4."},
        {"16", "6", "", "Minimum pages per section should be in multiples of 4."},
        {"", "", "2x16,1x6", "Pages/Section should be in multiples of 4."},
        {"0", "", "", "Pages per section should be more than 0."},
    };
    for (const Case& c : cases) {
        CentrePin* w = centre_pin();
        type(w->custom_sec, c.custom);
        type(w->sec_pages, c.secPages);
        type(w->min_pages, c.minPages);
        Module1::files = {doc};
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message);
        w->do_action();
        EXPECT_FALSE(QFile::exists(book::outputPath(doc))) << c.message.toStdString();
        delete w;
    }
}

TEST_F(BookWindow, VerOrientationWritesVerticalSpreads)
{
    const QString doc = book(8);
    CentrePin* w = centre_pin();
    ui::setChecked(w->hor(1), true);
    EXPECT_TRUE(w->last_rotate->isChecked());
    Module1::files = {doc};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Imposed file book_imposed.pdf created.");
    w->do_action();
    const QString out = book::outputPath(doc);
    ASSERT_EQ(pdffix::pageCount(out), 4);
    const auto media = pdffix::pageBox(out, 1, "/MediaBox");
    ASSERT_TRUE(media);
    EXPECT_NEAR((*media)[2] - (*media)[0], 420, 0.01);
    EXPECT_NEAR((*media)[3] - (*media)[1], 2 * 595, 0.01);
    EXPECT_EQ(w->ipage, QStringList({"1,8", "7,2", "3,6", "5,4"}));
}

TEST_F(BookWindow, RunCountsAndHandsOnOnlyWrittenOutputs)
{
    const QString good1 = book(8, 420, 595, "a.pdf");
    const QString bad = m_dir + "/broken.pdf";
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a pdf");
    }
    const QString good2 = book(4, 420, 595, "c.pdf");
    // An older output beside the refused document is neither counted nor handed on.
    {
        QFile f(book::outputPath(bad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    Module1::run_mode = "n";
    ASSERT_TRUE(Module1::script_file_out.create(m_dir + "/rec.sts"));
    CentrePin* w = centre_pin();
    Module1::files = {good1, bad, good2};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open broken.pdf: it is damaged, empty or not a PDF file.");
    dialogs.expectMessage("2 files imposed.");
    w->do_action();
    EXPECT_EQ(Module1::files,
              QStringList({book::outputPath(good1), bad, book::outputPath(good2)}));
    Module1::script_file_out.close();
    EXPECT_EQ(ui::readLines(m_dir + "/rec.sts").value(0), "centre_pin");
}

TEST_F(BookWindow, ScriptStepRoundTrip)
{
    const QString script = m_dir + "/step.sts";
    {
        CentrePin* w = centre_pin();
        ui::setChecked(w->hor(1), true);
        type(w->custom_sec, "2x8,1x4");
        ui::setChecked(w->add_blanks, true);
        ui::setChecked(w->right_binding, true);
        type(w->desc, "Job|[filename]");
        type(w->bleed, "3");
        type(w->thick, "0.1");
        ui::setChecked(w->creep_scale, true);
        ui::setChecked(w->cut_marks, true);
        ui::setIndex(w->ecut_color_picker, 6);
        type(w->min_pages, "8");
        ui::setIndex(w->scut_color_picker, 1); // Black, against the odd-section rule's "None"
        type(w->sm_width, "2");
        ui::setChecked(w->last_rotate, true);
        ASSERT_TRUE(Module1::script_file_out.create(script));
        w->write_script();
        Module1::script_file_out.close();
        delete w;
    }
    const QStringList lines = ui::readLines(script);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "centre_pin");
    const QStringList items = lines[1].split('|');
    ASSERT_EQ(items.size(), 25);
    EXPECT_EQ(items[0], "hor~0,1");
    EXPECT_EQ(items[5], "custom_sec~2x8,1x4");
    EXPECT_EQ(items[8], "scut_color_picker~1");
    EXPECT_EQ(items[13], "desc~Job [filename]");
    EXPECT_EQ(items[24], "ecut_color~1 0 0 0");

    Module1::run_mode = "r";
    ASSERT_TRUE(Module1::script_file.open(script));
    Module1::script_file.readLine(); // the step's name line
    CentrePin* w = centre_pin();
    EXPECT_TRUE(w->hor(1)->isChecked());
    EXPECT_EQ(w->custom_sec->text(), "2x8,1x4");
    EXPECT_TRUE(w->add_blanks->isChecked());
    EXPECT_TRUE(w->right_binding->isChecked());
    EXPECT_EQ(w->desc->text(), "Job [filename]");
    EXPECT_EQ(w->bleed->text(), "3");
    EXPECT_TRUE(w->centre_bleed->isChecked());
    EXPECT_TRUE(w->creep_scale->isChecked());
    EXPECT_TRUE(w->cut_marks->isChecked());
    EXPECT_EQ(w->cut_color->text(), "0 0 0 1");
    EXPECT_EQ(w->ecut_color->text(), "1 0 0 0");
    // Values a later rule would have changed end as they were recorded.
    EXPECT_TRUE(w->sec_mark->isChecked());
    EXPECT_EQ(w->scut_color->text(), "0 0 0 1");
    EXPECT_EQ(w->sm_width->text(), "2");
    EXPECT_TRUE(w->last_rotate->isChecked());
    EXPECT_EQ(w->min_pages->text(), "8");
}

TEST_F(BookWindow, ReplayWaitsForDocumentsOrResume)
{
    ScriptedDialogs dialogs;
    Module1::run_mode = "r";
    const QString script = m_dir + "/empty.sts";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\n");
    f.close();
    ASSERT_TRUE(Module1::script_file.open(script));
    CentrePin* w = centre_pin();
    QTest::qWait(200); // Timer1 presses the script button: no files, nothing runs
    EXPECT_EQ(ui::existingWindow("centre_pin"), w);

    Module1::files = {book(4)};
    Module1::wait = true;
    w->script_button->click();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_EQ(ui::existingWindow("centre_pin"), w);
    EXPECT_FALSE(QFile::exists(book::outputPath(Module1::files.first())));

    // A replayed run puts the output in its input's place and closes the window.
    Module1::wait = false;
    const QString in = Module1::files.first();
    w->script_button->click();
    EXPECT_EQ(Module1::files, QStringList{book::outputPath(in)});
    EXPECT_EQ(ui::existingWindow("centre_pin"), nullptr);
}

TEST_F(BookWindow, AWrittenBookLeavesTheProgressBarHiddenInEveryRunMode)
{
    CentrePin* w = centre_pin();
    for (const char* mode : {"", "r"}) {
        ScriptedDialogs dialogs;
        Module1::run_mode = mode;
        Module1::files = {book(4)};
        if (Module1::run_mode.isEmpty())
            dialogs.expectMessage("Imposed file book_imposed.pdf created.");
        w->progress->setValue(40);
        w->progress->show();
        w->do_action();
        EXPECT_TRUE(w->progress->isHidden()) << mode;
        EXPECT_EQ(w->progress->value(), 0) << mode;
    }
}

TEST_F(BookWindow, ClosingLeavesOpenListAndClosesHelp)
{
    Module1::openwindows = {"centre_pin", "other"};
    CentrePin* w = centre_pin();
    w->help_button->click();
    ASSERT_NE(ui::existingWindow("help_centre_pin"), nullptr);
    w->close();
    EXPECT_EQ(Module1::openwindows, QStringList{"other"});
    EXPECT_EQ(ui::existingWindow("help_centre_pin"), nullptr);
}

TEST_F(BookWindow, ReplayTakesKeysInAnyCaseAndSkipsWhatItCannotApply)
{
    const QString script = m_dir + "/caps.sts";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("HOR~0,1|SEC_PAGES~16|Job|bogus~1|cut_color_picker~99|Desc~A~B|last_rotate~1\n");
    f.close();
    Module1::run_mode = "r";
    ASSERT_TRUE(Module1::script_file.open(script));
    CentrePin* w = centre_pin();
    EXPECT_TRUE(w->hor(1)->isChecked());
    EXPECT_EQ(w->sec_pages->text(), "16");
    EXPECT_EQ(w->cut_color_picker->currentIndex(), 0);
    EXPECT_EQ(w->desc->text(), "A");
    EXPECT_TRUE(w->last_rotate->isChecked()); // recorded, though the section rule unticked it
}
