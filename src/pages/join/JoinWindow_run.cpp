// The join window's run: documents from the run button (dialog or drop),
// each joined by the join writer with its message, and the window's step.
#include "pages/join/JoinWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "pages/join/JoinWriter.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

page_join::JoinOptions JoinWindow::collectOptions() const
{
    page_join::JoinOptions o;
    o.jpages = jpages->text();
    o.left_right = left_right->isChecked();
    o.right_left = right_left->isChecked();
    o.facing = facing->isChecked();
    o.cover = cover->isChecked();
    o.constant_start = constant_start->isChecked();
    o.constant_end = constant_end->isChecked();
    o.template_oe = template_oe->isChecked();
    o.template_oe_f = template_oe_f->isChecked();
    o.templ = template_->isChecked();
    o.template_f = template_f->isChecked();
    o.mpages = mpages->text();
    o.sindex = sindex;
    for (int i = 0; i < 3; ++i)
        o.hor_ver[i] = hor_ver(i)->isChecked();
    o.g_x = g_x->text();
    o.g_y = g_y->text();
    o.bleed = bleed->text();
    o.bleed_len = bleed_len->text();
    o.stroke_row = stroke_color_picker->currentText();
    o.stroke_col = stroke_col->text();
    o.fill_col = fill_col->text();
    return o;
}

// ---- Run

void JoinWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    const page_join::JoinOptions opt = collectOptions();
    PdfEngine& engine = *Module1::pdfo;
    page_join::JoinHooks hooks;
    hooks.message = [](const QString& text) { ui::dialogs().message(text); };
    hooks.caption = captionHook();
    hooks.progress = progressHook();
    hooks.random = random;

    bool lastJoined = false;
    window_kit::RunWindow w = standardRun({});
    w.resetButton = [this] { ui::clearDragFeedback(action_button); };
    w.report = [&](const window_kit::RunOutcome& out) {
        if (script::replaying() || !lastJoined)
            return;
        ui::dialogs().message(Module1::files.size() == 1
                                  ? mess
                                  : QString::number(out.succeeded) + QStringLiteral(" files joined"));
    };
    window_kit::runFiles(engine, w, [&](int, const QString& in) {
        pdf_in = in;
        hooks.caption(QStringLiteral("Reading PDF"));
        const page_join::JoinResult r = page_join::write_join(opt, engine, in, hooks);
        pdf_out = r.pdf_out;
        mess = r.mess;
        // Only the writer's success text counts; anything else is its message.
        lastJoined = r.written && mess.left(6).compare(QLatin1String("joined"), Qt::CaseInsensitive) == 0;
        if (!lastJoined)
            ui::dialogs().message(mess);
        action_button->setText(QStringLiteral("Join Pages"));
        action_button->repaint();
        progress->setVisible(false);
        window_kit::DocOutcome d{lastJoined, lastJoined ? r.pdf_out : QString()};
        d.notes = r.notes;
        return d;
    });
}

// ---- Script step

namespace {
const char* const kBoxKeys[] = {"left_right",     "right_left",  "facing",        "cover",
                                "constant_start", "constant_end", "template_oe", "template_oe_f",
                                "template",       "template_f"};
} // namespace

QString JoinWindow::scriptLine() const
{
    using step_items::clean;
    QList<script::StepItem> items = {{QStringLiteral("jpages"), clean(jpages->text())}};
    for (const char* key : kBoxKeys)
        items.append({QString::fromLatin1(key),
                      Module1::one_zero(ui::control<QCheckBox>(this, QString::fromLatin1(key))->isChecked())});
    items.append({QStringLiteral("mpages"), clean(mpages->text())});
    items.append({QStringLiteral("hor_ver"), step_items::groupValue(hor_ver)});
    items.append({QStringLiteral("g_x"), clean(g_x->text())});
    items.append({QStringLiteral("g_y"), clean(g_y->text())});
    items.append({QStringLiteral("bleed"), clean(bleed->text())});
    items.append({QStringLiteral("cut_marks"), clean(bleed_len->text())});
    items.append({QStringLiteral("stroke_color_picker"), QString::number(stroke_color_picker->currentIndex())});
    items.append({QStringLiteral("stroke_col"), clean(stroke_col->text())});
    return script::joinParamLine(items);
}

void JoinWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        if (std::find(std::begin(kBoxKeys), std::end(kBoxKeys), key) != std::end(kBoxKeys)) {
            auto* box = ui::control<QCheckBox>(this, key);
            ui::setChecked(box, value == QLatin1String("1"));
            shown = box;
        } else if (key == QLatin1String("hor_ver")) {
            const QStringList parts = value.split(QLatin1Char(','));
            for (qsizetype j = 0; j < parts.size() && j < 3; ++j) {
                ui::setChecked(hor_ver(int(j)), parts[j] == QLatin1String("1"));
                hor_ver(int(j))->repaint();
            }
        } else if (key == QLatin1String("stroke_color_picker")) {
            const int row = int(num::val(value));
            if (row >= 0 && row < stroke_color_picker->count())
                ui::setIndex(stroke_color_picker, row);
            else
                script::noteReplayProblem(QStringLiteral("join: no cut-mark colour row ") + value);
            shown = stroke_color_picker;
        } else {
            QLineEdit* field = nullptr;
            if (key == QLatin1String("jpages"))
                field = jpages;
            else if (key == QLatin1String("mpages"))
                field = mpages;
            else if (key == QLatin1String("g_x"))
                field = g_x;
            else if (key == QLatin1String("g_y"))
                field = g_y;
            else if (key == QLatin1String("bleed"))
                field = bleed;
            else if (key == QLatin1String("cut_marks"))
                field = bleed_len;
            else if (key == QLatin1String("stroke_col"))
                field = stroke_col;
            if (field)
                ui::setText(field, value);
            shown = field;
        }
        if (shown)
            shown->repaint();
    }
}
