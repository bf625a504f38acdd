#include "window_kit/FormStep.h"

#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "window_kit/StepItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace form_step {

QString itemLine(const QWidget* window, std::span<const char* const> keys)
{
    QString line;
    for (const char* key : keys) {
        const QWidget* c = window->findChild<QWidget*>(QLatin1String(key));
        QString value;
        if (auto* b = qobject_cast<const QCheckBox*>(c))
            value = Module1::one_zero(b->isChecked());
        else if (auto* p = qobject_cast<const QComboBox*>(c))
            value = QString::number(p->currentIndex());
        else if (auto* f = qobject_cast<const QLineEdit*>(c))
            value = step_items::clean(f->text());
        line += QLatin1String(key) + QLatin1Char('~') + value + QLatin1Char('|');
    }
    return line;
}

QWidget* controlOf(const QWidget* window, std::span<const char* const> keys, const QString& key)
{
    for (const char* k : keys)
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return window->findChild<QWidget*>(QLatin1String(k));
    return nullptr;
}

void applyItemLine(QWidget* window, const QString& line,
                   const std::function<QWidget*(const QString&)>& control)
{
    for (const QString& item : line.split(QLatin1Char('|'))) {
        const QString key = item.section(QLatin1Char('~'), 0, 0);
        const QString value = Module1::decode_desc(item.section(QLatin1Char('~'), 1, 1));
        QWidget* c = control(key);
        if (auto* b = qobject_cast<QCheckBox*>(c)) {
            ui::setChecked(b, Module1::true_false(value));
        } else if (auto* p = qobject_cast<QComboBox*>(c)) {
            const double row = std::trunc(num::val(value));
            if (row < -1 || row >= p->count()) {
                script::noteReplayProblem(window->objectName() + QStringLiteral(": no row ")
                                          + value + QStringLiteral(" in ") + key);
                continue;
            }
            ui::setIndex(p, int(row));
        } else if (auto* f = qobject_cast<QLineEdit*>(c)) {
            ui::setText(f, value);
        }
        if (c)
            c->repaint();
    }
}

} // namespace form_step
