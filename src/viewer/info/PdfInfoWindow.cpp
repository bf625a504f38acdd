#include "viewer/info/PdfInfoWindow.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "window_kit/FormLayout.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/DocumentRun.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <cmath>

namespace {

template <class T> T* put(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h)
{
    return ui::place<T>(parent, QString::fromLatin1(name), QString::fromLatin1(caption), l, t, w, h);
}

} // namespace

PdfInfoWindow::PdfInfoWindow()
    : ModuleWindow(QStringLiteral("pdf_info"), QStringLiteral("PDF Information"))
{
    build();
    bindShared(Intake{}); // dropped files are analysed; the button runs nothing
    using W = PdfInfoWindow;
    wiring::onPress(this, PushButton16, &W::PushButton16_Action);
    wiring::onPress(this, view_page, &W::view_page_Action);
    wiring::onPress(this, view_bbox, &W::view_bbox_Action);
    property_list->cellTextPaint = [](QPainter& g, int, int, const QRect& cell) {
        ui::CellList::drawCellGrid(g, cell);
        return false;
    };
}

void PdfInfoWindow::build()
{
    help_button = put<QPushButton>(this, "help_button", "HELP", 785, 19, 50, 20);
    copyright_label = put<QLabel>(this, "copyright_label", "", 705, 560, 141, 20);
    copyright_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* tabs = put<QTabWidget>(this, "TabPanel1", "", 50, 29, 800, 525);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabPanel1_page0"));
    ui::addTab(tabs, page, QStringLiteral("PDF INFO"));
    // Controls are placed in window coordinates.
    auto at = [](QWidget* w, int l, int t, int wd, int ht) { ui::setWindowPlace(w, QRect(l, t, wd, ht)); };
    auto* l1 = put<QLabel>(page, "Label1", "PDF Filename", 0, 0, 100, 20);
    l1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    at(l1, 231, 116, 100, 20);
    pdf_file = put<QLineEdit>(page, "pdf_file", "", 0, 0, 203, 22);
    pdf_file->setEnabled(false);
    at(pdf_file, 349, 116, 203, 22);
    PushButton16 = put<QPushButton>(page, "PushButton16", "Select", 0, 0, 80, 20);
    at(PushButton16, 568, 117, 80, 20);
    form_layout::build(this, {{form_layout::Kind::Canvas, "Canvas1", -1, "", 785, 60, 50, 50, form_layout::OnWindow}});
    action_button = put<QPushButton>(page, "action_button", "Analyze PDF", 0, 0, 396, 78);
    at(action_button, 252, 156, 396, 78);
    auto* l11 = put<QLabel>(page, "Label11", "Drop pdf files in the above box or Select pdf files", 0, 0, 396, 20);
    l11->setAlignment(Qt::AlignCenter);
    at(l11, 252, 237, 396, 20);
    auto* l14 = put<QLabel>(page, "Label14", "PDF Properties", 0, 0, 396, 20);
    l14->setAlignment(Qt::AlignCenter);
    at(l14, 252, 341, 396, 20);
    content = put<QTextEdit>(page, "content", "", 0, 0, 500, 165);
    content->setReadOnly(true);
    content->setAlignment(Qt::AlignCenter);
    content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    at(content, 200, 373, 500, 165);
    property_list = new ui::CellList(page, {"Property", "Page", "Left", "Bottom", "Width", "Height"});
    property_list->setObjectName(QStringLiteral("property_list"));
    property_list->setShowGrid(false);
    property_list->setColumnWidth(0, 100);
    at(property_list, 200, 373, 500, 173);
    property_list->hide();
    view_page = put<QPushButton>(page, "view_page", "View Page", 0, 0, 110, 20);
    at(view_page, 712, 373, 110, 20);
    view_bbox = put<QPushButton>(page, "view_bbox", "Bounding Box", 0, 0, 110, 20);
    at(view_bbox, 712, 416, 110, 20);
    page_no = put<QLineEdit>(page, "page_no", "1", 0, 0, 60, 22);
    at(page_no, 736, 448, 60, 22);
    image_count = put<QLabel>(page, "image_count", "", 0, 0, 132, 20);
    image_count->setAlignment(Qt::AlignCenter);
    at(image_count, 708, 482, 132, 20);
}

void PdfInfoWindow::Event_Open()
{
    beginOpening();
    content->show();
    property_list->hide();
}

void PdfInfoWindow::PushButton16_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(QString(), QString(), QStringLiteral("All files (*)"), false);
    pdf_in = chosen.isEmpty() ? QString() : chosen.first();
    pdf_file->clear();
    if (!pdf_in.isEmpty()) {
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        analyze();
    }
}

void PdfInfoWindow::action_button_DropObject(const QStringList& paths)
{
    ui::clearDragFeedback(action_button);
    if (paths.isEmpty())
        return;
    property_list->hide();
    content->show();
    content->clear();
    pdf_in = paths.first();
    pdf_file->setText(QFileInfo(pdf_in).fileName());
    analyze();
    ui::clearDragFeedback(action_button);
}

bool PdfInfoWindow::analyze()
{
    if (!window_kit::engineReady())
        return false;
    // Every analysis starts from nothing: no extremes or pages of an earlier file survive.
    result = info::analyze(*Module1::pdfo, pdf_in);
    display_pages();
    image_count->setText(QString());
    if (result.pageCount < 1)
        ui::dialogs().message(result.refusal);
    return true;
}

void PdfInfoWindow::display_pages()
{
    const info::Summary s = info::summaryText(result);
    if (s.mixed)
        content->setAlignment(Qt::AlignLeft);
    const Qt::Alignment a = content->alignment();
    content->setPlainText(s.text);
    // setPlainText resets the paragraphs; the area keeps the alignment it had.
    QTextCursor c(content->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(s.mixed ? Qt::AlignLeft : a);
    c.mergeBlockFormat(f);
}

void PdfInfoWindow::view_page_Action()
{
    property_list->hide();
    content->show();
    content->clear();
    display_pages();
}

void PdfInfoWindow::view_bbox_Action()
{
    QList<int> pages;
    if (page_no->text().isEmpty()) {
        for (int p = 1; p <= result.pageCount; ++p)
            pages << p;
    } else {
        const double p = std::trunc(num::val(page_no->text()));
        if (result.pageCount < 1) {
            ui::dialogs().message(QStringLiteral("Please select PDF file."));
            return;
        }
        if (!(p >= 1 && p <= result.pageCount)) {
            ui::dialogs().message(QStringLiteral("Please enter a page number from 1 to ")
                                  + QString::number(result.pageCount) + QStringLiteral("."));
            return;
        }
        pages << int(p);
    }
    property_list->show();
    content->hide();
    property_list->removeAllRows();
    for (const QStringList& row : info::boxRows(result, pages))
        property_list->addRow(row);
}
