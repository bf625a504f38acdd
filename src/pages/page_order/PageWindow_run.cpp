// The page window's run: documents from the run button (dialog or drop),
// each handed to the operation of the chosen option with its message, and
// the window's script step.
#include "pages/page_order/PageWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "pages/page_order/PageOrder.h"
#include "pages/page_order/PageStep.h"
#include "pages/page_order/PageWriter.h"
#include "pages/page_order/SplitFiles.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace page_order {

namespace {
FileSplitter& splitterSlot()
{
    static FileSplitter s = [](PageWindow&, const PageOptions& opt, PdfEngine& engine,
                               const QString& pdfIn, const PageHooks& hooks) {
        return split_into_files(opt.ex_pages, engine, pdfIn, hooks);
    };
    return s;
}
StepReader& readerSlot()
{
    static StepReader r = apply_page_step;
    return r;
}

// Messages of the selection codes: success and failure, by name and base.
struct Wording
{
    QChar code;
    const char* done;
    const char* failed;
};
const Wording kWording[] = {
    {QLatin1Char('s'), "", "Unable to select pages in "},
    {QLatin1Char('e'), " created with even pages.", "Unable to extract Even pages in "},
    {QLatin1Char('o'), " created with odd pages.", "Unable to extract Odd pages in "},
    {QLatin1Char('r'), " created with pages in reverse order.", "Unable to reverse pages in "},
    {QLatin1Char('i'), " created with interleaved pages.", "Unable to interleave pages in "},
    {QLatin1Char('d'), " created with pages deleted.", "Unable to delete pages in "},
    {},
    {QLatin1Char('c'), " created with re-ordered pages.",
     "Unable to re-order pages in calendar format in "},
};
} // namespace

void set_file_splitter(FileSplitter splitter) { splitterSlot() = std::move(splitter); }
const FileSplitter& file_splitter() { return splitterSlot(); }
void set_step_reader(StepReader reader) { readerSlot() = std::move(reader); }
const StepReader& step_reader() { return readerSlot(); }

} // namespace page_order

page_order::PageOptions PageWindow::collectOptions() const
{
    page_order::PageOptions o;
    o.ex_index = ex_index;
    o.ex_pages = ex_pages->text();
    o.back = back->isChecked();
    o.last_page = last_page->isChecked();
    o.inter_pages = inter_pages->text();
    return o;
}

void PageWindow::do_action()
{
    using namespace page_order;
    if (!window_kit::engineReady())
        return;
    if (ex_index == SplitIntoFiles && !file_splitter()) {
        ui::dialogs().message(QStringLiteral("Split into N Files is not available yet."));
        return;
    }
    const PageOptions opt = collectOptions();
    PdfEngine& engine = *Module1::pdfo;
    auto message = [](const QString& text) { ui::dialogs().message(text); };
    // A failure is one message box: the writer's refusal, then the window's
    // failure text.
    QStringList said;
    QStringList notes;
    auto failed = [&](const QString& text) {
        if (!text.isEmpty())
            said << text;
        if (!said.isEmpty())
            message(said.join(QLatin1Char('\n')));
    };
    PageHooks hooks;
    hooks.message = [&](const QString& text) { said << text; };
    hooks.notes = [&](const QStringList& n) { notes << n; };
    const window_kit::RunWindow w = standardRun([] { return QStringLiteral("Extract PDF"); });
    hooks.caption = captionHook();
    hooks.showFile = w.showFile;
    hooks.progress = progressHook();

    const bool replay = script::replaying();
    window_kit::runFiles(engine, w, [&](int i, const QString& in) -> window_kit::DocOutcome {
        cfn = i;
        pdf_in = in;
        said.clear();
        notes.clear();
        // The messages of a document that succeeded; its notes follow.
        auto done = [&](const QString& out) {
            for (const QString& t : std::as_const(said))
                message(t);
            window_kit::DocOutcome d{true, out};
            d.notes = notes;
            return d;
        };
        const QString name = QFileInfo(in).fileName();
        const QString base = PdfEngine::NameWithoutExtension(name);
        if (ex_index == SplitIntoFiles) {
            const bool ok = file_splitter()(*this, opt, engine, in, hooks);
            if (!ok) {
                failed(QStringLiteral("Unable to split pages in ") + name);
                return window_kit::DocOutcome{};
            }
            if (!replay)
                said << name + QStringLiteral(" split and saved as separated PDFs in a folder named 'Pages from ")
                            + base + QLatin1Char('\'');
            return done(QString());
        }
        if (ex_index == SeparateBwColor) {
            const SeparationResult r = separate_bw_color(engine, in, opt.back, hooks);
            if (!r.done) {
                failed(QString()); // its own refusal alone
                return window_kit::DocOutcome{};
            }
            if (!replay)
                said << (Module1::files.size() > 1
                             ? QString::number(Module1::files.size())
                                   + QStringLiteral(" PDFs separated into B&W and Color pages.")
                             : QFileInfo(Module1::files.first()).fileName()
                                   + QStringLiteral(" separated into B&W and Color pages."));
            return done(QString());
        }
        const Wording& words = kWording[std::clamp(ex_index, 0, 7)];
        const SelectResult r = write_selection(words.code, opt, engine, in, hooks);
        pdf_out = r.pdf_out;
        cpin = r.cpin;
        if (!r.written) {
            if (words.code == QLatin1Char('s') && isCentrePin(opt.ex_pages))
                failed(QStringLiteral("Unable to reorder pages for Centre Pin binding."));
            else
                failed(QString::fromLatin1(words.failed) + name);
            return window_kit::DocOutcome{};
        }
        Module1::files[i] = r.pdf_out;
        if (!replay) {
            if (words.code != QLatin1Char('s'))
                said << name + QString::fromLatin1(words.done);
            else if (!cpin.isEmpty())
                said << base + QLatin1Char('_') + cpin
                            + QStringLiteral(" created with pages reordered for Centre Pin binding.");
            else
                said << base + QStringLiteral("_Selected created with selected pages.");
        }
        return done(r.pdf_out);
    });
}

// ---- Script step

QString PageWindow::scriptLine() const
{
    using step_items::clean;
    return QStringLiteral("even_odd~") + step_items::groupValue(even_odd)
           + QStringLiteral("|ex_pages~") + clean(ex_pages->text())
           + QStringLiteral("|back~") + Module1::one_zero(back->isChecked())
           + QStringLiteral("|last_page~") + Module1::one_zero(last_page->isChecked())
           + QStringLiteral("|inter_pages~") + clean(inter_pages->text()) + QLatin1Char('|');
}

void PageWindow::load_script()
{
    const QString line = script::readStepLine();
    if (const page_order::StepReader& reader = page_order::step_reader(); reader)
        reader(*this, line);
    else
        script::noteReplayProblem(QStringLiteral("page: replaying this window's step is not available yet"));
}
