#include "viewer/page_images/PdfJpegWindow.h"

#include "app/Module1.h"
#include "app/Module1_folders.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/page_list.h"
#include "window_kit/FormLayout.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "window_kit/DocumentRun.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "viewer/page_images/PageImageWriter.h"
#include "viewer/view/ViewGeometry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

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
        {K::TabPanel,    "TabPanel1",       -1, "PDF TO JPEG", 50, 29, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50},
        {K::Label,       "Label12",         -1, "Convert pages to JPEG", 365, 173, 170, 20, AlignCenter},
        {K::Label,       "Label14",         -1, "e.g. 1,5-7,10 or Odd or Even or blank for all pages", 301, 228, 297, 20, AlignCenter},
        {K::Label,       "Label15",         -1, "JPEG Resolution", 366, 267, 106, 20, AlignRight},
        {K::TextField,   "jpeg_res",        -1, "200", 478, 266, 47, 22, AlignRight},
        {K::Label,       "Label16",         -1, "Color Space", 341, 299, 100, 20, AlignRight},
        {K::PopupMenu,   "cspace",          -1, "", 447, 298, 80, 20, 0, "RGB|CMYK|GRAY"},
        {K::Label,       "Label1",          -1, "PDF Filename", 237, 372, 100, 20, AlignRight},
        {K::TextField,   "pdf_file",        -1, "", 349, 372, 299, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Convert Pages to JPEG", 252, 404, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton | Hidden},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 252, 485, 396, 20, AlignCenter},
    };
    // clang-format on
    return table;
}

} // namespace

PdfJpegWindow::PdfJpegWindow()
    : ModuleWindow(QStringLiteral("pdf_jpeg"), QStringLiteral("PDF Pages to JPEG"))
{
    form_layout::build(this, formRows(), form_layout::Frame::Window);
    QWidget* page = findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    pg_no = new page_list(page);
    pg_no->setObjectName(QStringLiteral("pg_no"));
    ui::setWindowPlace(pg_no, {349, 205, 191, 22});
    const char* folders[] = {"Current Folder", "Default Folder", "Select Folder"};
    const int lefts[] = {291, 421, 547};
    for (int i = 0; i < 3; ++i) {
        auto* r = ui::place<QRadioButton>(page, QStringLiteral("folder_choice"), QString::fromLatin1(folders[i]),
                                          0, 0, 120, 20);
        ui::setWindowPlace(r, {lefts[i], 337, 120, 20});
        r->setProperty("tvIndex", i);
        folder_choice.add(i, r);
    }
    bindShared({QStringLiteral("Select PDF files whose pages are to be converted to JPEG")});
    TV_BIND(jpeg_res);
    TV_BIND(cspace);
    wiring::onChoose(this, folder_choice, &PdfJpegWindow::folder_choice_Action);
    wiring::selectAllOnFocus(pg_no);
}

void PdfJpegWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    ui::setText(pg_no, QString());
    ui::setChecked(folder_choice(1), true);
    fc = 1;
    openStep();
}

void PdfJpegWindow::folder_choice_Action(int index) { fc = index; }

bool PdfJpegWindow::settingsUsable()
{
    if (script::recording()) {
        for (const QString& v : {pg_no->text(), jpeg_res->text()})
            if (v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('~'))) {
                ui::dialogs().message(QStringLiteral("A page range or resolution holding \"|\" or \"~\" cannot be "
                                                     "recorded in a script."));
                return false;
            }
    }
    const double dpi = std::trunc(num::val(jpeg_res->text()));
    const QString refused = QStringLiteral("Please enter a JPEG resolution that gives pictures of 1 to ")
                            + QString::number(viewer::kMaxPictureSide) + QStringLiteral(" pixels a side.");
    if (!(dpi >= 1)) {
        ui::dialogs().message(refused);
        return false;
    }
    for (const QString& f : Module1::files) {
        if (f.isEmpty())
            break;
        if (page_images::largestSide(*Module1::pdfo, f) * dpi / 72.0 > viewer::kMaxPictureSide) {
            ui::dialogs().message(refused + QStringLiteral(" ") + QFileInfo(f).fileName()
                                  + QStringLiteral(" has pages too large for ") + num::plain(dpi)
                                  + QStringLiteral(" dpi."));
            return false;
        }
    }
    return true;
}

QString PdfJpegWindow::folderFor(const QString& pdf)
{
    if (fc == 0)
        return QFileInfo(pdf).absolutePath();
    if (fc != 1)
        return nf;
    const QString folder = page_images::defaultFolder(pdf);
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink()) {
        if (!ui::dialogs().confirm(QStringLiteral("Over write ") + QDir::toNativeSeparators(folder)
                                   + QStringLiteral(" ?")))
            return QString();
        // A link is removed as a link: nothing it points to is touched.
        if (!Module1::del_folder(folder)) {
            ui::dialogs().message(QStringLiteral("Unable to delete ") + QDir::toNativeSeparators(folder));
            return QString();
        }
    }
    if (!QDir().mkpath(folder)) {
        ui::dialogs().message(QStringLiteral("Unable to create ") + QDir::toNativeSeparators(folder));
        return QString();
    }
    return folder;
}

void PdfJpegWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    if (!settingsUsable())
        return;
    PdfEngine& engine = *Module1::pdfo;
    if (fc == 2) {
        const QString start = Module1::files.isEmpty() ? QString() : QFileInfo(Module1::files.first()).absolutePath();
        nf = ui::dialogs().chooseFolder(QStringLiteral("Destination Folder Selection"),
                                        QStringLiteral("Select as Destination Folder"), start);
        if (nf.isEmpty())
            return;
    }
    page_images::Options opt;
    opt.dpi = int(std::trunc(num::val(jpeg_res->text())));
    opt.pixFmt = page_images::pixelFormat(cspace->currentIndex());
    opt.pages = [this](int n) { return pg_no->pages(n); };
    page_images::Hooks hooks;
    hooks.progress = [this](int page, int count) { run_button::showProgress(progress, page, count); };
    hooks.message = [](const QString& m) { ui::dialogs().message(m); };
    const bool interactive = Module1::run_mode.isEmpty();
    int written = 0;
    QString lastOut;
    for (qsizetype i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files.at(i);
        pdf_file->clear();
        if (pdf_in.isEmpty())
            break;
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        pdf_file->repaint();
        pdf_out.clear();
        opt.folder = folderFor(pdf_in);
        if (!opt.folder.isEmpty()) {
            action_button->setText(QStringLiteral("Converting Pages to JPEG"));
            action_button->repaint();
            const page_images::Result r = page_images::write_pdf(engine, pdf_in, opt, hooks);
            action_button->setText(QStringLiteral("Convert Pages to JPEG"));
            action_button->repaint();
            if (r.pageCount < 1)
                ui::dialogs().message(r.refusal);
            window_kit::showNotes(r.notes);
            pdf_out = r.lastImage;
            written += r.written;
            if (r.written > 0)
                lastOut = r.lastImage;
        }
        if (interactive) {
            action_button->setText(QStringLiteral("Convert Pages to JPEG"));
            action_button->repaint();
            run_button::showProgress(progress, 0, -1);
        } else {
            Module1::files[i] = pdf_out;
        }
        engine.CloseImportFile();
        QCoreApplication::processEvents();
    }
    if (written > 0 && !script::replaying())
        ui::dialogs().message(QStringLiteral("PDF converted to JPEGS"));
    endRun(lastOut);
}

// ---- Script step

QString PdfJpegWindow::scriptLine() const
{
    int chosen = fc;
    for (const auto& [i, b] : folder_choice)
        if (b->isChecked())
            chosen = i;
    const QList<script::StepItem> items = {
        {QStringLiteral("pg_no"), pg_no->text()},
        {QStringLiteral("jpeg_res"), jpeg_res->text()},
        {QStringLiteral("cspace"), QString::number(cspace->currentIndex())},
        {QStringLiteral("folder_choice"), QString::number(chosen)},
    };
    return script::joinParamLine(items) + QLatin1Char('|');
}

void PdfJpegWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        if (key == QLatin1String("pg_no")) {
            ui::setText(pg_no, value);
            pg_no->repaint();
        } else if (key == QLatin1String("jpeg_res")) {
            ui::setText(jpeg_res, value);
            jpeg_res->repaint();
        } else if (key == QLatin1String("cspace") || key == QLatin1String("folder_choice")) {
            const double v = num::val(value);
            const int index = int(v);
            if (!(v >= 0 && v <= 2) || v != index) {
                script::noteReplayProblem(name() + QStringLiteral(": ") + key + QStringLiteral(" ") + value
                                          + QStringLiteral(" ignored"));
                continue;
            }
            if (key == QLatin1String("cspace"))
                ui::setIndex(cspace, index);
            else
                ui::setChecked(folder_choice(index), true);
        }
    }
}
