#include "pages/page_order/SplitFiles.h"

#include "app/Module1_folders.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace page_order {

namespace {

template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

// A number of the field as a whole number, cut toward zero.
long long whole(const QString& text)
{
    return (long long)std::trunc(std::clamp(num::val(text), -1e15, 1e15));
}

QList<int> run(long long first, long long last)
{
    QList<int> pages;
    for (long long p = first; p <= last; ++p)
        pages << int(p);
    return pages;
}

QString rangeName(long long first, long long last)
{
    return QString::number(first) + QLatin1Char('-') + QString::number(last);
}

} // namespace

QList<SplitGroup> splitGroups(const QString& field, int count,
                              const std::function<bool(int)>& portrait, QString* refusal)
{
    QList<SplitGroup> groups;
    auto refuse = [&](const char* text) {
        if (refusal)
            *refusal = QString::fromLatin1(text);
        return QList<SplitGroup>{};
    };
    const QChar first = field.isEmpty() ? QChar() : field.at(0).toUpper();
    if (first == QLatin1Char('P')) {
        SplitGroup up{QStringLiteral("Portrait"), {}}, across{QStringLiteral("Landscape"), {}};
        for (int p = 1; p <= count; ++p)
            (portrait(p) ? up : across).pages << p;
        for (SplitGroup* g : {&up, &across})
            if (!g->pages.isEmpty())
                groups << *g;
        return groups;
    }
    if (first == QLatin1Char('S')) {
        const long long n = whole(field.mid(1));
        if (n < 1 || count % n != 0)
            return refuse("Insufficient number of pages.");
        for (long long k = 1; k <= n; ++k) {
            SplitGroup g{QString::number(k), {}};
            for (long long p = k; p <= count; p += n)
                g.pages << int(p);
            groups << g;
        }
        return groups;
    }
    if (field.contains(QLatin1Char(','))) {
        for (const QString& item : field.split(QLatin1Char(','))) {
            const long long a = whole(item.section(QLatin1Char('-'), 0, 0));
            const long long b = item.contains(QLatin1Char('-')) ? whole(item.section(QLatin1Char('-'), 1, 1)) : 0;
            if (a < 1 || a > b || b > count)
                return refuse("Invalid page numbers.");
            groups << SplitGroup{rangeName(a, b), run(a, b)};
        }
        return groups;
    }
    const long long n = whole(field);
    if (n < 1)
        return refuse("Please specify number of pages in each file");
    for (long long b = 1; b <= count; b += n) {
        const long long e = std::min<long long>(b + n - 1, count);
        groups << SplitGroup{rangeName(b, e), run(b, e)};
    }
    return groups;
}

QString splitFolderFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(QStringLiteral("Pages from ")
                             + PdfEngine::NameWithoutExtension(in.fileName()));
}

bool split_into_files(const QString& field, PdfEngine& engine, const QString& pdfIn,
                      const PageHooks& hooks)
{
    call(hooks.caption, QStringLiteral("Reading PDF"));
    if (pdfIn.isEmpty())
        return false;
    const QString name = QFileInfo(pdfIn).fileName();
    call(hooks.showFile, name);
    if (!openInput(engine, pdfIn, hooks))
        return false;
    const int count = engine.GetInPageCount();
    QString refusal;
    const QList<SplitGroup> groups = splitGroups(field, count, [&](int p) {
        const window_kit::DisplayedSize d = window_kit::displayedSize(engine, p);
        return d.h >= d.w;
    }, &refusal);
    if (!refusal.isEmpty()) {
        call(hooks.message, refusal);
        return false;
    }

    const QString folder = splitFolderFor(pdfIn);
    const QFileInfo existing(folder);
    if (existing.exists() || existing.isSymLink()) {
        if (!Module1::confirm(QStringLiteral("Over write ") + folder + QStringLiteral(" ?")))
            return false;
        if (!Module1::del_folder(folder)) {
            call(hooks.message, QStringLiteral("Unable to delete ") + folder);
            return false;
        }
    }
    if (!QDir().mkpath(folder)) {
        call(hooks.message, QStringLiteral("Unable to create ") + folder);
        return false;
    }

    const QString base = PdfEngine::NameWithoutExtension(name);
    const QChar kind = field.isEmpty() ? QChar() : field.at(0).toUpper();
    for (const SplitGroup& g : groups) {
        const QString out = QDir(folder).filePath(base + QLatin1Char('_') + g.name + QStringLiteral(".pdf"));
        if (kind == QLatin1Char('S') || g.name == QLatin1String("Portrait"))
            call(hooks.caption, QStringLiteral("Splitting pages"));
        else if (kind != QLatin1Char('P'))
            call(hooks.caption, QStringLiteral("Splitting pages ") + g.name);
        engine.CreateNewPDF(out);
        const bool ranges = kind != QLatin1Char('P') && kind != QLatin1Char('S');
        const int maximum = ranges ? g.pages.last() : int(g.pages.size()) - 1;
        if (kind != QLatin1Char('P'))
            call(hooks.progress, 0, maximum);
        for (qsizetype i = 0; i < g.pages.size(); ++i) {
            if (kind != QLatin1Char('P'))
                call(hooks.progress, ranges ? g.pages[i] : int(i), maximum);
            engine.ImportPDFPage(g.pages[i], 1.0, 1.0);
        }
        if (!engine.CloseFile()) {
            engine.FreePDF();
            call(hooks.message, QStringLiteral("Unable to write ") + QFileInfo(out).fileName());
            return false;
        }
        engine.OpenImportFile(pdfIn, 0, QString());
    }
    engine.FreePDF();
    passNotes(engine, hooks);
    call(hooks.caption, QStringLiteral("Extract PDF"));
    call(hooks.progress, -1, -1);
    return true;
}

} // namespace page_order
