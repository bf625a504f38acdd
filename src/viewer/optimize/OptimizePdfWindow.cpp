#include "viewer/optimize/OptimizePdfWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "window_kit/FormLayout.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "window_kit/DocumentRun.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using namespace form_layout;
using K = Kind;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, OnWindow | AlignRight},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
        {K::TabPanel,    "TabPanel1",       -1, "OPTIMIZE PDF", 50, 30, 800, 525, OnWindow},
        {K::CheckBox,    "flatten",         -1, "Flatten Annots & Forms", 350, 108, 190, 20},
        {K::CheckBox,    "convert_gray",    -1, "Convert PDF to Gray Scale", 350, 151, 200, 20},
        {K::CheckBox,    "text_outline",    -1, "Convert Text to Outlines", 350, 197, 200, 20},
        {K::CheckBox,    "low_res",         -1, "Low Resolution PDF", 349, 241, 163, 20},
        {K::Label,       "Label12",         -1, "Resolution", 360, 274, 72, 20},
        {K::TextField,   "image_res",       -1, "72", 444, 273, 42, 22, AlignRight},
        {K::Label,       "Label13",         -1, "dpi", 494, 273, 29, 20},
        {K::Label,       "Label14",         -1, "Quality", 360, 305, 72, 20},
        {K::TextField,   "jpeg_quality",    -1, "90", 444, 305, 42, 22, AlignRight},
        {K::Label,       "Label15",         -1, "%", 494, 305, 29, 20},
        {K::Label,       "Label1",          -1, "PDF Filename", 236, 341, 100, 20, AlignRight},
        {K::TextField,   "pdf_file",        -1, "", 349, 341, 299, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Optimize PDF", 252, 373, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton | Hidden},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 252, 453, 396, 20, AlignCenter},
        {K::Canvas,      "Canvas1",         -1, "", 785, 61, 50, 50},
    };
    // clang-format on
    return table;
}

} // namespace

OptimizePdfWindow::OptimizePdfWindow()
    : ModuleWindow(QStringLiteral("optimize_pdf"), QStringLiteral("Optimize PDF"))
{
    form_layout::build(this, formRows(), form_layout::Frame::Window);
    bindShared({QStringLiteral("Select PDF files to optimize")});
    TV_BIND(flatten);
    TV_BIND(convert_gray);
    TV_BIND(text_outline);
    TV_BIND(low_res);
    TV_BIND(image_res);
    TV_BIND(jpeg_quality);
    wiring::onTick(this, low_res, &OptimizePdfWindow::low_res_Action);
}

void OptimizePdfWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    ui::setChecked(low_res, false);
    openStep();
}

void OptimizePdfWindow::low_res_Action()
{
    const bool on = low_res->isChecked();
    ui::setText(image_res, on ? QStringLiteral("72") : QString());
    ui::setText(jpeg_quality, QStringLiteral("90"));
    image_res->setEnabled(on);
    jpeg_quality->setEnabled(on);
}

optimize::Options OptimizePdfWindow::collectOptions() const
{
    optimize::Options o;
    o.flatten = flatten->isChecked();
    o.gray = convert_gray->isChecked();
    o.outlines = text_outline->isChecked();
    o.lowRes = low_res->isChecked();
    o.imageRes = image_res->text();
    o.jpegQuality = jpeg_quality->text();
    return o;
}

bool OptimizePdfWindow::optimize_pages()
{
    action_button->setText(QStringLiteral("Reading PDF"));
    action_button->repaint();
    if (pdf_in.isEmpty())
        return false;
    pdf_file->setText(QFileInfo(pdf_in).fileName());
    pdf_file->repaint();
    const QString out = optimize::outputName(pdf_in);
    action_button->setText(QStringLiteral("Optimizing PDF"));
    action_button->repaint();
    run_button::showProgress(progress, 0, 1);
    const optimize::Outcome r = optimize::optimize_pages(*Module1::pdfo, pdf_in, out, collectOptions());
    action_button->setText(QStringLiteral("Optimize PDF"));
    run_button::showProgress(progress, 0, -1);
    failure = r.why;
    notes = r.notes;
    if (!r.written)
        return false;
    pdf_out = out;
    Module1::files[cfn] = pdf_out;
    return true;
}

void OptimizePdfWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    if (script::recording()) {
        for (const QString& v : {image_res->text(), jpeg_quality->text()})
            if (v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('~'))) {
                ui::dialogs().message(QStringLiteral("A resolution or quality holding \"|\" or \"~\" cannot be "
                                                     "recorded in a script."));
                return;
            }
    }
    QString lastOut;
    for (cfn = 0; cfn < Module1::files.size(); ++cfn) {
        pdf_in = Module1::files.at(cfn);
        pdf_file->clear();
        if (pdf_in.isEmpty())
            return;
        failure.clear();
        notes.clear();
        if (optimize_pages()) {
            lastOut = pdf_out;
            if (!script::replaying())
                ui::dialogs().message(QFileInfo(pdf_in).fileName() + QStringLiteral(" optimized and saved as ")
                                      + QFileInfo(pdf_out).fileName());
            window_kit::showNotes(notes);
            if (Module1::run_mode.isEmpty()) {
                action_button->setText(QStringLiteral("Optimize PDF"));
                action_button->repaint();
                run_button::showProgress(progress, 0, -1);
            }
            Module1::pdfo->CloseImportFile();
        } else {
            // One message: why, then the window's own words.
            const QString failed = QStringLiteral("Unable to Optimize ") + QFileInfo(pdf_in).fileName();
            ui::dialogs().message(failure.isEmpty() ? failed : failure + QLatin1Char('\n') + failed);
        }
        QCoreApplication::processEvents();
    }
    endRun(lastOut);
}

// ---- Script step

QString OptimizePdfWindow::scriptLine() const
{
    const QList<script::StepItem> items = {
        {QStringLiteral("flatten"), Module1::one_zero(flatten->isChecked())},
        {QStringLiteral("convert_gray"), Module1::one_zero(convert_gray->isChecked())},
        {QStringLiteral("text_outline"), Module1::one_zero(text_outline->isChecked())},
        {QStringLiteral("low_res"), Module1::one_zero(low_res->isChecked())},
        {QStringLiteral("image_res"), image_res->text()},
        {QStringLiteral("jpeg_quality"), jpeg_quality->text()},
    };
    return script::joinParamLine(items) + QLatin1Char('|');
}

void OptimizePdfWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QCheckBox* box = key == QLatin1String("flatten")        ? flatten
                         : key == QLatin1String("convert_gray") ? convert_gray
                         : key == QLatin1String("text_outline") ? text_outline
                         : key == QLatin1String("low_res")      ? low_res
                                                                : nullptr;
        if (box) {
            ui::setChecked(box, Module1::true_false(value));
            box->repaint();
        } else if (key == QLatin1String("image_res")) {
            ui::setText(image_res, value);
        } else if (key == QLatin1String("jpeg_quality")) {
            ui::setText(jpeg_quality, value);
        }
    }
}
