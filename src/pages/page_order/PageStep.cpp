#include "pages/page_order/PageStep.h"

#include "app/Module1_questions.h"
#include "pages/page_order/PageWindow.h"
#include "window_kit/StepItems.h"
#include "platform/ui/Values.h"
#include "script/ScriptFormat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace page_order {

void apply_page_step(PageWindow& w, const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        if (key == QLatin1String("even_odd")) {
            step_items::applyGroup(w.even_odd, item.value);
        } else if (key == QLatin1String("ex_pages")) {
            ui::setText(w.ex_pages, value);
            shown = w.ex_pages;
        } else if (key == QLatin1String("back")) {
            ui::setChecked(w.back, Module1::true_false(value));
            shown = w.back;
        } else if (key == QLatin1String("last_page")) {
            ui::setChecked(w.last_page, Module1::true_false(value));
            shown = w.last_page;
        } else if (key == QLatin1String("inter_pages")) {
            ui::setText(w.inter_pages, value);
            shown = w.inter_pages;
        }
        if (shown)
            shown->repaint();
    }
}

} // namespace page_order
