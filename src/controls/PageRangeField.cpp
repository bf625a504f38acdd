#include "PageRangeField.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QKeyEvent>

PageRangeField::PageRangeField(QWidget* parent, pagerange::Flavour flavour,
                               QList<Shortcut> shortcuts)
    : QLineEdit(parent), m_flavour(flavour), m_shortcuts(std::move(shortcuts))
{
}

QString PageRangeField::pages(int count) const
{
    QString refusal;
    const QString list = pagerange::expand(text(), count, m_flavour, &refusal);
    if (!refusal.isEmpty())
        ui::dialogs().message(refusal);
    return list;
}

void PageRangeField::Event_KeyUp(const QString& key)
{
    if (key.size() != 1)
        return;
    const QChar k = key[0].toLower();
    for (const Shortcut& s : m_shortcuts)
        if (s.key == k) {
            ui::setText(this, s.word);
            return;
        }
}

void PageRangeField::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    if (!e->isAutoRepeat())
        Event_KeyUp(e->text());
}
