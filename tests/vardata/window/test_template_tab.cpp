// The VIEW TEMPLATE tab on real PDFs: loading by dialog and drops, fitting,
// navigation bounds, refused resolutions, damaged templates, closing; the
// measure modes, the point labels, clicks that measure into the element row
// and pick colours; and "Use selected page as Template".
#include "PdfFixtures.h"
#include "SettingTabFixture.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/Layout.h"
#include "vardata/window/VariableDataWindow_template.h"
#include "viewer/view/PageCanvas.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class TemplateTabTest : public SettingTabTest
{
protected:
    void SetUp() override
    {
        SettingTabTest::SetUp();
        dir = testenv::freshFolder("vd_preview");
        open();
    }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString p = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(p, pages));
        return p;
    }
    static pdffix::PageSpec a4(int rotate = 0)
    {
        pdffix::PageSpec p;
        p.w = 595.28;
        p.h = 841.89;
        p.rotate = rotate;
        // Green in the middle of the page, red along its top.
        p.content = "0 1 0 rg 200 320 195 200 re f 1 0 0 rg 0 800 595.28 41.89 re f";
        return p;
    }
    void dropOnButton(const QString& file) { w->fire("pdf_view_button_DropObject", QStringList{file}); }
    void dropOnCanvas(const QString& file) { w->fire("pdf_canvas_DropObject", QStringList{file}); }
    void clickPage(int x, int y) { w->fire("pdf_canvas_MouseDown", QPoint(x, y)); }
    QLineEdit* field(const char* name) { return c<QLineEdit>(name); }
    QPushButton* button(const char* name) { return c<QPushButton>(name); }
    QStringList points()
    {
        QStringList out;
        for (const char* n : {"px_1", "py_1", "px_2", "py_2", "px_3", "py_3"})
            out << field(n)->text();
        return out;
    }
    QColor swatch() { return c<QFrame>("copied_color")->property("fillColor").value<QColor>(); }
    // One Text row, current and selected, and the mode chosen with it.
    void elementRow(int mode)
    {
        box()->addRow({"Text", "1", "2", "L", "0", "5", "6", "t", "Helvetica*Bold", "12", "0 0 0 1", ""});
        w->f.crow = 0;
        c<QComboBox>("measure_mode")->setCurrentIndex(mode == 0 ? 1 : 0);
        c<QComboBox>("measure_mode")->setCurrentIndex(mode);
    }

    QString dir;
};

} // namespace

TEST_F(TemplateTabTest, ADroppedTemplateIsShownFittedToTheCanvas)
{
    const QString twelve = write("a4.pdf", std::vector<pdffix::PageSpec>(12, a4()));
    w->fire("pdf_view_button_DragEnter", QStringList{twelve});
    EXPECT_EQ(ui::captionColor(button("pdf_view_button")), QColor(0, 255, 0));
    dropOnButton(twelve);
    EXPECT_EQ(ui::captionColor(button("pdf_view_button")), QColor(0, 0, 0));
    EXPECT_EQ(button("pdf_view_button")->text(), "PDF Loaded - 12 pages");
    EXPECT_TRUE(w->f.viewing);
    EXPECT_EQ(w->f.pdf_page.size(), QSize(1240, 1753));
    EXPECT_EQ(c<QWidget>("pdf_canvas")->size(), QSize(320, 452));
    EXPECT_EQ(field("px_0")->text(), "209.97");
    EXPECT_EQ(field("py_0")->text(), "296.84");
    EXPECT_EQ(field("page_field")->text(), "1");
    EXPECT_EQ(swatch(), QColor(Qt::white));
    EXPECT_TRUE(button("go_button")->isEnabled());
    EXPECT_FALSE(c<QFrame>("frame")->isHidden());
    EXPECT_EQ(c<QScrollBar>("hor")->geometry().top(), c<QWidget>("pdf_canvas")->geometry().bottom() + 6);
    // The canvas shows the whole picture.
    EXPECT_EQ(QRectF(w->f.p_x, w->f.p_y, w->f.pw_width, w->f.pw_height), QRectF(0, 0, 1240, 1753));

    // A template turned by 90 degrees, dropped on the canvas; one page.
    ui::setValue(c<QSlider>("zoom"), 300);
    dropOnCanvas(write("turned.pdf", {a4(90)}));
    EXPECT_EQ(button("pdf_view_button")->text(), "PDF Loaded - 1 page");
    EXPECT_EQ(w->f.pdf_page.size(), QSize(1753, 1240));
    EXPECT_EQ(c<QWidget>("pdf_canvas")->size(), QSize(320, 226));
    EXPECT_EQ(c<QSlider>("zoom")->value(), 100);
    EXPECT_EQ(w->f.z_value, 1.0);

    // The dialog takes the first file it returns.
    dialogs->expectOpenFiles({write("three.pdf", std::vector<pdffix::PageSpec>(3, a4())), dir + "/a4.pdf"},
                             "Select PDF files to insert blank pages");
    button("pdf_view_button")->click();
    EXPECT_EQ(button("pdf_view_button")->text(), "PDF Loaded - 3 pages");
    dialogs->expectOpenFiles({});
    button("pdf_view_button")->click();
    EXPECT_EQ(button("pdf_view_button")->text(), "PDF Loaded - 3 pages");
}

TEST_F(TemplateTabTest, ThePreviewUsesAnEngineOfItsOwn)
{
    Module1::pdfo = std::make_shared<PdfEngine>();
    ASSERT_TRUE(Module1::pdfo->CreateNewPDF());
    Module1::pdfo->Append();
    dropOnButton(write("a4.pdf", {a4(), a4()}));
    button("next_button")->click();
    EXPECT_EQ(field("page_field")->text(), "2");
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 1);
    w->close();
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 1);

    // And works without the shared one.
    Module1::pdfo.reset();
    open();
    dropOnButton(write("one.pdf", {a4()}));
    EXPECT_EQ(w->f.pdf_page.size(), QSize(1240, 1753));
}

TEST_F(TemplateTabTest, ZoomAndScrollingMoveTheShownPart)
{
    dropOnButton(write("a4.pdf", {a4()}));
    ui::setValue(c<QSlider>("zoom"), 200);
    EXPECT_EQ(w->f.z_value, 2.0);
    auto* hor = c<QScrollBar>("hor");
    EXPECT_EQ(hor->maximum(), 310);
    EXPECT_EQ(hor->minimum(), -310);
    EXPECT_EQ(c<QScrollBar>("ver")->maximum(), 438);
    hor->setValue(310);
    EXPECT_EQ(w->f.pc_x, 930);
    EXPECT_EQ(QRectF(w->f.p_x, w->f.p_y, w->f.pw_width, w->f.pw_height), QRectF(620, 438.25, 620, 876.5));
    // The canvas paints that part.
    auto* canvas = c<viewer::PageCanvas>("pdf_canvas");
    EXPECT_FALSE(canvas->grab().isNull());
}

struct NavCase
{
    const char* name;
    const char* field;
    const char* button;
    const char* after;
    int pictureWidth; // pages are 101, 102 and 103 pt wide
};

class TemplateNav : public TemplateTabTest, public ::testing::WithParamInterface<NavCase>
{
};

TEST_P(TemplateNav, KeepsThePageWithinTheTemplate)
{
    const NavCase& n = GetParam();
    std::vector<pdffix::PageSpec> pages;
    for (double wd : {101.0, 102.0, 103.0}) {
        pdffix::PageSpec p;
        p.w = wd;
        p.h = 150;
        pages.push_back(p);
    }
    ui::setText(field("view_res"), "72");
    dropOnButton(write("three.pdf", pages));
    field("page_field")->setText("2");
    button("go_button")->click();
    field("page_field")->setText(n.field);
    if (QString(n.button) == "Return")
        QTest::keyClick(field("page_field"), Qt::Key_Return);
    else
        button(n.button)->click();
    EXPECT_EQ(field("page_field")->text(), n.after);
    EXPECT_EQ(w->f.pdf_page.width(), n.pictureWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TemplateNav,
    ::testing::Values(NavCase{"PrevAtFirst", "1", "Prev_button", "1", 101},
                      NavCase{"Prev", "3", "Prev_button", "2", 102},
                      NavCase{"NextAtLast", "3", "next_button", "3", 103},
                      NavCase{"GoFraction", "2.9", "go_button", "2.9", 102},
                      NavCase{"GoBeyond", "5", "go_button", "2", 102},
                      NavCase{"GoZero", "0", "go_button", "2", 102},
                      NavCase{"GoLetters", "x", "go_button", "2", 102},
                      NavCase{"ReturnGoes", "3", "Return", "3", 103},
                      NavCase{"ReturnBeyond", "500", "Return", "2", 102},
                      NavCase{"Last", "x", "last_button", "3", 103},
                      NavCase{"First", "x", "first_button", "1", 101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTabTest, NavigationWithoutATemplateChangesNothing)
{
    for (const char* b : {"first_button", "Prev_button", "next_button", "last_button", "go_button"}) {
        field("page_field")->setText("7");
        button(b)->click();
        EXPECT_EQ(field("page_field")->text(), "7") << b;
    }
    EXPECT_TRUE(w->f.pdf_page.isNull());
    // Nor does a click on the empty canvas.
    clickPage(10, 10);
    EXPECT_EQ(points(), QStringList(6));
}

TEST_F(TemplateTabTest, ARefusedResolutionKeepsTheLastPicture)
{
    dropOnButton(write("a4.pdf", {a4(), a4()}));
    for (const char* res : {"0", "-72", "abc", "3000"}) {
        dialogs->expectMessage("Please enter a resolution that gives a page picture of 1 to 20000 pixels a side.");
        field("view_res")->setText(res);
        field("page_field")->setText("2");
        button("go_button")->click();
        EXPECT_EQ(w->f.pdf_page.size(), QSize(1240, 1753)) << res;
        EXPECT_EQ(field("view_res")->text(), "150") << res;
        EXPECT_EQ(field("page_field")->text(), "1") << res;
    }
    // A resolution that reads 0 measures nothing.
    field("view_res")->setText("0");
    clickPage(160, 226);
    EXPECT_EQ(points(), QStringList(6));
}

TEST_F(TemplateTabTest, ARefusedDropKeepsTheTemplateShown)
{
    dropOnButton(write("a4.pdf", {a4(), a4()}));
    const QString txt = QDir(dir).filePath("notes.txt");
    pdffix::writeBytes(txt, "text");
    for (const QString& refused : {txt, QDir(dir).filePath("apdf")}) {
        dialogs->expectMessage("Template is not a PDF file.");
        dropOnButton(refused);
    }
    EXPECT_TRUE(w->f.viewing);
    EXPECT_EQ(w->f.view_pdf, dir + "/a4.pdf");
    w->fire("pdf_view_button_DragEnter", QStringList{txt});
    EXPECT_EQ(ui::captionColor(button("pdf_view_button")), QColor(255, 0, 0));
    w->fire("pdf_view_button_DragExit");
    EXPECT_EQ(ui::captionColor(button("pdf_view_button")), QColor(0, 0, 0));
    EXPECT_EQ(w->f.pdf_page.size(), QSize(1240, 1753));
    button("next_button")->click();
    EXPECT_EQ(field("page_field")->text(), "2");
    // Capitals pass.
    dropOnCanvas(write("UPPER.PDF", {a4(90)}));
    EXPECT_EQ(w->f.pdf_page.size(), QSize(1753, 1240));
}

TEST_F(TemplateTabTest, DamagedTemplatesLeaveThePreviewEmpty)
{
    int refused = 0;
    for (const pdffix::CraftedPdf& crafted : pdffix::craftedPdfs()) {
        pdffix::HangGuard guard(120, crafted.name);
        dropOnButton(write("good.pdf", {a4()}));
        ASSERT_FALSE(w->f.pdf_page.isNull());
        const QString in = QDir(testenv::freshFolder(QString::fromStdString("vd_bad_" + crafted.name))).filePath("in.pdf");
        ASSERT_TRUE(pdffix::writeBytes(in, crafted.bytes));
        ScriptedDialogs any;
        any.allowAnyMessages();
        dropOnButton(in);
        const QStringList said = any.messages();
        if (!w->f.viewing) {
            ++refused;
            ASSERT_EQ(said.size(), 1) << crafted.name;
            EXPECT_TRUE(said[0].startsWith("Unable to open in.pdf: ")) << said[0].toStdString();
            EXPECT_EQ(button("pdf_view_button")->text(), "Select PDF");
            EXPECT_FALSE(button("go_button")->isEnabled());
            EXPECT_FALSE(field("page_field")->isEnabled());
        } else {
            EXPECT_TRUE(button("pdf_view_button")->text().startsWith("PDF Loaded - ")) << crafted.name;
            // A page too large for the resolution asks for another one.
            EXPECT_TRUE(said.isEmpty() || said[0].contains("in.pdf") || said[0].contains("resolution"))
                << crafted.name;
        }
        // Never the picture of the template before.
        EXPECT_TRUE(w->f.pdf_page.isNull() || w->f.view_pdf == in) << crafted.name;
        if (w->f.pdf_page.isNull()) {
            EXPECT_TRUE(field("px_0")->text().isEmpty()) << crafted.name;
            clickPage(10, 10);
            EXPECT_EQ(points(), QStringList(6)) << crafted.name;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(TemplateTabTest, ClosingDiscardsTheTemplate)
{
    dropOnButton(write("a4.pdf", {a4()}));
    vardata::closeTemplatePreview(*w);
    EXPECT_FALSE(w->f.viewing);
    EXPECT_FALSE(button("first_button")->isEnabled());
    vardata::closeTemplatePreview(*w);
    w->close();
}

TEST_F(TemplateTabTest, ModeSetUp)
{
    const struct
    {
        int mode;
        const char* label6;
        const char* enterY;
        const char* enterA;
        bool yChecked;
    } modes[] = {{0, "Point", "Enter Hor. Dist", "Enter Ver. Dist", false},
                 {1, "Centre Point", "Enter Hor. Dist", "Enter Ver. Dist", true},
                 {2, "Hor & Ver Dist.", "Enter Hor. Dist", "Enter Ver. Dist", true},
                 {3, "Angle & Distance", "Enter Distance", "Enter Angle", true}};
    auto* enterX = c<QCheckBox>("enter_x");
    auto* enterY = c<QCheckBox>("enter_y");
    auto* enterA = c<QCheckBox>("enter_a");
    // After opening: no row, so the boxes are off.
    EXPECT_EQ(c<QLabel>("Label6")->text(), "Point");
    EXPECT_FALSE(enterX->isEnabled());
    EXPECT_FALSE(enterX->isChecked());
    EXPECT_EQ(ui::captionColor(c<QLabel>("p2_label")), QColor(160, 160, 160));

    elementRow(0);
    for (const auto& m : modes) {
        field("px_1")->setText("3");
        c<QComboBox>("measure_mode")->setCurrentIndex(m.mode == 0 ? 1 : 0);
        c<QComboBox>("measure_mode")->setCurrentIndex(m.mode);
        EXPECT_EQ(c<QLabel>("Label6")->text(), m.label6);
        EXPECT_EQ(enterX->text(), "Enter X,Y");
        EXPECT_EQ(enterY->text(), m.enterY);
        EXPECT_EQ(enterA->text(), m.enterA);
        EXPECT_TRUE(enterX->isChecked() && enterX->isEnabled()) << m.mode;
        EXPECT_EQ(enterY->isChecked(), m.yChecked) << m.mode;
        EXPECT_TRUE(enterY->isEnabled() && enterA->isEnabled()) << m.mode;
        EXPECT_FALSE(enterA->isChecked()) << m.mode;
        EXPECT_EQ(points(), QStringList(6));
        EXPECT_EQ(w->f.c_point, 1);
    }
    // A current row beyond the list offers no boxes.
    w->f.crow = 4;
    c<QComboBox>("measure_mode")->setCurrentIndex(1);
    EXPECT_FALSE(enterX->isEnabled());
    EXPECT_FALSE(enterY->isChecked());
}

TEST_F(TemplateTabTest, PointLabels)
{
    elementRow(2);
    w->fire("p2_label_MouseDown");
    EXPECT_EQ(w->f.c_point, 2);
    EXPECT_EQ(ui::captionColor(c<QLabel>("p2_label")), QColor(0, 0, 0));
    EXPECT_EQ(ui::captionColor(c<QLabel>("p1_label")), QColor(160, 160, 160));
    w->fire("p1_label_MouseDown");
    EXPECT_EQ(w->f.c_point, 1);
    EXPECT_EQ(points(), QStringList(6, "0"));
    button("clear_button")->click();
    EXPECT_EQ(points(), QStringList(6));
    // "1 Point" offers no second point by its label.
    c<QComboBox>("measure_mode")->setCurrentIndex(0);
    w->fire("p2_label_MouseDown");
    EXPECT_EQ(w->f.c_point, 1);
}

TEST_F(TemplateTabTest, ClicksMeasureIntoTheCurrentRow)
{
    dropOnButton(write("a4.pdf", {a4()}));
    elementRow(0);
    clickPage(160, 226);
    EXPECT_EQ(points(), (QStringList{"104.99", "148.42", "", "", "104.99", "148.42"}));
    EXPECT_EQ(row(0).mid(0, 7), (QStringList{"Text", "104.99", "148.42", "L", "0", "5", "6"}));
    EXPECT_EQ(w->f.c_point, 1);

    // Angle and distance: the first click sets point 1 and already enters.
    c<QComboBox>("measure_mode")->setCurrentIndex(3);
    ui::setChecked(c<QCheckBox>("enter_a"), true);
    clickPage(100, 300);
    EXPECT_EQ(w->f.c_point, 2);
    EXPECT_EQ(ui::captionColor(c<QLabel>("p2_label")), QColor(0, 0, 0));
    const QString x1 = field("px_1")->text(), y1 = field("py_1")->text();
    EXPECT_EQ(row(0).value(1), x1);
    EXPECT_EQ(row(0).value(4), x1); // the result row repeats point 1
    // 50 canvas pixels right and up: about 45 degrees.
    clickPage(150, 250);
    EXPECT_EQ(field("px_3")->text(), "045.0");
    EXPECT_EQ(row(0).value(4), "045.0");
    EXPECT_EQ(row(0).value(5), field("py_3")->text());
    EXPECT_EQ(row(0).value(1), x1);
    EXPECT_EQ(row(0).value(2), y1);
    // A third click moves point 2 only.
    clickPage(50, 250);
    EXPECT_EQ(field("px_1")->text(), x1);
    EXPECT_EQ(field("px_3")->text(), "135.0");

    // A current row beyond the list writes nothing.
    const QStringList before = row(0);
    w->f.crow = 3;
    clickPage(20, 20);
    EXPECT_EQ(row(0), before);
    EXPECT_EQ(box()->rowCount(), 1);
}

TEST_F(TemplateTabTest, CopyColourPicksThePixelUnderPoint1)
{
    dropOnButton(write("a4.pdf", {a4()}));
    ui::setChecked(c<QCheckBox>("copy_color"), true);
    clickPage(160, 226);
    const QColor expected = w->f.surf.pixelColor(620, 876);
    EXPECT_GT(expected.green(), 200);
    EXPECT_LT(expected.red(), 60);
    EXPECT_EQ(swatch(), expected);
    EXPECT_EQ(Module1::color_in_memory, expected.rgb() & 0xffffffu);
    // On the page's top edge: the red band, read inside the picture.
    clickPage(160, 0);
    EXPECT_GT(swatch().red(), 200);
    EXPECT_LT(swatch().green(), 60);
    // A drop on the button brings the swatch back to white; one on the canvas does not.
    dropOnCanvas(dir + "/a4.pdf");
    EXPECT_GT(swatch().red(), 200);
    dropOnButton(dir + "/a4.pdf");
    EXPECT_EQ(swatch(), QColor(Qt::white));
}

TEST_F(TemplateTabTest, CopyColourSwitchesBetweenPickingAndMeasuring)
{
    auto* mode = c<QComboBox>("measure_mode");
    ui::setIndex(mode, 2);
    auto* copy = c<QCheckBox>("copy_color");
    ui::setChecked(copy, true);
    EXPECT_EQ(mode->currentIndex(), 0);
    for (const char* name : {"enter_x", "enter_y"}) {
        EXPECT_FALSE(c<QCheckBox>(name)->isChecked()) << name;
        EXPECT_FALSE(c<QCheckBox>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(mode->isEnabled());
    ui::setChecked(copy, false);
    for (const char* name : {"enter_x", "enter_y"}) {
        EXPECT_TRUE(c<QCheckBox>(name)->isChecked()) << name;
        EXPECT_TRUE(c<QCheckBox>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_EQ(mode->currentIndex(), 0);
}

TEST_F(TemplateTabTest, UseSelectedPageAsTemplate)
{
    auto* use = c<QCheckBox>("use_as_template");
    auto* qty = field("pg_qty");
    EXPECT_TRUE(use->isChecked());
    ui::setChecked(use, false);
    EXPECT_EQ(field("pg_no")->text(), "All");
    qty->setEnabled(false);
    ui::setChecked(use, true);
    EXPECT_EQ(field("pg_no")->text(), "1");
    EXPECT_TRUE(qty->isEnabled());
    EXPECT_TRUE(qty->isVisibleTo(w));
    EXPECT_TRUE(c<QLabel>("qty_label")->isVisibleTo(w));
    EXPECT_EQ(c<QLabel>("pg_label")->text(), "e.g. All or Even or Odd or 1,5-10,12 etc.");
}
