#include "Module1_questions.h"

#include "Module1.h"
#include "Numbers.h"
#include "platform/ui/DialogService.h"

#include <cmath>

namespace Module1 {

bool confirm(const QString& q) { return ui::dialogs().confirm(q); }

bool clarification(const QString& q) { return confirm(q); }

QString one_zero(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

bool true_false(double value) { return std::trunc(value) == 1; }

bool true_false(const QString& value)
{
    return true_false(num::val(value)) || value == QLatin1String("1");
}

QString decode_desc(const QString& t)
{
    QString r;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = t.indexOf('{', pos);
        if (open < 0) {
            r += QStringView(t).mid(pos);
            return r;
        }
        r += QStringView(t).mid(pos, open - pos);
        const qsizetype close = t.indexOf('}', open + 1);
        const QString name = close < 0 ? QString() : t.mid(open + 1, close - open - 1);
        for (qsizetype i = 0; i < script_key.size(); ++i) {
            if (script_key[i].compare(name, Qt::CaseInsensitive) == 0) {
                r += script_var.value(i);
                break;
            }
        }
        pos = close < 0 ? open + 1 : close + 1;
    }
}

} // namespace Module1
