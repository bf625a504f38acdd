#include "pages/duplicate/DuplicateWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "controls/page_list.h"
#include "window_kit/FormLayout.h"
#include "window_kit/HandlerWiring.h"
#include "pages/duplicate/DuplicateWriter.h"
#include "window_kit/FormControls.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned R = AlignRight, C = AlignCenter;

// Window coordinates (Frame::Window).
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 505, 560, 341, 20, OnWindow | R}, // widened to the left to fit the notice
        {K::TabPanel,    "TabPanel1",       -1, "DUPLICATE PAGE", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",   -1, "Duplicate Pages", 252, 372, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton},
        {K::TextField,   "pdf_file",        -1, "", 349, 340, 299, 22, Disabled},
        {K::Label,       "Label1",          -1, "PDF Filename", 237, 340, 100, 20, R},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 152, 453, 596, 20, C, nullptr, 11}, // widened, centre kept, to fit its caption
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50},
        {K::TextField,   "times",           -1, "2", 353, 300, 54, 22, R},
        {K::Label,       "Label12",         -1, "Duplicate pages", 349, 210, 150, 20, R}, // widened to the left to fit its caption
        {K::Label,       "Label13",         -1, "times", 412, 300, 40, 20},
        {K::Label,       "Label14",         -1, "e.g. 1,5-7,10 or Odd or Even or blank for all pages", 250, 260, 400, 20, C, nullptr, 10}, // widened, centre kept, to fit its caption
        {K::CheckBox,    "page_wise",       -1, "Page Wise", 456, 300, 100, 20}, // widened to fit its caption
        {K::CheckBox,    "delete_others",   -1, "Delete other pages", 577, 238, 170, 20, Disabled}, // widened to fit its caption
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    static const QList<form_controls::Row> table = {
        {form_controls::Kind::PageField, "pg_no", -1, "", 352, 237, 191, 22},
    };
    return table;
}

} // namespace

DuplicateWindow::DuplicateWindow()
    : ModuleWindow(QStringLiteral("duplicate"), QStringLiteral("Duplicate Page"))
{
    form_layout::build(this, formRows(), form_layout::Frame::Window);
    form_controls::build(this, extraRows(), form_layout::Frame::Window);
    bindShared({QStringLiteral("Select PDF files to duplicate pages")});
    TV_BIND(times);
    TV_BIND(pg_no);
    TV_BIND(page_wise);
    TV_BIND(delete_others);
    pg_no->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void DuplicateWindow::connectHandlers()
{
    using W = DuplicateWindow;
    wiring::onText(this, pg_no, &W::pg_no_TextChange);
    // Focus on the count or the page field selects its text.
    wiring::selectAllOnFocus(times);
    wiring::selectAllOnFocus(pg_no);
}

void DuplicateWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    times->setFocus();
    times->selectAll();
    ui::setText(pg_no, QString());
    pg_no_TextChange();
    openStep();
}

void DuplicateWindow::pg_no_TextChange()
{
    delete_others->setEnabled(!pg_no->text().isEmpty());
    ui::setChecked(delete_others, false);
}

// ---- Run

page_duplicate::DuplicateOptions DuplicateWindow::collectOptions() const
{
    page_duplicate::DuplicateOptions o;
    o.pg_no = pg_no->text();
    o.times = times->text();
    o.delete_others = delete_others->isChecked();
    o.page_wise = page_wise->isChecked();
    return o;
}

void DuplicateWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    if (!Module1::files.isEmpty() && page_duplicate::copiesOf(times->text()) < 1) {
        ui::dialogs().message(QStringLiteral("Please enter how many times the pages are to be "
                                             "duplicated (1 or more)."));
        return;
    }
    PdfEngine& engine = *Module1::pdfo;
    const pages::WriterHooks hooks = {captionHook(), page_wise->isChecked() ? progressHook() : nullptr,
                                      window_kit::warningHook()};
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this](const auto&) {
            return QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created with page duplicated ") + times->text()
                   + QStringLiteral(" times.");
        },
        [](const auto& out) {
            return QStringLiteral("Pages duplicated from ") + QString::number(out.succeeded)
                   + QStringLiteral(" files.");
        });
    const auto resting = [] { return QStringLiteral("Duplicate Pages"); };
    runDocuments(resting, report, [&](int, const QString& in) {
        pdf_in = in;
        const pages::WriteResult r =
            page_duplicate::write_duplicate(collectOptions(), engine, in, hooks);
        pdf_out = r.pdf_out;
        return window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
    });
}

// ---- Script step

QString DuplicateWindow::scriptLine() const
{
    const QList<script::StepItem> items = {
        {QStringLiteral("pg_no"), step_items::clean(pg_no->text())},
        {QStringLiteral("delete_others"), Module1::one_zero(delete_others->isChecked())},
        {QStringLiteral("times"), step_items::clean(times->text())},
        {QStringLiteral("page_wise"), Module1::one_zero(page_wise->isChecked())},
    };
    return script::joinParamLine(items);
}

void DuplicateWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        if (key == QLatin1String("pg_no"))
            ui::setText(pg_no, value), shown = pg_no;
        else if (key == QLatin1String("delete_others"))
            ui::setChecked(delete_others, Module1::true_false(value)), shown = delete_others;
        else if (key == QLatin1String("times"))
            ui::setText(times, value), shown = times;
        else if (key == QLatin1String("page_wise"))
            ui::setChecked(page_wise, Module1::true_false(value)), shown = page_wise;
        if (shown)
            shown->repaint();
    }
}
