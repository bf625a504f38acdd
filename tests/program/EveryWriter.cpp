#include "EveryWriter.h"

#include "PdfFixtures.h"
#include "app/Module1.h"
#include "impose/book/BookWriter.h"
#include "impose/gang/GangWriter.h"
#include "impose/manual/ManualIntake.h"
#include "impose/manual/ManualWriter.h"
#include "impose/multiple_copies/TurnTumbleWriter.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "impose/signature/SignatureWriter.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "impose/spreads/SpreadsWriter.h"
#include "marks/add_text/AddTextWriter.h"
#include "marks/opacity/OpacityWriter.h"
#include "marks/shapes/ShapesWriter.h"
#include "pages/blanks/BlankWriter.h"
#include "pages/combine/CombineWriter.h"
#include "pages/combine/JoinPlaceWriter.h"
#include "pages/duplicate/DuplicateWriter.h"
#include "pages/join/JoinWriter.h"
#include "pages/labels/LabelWriter.h"
#include "pages/page_order/PageWriter.h"
#include "pages/resize/ResizeWriter.h"
#include "pages/rotate_flip/RotateWriter.h"
#include "pages/scale/ScaleWriter.h"
#include "pages/shared/PageOutput.h"
#include "pages/split/SplitWriter.h"
#include "pages/tile/TileWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "viewer/optimize/OptimizeRun.h"
#include "viewer/page_images/PageImageWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace everywriter {

namespace {

// A refusal or message, when there is one.
QStringList said(const QString& message)
{
    return message.isEmpty() ? QStringList() : QStringList{message};
}

Outcome outcome(bool written, const QString& out, const QString& message, const QStringList& notes)
{
    return {written, out, said(message), notes};
}

// Messages a writer shows through the dialog service itself, kept; its
// questions answered Yes. The service in force before comes back after.
class Heard : public ui::DialogService
{
public:
    Heard() : m_before(&ui::dialogs()) { ui::setDialogs(this); }
    ~Heard() override { ui::setDialogs(m_before); }
    QStringList messages() const { return m_said; }

    void message(const QString& text) override { m_said << text; }
    bool confirm(const QString&) override { return true; }
    QStringList openFiles(const QString&, const QString&, const QString&, bool) override
    {
        ADD_FAILURE() << "a writer asked for files";
        return {};
    }
    QString saveFile(const QString&, const QString&, const QString&, const QString&, const QString&,
                     const QStringList&) override
    {
        ADD_FAILURE() << "a writer asked for a file name";
        return {};
    }
    QString chooseFolder(const QString&, const QString&, const QString&) override
    {
        ADD_FAILURE() << "a writer asked for a folder";
        return {};
    }
    QVariantMap runDialog(const QString& name, const QVariantMap&) override
    {
        ADD_FAILURE() << "a writer opened " << name.toStdString();
        return {};
    }

private:
    ui::DialogService* m_before;
    QStringList m_said;
};

UpsOptions upsOptions()
{
    UpsOptions o;
    o.pref_unit = "pt";
    o.sh_wd = o.prt_wd = "700";
    o.sh_ht = o.prt_ht = "500";
    o.xg = o.yg = "10";
    o.cg = "30";
    o.auto_rotate = false;
    o.job_color_picker_text = "None";
    o.cut_mark_color = "0 0 0 1";
    return o;
}

QString besideIn(const QString& in, const char* suffix)
{
    return pages::outputBeside(in, QString::fromLatin1(suffix));
}

QString imagesFolder(const QString& in) { return QFileInfo(in).absolutePath() + "/jpegs"; }

} // namespace

const std::vector<Writer>& writers()
{
    static const std::vector<Writer> all = {
        {"SingleCopy", impose::single_copy_output,
         [](PdfEngine& e, const QString& in) {
             SingleCopyOptions o;
             o.sh_wd = o.prt_wd = "600";
             o.sh_ht = o.prt_ht = "400";
             o.repeat_text = "Repeat On";
             o.auto_rotate = false;
             o.auto_rotate_caption = "Auto Rotate";
             o.duplex = false;
             o.job_color_picker_text = "None";
             o.cut_mark_color = "0 0 0 1";
             impose::SingleCopyHooks hooks;
             hooks.ask = [](const QString&) { return true; };
             const auto r = impose::write_single_copy(o, e, in, hooks);
             return outcome(r.imposed, r.pdf_out, r.message, r.warnings);
         }},
        {"MultipleCopies", impose::ups_output,
         [](PdfEngine& e, const QString& in) {
             const auto r = impose::write_ups(upsOptions(), e, in);
             return outcome(r.imposed, r.pdf_out, r.message, r.warnings);
         }},
        {"WorkAndTurn", impose::ups_output,
         [](PdfEngine& e, const QString& in) {
             const auto r = impose::write_pairs(impose::PairMode::Turn, upsOptions(), e, in);
             return outcome(r.imposed, r.pdf_out, r.message, r.warnings);
         }},
        {"Book", [](const QString& in) { return book::outputPath(in); },
         [](PdfEngine& e, const QString& in) {
             Heard heard;
             CentrePinOptions o;
             o.pdf_in = in;
             o.add_blanks = true;
             const book::BookRun r = book::write_pdf_hor(o, e);
             return Outcome{r.ok, r.pdf_out, heard.messages(), r.warnings};
         }},
        {"Signature", [](const QString& in) { return impose::signature_output(in, false); },
         [](PdfEngine& e, const QString& in) {
             Heard heard;
             SignatureOptions o;
             o.pdf_in = in;
             o.pref_unit = "pt";
             o.set_name = "None";
             o.rows = "1";
             o.columns = "2";
             o.sec_pages = "2";
             o.custom = "1 2";
             o.add_blanks = true;
             const auto r = impose::write_signature(o, e);
             return Outcome{r.written, r.pdf_out, heard.messages(), r.notes};
         }},
        {"Spreads", spreads::perfectPath,
         [](PdfEngine& e, const QString& in) {
             spreads::SpreadsOptions o;
             o.pdf_in = in;
             const auto r = spreads::split_spreads(o, e);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Gang",
         [](const QString& in) { return impose::gang_output(in, impose::GangAxis::Rows, false); },
         [](PdfEngine& e, const QString& in) {
             GangOptions o;
             o.pref_unit = "pt";
             o.sh_wd = o.prt_wd = "600";
             o.sh_ht = o.prt_ht = "400";
             o.xg = o.yg = "10";
             const auto r = impose::write_gang(o, impose::gang_axis(o), e, in);
             return outcome(r.imposed, r.pdf_out, r.message, r.warnings);
         }},
        {"Manual", [](const QString& in) { return impose::manual::outputFile(in, false); },
         [](PdfEngine&, const QString& in) {
             impose::manual::ManualJob job;
             job.pdf_in = in;
             job.sh_wd = 320;
             job.sh_ht = 475;
             job.sheet_count = 1;
             job.rows.append({"1", "105.83", "70.56", "1", "", "10", "100", "1"});
             PdfEngine fresh; // the manual writer takes a fresh engine
             const auto r = impose::manual::write_manual(job, fresh);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Tile", pdf_tile::outputFor,
         [](PdfEngine& e, const QString& in) {
             pdf_tile::TileSettings s;
             s.sh_wd = "200";
             s.sh_ht = "160";
             s.prt_wd = "180";
             s.prt_ht = "140";
             s.overlap = "10";
             const auto r = pdf_tile::write_tile(s, e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Join", page_join::joinOutputFor,
         [](PdfEngine& e, const QString& in) {
             const auto r = page_join::write_join(page_join::JoinOptions(), e, in, {});
             return outcome(r.written, r.pdf_out, r.written ? QString() : r.mess, r.notes);
         }},
        {"Labels", pdf_labels::labels_output,
         [](PdfEngine& e, const QString& in) {
             pdf_labels::LabelOptions o;
             o.items = {{in, "1", ""}};
             o.sh_wd = "400";
             o.sh_ht = "300";
             const auto r = pdf_labels::write_labels(o, e);
             return outcome(r.imposed, r.pdf_out, r.message, r.notes);
         }},
        {"PageOrder", [](const QString& in) { return besideIn(in, "_Deleted.pdf"); },
         [](PdfEngine& e, const QString& in) {
             Outcome o;
             page_order::PageHooks hooks;
             hooks.message = [&](const QString& t) { o.said << t; };
             hooks.notes = [&](const QStringList& n) { o.notes << n; };
             const auto r = page_order::write_selection(QLatin1Char('d'), page_order::PageOptions(), e, in, hooks);
             o.written = r.written;
             o.out = r.pdf_out;
             return o;
         }},
        {"Rotate", [](const QString& in) { return besideIn(in, "_rotated.pdf"); },
         [](PdfEngine& e, const QString& in) {
             const auto r = page_rotate::write_rotate(page_rotate::RotateOptions(), e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Scale", [](const QString& in) { return besideIn(in, "_scaled.pdf"); },
         [](PdfEngine& e, const QString& in) {
             page_scale::ScaleOptions o;
             o.percentage = true;
             o.p_width = o.p_height = "100";
             const auto r = page_scale::write_scale(o, e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Duplicate", page_duplicate::duplicateOutputFor,
         [](PdfEngine& e, const QString& in) {
             const auto r = page_duplicate::write_duplicate(page_duplicate::DuplicateOptions(), e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Split", page_split::splitOutputFor,
         [](PdfEngine& e, const QString& in) {
             const auto r = page_split::write_split(page_split::SplitOptions(), e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"BlankPages", blanks::blankOutputFor,
         [](PdfEngine& e, const QString& in) {
             blanks::BlankOptions o;
             o.lblanks = "1";
             const auto r = blanks::write_blank(o, e, in);
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Resize", page_resize::resizedOutputFor,
         [](PdfEngine& e, const QString& in) {
             Outcome o;
             page_resize::ResizeHooks hooks;
             hooks.message = [&](const QString& t) { o.said << t; };
             page_resize::ResizeOptions opt;
             opt.topm = opt.bottomm = opt.leftm = opt.rightm = "10";
             const auto r = page_resize::write_margins(opt, e, in, hooks);
             o.written = r.written;
             o.out = r.pdf_out;
             o.notes = r.notes;
             return o;
         }},
        {"Combine", [](const QString& in) { return pdf_combine::outputFor(in, "_Combined.pdf"); },
         [](PdfEngine& e, const QString& in) {
             const auto r = pdf_combine::do_combine({in}, false, "", e);
             return outcome(r.ok, r.pdf_out, r.message, r.notes);
         }},
        {"JoinSideBySide", [](const QString& in) { return pdf_combine::outputFor(in, "_Join_Hor.pdf"); },
         [](PdfEngine& e, const QString& in) {
             const auto r = pdf_combine::do_attach({in}, pdf_combine::AttachOptions(), e);
             return outcome(r.ok, r.pdf_out, r.message, r.notes);
         }},
        {"TextStamp", add_text::outputPath,
         [](PdfEngine& e, const QString& in) {
             add_text::AddTextOptions o;
             o.font_name = "Helvetica";
             o.text_size = "10";
             o.stroke_col = "None";
             o.prefix_text = "Proof";
             const auto r = add_text::writeDocument(e, in, o);
             return outcome(r.ok, r.out, r.problem, r.notes);
         }},
        {"Shapes", shapes::outputPath,
         [](PdfEngine& e, const QString& in) {
             shapes::ShapesOptions o;
             o.lbc = 1;
             o.ali = "LB";
             o.p_x1 = o.p_y1 = "0";
             o.p_x2 = o.p_y2 = "1";
             const auto r = shapes::writeDocument(e, in, o);
             return outcome(r.ok, r.out, r.problem, r.notes);
         }},
        {"Opacity", page_opacity::outputName,
         [](PdfEngine& e, const QString& in) {
             const auto r = page_opacity::write_pdf(page_opacity::OpacityOptions(), e, in, {});
             return outcome(r.written, r.pdf_out, r.message, r.notes);
         }},
        {"Optimize", optimize::outputName,
         [](PdfEngine& e, const QString& in) {
             const auto r = optimize::optimize_pages(e, in, optimize::outputName(in), optimize::Options());
             return outcome(r.written, optimize::outputName(in), r.why, r.notes);
         }},
        {"PageImages",
         [](const QString& in) {
             return QDir(imagesFolder(in)).filePath(page_images::imageName(QFileInfo(in).fileName(), 1, 1));
         },
         [](PdfEngine& e, const QString& in) {
             page_images::Options o;
             o.folder = imagesFolder(in);
             QDir().mkpath(o.folder);
             o.pages = [](int) { return QStringLiteral(",1,"); };
             o.dpi = 72;
             o.pixFmt = 2;
             Outcome out;
             page_images::Hooks hooks;
             hooks.message = [&](const QString& t) { out.said << t; };
             const auto r = page_images::write_pdf(e, in, o, hooks);
             out.written = r.written > 0;
             out.out = r.lastImage;
             out.said << said(r.refusal);
             out.notes = r.notes;
             return out;
         }},
    };
    return all;
}

const std::vector<BadInput>& badInputs()
{
    static const std::vector<BadInput> all = {
        {"Protected",
         [](const QString& p) { return pdffix::writeEncryptedPdf(p, {pdffix::whitePage(300, 200)}, "secret"); },
         "it is protected by a password.", nullptr},
        {"Damaged", [](const QString& p) { return pdffix::writeBytes(p, "%PDF-1.4\n1 0 obj\n<< /Type /Cat"); },
         "it is damaged, empty or not a PDF file.", nullptr},
        {"NoPages", [](const QString& p) { return pdffix::writePdf(p, {}); }, "it has no pages.", nullptr},
        {"NotAPdf", [](const QString& p) { return pdffix::writeBytes(p, "Name,Copies\nAda,3\n"); },
         "it is damaged, empty or not a PDF file.", "it is not a PDF file."},
    };
    return all;
}

std::map<QString, QByteArray> folderContents(const QString& dir)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        files[QDir(dir).relativeFilePath(f)] = pdffix::readBytes(f);
    }
    return files;
}

} // namespace everywriter
