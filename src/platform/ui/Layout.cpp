#include "Layout.h"

#include <QColor>
#include <QVariant>

namespace ui {

void setCaption(QWidget* w, const QString& caption)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(caption);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(caption);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(caption);
    else if (w->isWindow())
        w->setWindowTitle(caption);
}

QString caption(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return w->windowTitle();
}

namespace {
void applyStyle(QWidget* w)
{
    // The colour applies while enabled only, so a disabled control still looks greyed.
    QString css;
    const QColor c = w->property("tvCaptionColor").value<QColor>();
    if (c.isValid())
        css += QString("*:enabled { color: %1; }").arg(c.name());
    if (w->property("tvCaptionBold").toBool())
        css += "* { font-weight: bold; }";
    w->setStyleSheet(css);
}
} // namespace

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
