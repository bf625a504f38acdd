#include "pdfreader/analyser/AnalyserWindow.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_filters.h"
#include "pdfreader/ReaderText.h"
#include "pdfreader/ReaderViews.h"
#include "pdfreader/StandardWriter.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MacRoman.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>

namespace {

constexpr int kPanelLeft = 50, kPanelTop = 29;

void gridOn(ui::CellList* list)
{
    list->cellTextPaint = [](QPainter& g, int, int, const QRect& cell) {
        ui::CellList::drawCellGrid(g, cell);
        return false;
    };
}

} // namespace

AnalyserWindow::AnalyserWindow() : ui::Window(QStringLiteral("pdf_analyzer"))
{
    setWindowTitle(QStringLiteral("PDF Analyze"));
    setFixedSize(900, 600);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    build();
    reader.setMessageSink([](const std::string& text) { ui::dialogs().message(QString::fromStdString(text)); });
}

void AnalyserWindow::build()
{
    TabPanel1 = ui::place<QTabWidget>(this, QStringLiteral("TabPanel1"), {}, kPanelLeft, kPanelTop, 800, 525);
    auto* file = new QWidget;
    auto* an = new QWidget;
    ui::addTab(TabPanel1, file, QStringLiteral("PDF FILE"));
    ui::addTab(TabPanel1, an, QStringLiteral("Analyze"));
    // Positions below are window coordinates.
    auto at = [](QWidget* page) {
        return [page]<class T>(T*, const char* name, const QString& caption, int l, int t, int w, int h) {
            T* c = ui::place<T>(page, QString::fromLatin1(name), caption, 0, 0, w, h);
            ui::setWindowPlace(c, QRect(l, t, w, h));
            return c;
        };
    };
    auto f = at(file);
    auto a = at(an);
    auto small = [](QLabel* l) {
        ui::setFontSize(l, 10);
        l->setAlignment(Qt::AlignCenter);
    };

    page_box = new ui::CellList(file, {QStringLiteral("Page"), QStringLiteral("Account"), QStringLiteral("Order")});
    page_box->setObjectName(QStringLiteral("page_box"));
    ui::setWindowPlace(page_box, {252, 64, 363, 204});
    page_box->setFixedColumnWidths({60, 200, 100});
    gridOn(page_box);
    f((QLabel*)nullptr, "Label1", QStringLiteral("PDF Filename"), 231, 276, 100, 20)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pdf_file = f((QLineEdit*)nullptr, "pdf_file", {}, 349, 276, 203, 22);
    pdf_file->setEnabled(false);
    PushButton16 = f((QPushButton*)nullptr, "PushButton16", QStringLiteral("Select"), 571, 276, 80, 20);
    action_button = f((QPushButton*)nullptr, "action_button", QStringLiteral("Analyze PDF"), 252, 310, 396, 78);
    only_open = f((QCheckBox*)nullptr, "only_open", QStringLiteral("Open PDF"), 662, 333, 94, 20);
    small(f((QLabel*)nullptr, "Label11", QStringLiteral("Drop pdf files in the above box or Select pdf files"), 252, 389, 396, 20));
    small(f((QLabel*)nullptr, "Label14", QStringLiteral("PDF Properties"), 252, 421, 396, 20));
    display = f((QLineEdit*)nullptr, "display", {}, 252, 441, 396, 22);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignCenter);
    display->setFocusPolicy(Qt::NoFocus);
    std_pdf = f((QPushButton*)nullptr, "std_pdf", QStringLiteral("Create Standard PDF"), 381, 482, 139, 49);
    PushButton36 = f((QPushButton*)nullptr, "PushButton36", QStringLiteral("PDF INFO"), 70, 514, 80, 20);

    search = a((QLineEdit*)nullptr, "search", QStringLiteral("xref"), 237, 93, 154, 22);
    QPushButton* first = a((QPushButton*)nullptr, "PushButton22", QStringLiteral("First"), 421, 94, 60, 20);
    QPushButton* prev = a((QPushButton*)nullptr, "PushButton20", QStringLiteral("Prev"), 493, 93, 60, 20);
    QPushButton* next = a((QPushButton*)nullptr, "PushButton21", QStringLiteral("Next"), 565, 93, 60, 20);
    QPushButton* last = a((QPushButton*)nullptr, "PushButton19", QStringLiteral("Last"), 637, 93, 60, 20);
    QPushButton* all = a((QPushButton*)nullptr, "PushButton24", QStringLiteral("All"), 709, 93, 60, 20);
    a((QLabel*)nullptr, "Label12", QStringLiteral("Position"), 237, 123, 55, 20)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_pos = a((QLineEdit*)nullptr, "set_pos", {}, 298, 123, 93, 22);
    QPushButton* allObjects = a((QPushButton*)nullptr, "PushButton25", QStringLiteral("All Objects"), 421, 127, 132, 20);
    no_of_objects = a((QLabel*)nullptr, "no_of_objects", {}, 565, 127, 45, 20);
    objects_list = new ui::CellList(an, {QStringLiteral("Object No."), QStringLiteral("Location")});
    objects_list->setObjectName(QStringLiteral("objects_list"));
    ui::setWindowPlace(objects_list, {220, 158, 477, 237});
    objects_list->setColumnWidth(0, 100);
    gridOn(objects_list);
    objects_list->cellClick = [this](int row, int column) { return objects_list_CellClick(row, column); };
    QPushButton* images = a((QPushButton*)nullptr, "PushButton33", QStringLiteral("Get Images Info"), 708, 172, 132, 20);
    image_count = a((QLabel*)nullptr, "image_count", {}, 709, 199, 130, 20);
    QPushButton* fonts = a((QPushButton*)nullptr, "PushButton34", QStringLiteral("Get Font Info"), 706, 235, 132, 20);
    font_count = a((QLabel*)nullptr, "font_count", {}, 765, 259, 45, 20);
    QPushButton* pageObjects = a((QPushButton*)nullptr, "PushButton26", QStringLiteral("Page Objects"), 100, 350, 99, 20);
    nchar = a((QLineEdit*)nullptr, "nchar", {}, 237, 408, 80, 22);
    QPushButton* read = a((QPushButton*)nullptr, "PushButton18", QStringLiteral("Read"), 329, 409, 80, 20);
    object_no = a((QLineEdit*)nullptr, "object_no", {}, 445, 408, 80, 22);
    QPushButton* getObj = a((QPushButton*)nullptr, "PushButton7", QStringLiteral("Get Obj"), 535, 408, 80, 20);
    QPushButton* again = a((QPushButton*)nullptr, "PushButton4", QStringLiteral("Analyze"), 628, 409, 80, 20);
    QPushButton* xrefs = a((QPushButton*)nullptr, "PushButton6", QStringLiteral("xrefs"), 733, 409, 80, 20);
    QPushButton* decode = a((QPushButton*)nullptr, "PushButton23", QStringLiteral("Decode"), 144, 440, 80, 20);
    content = a((QPlainTextEdit*)nullptr, "content", {}, 236, 441, 379, 100);
    content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPushButton* trailer = a((QPushButton*)nullptr, "PushButton3", QStringLiteral("Trailer"), 628, 441, 80, 20);
    a((QLabel*)nullptr, "Label13", QStringLiteral("Length"), 73, 467, 59, 20)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    decode_length = a((QLineEdit*)nullptr, "decode_length", {}, 144, 466, 80, 22);
    QPushButton* root = a((QPushButton*)nullptr, "PushButton2", QStringLiteral("Root"), 626, 473, 80, 20);
    QPushButton* labels = a((QPushButton*)nullptr, "PushButton27", QStringLiteral("Labels"), 733, 473, 80, 20);
    QPushButton* e85b = a((QPushButton*)nullptr, "PushButton31", QStringLiteral("ASCII85 E"), 60, 492, 80, 20);
    QPushButton* d85b = a((QPushButton*)nullptr, "PushButton32", QStringLiteral("ASCII85 D"), 144, 492, 80, 20);
    QPushButton* e85 = a((QPushButton*)nullptr, "PushButton29", QStringLiteral("ASCII85 E"), 60, 517, 80, 20);
    QPushButton* d85 = a((QPushButton*)nullptr, "PushButton30", QStringLiteral("ASCII85 D"), 144, 517, 80, 20);
    QPushButton* pagesButton = a((QPushButton*)nullptr, "PushButton35", QStringLiteral("Pages"), 626, 517, 80, 20);
    QPushButton* pageObj = a((QPushButton*)nullptr, "PushButton1", QStringLiteral("Page Obj"), 733, 517, 80, 20);
    auto* notice = ui::place<QLabel>(this, QStringLiteral("Label2"), {}, 705, 560, 141, 20);
    notice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    using W = AnalyserWindow;
    auto on = [this](QPushButton* b, void (W::*slot)()) { connect(b, &QPushButton::clicked, this, slot); };
    on(PushButton16, &W::PushButton16_Action);
    on(PushButton36, &W::PushButton36_Action);
    on(std_pdf, &W::std_pdf_Action);
    on(again, &W::PushButton4_Action);
    on(root, &W::PushButton2_Action);
    on(trailer, &W::PushButton3_Action);
    on(pageObj, &W::PushButton1_Action);
    on(pagesButton, &W::PushButton35_Action);
    on(read, &W::PushButton18_Action);
    on(getObj, &W::PushButton7_Action);
    on(xrefs, &W::PushButton6_Action);
    on(decode, &W::PushButton23_Action);
    on(e85, &W::PushButton29_Action);
    on(d85, &W::PushButton30_Action);
    on(e85b, &W::PushButton31_Action);
    on(d85b, &W::PushButton32_Action);
    on(first, &W::PushButton22_Action);
    on(prev, &W::PushButton20_Action);
    on(next, &W::PushButton21_Action);
    on(last, &W::PushButton19_Action);
    on(all, &W::PushButton24_Action);
    on(allObjects, &W::PushButton25_Action);
    on(pageObjects, &W::PushButton26_Action);
    on(images, &W::PushButton33_Action);
    on(fonts, &W::PushButton34_Action);
    on(labels, &W::PushButton27_Action);
    set_pos->installEventFilter(this);
    ui::installFileDrop(action_button,
                        {[this](const QStringList& p) { action_button_DragEnter(p); },
                         [this] { action_button_DragExit(); },
                         [this](const QStringList& p) { action_button_DropObject(p); }});
}

bool AnalyserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == set_pos && event->type() == QEvent::KeyPress)
        return set_pos_KeyDown(static_cast<QKeyEvent*>(event)->text());
    return ui::Window::eventFilter(watched, event);
}

void AnalyserWindow::Event_Open()
{
    std_pdf->setVisible(false);
    TabPanel1->setCurrentIndex(0);
}

void AnalyserWindow::Event_Close()
{
    const qsizetype i = Module1::openwindows.indexOf(QStringLiteral("pdf_analyzer"));
    if (i >= 0)
        Module1::openwindows.removeAt(i);
}

void AnalyserWindow::report(const std::string& text)
{
    ui::dialogs().message(QString::fromStdString(text));
}

bool AnalyserWindow::readFile(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ui::dialogs().message(QStringLiteral("Unable to read ") + QFileInfo(path).fileName());
        return false;
    }
    const QByteArray all = in.readAll();
    mb.assign(all.constData(), size_t(all.size()));
    // The raw commands read the new bytes; the tables stay until the next pass.
    reader.mb = mb;
    m_analysed.clear();
    return true;
}

void AnalyserWindow::PushButton16_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Select"), {}, FileTypes1::filterFor(FileTypes1::All()), false);
    pdf_in = chosen.isEmpty() ? QString() : chosen.first();
    pdf_file->clear();
    if (pdf_in.isEmpty())
        return;
    pdf_file->setText(QFileInfo(pdf_in).fileName());
    if (readFile(pdf_in) && !only_open->isChecked())
        analyze();
}

void AnalyserWindow::action_button_DragEnter(const QStringList& paths)
{
    ui::showDragFeedback(action_button, paths, {QStringLiteral("pdf")});
}

void AnalyserWindow::action_button_DragExit() { ui::clearDragFeedback(action_button); }

void AnalyserWindow::action_button_DropObject(const QStringList& paths)
{
    ui::clearDragFeedback(action_button);
    if (paths.isEmpty())
        return;
    pdf_in = paths.first();
    pdf_file->clear();
    page_box->removeAllRows();
    page_box->repaint();
    display->clear();
    display->repaint();
    pdf_file->setText(QFileInfo(pdf_in).fileName());
    action_button->setText(QStringLiteral("Reading PDF"));
    action_button->repaint();
    if (readFile(pdf_in) && !only_open->isChecked())
        analyze();
    ui::clearDragFeedback(action_button);
}

void AnalyserWindow::PushButton36_Action()
{
    const QString info = QStringLiteral("pdf_info");
    close();
    if (!ui::windowAvailable(info)) {
        ui::dialogs().message(QStringLiteral("The PDF information window is not available yet."));
        return;
    }
    if (Module1::openwindows.contains(info, Qt::CaseInsensitive))
        return;
    Module1::openwindows.append(info);
    QPointer<QWidget> w = ui::window(info);
    if (!w) {
        Module1::openwindows.removeAll(info);
        return;
    }
    ui::runModal(w);
}

bool AnalyserWindow::analyze()
{
    if (mb.compare(0, 4, "%PDF") != 0) {
        report("Not a valid pdfo.");
        return false;
    }
    const bool ok = reader.analyze(mb);
    const long long xs = reader.xref_start;
    const bool table = xs >= 0 && xs < static_cast<long long>(mb.size()) && mb.compare(size_t(xs), 4, "xref") == 0;
    std_pdf->setVisible(!table);
    if (!ok)
        return false;
    PushButton35_Action();
    search->clear();
    set_pos->clear();
    objects_list->removeAllRows();
    no_of_objects->clear();
    image_count->clear();
    font_count->clear();
    m_analysed = pdf_in;
    return true;
}

void AnalyserWindow::showRaw(const std::string& bytes) { content->setPlainText(ui::macRomanText(bytes)); }

void AnalyserWindow::PushButton2_Action() { showRaw(reader.root_object); }
void AnalyserWindow::PushButton3_Action() { showRaw(reader.trailer_object); }
void AnalyserWindow::PushButton1_Action() { showRaw(reader.pages_object); }

void AnalyserWindow::PushButton35_Action()
{
    QString unit = Module1::pref_unit.toLower();
    if (unit.isEmpty())
        unit = QStringLiteral("mm");
    const pdfreader::PageTable t = pdfreader::display_pages(reader, unit.toStdString());
    display->setText(QString::fromStdString(t.display));
    showRaw(t.content);
}

void AnalyserWindow::runRead()
{
    pdfreader::ReadFields f{set_pos->text().toStdString(), nchar->text().toStdString(), search->text().toStdString(), {}};
    if (f.set_pos.empty())
        return;
    pdfreader::do_read(reader, f);
    set_pos->setText(QString::fromStdString(f.set_pos));
    nchar->setText(QString::fromStdString(f.nchar));
    showRaw(f.content);
}

void AnalyserWindow::PushButton18_Action() { runRead(); }
