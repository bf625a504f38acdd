#include "window_kit/FormLayout.h"

#include "app/MainMenu.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace form_layout {

namespace {

// The 50 x 50 logo canvas: the program's small logo as its backdrop.
class LogoCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(rect(), TorvanePDFPROSmall());
    }
};

using K = Kind;

QWidget* make(const Row& r, QWidget* parent)
{
    const QString name = QString::fromLatin1(r.name);
    const QString caption = QString::fromUtf8(r.caption);
    switch (r.kind) {
    case K::TabPanel:
        return ui::place<QTabWidget>(parent, name, {}, r.left, r.top, r.width, r.height);
    case K::BevelButton:
    case K::PushButton:
        return ui::place<QPushButton>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::CheckBox:
        return ui::place<QCheckBox>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::TextField:
        return ui::place<QLineEdit>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::Measure:
        return ui::place<measure>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::MeasureN:
        return ui::place<measure_n>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::PopupMenu:
        return ui::place<QComboBox>(parent, name, {}, r.left, r.top, r.width, r.height);
    case K::ColorPicker:
        return ui::place<color_picker>(parent, name, {}, r.left, r.top, r.width, r.height);
    case K::Label:
        return ui::place<QLabel>(parent, name, caption, r.left, r.top, r.width, r.height);
    case K::Canvas:
        return ui::place<LogoCanvas>(parent, name, {}, r.left, r.top, r.width, r.height);
    case K::ProgressBar:
        return ui::place<QProgressBar>(parent, name, {}, r.left, r.top, r.width, r.height);
    case K::Timer:
        return nullptr;
    }
    return nullptr;
}

void applyState(QWidget* w, const Row& r)
{
    const QSignalBlocker block(w);
    if (r.index >= 0)
        w->setProperty("tvIndex", r.index);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(r.flags & Checked);
    if (auto* p = qobject_cast<QComboBox*>(w); p && r.items) {
        p->addItems(QString::fromUtf8(r.items).split(QLatin1Char('|')));
        p->setCurrentIndex(0);
    }
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    Qt::Alignment align;
    if (r.flags & AlignLeft)
        align = Qt::AlignLeft;
    if (r.flags & AlignRight)
        align = Qt::AlignRight;
    if (r.flags & AlignCenter)
        align = Qt::AlignHCenter;
    if (align) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setAlignment(align | Qt::AlignVCenter);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setAlignment(align | Qt::AlignVCenter);
    }
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    if (r.fontSize > 0)
        ui::setFontSize(w, r.fontSize);
    if (r.flags & Disabled)
        w->setEnabled(false);
    if (r.flags & Hidden)
        w->setVisible(false);
}

} // namespace

void build(QWidget* window, const QList<Row>& rows, Frame frame)
{
    QWidget* page = nullptr;
    QWidget* button = nullptr;
    for (const Row& r : rows) {
        QWidget* parent = (r.flags & OnWindow) ? window : (r.flags & InButton) ? button : page;
        QWidget* w = make(r, parent);
        if (!w)
            continue;
        if (frame == Frame::Window) {
            const QRect place(r.left, r.top, r.width, r.height);
            if (!(r.flags & InButton))
                ui::setWindowPlace(w, place);
            else if (button && button->property("tvPlace").isValid())
                w->setProperty("tvPlace", place.translated(button->property("tvPlace").toRect().topLeft()));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const QSignalBlocker block(tabs);
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabPanel1_page0"));
            ui::addTab(tabs, page, QString::fromUtf8(r.caption));
            tabs->setCurrentIndex(0);
        }
        if (QLatin1String(r.name) == QLatin1String("action_button"))
            button = w;
        applyState(w, r);
    }
}

} // namespace form_layout
