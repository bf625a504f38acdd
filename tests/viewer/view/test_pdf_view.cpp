// The viewer window offscreen on real PDFs: loading, fitting, zoom ranges,
// navigation bounds, refused resolutions, damaged files and closing; then
// measuring presses, releases and labels on synthetic pictures.
#include "PdfViewTest.h"

TEST_F(PdfViewTest, OpensEmpty)
{
    PdfViewWindow* w = open();
    expectStates(w, {{"anchor", "Bottom Left"}, {"measure_mode", "1 Point"}, {"live", "1"},
                     {"align_menu", "TOP CENTRE"}, {"align_change", "TOP CENTRE"},
                     {"first_button", nullptr, 0}, {"page_field", "1", 0}, {"go_button", nullptr, 0},
                     {"px_0", ""}, {"unit_label", "Units : mm"}, {"pdf_view_button", "Select PDF"},
                     {"script_button", nullptr, -1, 0}});
    EXPECT_EQ(w->windowTitle(), "PDF VIEW");
    EXPECT_EQ(w->live->text(), "LIve Zoom");
    EXPECT_EQ(w->align_menu->count(), 10);
    EXPECT_TRUE(w->o_e(2)->isChecked());
    EXPECT_EQ(w->c_point, 1);
    EXPECT_EQ(w->pdf_canvas->size(), QSize(320, 460));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->Frame(i)->isHidden());
}

TEST_F(PdfViewTest, LoadsFitsAndZooms)
{
    PdfViewWindow* w = open();
    const QString a4 = write("a4.pdf", {sized(595, 842), sized(842, 595), sized(595, 842)});
    drop(w->pdf_view_button, {a4});
    EXPECT_EQ(w->pdf_view_button->text(), "PDF Loaded - 3 pages");
    EXPECT_EQ(w->view.picture.size(), QSize(1239, 1754));
    EXPECT_EQ(w->pdf_canvas->size(), QSize(324, 460));
    EXPECT_EQ(w->px_0->text(), "209.80");
    EXPECT_EQ(w->py_0->text(), "297.01");
    EXPECT_EQ(w->margin_box->rowCount(), 3);
    EXPECT_EQ(Module1::pdf_left, (QList<double>{0, 0, 0}));
    EXPECT_EQ(Module1::pdf_align, (QStringList{"TOP CENTRE", "TOP CENTRE", "TOP CENTRE"}));
    EXPECT_EQ(Module1::pdf_name, a4);
    EXPECT_FALSE(w->Frame(1)->isHidden());

    ui::setValue(w->zoom, 200);
    EXPECT_DOUBLE_EQ(w->view.zoom, 2.0);
    EXPECT_EQ(w->hor->minimum(), -309);
    EXPECT_EQ(w->hor->maximum(), 309);
    EXPECT_EQ(w->ver->maximum(), 438);
    w->hor->setValue(309);
    EXPECT_DOUBLE_EQ(w->view.visible().left(), 618.75);
    EXPECT_DOUBLE_EQ(w->view.visible().width(), 619.5);

    // The next page, landscape, brings ranges of its own picture, centred.
    w->next_button->click();
    EXPECT_EQ(w->view.picture.size(), QSize(1754, 1239));
    EXPECT_EQ(w->pdf_canvas->size(), QSize(325, 229));
    EXPECT_EQ(w->zoom->value(), 200);
    EXPECT_EQ(w->hor->maximum(), 438);
    EXPECT_EQ(w->ver->maximum(), 309);
    EXPECT_EQ(w->hor->value(), 0);

    // A second load brings the zoom back to 100.
    drop(w->pdf_canvas, {write("one.pdf", {sized(612, 792)}), a4});
    EXPECT_EQ(w->pdf_view_button->text(), "PDF Loaded - 1 page");
    EXPECT_EQ(w->zoom->value(), 100);
    EXPECT_EQ(w->hor->maximum(), 0);
    EXPECT_EQ(w->view.picture.size(), QSize(1275, 1650));
    EXPECT_EQ(Module1::pdf_left.size(), 1);
}

struct NavCase
{
    const char* name;
    const char* field;
    const char* button;
    const char* after;
    int page;
};

class PdfViewNav : public PdfViewTest, public ::testing::WithParamInterface<NavCase>
{
};

TEST_P(PdfViewNav, KeepsThePageWithinTheDocument)
{
    const NavCase& c = GetParam();
    PdfViewWindow* w = open();
    drop(w->pdf_view_button, {write("three.pdf", {sized(101, 150), sized(102, 150), sized(103, 150)})});
    w->page_field->setText("2");
    w->go_button->click();
    w->page_field->setText(c.field);
    if (QString(c.button) == "Return")
        QTest::keyClick(w->page_field, Qt::Key_Return);
    else
        ui::control<QPushButton>(w, c.button)->click();
    EXPECT_EQ(w->page_field->text(), c.after);
    EXPECT_EQ(w->shownPage, c.page);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PdfViewNav,
    ::testing::Values(NavCase{"PrevAtFirst", "1", "Prev_button", "1", 1},
                      NavCase{"NextAtLast", "3", "next_button", "3", 3},
                      NavCase{"Fraction", "2.7", "next_button", "3.7", 3},
                      NavCase{"FractionAtLast", "3.7", "next_button", "3.7", 3},
                      NavCase{"Letters", "3abc", "go_button", "3abc", 3},
                      NavCase{"GoBeyond", "5", "go_button", "2", 2},
                      NavCase{"ReturnBeyond", "500", "Return", "2", 2},
                      NavCase{"PrevBeyond", "500", "Prev_button", "2", 2},
                      NavCase{"GoZero", "x", "go_button", "2", 2},
                      NavCase{"Last", "x", "last_button", "3", 3},
                      NavCase{"First", "x", "first_button", "1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The canvas shows the page rendered at the size shown, as sharp as a
// rendering at that size: not the picture scaled down.
TEST_F(PdfViewTest, ThePictureIsRenderedAtTheSizeShown)
{
    PdfViewWindow* w = open();
    const QString small = QFileInfo(write("a4.pdf", {sized(595, 842)})).dir().filePath("small_text.pdf");
    {
        PdfEngine e;
        e.CreateNewPDF(small);
        e.Append();
        e.SetPageWidth(595);
        e.SetPageHeight(842);
        e.SetFont("Helvetica", 0, 7);
        for (int line = 0; line < 100; ++line)
            for (double x : {30.0, 320.0})
                e.WriteText(x, 20 + line * 8, "Small text, line " + QString::number(line) + ": the quick brown fox");
        ASSERT_TRUE(e.CloseFile());
    }
    drop(w->pdf_view_button, {small});
    ASSERT_FALSE(w->view.picture.isNull());
    for (int zoom : {100, 300}) {
        ui::setValue(w->zoom, zoom);
        const QRect fit = w->view.fitted.toAlignedRect();
        const QImage canvas = w->pdf_canvas->grab(fit.adjusted(1, 1, -1, -1)).toImage().convertToFormat(QImage::Format_RGB32);
        const QRectF shown = w->view.visible();
        const double s = fit.width() / shown.width();
        const QImage whole = Module1::pdfo->RenderPagePicture(
            1, int(std::lround(w->view.picture.width() * s)), int(std::lround(w->view.picture.height() * s)));
        const QImage expected = whole.copy(QRectF(shown.x() * s, shown.y() * s, shown.width() * s, shown.height() * s)
                                               .toAlignedRect()
                                               .adjusted(1, 1, -1, -1))
                                    .convertToFormat(QImage::Format_RGB32);
        // Edges may round a pixel apart.
        const QRect common(0, 0, std::min(canvas.width(), expected.width()) - 1,
                           std::min(canvas.height(), expected.height()) - 1);
        ASSERT_GT(common.width(), 100);
        const double sharp = pdffix::meanDifference(canvas.copy(common), expected.copy(common));
        EXPECT_LT(sharp, 2.0) << zoom;
        const QImage scaled = w->view.picture.copy(shown.toAlignedRect())
                                  .scaled(fit.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .copy(QRect(1, 1, fit.width() - 2, fit.height() - 2))
                                  .convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(pdffix::meanDifference(scaled.copy(common), expected.copy(common)), sharp) << zoom;
    }
}

TEST_F(PdfViewTest, ARefusedResolutionKeepsTheLastPicture)
{
    PdfViewWindow* w = open();
    drop(w->pdf_view_button, {write("a4.pdf", {sized(595, 842), sized(595, 842)})});
    for (const char* res : {"0", "-72", "abc", "3000"}) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage();
        w->view_res->setText(res);
        w->page_field->setText("2");
        w->go_button->click();
        EXPECT_EQ(w->view.picture.size(), QSize(1239, 1754)) << res;
        EXPECT_EQ(w->view_res->text(), "150") << res;
        EXPECT_EQ(w->page_field->text(), "1") << res;
        EXPECT_EQ(w->px_0->text(), "209.80") << res;
    }
}

TEST_F(PdfViewTest, ADamagedFileLeavesTheViewerEmpty)
{
    PdfViewWindow* w = open();
    drop(w->pdf_view_button, {write("a4.pdf", {sized(595, 842)})});
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nrubbish");
    {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        drop(w->pdf_view_button, {bad});
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("Unable to open bad.pdf"));
    }
    EXPECT_TRUE(w->view.picture.isNull());
    EXPECT_FALSE(w->viewing);
    EXPECT_FALSE(w->go_button->isEnabled());
    EXPECT_EQ(w->margin_box->rowCount(), 0);
    EXPECT_TRUE(Module1::pdf_left.isEmpty());
    EXPECT_TRUE(Module1::pdf_name.isEmpty());
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 0);
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0);
    // The canvas ignores presses without a page.
    EXPECT_FALSE(w->pdf_canvas_MouseDown(10, 10));
}

TEST_F(PdfViewTest, ClosingReleasesTheDocument)
{
    PdfViewWindow* w = open();
    Module1::openwindows = {"pdf_view"};
    drop(w->pdf_view_button, {write("a4.pdf", {sized(595, 842)})});
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 1);
    w->close();
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 0);
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_FALSE(w->first_button->isEnabled());
    EXPECT_EQ(Module1::pdf_left.size(), 1); // the margins outlive the window
}

// ---- Measuring

TEST_F(PdfViewTest, SuccessivePartsWithAlternatingSigns)
{
    PdfViewWindow* w = open();
    QImage img(325, 460, QImage::Format_RGB32);
    img.fill(Qt::white);
    Module1::pref_unit = "pt";
    showPicture(w, img, "72"); // one pixel is one point
    choose(w, "measure_mode", "Distance - 2 Points");
    choose(w, "ssign", "+-");
    tick(w, "successive", true);
    QStringList shown;
    for (int x : {50, 110, 180}) {
        EXPECT_FALSE(w->pdf_canvas_MouseDown(x, 100));
        shown << w->px_3->text();
    }
    EXPECT_EQ(shown, (QStringList{"50.00", "-60.00", "70.00"}));
    EXPECT_EQ(Module1::split_x, (QList<double>{50, -60, 70}));
    EXPECT_DOUBLE_EQ(w->lastpart_x, 325 - 180);
}

TEST_F(PdfViewTest, CopyColorTakesThePixelUnderThePressFromEveryOrigin)
{
    PdfViewWindow* w = open();
    QImage img(325, 460, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, 325, 150, Qt::red);
    showPicture(w, img, "150");
    tick(w, "copy_color", true);
    for (const char* origin : {"Top Left", "Top Right", "Bottom Left", "Bottom Right"}) {
        choose(w, "anchor", origin);
        w->copied_color_MouseDown();
        w->pdf_canvas_MouseDown(40, 60);
        EXPECT_EQ(Module1::color_in_memory, 0xff0000u) << origin;
    }
}

TEST_F(PdfViewTest, ScansAndPointTwoCountFromThePressedPixel)
{
    PdfViewWindow* w = open();
    QImage img(325, 460, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(0, 0, 100, 460, Qt::black);
    showPicture(w, img, "150");
    choose(w, "measure_mode", "White Space");
    QStringList widths;
    for (const char* origin : {"Top Left", "Top Right", "Bottom Left", "Bottom Right"}) {
        choose(w, "anchor", origin);
        w->pdf_canvas_MouseDown(200, 100);
        widths << w->px_3->text();
    }
    EXPECT_EQ(widths, QStringList(4, widths[0]));
    EXPECT_NE(widths[0], "0.00");
    // Point 2 of "White Space" counts from the origin of point 1.
    choose(w, "anchor", "Top Left");
    w->pdf_canvas_MouseDown(200, 100);
    w->p2_label_MouseDown();
    w->pdf_canvas_MouseDown(200, 100);
    EXPECT_EQ(w->px_2->text(), w->px_1->text());
    EXPECT_EQ(w->py_2->text(), w->py_1->text());
}

TEST_F(PdfViewTest, AMarginsReleaseStoresThePageMargins)
{
    PdfViewWindow* w = open();
    QImage img(325, 460, QImage::Format_RGB32);
    img.fill(Qt::white);
    showPicture(w, img, "150");
    Module1::pdf_left = Module1::pdf_right = Module1::pdf_top = Module1::pdf_bottom = {0, 0};
    w->page_field->setText("2");
    choose(w, "measure_mode", "margins");
    ASSERT_TRUE(w->pdf_canvas_MouseDown(25, 40));
    w->pdf_canvas_MouseDrag(400, 90); // beyond the canvas: the band stops at the edge
    EXPECT_EQ(w->drect_width, 325 - 25);
    w->pdf_canvas_MouseUp(200, 160);
    EXPECT_EQ(w->py_2->text(), "50.80"); // 300 pixels above the bottom
    EXPECT_DOUBLE_EQ(Module1::pdf_bottom[1], 144);
    EXPECT_DOUBLE_EQ(Module1::pdf_bottom[0], 0);
    EXPECT_EQ(w->drect_width, 0);
    EXPECT_EQ(w->c_point, 2);

    // Beyond the picture: clamped, so no distance turns negative.
    ASSERT_TRUE(w->pdf_canvas_MouseDown(25, 40));
    w->pdf_canvas_MouseUp(900, 900);
    EXPECT_EQ(w->px_2->text(), "0.00");
    EXPECT_DOUBLE_EQ(Module1::pdf_right[1], 0);

    // A page field naming no loaded page stores nothing.
    for (const char* field : {"3", "0", ""}) {
        w->page_field->setText(field);
        ASSERT_TRUE(w->pdf_canvas_MouseDown(25, 40));
        w->pdf_canvas_MouseUp(200, 300);
    }
    EXPECT_DOUBLE_EQ(Module1::pdf_bottom[1], 0);
    EXPECT_EQ(Module1::pdf_bottom.size(), 2);
}

TEST_F(PdfViewTest, PointLabels)
{
    PdfViewWindow* w = open();
    w->px_3->setText("3");
    w->py_3->setText("4");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Aerial Distance : 5.00");
        QTest::mouseClick(w->Label6, Qt::LeftButton);
    }
    w->p2_label_MouseDown(); // "1 Point": nothing
    EXPECT_EQ(w->c_point, 1);
    choose(w, "measure_mode", "Color Space");
    w->p2_label_MouseDown();
    EXPECT_EQ(w->c_point, 2);
    EXPECT_EQ(ui::captionColor(w->p1_label), QColor(0, 0, 0));
    choose(w, "measure_mode", "Distance - 2 Points");
    tick(w, "successive", true);
    w->p1_label_MouseDown();
    EXPECT_EQ(w->px_3->text(), "0");
    EXPECT_EQ(w->c_point, 2);
    tick(w, "successive", false);
    w->p1_label_MouseDown();
    EXPECT_TRUE(w->px_1->text().isEmpty());
    EXPECT_EQ(w->c_point, 1);
}

namespace {

void expectCaptionsFit(const QWidget* w, const char* where)
{
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty())
            continue;
        const int indicator = qobject_cast<QPushButton*>(b) ? 8 : 24;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + indicator, b->width())
            << where << " " << b->objectName().toStdString();
    }
    for (auto* l : w->findChildren<QLabel*>()) {
        const int flags = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), flags, l->text());
        EXPECT_LE(need.width(), l->width()) << where << " " << l->objectName().toStdString();
        EXPECT_LE(need.height(), l->height()) << where << " " << l->objectName().toStdString();
    }
    for (auto* p : w->findChildren<QComboBox*>())
        for (int i = 0; i < p->count(); ++i)
            EXPECT_LE(p->fontMetrics().horizontalAdvance(p->itemText(i)) + 24, p->width())
                << where << " " << p->objectName().toStdString() << " " << p->itemText(i).toStdString();
}

} // namespace

// Built offscreen, every caption fits its box, in every measure mode.
TEST_F(PdfViewTest, CaptionsFitTheirBoxes)
{
    Module1::copyright = "Copyright 2026 Torvane. All rights reserved.";
    PdfViewWindow* w = open();
    for (int mode = 0; mode < w->measure_mode->count(); ++mode) {
        ui::setIndex(w->measure_mode, mode);
        expectCaptionsFit(w, qPrintable(w->measure_mode->currentText()));
    }
}
