#include "pages/combine/CombineWriter.h"

#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "pages/blanks/BlankWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace pdf_combine {

namespace {

constexpr uint32_t kImportEverythingAsPages = 0x0FFFFFFE | 0x80000000;

template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString unwritable(const QString& path)
{
    return QStringLiteral("Unable to write ") + nameOf(path) + QLatin1Char('.');
}

// Opens `path` as the current import (window_kit::openPages); its page
// count, or 0 with the refusal in r.message.
int openPages(PdfEngine& engine, const QString& path, CombineResult& r, int* handle = nullptr)
{
    return window_kit::openPages(engine, path, r.message, handle);
}

// True, with the engine's message naming the page, when a page copy failed:
// the writer then stops and writes nothing.
bool copyFailed(PdfEngine& engine, int copied, CombineResult& r)
{
    if (copied >= 0)
        return false;
    r.message = engine.LastError().text;
    engine.FreePDF();
    return true;
}

} // namespace

bool finishOutput(PdfEngine& engine, CombineResult& r, const QString& out)
{
    const bool written = engine.CloseFile();
    engine.FreePDF();
    if (!written) {
        r.message = unwritable(out);
        return false;
    }
    r.pdf_out = out;
    ++r.outputs;
    r.notes << engine.TakeNotes();
    return true;
}

QString outputFor(const QString& path, const QString& suffix)
{
    const QFileInfo in(path);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName()) + suffix);
}

CombineResult do_combine(const QStringList& paths, bool addBlank, const QString& multiples,
                         PdfEngine& engine, const CombineHooks& hooks)
{
    CombineResult r;
    if (paths.isEmpty())
        return r;
    call(hooks.caption, QStringLiteral("Reading PDF"));
    const QString out = outputFor(paths.first(), QStringLiteral("_Combined.pdf"));
    call(hooks.caption, QStringLiteral("Combining PDFs"));
    const long long m = addBlank ? blanks::countOf(multiples) : 0;
    engine.TakeNotes(); // notes of earlier work are not this run's
    engine.CreateNewPDF(out);
    int b = 1;
    for (int i = 0; i < paths.size(); ++i) {
        const int v = openPages(engine, paths[i], r);
        if (v < 1) {
            engine.FreePDF();
            call(hooks.caption, QStringLiteral("Combine PDF"));
            return r;
        }
        if (copyFailed(engine, engine.ImportPDFFile(b, 1.0, 1.0), r)) {
            engine.CloseImportFile();
            call(hooks.caption, QStringLiteral("Combine PDF"));
            return r;
        }
        const long long rest = m > 0 ? v % m : 0;
        if (rest > 0) {
            // Blank pages of the last page's size.
            QString refusal = window_kit::unsizedPagesRefusal(engine, paths[i], v, v);
            if (refusal.isEmpty() && m - rest > blanks::kMaxBlankPages)
                refusal = QStringLiteral("Too many blank pages for ") + nameOf(paths[i]) + QLatin1Char('.');
            if (!refusal.isEmpty()) {
                engine.CloseImportFile();
                engine.FreePDF();
                r.message = refusal;
                call(hooks.caption, QStringLiteral("Combine PDF"));
                return r;
            }
            const window_kit::DisplayedSize size = window_kit::displayedSize(engine, v);
            for (long long k = 0; k < m - rest; ++k) {
                engine.Append();
                engine.SetPageWidth(size.w);
                engine.SetPageHeight(size.h);
                ++b;
            }
        }
        engine.CloseImportFile();
        call(hooks.rowTaken, i);
        b += v;
    }
    r.ok = finishOutput(engine, r, out);
    call(hooks.caption, QStringLiteral("Combine PDF"));
    return r;
}

CombineResult do_int(const QStringList& paths, PdfEngine& engine, const CombineHooks& hooks)
{
    CombineResult r;
    if (paths.isEmpty())
        return r;
    call(hooks.caption, QStringLiteral("Reading PDF"));
    engine.SetImportFlags(kImportEverythingAsPages);
    engine.SetImportFlags2(4);
    engine.SetUseGlobalImpFiles(true);

    struct Input
    {
        int handle = -1;
        int count = 0;
        int taken = 0;
    };
    std::vector<Input> in(size_t(paths.size()));
    auto closeAll = [&] {
        for (const Input& f : in)
            if (f.handle >= 0)
                engine.CloseImportFileEx(f.handle);
    };
    engine.TakeNotes(); // notes of earlier work are not this run's
    int n = 0;
    for (qsizetype k = 0; k < paths.size(); ++k) {
        in[size_t(k)].count = openPages(engine, paths[k], r, &in[size_t(k)].handle);
        if (in[size_t(k)].count < 1) {
            closeAll();
            call(hooks.caption, QStringLiteral("Combine PDF"));
            return r;
        }
        n = std::max(n, in[size_t(k)].count);
    }
    for (const Input& f : in)
        if (f.count != in.front().count
            && !(hooks.confirm && hooks.confirm(QStringLiteral("Uneven page count. Repeat pages ?")))) {
            closeAll();
            call(hooks.caption, QStringLiteral("Combine PDF"));
            return r;
        }
    const QString out = outputFor(paths.first(), QStringLiteral("_Combined.pdf"));
    call(hooks.caption, QStringLiteral("Combining PDFs"));
    engine.CreateNewPDF(out);
    for (int j = 1; j <= n; ++j)
        for (Input& f : in) {
            engine.ReOpenImportFile(f.handle);
            f.taken = f.taken + 1 > f.count ? 1 : f.taken + 1;
            if (copyFailed(engine, engine.ImportPDFPage(f.taken, 1.0, 1.0), r)) {
                closeAll();
                call(hooks.caption, QStringLiteral("Combine PDF"));
                return r;
            }
        }
    closeAll();
    r.ok = finishOutput(engine, r, out);
    call(hooks.caption, QStringLiteral("Combine PDF"));
    return r;
}

CombineResult do_last_pdf(const QStringList& paths, PdfEngine& engine, const CombineHooks& hooks)
{
    CombineResult r;
    if (paths.size() < 2) {
        r.message = QStringLiteral("Atleast two files should be selected.");
        return r;
    }
    call(hooks.caption, QStringLiteral("Reading PDF"));
    {
        // Every file readable before any output is written.
        PdfEngine probe;
        for (const QString& p : paths)
            if (openPages(probe, p, r) < 1) {
                call(hooks.caption, QStringLiteral("Combine PDF"));
                return r;
            }
    }
    engine.TakeNotes(); // notes of earlier work are not this run's
    call(hooks.caption, QStringLiteral("Combining PDFs"));
    const QString& last = paths.last();
    for (int i = 0; i + 1 < paths.size(); ++i) {
        const QString out = outputFor(paths[i], QStringLiteral("_Combined.pdf"));
        engine.CreateNewPDF(out);
        call(hooks.rowTaken, i);
        engine.SetUseGlobalImpFiles(true);
        const int f = openPages(engine, paths[i], r);
        const int first = engine.ImportPDFFile(1, 1.0, 1.0);
        engine.CloseImportFile();
        openPages(engine, last, r);
        const bool failed =
            copyFailed(engine, first, r) || copyFailed(engine, engine.ImportPDFFile(f + 1, 1.0, 1.0), r);
        engine.CloseImportFile();
        if (failed || !finishOutput(engine, r, out)) {
            call(hooks.caption, QStringLiteral("Combine PDF"));
            return r;
        }
    }
    r.ok = true;
    call(hooks.caption, QStringLiteral("Combine PDF"));
    return r;
}

bool insertBounds(bool insert, const QString& field, int count, int& a, int& b)
{
    if (insert) {
        const double v = num::val(field);
        if (v < 0 || v >= count + 1)
            return false;
        a = int(std::trunc(v));
        b = a + 1;
        return true;
    }
    const qsizetype dash = field.indexOf(QLatin1Char('-'));
    const QString first = dash < 0 ? field : field.left(dash);
    const QString second = dash < 0 ? field : field.mid(dash + 1).section(QLatin1Char('-'), 0, 0);
    // Both ends given as numbers: "5-" and "-3" name no range.
    auto number = [](const QString& t) {
        const QString s = t.trimmed();
        return !s.isEmpty() && (s[0].isDigit() || s[0] == QLatin1Char('.'));
    };
    if (!number(first) || !number(second))
        return false;
    const double x = num::val(first), y = num::val(second);
    if (x < 1 || y < x || y >= count + 1)
        return false;
    a = int(std::trunc(x - 1));
    b = int(std::trunc(y + 1));
    return true;
}

CombineResult do_insert_replace(const QStringList& paths, bool insert, const QString& field,
                                PdfEngine& engine, const CombineHooks& hooks)
{
    CombineResult r;
    if (paths.size() < 2) {
        r.message = QStringLiteral("Two files should be selected.");
        return r;
    }
    call(hooks.caption, QStringLiteral("Reading PDF"));
    engine.SetImportFlags(kImportEverythingAsPages);
    engine.SetImportFlags2(4);
    engine.SetUseGlobalImpFiles(true);
    const QString out = outputFor(paths[0], insert ? QStringLiteral("_Inserted.pdf")
                                                   : QStringLiteral("_Replaced.pdf"));
    call(hooks.caption, insert ? QStringLiteral("Inserting PDFs") : QStringLiteral("Replacing PDFs"));
    engine.TakeNotes(); // notes of earlier work are not this run's
    int h1 = -1, h2 = -1;
    const int c = openPages(engine, paths[0], r, &h1);
    const int c2 = c < 1 ? 0 : openPages(engine, paths[1], r, &h2);
    auto giveUp = [&](const QString& message) {
        engine.CloseImportFileEx(h1);
        engine.CloseImportFileEx(h2);
        r.message = message;
        call(hooks.caption, QStringLiteral("Combine PDF"));
        return r;
    };
    if (c < 1 || c2 < 1)
        return giveUp(r.message);
    int a = 0, b = 0;
    if (!insertBounds(insert, field, c, a, b))
        return giveUp(insert ? QStringLiteral("Please give the page to insert after: 0 to %1 for %2.")
                                   .arg(c)
                                   .arg(nameOf(paths[0]))
                             : QStringLiteral("Please give the pages to replace as a page or a range "
                                              "such as 5 or 10-15, within the %1 pages of %2.")
                                   .arg(c)
                                   .arg(nameOf(paths[0])));
    engine.CreateNewPDF(out);
    engine.ReOpenImportFile(h1);
    bool copied = true;
    for (int i = 1; i <= a && copied; ++i)
        copied = !copyFailed(engine, engine.ImportPDFPage(i, 1.0, 1.0), r);
    engine.ReOpenImportFile(h2);
    copied = copied && !copyFailed(engine, engine.ImportPDFFile(a + 1, 1.0, 1.0), r);
    engine.ReOpenImportFile(h1);
    for (int p = b; p <= c && copied; ++p)
        copied = !copyFailed(engine, engine.ImportPDFPage(p, 1.0, 1.0), r);
    if (!copied)
        return giveUp(r.message);
    engine.CloseImportFileEx(h1);
    engine.CloseImportFileEx(h2);
    r.ok = finishOutput(engine, r, out);
    call(hooks.caption, QStringLiteral("Combine PDF"));
    return r;
}

} // namespace pdf_combine
