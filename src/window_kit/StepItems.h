// Values of the module windows' script steps: radio and check-box sets written
// as "1,0,0" in index order, texts cleaned so that they never split the line.
#pragma once

#include "app/Module1_questions.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/Values.h"

#include <QAbstractButton>
#include <QStringList>

namespace step_items {

// The text with "|", "~" and line breaks made blanks.
inline QString clean(QString v)
{
    for (QChar c : {QChar('|'), QChar('~'), QChar('\r'), QChar('\n')})
        v.replace(c, QLatin1Char(' '));
    return v;
}

template <class T> QString groupValue(const ui::ControlSet<T>& set)
{
    QStringList v;
    for (const auto& [i, b] : set)
        v << Module1::one_zero(b->isChecked());
    return v.join(QLatin1Char(','));
}

// Piece n of `value` ticks (or chooses) member n when it reads as true and
// clears it otherwise (a chosen radio button stays chosen); each setting runs
// the member's handler. Pieces beyond the set are ignored.
template <class T> void applyGroup(const ui::ControlSet<T>& set, const QString& value)
{
    const QStringList pieces = value.split(QLatin1Char(','));
    for (qsizetype n = 0; n < pieces.size(); ++n)
        if (T* b = set.at(int(n))) {
            ui::setChecked(b, Module1::true_false(pieces[n]));
            b->repaint();
        }
}

} // namespace step_items
