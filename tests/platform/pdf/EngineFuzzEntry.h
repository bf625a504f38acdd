// One fuzz input through the engine's import, spool and close path: pages 1-3
// placed as templates and copied whole into a file document, which is then
// written. Shared by the libFuzzer target and the seed replayer test.
//
// What must hold: nothing crashes; a written file opens in QPDF without a
// warning and holds exactly the pages the engine reported (every appended
// page plus every page copy that succeeded), each a page dictionary; a file
// that is not written leaves nothing behind.
#pragma once

#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace enginefuzz {

// The folder the runs write in (one per process).
inline QString folder()
{
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QString("/tv_engine_fuzz_%1").arg(::getpid());
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

// "" when everything held, else what did not.
inline std::string run(const uint8_t* data, size_t size)
{
    const QString in = folder() + "/in.pdf", out = folder() + "/out.pdf";
    QFile::remove(out);
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    PdfEngine e;
    if (e.OpenImportFile(in) < 0)
        return {};
    const int pages = std::min(e.GetInPageCount(), 3);
    if (!e.CreateNewPDF(out))
        return "CreateNewPDF failed";
    int expected = 0;
    for (int p = 1; p <= pages; ++p) {
        e.Append();
        ++expected;
        const int t = e.ImportPage(p);
        if (t >= 0)
            e.PlaceTemplateEx(t, 0, 0, 0, 0);
        else if (e.LastError().text.isEmpty())
            return "ImportPage " + std::to_string(p) + " failed without a message";
    }
    for (int p = 1; p <= pages; ++p) {
        if (e.ImportPDFPage(p) >= 0)
            ++expected;
        else if (e.LastError().text.isEmpty())
            return "ImportPDFPage " + std::to_string(p) + " failed without a message";
    }
    if (e.GetPageCount() != expected)
        return "the document has " + std::to_string(e.GetPageCount()) + " pages, reported "
               + std::to_string(expected);
    if (!e.CloseFile()) {
        if (QFileInfo::exists(out))
            return "a failed CloseFile left a file";
        return {};
    }
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processFile(QFile::encodeName(out).constData());
        auto const& all = q.getAllPages();
        if (q.anyWarnings())
            return std::string("QPDF warns reading the output: ") + q.getWarnings().front().what();
        if (int(all.size()) != expected)
            return "the output holds " + std::to_string(all.size()) + " pages, reported "
                   + std::to_string(expected);
        for (auto page : all)
            if (!page.isDictionary())
                return "an output page is not a dictionary";
    } catch (std::exception& x) {
        return std::string("QPDF cannot read the output: ") + x.what();
    }
    return {};
}

} // namespace enginefuzz
