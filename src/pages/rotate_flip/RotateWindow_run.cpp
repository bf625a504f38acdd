// The rotate window's run: documents taken from the run button (dialog or
// drop), each turned by the rotate writer or mirrored by the flip writer, and
// the window's script step.
#include "pages/rotate_flip/RotateWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/page_list.h"
#include "pages/rotate_flip/RotateWriter.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

page_rotate::RotateOptions RotateWindow::collectOptions() const
{
    page_rotate::RotateOptions o;
    o.angle = int(num::val(rot->currentText()));
    o.only = sindex == 4   ? page_rotate::Landscape
             : sindex == 5 ? page_rotate::Portrait
                           : page_rotate::AnyOrientation;
    o.horizontal = hor_ver(0)->isChecked();
    o.allPages = sides(2)->isChecked();
    o.ex_pages = ex_pages->text();
    return o;
}

void RotateWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    PdfEngine& engine = *Module1::pdfo;
    const pages::WriterHooks hooks = {captionHook(), progressHook(), window_kit::warningHook()};
    const QString word = rotating() ? QStringLiteral("Rotated") : QStringLiteral("Flipped");
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this, word](const auto&) {
            return word + QLatin1Char(' ') + QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created.");
        },
        [word](const auto& out) {
            return QString::number(out.succeeded) + QLatin1Char(' ') + word
                   + QStringLiteral(" files created.");
        });
    const auto resting = [this] {
        return rotating() ? QStringLiteral("Rotate Pages") : QStringLiteral("Flip Pages");
    };
    runDocuments(resting, report, [&](int, const QString& in) {
        pdf_in = in;
        const page_rotate::RotateOptions opt = collectOptions();
        const pages::WriteResult r = rotating() ? page_rotate::write_rotate(opt, engine, in, hooks)
                                                : page_rotate::write_flip(opt, engine, in, hooks);
        pdf_out = r.pdf_out;
        return window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
    });
}

// ---- Script step

QString RotateWindow::scriptLine() const
{
    const QList<script::StepItem> items = {
        {QStringLiteral("rotate_flip"), step_items::groupValue(rotate_flip)},
        {QStringLiteral("hor_ver"), step_items::groupValue(hor_ver)},
        {QStringLiteral("rot"), QString::number(rot->currentIndex())},
        {QStringLiteral("sides"), step_items::groupValue(sides)},
        {QStringLiteral("ex_pages"), step_items::clean(ex_pages->text())},
    };
    return script::joinParamLine(items);
}

void RotateWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        if (key == QLatin1String("rotate_flip"))
            step_items::applyGroup(rotate_flip, value);
        else if (key == QLatin1String("hor_ver"))
            step_items::applyGroup(hor_ver, value);
        else if (key == QLatin1String("sides"))
            step_items::applyGroup(sides, value);
        else if (key == QLatin1String("rot")) {
            const int row = int(num::val(value));
            if (row >= 0 && row < rot->count())
                ui::setIndex(rot, row);
            rot->repaint();
        } else if (key == QLatin1String("ex_pages")) {
            ui::setText(ex_pages, value);
            ex_pages->repaint();
        }
    }
}
