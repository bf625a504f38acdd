#include "vardata/window/VariableDataWindow_template.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "vardata/preview/PreviewMeasure.h"
#include "vardata/preview/TemplateDocument.h"
#include "vardata/window/VariableDataWindow.h"
#include "vardata/window/VariableDataWindow_tabs.h"
#include "viewer/measure/MeasureMath.h"
#include "viewer/view/PageCanvas.h"
#include "viewer/view/ViewGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>

#include <cmath>
#include <functional>

namespace vardata {

namespace {

namespace pv = preview;

class TemplateTab : public QObject
{
    Q_OBJECT
public:
    explicit TemplateTab(VariableDataWindow& window);

    // loading
    void chooseTemplate();
    void load(const QString& file, bool whiteSwatch);
    void do_view_action();
    void closeTemplate();
    void enable_nav() { setNavigation(true); }
    void disable_nav() { setNavigation(false); }
    // pages, zoom and scrolling
    void first();
    void previous();
    void next();
    void last();
    void go() { showPage(); }
    void pageKey(int key);
    void zoomChanged();
    void scrolled();
    void scale_pic();
    void painted() { recordShown(); }
    // measuring
    void clicked(const QPoint& at);
    void point1Reset();
    void point2Chosen();
    void clear_points();
    void set_point_color();
    void measure_mode_Change();
    void anchorChanged();
    // VARIABLE SETTING
    void useAsTemplate();
    void copyColour();

private:
    template <class T> T* c(const char* name) const { return w.control<T>(name); }
    bool hasDocument() const { return f.viewing && doc.isOpen(); }
    void setNavigation(bool on);
    void setPageField(const QString& text);
    // Renders the page named in the page field; false (field and picture
    // kept) when it names no page, the resolution is refused or the page
    // gives no picture.
    bool showPage();
    // The canvas shows the window's preview fields; the part it shows is
    // recorded as p_x, p_y, pw_width and pw_height.
    void redraw();
    void recordShown();
    void clearPicture();
    void setSwatch(const QColor& colour);
    QList<QLineEdit*> pointFields() const;
    pv::PointFields readFields() const;
    void writeFields(const pv::PointFields& p);

    VariableDataWindow& w;
    Fields& f;
    pv::TemplateDocument doc;
    viewer::ViewState* view;
    viewer::PageCanvas* canvas;
    QScrollBar* hor;
    QScrollBar* ver;
    int shownPage = 0;  // page of the picture, 0 before the first
    QString shownRes;   // view_res text the picture was rendered at
};

TemplateTab::TemplateTab(VariableDataWindow& window)
    : QObject(&window), w(window), f(window.f),
      view(window.findChild<viewer::ViewState*>(QStringLiteral("pdf_canvas_view"))),
      canvas(c<viewer::PageCanvas>("pdf_canvas")), hor(c<QScrollBar>("hor")), ver(c<QScrollBar>("ver"))
{
    setObjectName(QStringLiteral("template_tab"));
    if (!view)
        throw std::logic_error("the page canvas has no view state");
}

// ---- loading ----

void TemplateTab::chooseTemplate()
{
    const QStringList chosen = ui::dialogs().openFiles(
        QStringLiteral("Select PDF files to insert blank pages"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), FileTypes1::Pdf().filter(), true);
    if (!chosen.isEmpty())
        load(chosen.first(), false);
}

// The window has refused a dropped file that is no PDF before this runs, so a
// refused drop leaves the template shown.
void TemplateTab::load(const QString& file, bool whiteSwatch)
{
    doc.close();
    f.viewing = true;
    f.view_pdf = file;
    ui::setValue(c<QSlider>("zoom"), 100);
    f.z_value = 1.0;
    if (whiteSwatch)
        setSwatch(Qt::white);
    do_view_action();
}

void TemplateTab::do_view_action()
{
    const QString problem = doc.open(f.view_pdf);
    if (!problem.isEmpty()) {
        closeTemplate();
        clearPicture();
        c<QPushButton>("pdf_view_button")->setText(QStringLiteral("Select PDF"));
        ui::dialogs().message(problem);
        return;
    }
    const int n = doc.pageCount();
    c<QPushButton>("pdf_view_button")
        ->setText(n == 1 ? QStringLiteral("PDF Loaded - 1 page")
                         : QStringLiteral("PDF Loaded - ") + QString::number(n) + QStringLiteral(" pages"));
    enable_nav();
    shownPage = 0;
    c<QPushButton>("first_button")->click();
    // A first page that gives no picture leaves nothing of the template before.
    if (shownPage == 0)
        clearPicture();
}

void TemplateTab::closeTemplate()
{
    if (!f.viewing)
        return;
    doc.close();
    f.viewing = false;
    disable_nav();
}

void TemplateTab::setNavigation(bool on)
{
    for (const char* name : {"first_button", "Prev_button", "next_button", "last_button", "go_button", "page_field"})
        c<QWidget>(name)->setEnabled(on);
}

// ---- pages ----

void TemplateTab::setPageField(const QString& text)
{
    auto* field = c<QLineEdit>("page_field");
    field->setText(text);
    field->repaint();
}

void TemplateTab::first()
{
    if (!hasDocument())
        return;
    setPageField(QStringLiteral("1"));
    showPage();
}

void TemplateTab::previous()
{
    if (!hasDocument())
        return;
    const double p = num::val(c<QLineEdit>("page_field")->text());
    if (p > 1)
        setPageField(num::plain(p - 1));
    showPage();
}

void TemplateTab::next()
{
    if (!hasDocument())
        return;
    const double p = num::val(c<QLineEdit>("page_field")->text());
    if (doc.pageCount() > p)
        setPageField(num::plain(p + 1));
    showPage();
}

void TemplateTab::last()
{
    if (!hasDocument())
        return;
    setPageField(QString::number(doc.pageCount()));
    showPage();
}

void TemplateTab::pageKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        c<QPushButton>("go_button")->click();
}

bool TemplateTab::showPage()
{
    if (!hasDocument())
        return false;
    auto* pageField = c<QLineEdit>("page_field");
    auto* resField = c<QLineEdit>("view_res");
    auto refuse = [&] {
        if (shownPage > 0)
            setPageField(QString::number(shownPage));
        return false;
    };
    const double typed = std::trunc(num::val(pageField->text()));
    if (!(typed >= 1 && typed <= doc.pageCount()))
        return refuse();
    const int page = int(typed);
    const QSizeF size = doc.pageSize(page);
    if (size.isEmpty()) {
        ui::dialogs().message(window_kit::unsizedPageText(page, f.view_pdf));
        return refuse();
    }
    const QSize pixels = viewer::renderSize(size, num::val(resField->text()));
    if (pixels.isEmpty()) {
        ui::dialogs().message(viewer::refusedResolutionText());
        if (!shownRes.isEmpty())
            resField->setText(shownRes);
        return refuse();
    }
    QImage picture = doc.render(page, pixels);
    if (picture.isNull())
        return refuse();
    f.pdf_page = picture;
    f.surf = picture;
    shownPage = page;
    shownRes = resField->text();
    scale_pic();
    redraw();
    return true;
}

// ---- fitting, zoom and scrolling ----

void TemplateTab::scale_pic()
{
    const double W = f.pdf_page.width(), H = f.pdf_page.height();
    f.pdf_width = W;
    f.pdf_height = H;
    const QSizeF fit = viewer::layOutCanvas(canvas, hor, ver, f.pdf_page.size(), f.cmax_w, f.cmax_h);
    f.img_width = fit.width();
    f.img_height = fit.height();
    const int cw = canvas->width(), ch = canvas->height();
    const int L = canvas->x(), T = canvas->y();
    f.pc_x = f.pic_x = W / 2;
    f.pc_y = f.pic_y = H / 2;
    f.p_x = f.p_y = 0;
    // The scroll bars move around the new centre, over the new picture.
    viewer::centreScrollBars(hor, ver, f.pdf_page.size(), f.z_value, true);
    const double res = num::val(shownRes);
    c<QLineEdit>("px_0")->setText(measure::shownLength(W, res));
    c<QLineEdit>("py_0")->setText(measure::shownLength(H, res));
    const QRect edges[] = {{L - 1, T, 1, ch}, {L, T + ch, cw, 1}, {L + cw, T, 1, ch}, {L, T - 1, cw, 1}};
    for (QFrame* line : w.findChildren<QFrame*>(QStringLiteral("frame"))) {
        const int i = line->property("tvIndex").toInt();
        if (i >= 0 && i < 4) {
            line->setGeometry(edges[i]);
            line->show();
        }
    }
}

void TemplateTab::zoomChanged()
{
    if (f.view_pdf.isEmpty() || f.pdf_page.isNull())
        return;
    f.z_value = c<QSlider>("zoom")->value() / 100.0;
    viewer::centreScrollBars(hor, ver, f.pdf_page.size(), f.z_value, false);
    redraw();
}

void TemplateTab::scrolled()
{
    f.pc_x = hor->value() + f.pic_x;
    f.pc_y = ver->value() + f.pic_y;
    redraw();
}

void TemplateTab::redraw()
{
    view->picture = f.pdf_page;
    view->zoom = f.z_value;
    view->centreX = f.pc_x;
    view->centreY = f.pc_y;
    view->pictureX = f.pic_x;
    view->pictureY = f.pic_y;
    view->fitted = QRectF(0, 0, f.img_width, f.img_height);
    recordShown();
    view->notify();
}

void TemplateTab::recordShown()
{
    if (f.pdf_page.isNull())
        return;
    const QRectF shown = view->visible();
    f.p_x = shown.x();
    f.p_y = shown.y();
    f.pw_width = shown.width();
    f.pw_height = shown.height();
}

void TemplateTab::clearPicture()
{
    f.pdf_page = QImage();
    f.surf = QImage();
    f.img_width = f.img_height = 0;
    shownPage = 0;
    shownRes.clear();
    canvas->resize(int(f.cmax_w), int(f.cmax_h));
    c<QLineEdit>("px_0")->clear();
    c<QLineEdit>("py_0")->clear();
    for (QFrame* line : w.findChildren<QFrame*>(QStringLiteral("frame")))
        line->hide();
    redraw();
}

// ---- measuring ----

QList<QLineEdit*> TemplateTab::pointFields() const
{
    return {c<QLineEdit>("px_1"), c<QLineEdit>("py_1"), c<QLineEdit>("px_2"),
            c<QLineEdit>("py_2"), c<QLineEdit>("px_3"), c<QLineEdit>("py_3")};
}

pv::PointFields TemplateTab::readFields() const
{
    auto t = [this](const char* name) { return c<QLineEdit>(name)->text(); };
    return {t("px_0"), t("py_0"), t("px_1"), t("py_1"), t("px_2"), t("py_2"), t("px_3"), t("py_3")};
}

void TemplateTab::writeFields(const pv::PointFields& p)
{
    const QString texts[] = {p.px_1, p.py_1, p.px_2, p.py_2, p.px_3, p.py_3};
    const QList<QLineEdit*> fields = pointFields();
    for (int i = 0; i < fields.size(); ++i)
        ui::setText(fields[i], texts[i]);
}

void TemplateTab::clicked(const QPoint& at)
{
    if (f.pdf_page.isNull())
        return;
    const double res = num::val(c<QLineEdit>("view_res")->text());
    if (!(res > 0))
        return;
    pv::Click click;
    click.at = at;
    click.canvas = canvas->size();
    click.shown = QRectF(f.p_x, f.p_y, f.pw_width, f.pw_height);
    click.picture = f.pdf_page.size();
    click.origin = std::max(0, c<QComboBox>("anchor")->currentIndex());
    click.res = res;
    click.mode = c<QComboBox>("measure_mode")->currentIndex();
    click.c_point = int(f.c_point);
    click.enterX = c<QCheckBox>("enter_x")->isChecked();
    click.enterY = c<QCheckBox>("enter_y")->isChecked();
    click.enterA = c<QCheckBox>("enter_a")->isChecked();
    click.copyColour = c<QCheckBox>("copy_color")->isChecked();
    click.fields = readFields();
    const pv::ClickOutcome out = pv::measureClick(click);
    writeFields(out.fields);
    if (out.pick) {
        const QColor picked = f.surf.pixelColor(*out.pick);
        setSwatch(picked);
        Module1::color_in_memory = picked.rgb() & 0xffffffu;
    }
    if (out.c_point != f.c_point) {
        f.c_point = out.c_point;
        set_point_color();
    }
    auto* box = c<ui::CellList>("variable_box");
    if (f.crow < 0 || f.crow >= box->rowCount())
        return;
    for (const auto& [cell, text] : out.cells)
        box->setCell(int(f.crow), cell, text);
}

void TemplateTab::setSwatch(const QColor& colour)
{
    auto* swatch = c<QFrame>("copied_color");
    swatch->setProperty("fillColor", colour);
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(colour.name()));
}

void TemplateTab::clear_points()
{
    for (QLineEdit* field : pointFields())
        ui::setText(field, QString());
}

void TemplateTab::set_point_color()
{
    const QColor black(0, 0, 0), grey(160, 160, 160);
    ui::setCaptionColor(c<QLabel>("p1_label"), f.c_point == 1 ? black : grey);
    ui::setCaptionColor(c<QLabel>("p2_label"), f.c_point == 1 ? grey : black);
}

void TemplateTab::point1Reset()
{
    for (QLineEdit* field : pointFields())
        ui::setText(field, QStringLiteral("0"));
    f.c_point = 1;
    set_point_color();
}

void TemplateTab::point2Chosen()
{
    if (c<QComboBox>("measure_mode")->currentIndex() <= 0)
        return;
    f.c_point = 2;
    set_point_color();
}

void TemplateTab::anchorChanged()
{
    clear_points();
    f.c_point = 1;
    set_point_color();
}

void TemplateTab::measure_mode_Change()
{
    clear_points();
    f.c_point = 1;
    set_point_color();
    auto* enterX = c<QCheckBox>("enter_x");
    auto* enterY = c<QCheckBox>("enter_y");
    auto* enterA = c<QCheckBox>("enter_a");
    for (QCheckBox* box : {enterX, enterY, enterA}) {
        ui::setChecked(box, false);
        box->setEnabled(false);
    }
    c<QLabel>("p1_label")->setText(QStringLiteral("Point 1"));
    c<QLabel>("p2_label")->setText(QStringLiteral("Point 2"));
    const int mode = c<QComboBox>("measure_mode")->currentIndex();
    if (mode >= 0) {
        const pv::ModeTexts t = pv::modeTexts(mode);
        c<QLabel>("Label6")->setText(t.label6);
        enterX->setText(t.enterX);
        enterY->setText(t.enterY);
        enterA->setText(t.enterA);
    }
    auto* list = c<ui::CellList>("variable_box");
    if (list->rowCount() < 1 || f.crow < 0 || f.crow >= list->rowCount())
        return;
    ui::setChecked(enterX, true);
    enterX->setEnabled(true);
    ui::setChecked(enterY, mode >= 1);
    enterY->setEnabled(true);
    enterA->setEnabled(true);
    ui::setChecked(enterA, false);
}

// ---- "Use selected page as Template" ----

void TemplateTab::useAsTemplate()
{
    auto* pages = c<QLineEdit>("pg_no");
    if (c<QCheckBox>("use_as_template")->isChecked()) {
        ui::setText(pages, QStringLiteral("1"));
        c<QLabel>("qty_label")->setVisible(true);
        auto* qty = c<QLineEdit>("pg_qty");
        qty->setVisible(true);
        qty->setEnabled(true);
    } else {
        ui::setText(pages, QStringLiteral("All"));
    }
    c<QLabel>("pg_label")->setText(QStringLiteral("e.g. All or Even or Odd or 1,5-10,12 etc."));
}

// "Copy Color": clicks pick colours (ticked) or measure points (unticked);
// the measure mode starts again at "1 Point" either way.
void TemplateTab::copyColour()
{
    ui::setIndex(c<QComboBox>("measure_mode"), 0);
    const bool picking = c<QCheckBox>("copy_color")->isChecked();
    for (const char* box : {"enter_x", "enter_y"})
        ui::setChecked(c<QCheckBox>(box), !picking);
    for (const char* control : {"measure_mode", "enter_x", "enter_y"})
        c<QWidget>(control)->setEnabled(!picking);
}

} // namespace

void bindTemplateTab(VariableDataWindow& w)
{
    auto* t = new TemplateTab(w);
    auto on = [&w](const char* name, std::function<void()> run) {
        onEvent(w, QString::fromLatin1(name), std::move(run));
    };
    auto* button = w.control<QWidget>("pdf_view_button");
    on("pdf_view_button_Action", [t] { t->chooseTemplate(); });
    // Drops that the window has taken as PDF files. No drag leaves the button
    // after a drop, so its caption turns black here.
    w.setHandler(QStringLiteral("pdf_view_button_Load"), [t, button](const QVariant& v) {
        ui::clearDragFeedback(button);
        t->load(v.toStringList().value(0), true);
    });
    w.setHandler(QStringLiteral("pdf_canvas_Load"),
                 [t](const QVariant& v) { t->load(v.toStringList().value(0), false); });
    w.setHandler(QStringLiteral("pdf_view_button_DragEnter"), [button](const QVariant& v) {
        ui::showDragFeedback(button, v.toStringList(), {QStringLiteral("pdf")});
    });
    on("pdf_view_button_DragExit", [button] { ui::clearDragFeedback(button); });
    on("first_button_Action", [t] { t->first(); });
    on("Prev_button_Action", [t] { t->previous(); });
    on("next_button_Action", [t] { t->next(); });
    on("last_button_Action", [t] { t->last(); });
    on("go_button_Action", [t] { t->go(); });
    w.setHandler(QStringLiteral("page_field_KeyUp"), [t](const QVariant& v) { t->pageKey(v.toInt()); });
    on("zoom_ValueChanged", [t] { t->zoomChanged(); });
    on("hor_ValueChanged", [t] { t->scrolled(); });
    on("ver_ValueChanged", [t] { t->scrolled(); });
    on("pdf_canvas_Paint", [t] { t->painted(); });
    w.setHandler(QStringLiteral("pdf_canvas_MouseDown"), [t](const QVariant& v) { t->clicked(v.toPoint()); });
    on("p1_label_MouseDown", [t] { t->point1Reset(); });
    on("p2_label_MouseDown", [t] { t->point2Chosen(); });
    on("clear_button_Action", [t] { t->clear_points(); });
    on("measure_mode_Change", [t] { t->measure_mode_Change(); });
    on("anchor_Change", [t] { t->anchorChanged(); });
    on("use_as_template_Action", [t] { t->useAsTemplate(); });
    on("copy_color_Action", [t] { t->copyColour(); });
}

void closeTemplatePreview(VariableDataWindow& w)
{
    boundTab<TemplateTab>(w, "template_tab")->closeTemplate();
}

} // namespace vardata

#include "VariableDataWindow_template.moc"
