#include "pages/page_order/PageWindow.h"

#include "app/Module1.h"
#include "window_kit/HandlerWiring.h"
#include "pages/page_order/PageLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

PageWindow::PageWindow()
    : ModuleWindow(QStringLiteral("page"), QStringLiteral("Document Pages"))
{
    setFirePolicy(FirePolicy::Always);
    page_layout::build(this);
    bindShared({QStringLiteral("Select PDF files")});
    TV_BIND(back);
    TV_BIND(last_page);
    TV_BIND(sec_label);
    TV_BIND(inter_pages);
    TV_BIND(ex_pages);
    TV_BIND(Label13);
    TV_BIND(Canvas1);
    even_odd = form_controls::controlSet<QRadioButton>(this, "even_odd");
    connectHandlers();
}

void PageWindow::connectHandlers()
{
    using W = PageWindow;
    wiring::onChoose(this, even_odd, &W::even_odd_Action);
    wiring::onTick(this, last_page, &W::last_page_Action);
    wiring::onTick(this, back, &W::back_Action);
    wiring::onFocus(this, ex_pages, &W::ex_pages_GotFocus);
    wiring::onKeyUp(this, ex_pages, &W::ex_pages_KeyUp);
}

void PageWindow::Event_Open()
{
    beginOpening();
    ui::setChecked(even_odd(0), true);
    progress->setVisible(false);
    ui::setText(ex_pages, QString());
    ex_pages->setVisible(true);
    Label13->setVisible(true);
    openStep();
}

void PageWindow::even_odd_Action(int index)
{
    for (QWidget* w : {static_cast<QWidget*>(back), static_cast<QWidget*>(last_page),
                       static_cast<QWidget*>(sec_label), static_cast<QWidget*>(inter_pages)})
        w->setVisible(false);
    ui::setChecked(last_page, false);
    ex_index = index;

    auto pageField = [this](bool shown, bool emptied, const char* hint) {
        if (emptied)
            ui::setText(ex_pages, QString());
        ex_pages->setVisible(shown);
        Label13->setText(QString::fromUtf8(hint));
        Label13->setVisible(shown);
    };
    auto sections = [this](const char* text, bool shown) {
        ui::setText(inter_pages, QString::fromLatin1(text));
        sec_label->setVisible(shown);
        inter_pages->setVisible(shown);
    };
    QWidget* focus = nullptr;
    switch (index) {
    case page_order::SelectPages:
    case page_order::DeletePages:
        pageField(true, false,
                  index == page_order::SelectPages
                      ? "e.g. 1,5-7,10 or 1,3... or CP8 (CP8+8) to reorder 16 pages for 8 page "
                        "section centre pin binding"
                      : "e.g. 1,5-7,10 or 1,3...");
        back->setVisible(true);
        ui::setChecked(back, false);
        focus = ex_pages;
        break;
    case page_order::EvenPages:
    case page_order::OddPages:
    case page_order::ReversePages:
        pageField(false, true, "");
        ui::setText(inter_pages, QStringLiteral("1"));
        break;
    case page_order::Interleave:
        pageField(false, true, "");
        last_page->setVisible(true);
        ui::setChecked(last_page, false);
        sections("2", true);
        focus = inter_pages;
        break;
    case page_order::SplitIntoFiles:
        pageField(true, true,
                  "30 (Split into 30 page files) or 1-20,35-60,70-80 to split into three files, "
                  "S2 to split as odd and even, Sn to split into n sections, PL for Portrait "
                  "and Landscale");
        focus = ex_pages;
        break;
    case page_order::CalendarOrder:
        pageField(false, true, "");
        sections("1", true);
        focus = inter_pages;
        break;
    case page_order::SeparateBwColor:
        pageField(false, true, "");
        back->setVisible(true);
        ui::setChecked(back, true);
        break;
    default:
        break;
    }
    if (focus)
        focus->setFocus();
}

void PageWindow::ex_pages_GotFocus()
{
    QTimer::singleShot(0, ex_pages, [f = ex_pages] { f->selectAll(); });
}

void PageWindow::ex_pages_KeyUp(const QString& key)
{
    const QString k = key.toUpper();
    if (k == QLatin1String("O") || k == QLatin1String("E"))
        ui::setText(ex_pages, QStringLiteral("O,E"));
    else if (k == QLatin1String("P") || k == QLatin1String("L"))
        ui::setText(ex_pages, QStringLiteral("PL"));
    else if (k == QLatin1String("C"))
        ui::setText(ex_pages, QStringLiteral("CP8+8"));
}

void PageWindow::last_page_Action()
{
    if (last_page->isChecked()) {
        inter_pages->setEnabled(false);
    } else {
        inter_pages->setEnabled(true);
        inter_pages->setFocus();
    }
}

void PageWindow::back_Action()
{
    if (back->isChecked())
        ui::setChecked(last_page, false);
}
