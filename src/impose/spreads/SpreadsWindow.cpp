#include "impose/spreads/SpreadsWindow.h"

#include "window_kit/HandlerWiring.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

template <class T>
T* at(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    return ui::place<T>(parent, QString::fromLatin1(name), caption, l, t, w, h);
}

// A control of the tab page, placed by its window coordinates.
template <class T>
T* pg(QWidget* page, const char* name, const QString& caption, int l, int t, int w, int h)
{
    T* c = at<T>(page, name, caption, 0, 0, w, h);
    ui::setWindowPlace(c, QRect(l, t, w, h));
    return c;
}

// A label of the tab page, placed by its window coordinates.
QLabel* label(QWidget* page, const char* name, const QString& caption, int l, int t, int w,
              Qt::Alignment align, int fontSize = 0)
{
    QLabel* lb = pg<QLabel>(page, name, caption, l, t, w, 20);
    lb->setAlignment(align | Qt::AlignVCenter);
    if (fontSize > 0)
        ui::setFontSize(lb, fontSize);
    return lb;
}

} // namespace

SpreadsWindow::SpreadsWindow()
    : ModuleWindow(QStringLiteral("ss_perfect"), QStringLiteral("Saddle Stitch to Perfect"))
{
    buildControls();
    bindShared({QStringLiteral("Select PDF files to convert to Perfect order")});
    connectHandlers();
}

SpreadsWindow* ss_perfect() { return ui::window<SpreadsWindow>(QStringLiteral("ss_perfect")); }

void SpreadsWindow::buildControls()
{
    TabPanel1 = at<QTabWidget>(this, "TabPanel1", {}, 46, 23, 800, 525);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabPanel1_page0"));
    ui::addTab(TabPanel1, page, QStringLiteral("SADDLE STITCH TO PERFECT"));
    const Qt::Alignment centred = Qt::AlignHCenter;

    ss_or_perfect.add(0, pg<QRadioButton>(page, "ss_or_perfect", "Saddle Stitch", 309,
                                116, 109, 20));
    ss_or_perfect.add(1, pg<QRadioButton>(page, "ss_or_perfect",
                                "Section Sewed Perfect", 422, 116, 176, 20));
    Label14 = label(page, "Label14", "Section Breakup", 370, 148, 153, centred);
    Label14->setVisible(false);
    ex_pages = pg<QLineEdit>(page, "ex_pages", {}, 327, 172, 238, 22);
    ex_pages->setVisible(false);
    Label13 = label(page, "Label13", "e.g. 8x16,1x8+4,1x8", 327, 194, 238,
                    centred, 10);
    Label13->setVisible(false);
    Placard1 = pg<QWidget>(page, "Placard1", {}, 356, 226, 181, 34);
    hor_ver.add(0, at<QRadioButton>(Placard1, "hor_ver", "Horizontal", 7, 8, 94, 20)); // widened to fit its caption
    hor_ver.add(1, at<QRadioButton>(Placard1, "hor_ver", "Vertical", 104, 8, 72, 20));
    last_rotate = pg<QCheckBox>(page, "last_rotate", "Last Page Rotate", 459, 265, 131, 20);
    last_rotate->setVisible(false);
    Label1 = label(page, "Label1", "PDF Filename", 237, 334, 100,
                   Qt::AlignRight);
    pdf_file = pg<QLineEdit>(page, "pdf_file", {}, 345, 334, 302, 22);
    pdf_file->setEnabled(false);
    action_button = pg<QPushButton>(page, "action_button", "Saddle Stitch to Perfect",
                           251, 366, 396, 78);
    action_button->setFocusPolicy(Qt::NoFocus);
    progress = at<QProgressBar>(action_button, "progress", {}, 262 - 251, 419 - 366, 374, 20);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);
    Label11 = label(page, "Label11", "Drop pdf files in the above box or Select pdf files",
                    248, 447, 396, centred, 10);
    Canvas1 = pg<QLabel>(page, "Canvas1", {}, 781, 54, 50, 50);

    help_button = at<QPushButton>(this, "help_button", "HELP", 785, 19, 50, 15);
    script_button = at<QPushButton>(this, "script_button", "SCRIPT", 46, 10, 80, 20);
    script_button->setVisible(false);
    copyright_label = at<QLabel>(this, "copyright_label", {}, 705, 560, 141, 20);
    copyright_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SpreadsWindow::connectHandlers()
{
    wiring::onChoose(this, ss_or_perfect, &SpreadsWindow::ss_or_perfect_Action);
    wiring::onChoose(this, hor_ver, &SpreadsWindow::hor_ver_Action);
}

void SpreadsWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Canvas1->setPixmap(TorvanePDFPROSmall().scaled(50, 50, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
    progress->hide();
    ui::setChecked(ss_or_perfect(0), true);
    ui::setChecked(hor_ver(0), true);
    openStep();
}

void SpreadsWindow::ss_or_perfect_Action(int index)
{
    if (index == 0) {
        ui::setText(ex_pages, QString());
        ex_pages->setVisible(false);
        Label13->setText(QString());
        Label13->setVisible(false);
        Label14->setVisible(false);
        setRunCaption(QStringLiteral("Saddle Stitch to Perfect"));
        return;
    }
    ui::setText(ex_pages, QString());
    ex_pages->setVisible(true);
    ex_pages->setFocus();
    Label13->setText(QStringLiteral("e.g. 8x16,1x8+4,1x8"));
    Label13->setVisible(true);
    Label14->setVisible(true);
    setRunCaption(QStringLiteral("Section Sewed Perfect to Perfect"));
}

void SpreadsWindow::hor_ver_Action(int index)
{
    if (index == 0) {
        last_rotate->setVisible(false);
        return;
    }
    last_rotate->setVisible(true);
    ui::setChecked(last_rotate, true);
}

void SpreadsWindow::setRunCaption(const QString& caption)
{
    action_button->setText(caption);
    action_button->repaint();
}

