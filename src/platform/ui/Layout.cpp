#include "Layout.h"

#include <QColor>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>

namespace ui {

QString escapeMnemonics(const QString& caption)
{
    QString out = caption;
    return out.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString unescapeMnemonics(const QString& text)
{
    QString out = text;
    return out.replace(QLatin1String("&&"), QLatin1String("&"));
}

int addTab(QTabWidget* tabs, QWidget* page, const QString& caption)
{
    const int index = tabs->addTab(page, escapeMnemonics(caption));
    // A bar with one tab has nothing to choose: Tab passes it by.
    tabs->tabBar()->setFocusPolicy(tabs->count() > 1 ? Qt::TabFocus : Qt::NoFocus);
    return index;
}

void setCaption(QWidget* w, const QString& caption)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(escapeMnemonics(caption));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(caption);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(caption);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(escapeMnemonics(caption));
    else if (w->isWindow())
        w->setWindowTitle(caption);
}

QString caption(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return unescapeMnemonics(b->text());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return unescapeMnemonics(g->title());
    return w->windowTitle();
}

namespace {

// Gives access to the panel's own description of itself for the style.
class PanelPeek : public QTabWidget
{
public:
    using QTabWidget::initStyleOption;
};

// Where the style puts the pages of `tabs`, in its own coordinates: the
// rectangle QTabWidget gives its page stack when it lays itself out.
QPoint pageCorner(const QTabWidget* tabs)
{
    QStyleOptionTabWidgetFrame option;
    const auto init = &PanelPeek::initStyleOption;
    (tabs->*init)(&option);
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).topLeft();
}

} // namespace

QPoint windowOrigin(const QWidget* parent)
{
    QPoint at;
    for (const QWidget* w = parent; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* stack = w->parentWidget();
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(const_cast<QWidget*>(w)) >= 0) {
            // A page: the stack and the page stand where the panel will put them.
            at += pageCorner(tabs);
            w = stack;
            continue;
        }
        at += w->pos();
    }
    return at;
}

void setWindowPlace(QWidget* w, const QRect& place)
{
    w->setGeometry(place.translated(-windowOrigin(w->parentWidget())));
    w->setProperty("tvPlace", place);
}

namespace {

// A control that takes focus by Tab itself, not through a proxy or as a part
// of another control (a scroll area's viewport, a combo box's editor).
bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    if (w->isWindow() || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (!p->focusProxy() && (p->focusPolicy() & Qt::TabFocus))
            return false;
    return true;
}

} // namespace

void orderTabsByPlace(QWidget* window)
{
    struct Placed
    {
        QWidget* w;
        QPoint at;
        int row = 0;
    };
    QList<Placed> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (takesTabFocus(w, window))
            controls.append({w, w->mapTo(window, QPoint(0, 0))});
    if (controls.size() < 2)
        return;
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    // Rows: a control whose top is within kRowSlack of the row's first top joins it.
    constexpr int kRowSlack = 8;
    int rowTop = controls.first().at.y();
    int row = 0;
    for (Placed& p : controls) {
        if (p.at.y() - rowTop > kRowSlack) {
            ++row;
            rowTop = p.at.y();
        }
        p.row = row;
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.at.x() < b.at.x();
    });
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].w, controls[i].w);
}

namespace {
void applyStyle(QWidget* w)
{
    // The colour applies while enabled only, so a disabled control still looks greyed.
    QString css;
    const QColor c = w->property("tvCaptionColor").value<QColor>();
    if (c.isValid())
        css += QString("*:enabled { color: %1; }").arg(c.name());
    QFont f = w->font();
    f.setBold(w->property("tvCaptionBold").toBool());
    f.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(f);
    setStyleSheetKeepingFont(w, css);
}
} // namespace

void setStyleSheetKeepingFont(QWidget* w, const QString& css)
{
    // Pinned with every attribute set: a control with a style sheet of its own
    // no longer inherits its parent's font but starts from the desktop's.
    QFont f = w->font();
    f.setResolveMask(QFont::AllPropertiesResolved);
    w->setStyleSheet(css);
    w->setFont(f);
}

void setCaptionColor(QWidget* w, const QColor& c)
{
    w->setProperty("tvCaptionColor", c);
    applyStyle(w);
}

QColor captionColor(const QWidget* w)
{
    const QColor c = w->property("tvCaptionColor").value<QColor>();
    return c.isValid() ? c : QColor(0, 0, 0);
}

void setCaptionBold(QWidget* w, bool bold)
{
    w->setProperty("tvCaptionBold", bold);
    applyStyle(w);
}

bool captionBold(const QWidget* w) { return w->property("tvCaptionBold").toBool(); }

} // namespace ui
