#include "albums/sheet/AlbumRun.h"

#include "albums/run/AlbumJob.h"
#include "albums/sheet/DefaultTexts.h"
#include "albums/sheet/Descriptions.h"
#include "albums/sheet/Fills.h"
#include "albums/sheet/Marks.h"
#include "albums/sheet/OutputFiles.h"
#include "albums/sheet/OutputNames.h"
#include "albums/sheet/PageCell.h"
#include "albums/sheet/PageSelection.h"
#include "albums/sheet/SheetDraw.h"
#include "albums/sheet/SheetOrder.h"
#include "albums/sheet/SourceImage.h"
#include "app/Numbers.h"
#include "controls/ControlsDialogs.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace albums {

namespace {

constexpr const char* kRenderNone = "Rendering Intent None";

// Thrown to end the job with a message of its own.
struct JobEnd
{
    QString message;
};

// The engine's rendering intent of a `render` row; -1 for any other text.
int intentOf(const QString& render)
{
    static const struct
    {
        const char* name;
        int code;
    } intents[] = {{"Perceptual", 1}, {"Saturation", 3}, {"Absolute Calorimetric", 0}, {"Relative Calorimetric", 2}};
    for (const auto& i : intents)
        if (render == QLatin1String(i.name))
            return i.code;
    return -1;
}

bool ticked(const QString& value, const char* is) { return value.compare(QLatin1String(is), Qt::CaseInsensitive) == 0; }

class Run
{
public:
    Run(const AlbumJob& job, PdfEngine& e, JobHooks& hooks, const WriterAxis& axis)
        : m_job(job), m_e(e), m_hooks(hooks), m_axis(axis), m_d(e, m_job)
    {
        m_record = job.pdf_pages_saved;
        m_d.page.album = job.album;
        m_d.page.order = job.order;
        m_d.page.customer = job.customer;
        m_r.album = job.album;
    }

    AlbumResult run()
    {
        try {
            groups();
            if (!m_hooks.cancelled() && !m_hooks.declined())
                endWith(copyToPrintFolder(m_r.files, m_job.m_print_folder_name));
        } catch (const JobEnd& end) {
            freeDocument();
            m_r.error = end.message;
        } catch (const std::exception& ex) {
            const QString file = m_doc;
            freeDocument();
            QString what = QString::fromUtf8(ex.what());
            if (!file.isEmpty() && !what.contains(QFileInfo(file).fileName()))
                what += QStringLiteral(" (") + QDir::toNativeSeparators(file) + QLatin1Char(')');
            throw std::runtime_error(what.toStdString());
        }
        freeDocument();
        m_r.warnings = m_d.warnings;
        return m_r;
    }

private:
    static void endWith(const QString& message)
    {
        if (!message.isEmpty())
            throw JobEnd{message};
    }

    void groups()
    {
        for (int g = 0; g < m_job.psel.size(); ++g) {
            if (m_hooks.cancelled())
                return;
            if (m_job.psel[g].isEmpty())
                continue;
            if (!group(g))
                return;
            if (m_hooks.cancelled())
                return;
        }
    }

    // One page group; false when the job ends with it.
    bool group(int index)
    {
        const GroupHead head = groupHead(m_job, index);
        m_layout = sheetLayout(m_job, m_axis.axis);
        if (m_job.m_opa_cnc != 0)
            m_sPages = m_job.m_ex_pages;

        if (m_layout.sizesFromImages) {
            const QStringList pages = framedPages(commaFramed(m_job.psel[index]));
            m_sides.clear();
            for (const QString& p : pages)
                m_sides << QStringList{p};
            m_r.pdf_pages = pages;
        } else {
            if (m_layout.cells() == 0)
                throw JobEnd{QStringLiteral("No album page fits on the sheet.")};
            const Selection sel = selectPages(head.pages, m_job.m_select_pages_actual, m_record);
            if (!sel.printed.isEmpty() && !m_hooks.ask(printedQuestion(sel.printed)))
                return false;
            m_record += sel.fresh;
            m_r.pagesRecorded += sel.fresh;
            OrderOptions o;
            o.columns = int(m_layout.columns);
            o.rows = int(m_layout.rows);
            o.duplex = m_job.m_duplex && !m_job.m_one_side && !ticked(head.substrate, "Transparent");
            o.repeat = m_job.m_repeat_pages;
            o.combine = m_job.m_combine_jpegs;
            o.cutStack = m_job.m_cut_stack;
            const SheetOrder order = sheetOrder(sel.pages, o);
            m_sides = order.sides;
            m_r.pdf_pages = order.pdfPages;
            if (m_axis.askVariables)
                askVariables();
        }
        if (m_sides.isEmpty())
            return true; // no page left to write: no file
        if (head.separated)
            ++m_r.out_files;
        m_d.page.sides = m_sides.size();
        m_d.page.outputPages = m_r.pdf_pages.size();

        m_folder = m_job.m_output_folder_name.isEmpty() ? m_job.default_folder : m_job.m_output_folder_name;
        const QString name = m_job.m_combine_jpegs
                                 ? combinedFileName(m_job.album, combinedSuffix(m_job.m_select_pages_actual,
                                                                                head.substrate, head.separated))
                                 : safeFileName(m_job.album + QLatin1String(".pdf"));
        const QString path = outputPath(m_folder, name);

        // Before the page images of an earlier run are touched.
        endWith(checkReplaceable(path));
        m_split.clear();
        if (m_job.m_save_split) {
            const SplitFolder split = prepareSplitFolder(m_folder, m_splitAsked, m_hooks);
            m_splitAsked = true;
            endWith(split.message);
            m_split = split.path;
        }

        m_e.SetSaveNewImageFormat(true);
        m_e.SetJPEGQuality(int(m_job.m_max_quality));
        m_e.SetResolution(int(m_job.m_max_res));
        m_e.SetGStateFlags(8, true);
        m_e.SetUseTransparency(false);
        if (m_job.m_combine_jpegs)
            openDocument(path);

        m_intent = ExtGState();
        m_hooks.resetProgress();
        for (int ip = 0; ip < m_sides.size(); ++ip) {
            if (m_hooks.cancelled())
                break;
            side(ip);
        }
        if (m_hooks.cancelled()) {
            freeDocument();
            return false;
        }
        if (m_job.m_combine_jpegs)
            closeDocument();
        return true;
    }

    void askVariables()
    {
        static const struct
        {
            QString AlbumJob::*text;
            const char* title;
        } texts[] = {{&AlbumJob::m_desc, "Data for Job Description"},
                     {&AlbumJob::m_dp_textf, "Data for Default Page Front"},
                     {&AlbumJob::m_dp_textb, "Data for Default Page Back"}};
        for (const auto& t : texts) {
            QString& text = m_job.*t.text;
            if (!text.contains(QLatin1Char('{')))
                continue;
            QString filled = text;
            const QString title = QString::fromLatin1(t.title);
            if (m_hooks.callOnUiThread([&filled, &title] { filled = fill_variables(filled, title); }))
                text = filled;
        }
    }

    int imageOf(int page) const { return page > 0 ? int(m_job.pgi.value(page, -1)) : -1; }
    QString fileOf(int image) const { return image >= 0 ? m_job.files.value(image) : QString(); }

    void side(int ip)
    {
        const QStringList& fields = m_sides[ip];
        const int cells = m_layout.sizesFromImages ? 1 : m_layout.cells();
        int firstPage = 0, firstWithImage = 0;
        for (int i = 0; i < cells; ++i) {
            const int p = int(num::val(fields.value(i)));
            if (p > 0 && firstPage == 0)
                firstPage = p;
            if (p > 0 && firstWithImage == 0 && !fileOf(imageOf(p)).isEmpty())
                firstWithImage = p;
        }
        if (m_layout.sizesFromImages && imageOf(firstPage) >= 0)
            m_layout = imageSizes(m_layout, m_job, imageOf(firstPage), m_axis.axis);
        m_d.layout = m_layout;

        if (!m_job.m_combine_jpegs) {
            if (firstWithImage == 0) {
                // Nothing to name a file after: the side is not written.
                for (int i = 0; i < cells; ++i)
                    m_hooks.progress();
                return;
            }
            const int image = imageOf(firstWithImage);
            openDocument(outputPath(m_folder, sideFileName(fileOf(image), m_job.m_parts.value(image, 1),
                                                           m_job.pgs.value(firstWithImage, 1))));
        }

        const SheetUnits& u = m_d.units;
        m_e.Append();
        m_e.SetPageWidth(u.P(m_layout.sheetW));
        m_e.SetPageHeight(u.P(m_layout.sheetH));
        const bool intent = m_job.m_render != QLatin1String(kRenderNone);
        if (intent) {
            if (const int code = intentOf(m_job.m_render); code >= 0)
                m_intent.RenderingIntent = code;
            const int h = m_e.CreateExtGState(m_intent);
            m_e.SaveGraphicState();
            m_e.SetExtGState(h);
        }
        if (firstPage > 0)
            paintSheetBackground(m_e, m_job.m_v.value(5).value(firstPage - 1),
                                 m_job.m_v.value(8).value(firstPage - 1), m_job, u.P(m_layout.sheetW),
                                 u.P(m_layout.sheetH));

        const bool back = m_job.m_duplex && ip % 2 == 1;
        const double C = m_layout.columns, R = m_layout.rows;
        const double rowStart = back ? u.P(m_layout.sheetW) - u.S(m_layout.gridX0) - C * u.P(m_layout.ps_w)
                                           - (C - 1) * u.P(m_layout.g_x)
                                     : u.S(m_layout.gridX0);
        double x = rowStart;
        double y = m_job.m_top_down ? u.S((m_layout.ps_h + m_layout.g_y) * (R - 1) + m_layout.gridY0)
                                    : u.S(m_layout.gridY0);
        int column = 1, row = 1;
        bool listed = false;
        for (int ips = 1; ips <= cells; ++ips) {
            if (m_hooks.cancelled())
                break;
            m_hooks.progress();
            const int page = int(num::val(fields.value(ips - 1)));
            if (page > 0)
                listed = cell(page, ip, x, y, column, row) || listed;
            if (C > column) {
                x += u.P(m_layout.ps_w + m_layout.g_x);
                ++column;
            } else {
                ++row;
                x = rowStart;
                column = 1;
                y += (m_job.m_top_down ? -1 : 1) * u.P(m_layout.ps_h + m_layout.g_y);
            }
        }
        if (intent && !m_axis.intentOverSheet)
            m_e.RestoreGraphicState();
        if (m_hooks.cancelled())
            return;

        inCmyk([&] { writeDesc(m_d, 0, 0, QStringLiteral("s")); });
        if (m_job.m_opa_cnc > 0 && listed)
            inCmyk([&] { drawRegMarks(m_d); });
        if (m_job.m_sheet_outline)
            drawOutline(m_d, back ? m_layout.mirroredGridX0() : m_layout.gridX0);
        if (intent && m_axis.intentOverSheet)
            m_e.RestoreGraphicState();
        if (!m_job.m_combine_jpegs)
            closeDocument();
    }

    // The page in its cell; true when the page is listed for registration marks.
    bool cell(int page, int ip, double x, double y, int column, int row)
    {
        const SheetUnits& u = m_d.units;
        const int image = imageOf(page);
        const QString file = fileOf(image);
        const QString side = m_job.pgo.value(page);
        m_d.page.c_page = m_job.m_trans ? page - 1 : page;
        m_d.page.r_page = ip + 1;
        m_d.page.ip = ip;
        m_d.page.c_file = QFileInfo(file).fileName();

        m_e.SaveGraphicState();
        m_e.TranslateCoords(x, y);
        if (m_job.m_head) {
            const int n = ticked(m_job.m_row_col, "Column") ? column : ticked(m_job.m_row_col, "Row") ? row : 0;
            if (n > 0 && n % 2 == ip % 2)
                m_e.RotateCoords(180, u.P(m_layout.ps_w), u.P(m_layout.ps_h));
        }
        if (!file.isEmpty()) {
            m_image.hold(image, file);
            PageCell c{m_d, m_image};
            c.page = page;
            c.imageIndex = image;
            c.odd = side == QLatin1String("o");
            c.parts = m_job.m_parts.value(image, 1);
            c.part = m_job.pgs.value(page, 1);
            c.fill = pageFill(m_job.m_v.value(4).value(page - 1), m_job);
            c.fillPicture = m_job.m_v.value(7).value(page - 1);
            c.albumW = u.P(m_layout.albumW);
            c.albumH = u.P(m_layout.albumH);
            if (!m_split.isEmpty())
                c.splitFile = QDir(m_split).filePath(QStringLiteral("Page_%1.jpg").arg(page));
            m_axis.placePage(c);
        }
        if (image >= 0 && (!file.isEmpty() || !m_job.m_empty)) {
            inCmyk([&] {
                writeDesc(m_d, 0, 0, side);
                const QString mark = m_job.m_default.value(image);
                if (ticked(mark, "Defaultf") || ticked(mark, "Defaultb"))
                    writeDefault(m_d, 0, 0, QStringLiteral("e"), mark.right(1));
            });
            if (m_job.m_cut_marks)
                inCmyk([&] {
                    m_e.SetStrokeColor({0, 1, 1, 0});
                    m_axis.cropMarks(m_d, 0, 0, side, SheetUnits::M(2));
                });
        }
        m_e.RestoreGraphicState();
        return framedHas(m_sPages, QString::number(m_d.page.c_page));
    }

    template <typename F>
    void inCmyk(F&& draw)
    {
        const int ocs = m_e.GetColorSpace();
        m_e.SetColorSpace(1);
        draw();
        m_e.SetColorSpace(ocs);
    }

    void openDocument(const QString& path)
    {
        if (!m_e.CreateNewPDF(path))
            throw JobEnd{QStringLiteral("Unable to create %1").arg(QDir::toNativeSeparators(path))};
        m_doc = path;
        m_r.pdf_out = path;
        m_hooks.writing(path);
    }

    void closeDocument()
    {
        if (m_doc.isEmpty())
            return;
        const QString path = m_doc;
        const bool ok = m_e.CloseFile();
        m_e.FreePDF();
        m_doc.clear();
        m_hooks.written();
        if (!ok)
            throw JobEnd{QStringLiteral("Unable to write %1: %2")
                             .arg(QDir::toNativeSeparators(path), m_e.LastError().text)};
        m_r.files << path;
    }

    // The document under way is dropped unwritten: nothing of it reaches the disk.
    void freeDocument()
    {
        if (m_doc.isEmpty())
            return;
        m_e.FreePDF();
        m_doc.clear();
        m_hooks.written();
    }

    AlbumJob m_job; // the job, with the variables the writer asked filled in
    PdfEngine& m_e;
    JobHooks& m_hooks;
    const WriterAxis& m_axis;
    SheetDraw m_d;
    AlbumResult m_r;
    QStringList m_record;
    SheetLayout m_layout;
    QList<QStringList> m_sides;
    QString m_sPages;
    QString m_folder, m_split, m_doc;
    bool m_splitAsked = false;
    ExtGState m_intent;
    SourceImage m_image;
};

} // namespace

AlbumResult runAlbum(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks, const WriterAxis& axis)
{
    Run run(job, engine, hooks, axis);
    return run.run();
}

} // namespace albums
