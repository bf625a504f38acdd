#include "impose/single_copy/SingleCopyWriter.h"

#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "app/Module1.h"
#include "app/Module1_folders.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "window_kit/EngineScope.h"
#include "impose/single_copy/SheetGeometry.h"
#include "impose/single_copy/SingleCopyOrder.h"
#include "impose/single_copy/SingleCopySheet.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <set>

namespace impose {

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

class Run
{
public:
    Run(SingleCopyOptions& opt, PdfEngine& e, const QString& in, const SingleCopyHooks& hooks)
        : opt(opt), e(e), in(in), hooks(hooks)
    {
    }

    SingleCopyResult go()
    {
        e.TakeNotes(); // notes of earlier work are not this run's
        if (!chooseOutput())
            return res;
        if (!openAndMeasure())
            return res;
        SheetLayout L;
        const QString stop = layoutSheet(opt, pages, L);
        if (!stop.isEmpty())
            return fail(stop);
        SideList sides;
        std::vector<bool> backs;
        if (!order(L, sides, backs) || !prepareStackFolder())
            return res;
        writeSides(L, sides, backs);
        if (res.imposed)
            res.warnings << e.TakeNotes();
        return res;
    }

private:
    void progress(const QString& caption)
    {
        if (hooks.progress)
            hooks.progress(caption);
    }
    void bar(int value, int maximum)
    {
        if (hooks.bar)
            hooks.bar(value, maximum);
    }
    bool ask(const QString& q) { return hooks.ask ? hooks.ask(q) : Module1::confirm(q); }

    // A stop once the output document exists: free it unwritten (an earlier
    // output stays as it was).
    SingleCopyResult& fail(const QString& message)
    {
        e.FreePDF();
        res.message = message;
        res.imposed = false;
        return res;
    }

    bool chooseOutput()
    {
        if (!opt.pages_per_stack.isEmpty()) {
            res.nf = single_copy_stack_folder(in);
            res.pdf_out = QDir(res.nf).filePath(single_copy_base_name(in) + QStringLiteral("_1.pdf"));
            const QString shown = QDir::toNativeSeparators(res.nf);
            replaceFolder = QFileInfo::exists(res.nf) || QFileInfo(res.nf).isSymLink();
            if (replaceFolder && !ask(QStringLiteral("Over write ") + shown + QStringLiteral(" ?"))) {
                e.FreePDF();
                return false;
            }
        } else {
            res.pdf_out = single_copy_output(in);
        }
        return true;
    }

    // The stack folder, emptied only once the run is sure to write: a refused
    // run leaves the earlier files as they were.
    bool prepareStackFolder()
    {
        if (res.nf.isEmpty())
            return true;
        const QString shown = QDir::toNativeSeparators(res.nf);
        if (replaceFolder && !Module1::del_folder(res.nf)) {
            fail(QStringLiteral("Unable to delete ") + shown);
            return false;
        }
        if (!QDir().mkpath(res.nf)) {
            fail(QStringLiteral("Unable to create folder ") + shown);
            return false;
        }
        return true;
    }

    bool openAndMeasure()
    {
        e.CreateNewPDF(res.pdf_out);
        e.SetGStateFlags(1024, false);
        QString refusal;
        const int count = window_kit::openPages(e, in, refusal);
        if (count == 0) {
            fail(refusal);
            return false;
        }
        progress(QStringLiteral("Reading page sizes."));
        bar(0, count);
        pages.clear();
        pages.reserve(count);
        for (int i = 1; i <= count; ++i) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, i);
            PageSlot p;
            p.w = s.w;
            p.h = s.h;
            p.rot = s.rotation;
            if (!(p.w > 0 && p.h > 0)) {
                fail(window_kit::unsizedPageText(i, in));
                return false;
            }
            if (i > 1 && (std::abs(p.w - pages[0].w) > Module1::size_tol ||
                          std::abs(p.h - pages[0].h) > Module1::size_tol)) {
                fail(QStringLiteral("Cannot impose pages with different page sizes. Please use "
                                    "Scale of Resize module to set it right."));
                return false;
            }
            pages.push_back(p);
        }
        return true;
    }

    bool order(const SheetLayout& L, SideList& sides, std::vector<bool>& backs)
    {
        OrderSpec spec;
        spec.pages = int(pages.size());
        spec.ocol = L.ocol;
        spec.orow = L.orow;
        spec.duplex = opt.duplex;
        spec.mode = repeatMode(opt.repeat_text);
        spec.cut_stack = opt.cut_stack;
        spec.pages_per_stack = opt.pages_per_stack;
        const int blanks = missingSlots(spec);
        if (blanks > 0 && Module1::run_mode.compare(QLatin1String("R"), Qt::CaseInsensitive) != 0 &&
            !ask(QStringLiteral("Add ") + QString::number(blanks) +
                 QStringLiteral(" pages at end and proceed ?"))) {
            fail(QString());
            return false;
        }
        switch (orderSides(spec, sides, &backs)) {
        case OrderResult::InvalidRepeat: fail(QStringLiteral("Invalid Repeat option")); return false;
        case OrderResult::TooLarge:
            fail(QStringLiteral("Too many sheets for this repeat option. Please check the columns and rows."));
            return false;
        case OrderResult::Ok: break;
        }
        return true;
    }

    // Closes the open output; false (and the run stopped) when it cannot be written.
    bool closeOutput()
    {
        if (!e.CloseFile()) {
            const QString why = e.LastError().text;
            fail(QStringLiteral("Unable to write ") + QDir::toNativeSeparators(res.pdf_out) +
                 (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
            return false;
        }
        res.written << res.pdf_out;
        return true;
    }

    void writeSides(const SheetLayout& L, const SideList& sides, const std::vector<bool>& backs)
    {
        progress(QStringLiteral("Laying out pages."));
        res.file_count = 1;
        const int T = int(sides.size());
        bar(0, T);
        const int F = stackFileCount(T, opt.pages_per_stack);
        DescriptionValues values;
        values.sideCount = T;
        values.fileName = fileName(in);
        values.pagesPerStack = opt.pages_per_stack;
        values.date = Module1::current_date_string();
        std::set<int> unreadable;
        SideInput side;
        side.pages = &pages;
        side.unreadable = [&](int page) {
            if (unreadable.insert(page).second)
                res.warnings << QStringLiteral("Page ") + QString::number(page) +
                                    QStringLiteral(" of ") + fileName(in) +
                                    QStringLiteral(" could not be read and was left blank.");
        };
        int sheet = 0;
        for (int k = 1; k <= T; ++k) {
            bar(k, T);
            side.cells = &sides[k - 1];
            side.side = k;
            side.back = backs[size_t(k - 1)]; // a stack file starts with a front
            if (!side.back)
                ++sheet;
            values.side = k;
            if (opt.duplex) {
                values.sheet = sheet;
                values.back = side.back;
            }
            values.fileCount = res.file_count;
            side.description = values;
            draw_sheet_side(e, opt, L, side);
            ++res.sides;
            if (endsStackFile(k, T, opt.pages_per_stack, res.file_count, F)) {
                if (!closeOutput())
                    return;
                ++res.file_count;
                e.OpenImportFile(in, 0, QString());
                res.pdf_out = QDir(res.nf).filePath(single_copy_base_name(in) + QLatin1Char('_') +
                                                    QString::number(res.file_count) +
                                                    QStringLiteral(".pdf"));
                e.CreateNewPDF(res.pdf_out);
            }
        }
        progress(QStringLiteral("Wrting Imposed PDF"));
        if (!closeOutput())
            return;
        e.FreePDF();
        bar(0, -1);
        res.imposed = true;
    }

    SingleCopyOptions& opt;
    PdfEngine& e;
    const QString in;
    const SingleCopyHooks& hooks;
    SingleCopyResult res;
    std::vector<PageSlot> pages;
    bool replaceFolder = false;
};

} // namespace

QString single_copy_base_name(const QString& pdfIn)
{
    const QString name = fileName(pdfIn);
    const qsizetype at = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    return at < 0 ? name : name.left(at);
}

QString single_copy_output(const QString& pdfIn)
{
    return QFileInfo(pdfIn).absoluteDir().filePath(single_copy_base_name(pdfIn) +
                                                   QStringLiteral("_single.pdf"));
}

QString single_copy_stack_folder(const QString& pdfIn)
{
    const QFileInfo info(pdfIn);
    return info.absoluteDir().filePath(QStringLiteral("Variable Pages from ") +
                                       info.completeBaseName());
}

SingleCopyResult write_single_copy(SingleCopyOptions& opt, PdfEngine& engine, const QString& pdfIn,
                                   const SingleCopyHooks& hooks)
{
    window_kit::EngineScope scope(engine);
    return Run(opt, engine, pdfIn, hooks).go();
}

} // namespace impose
