// One fuzz input through the registration-mark rewriter: the analysis and
// the marked copy in CNC mode and in OPA mode with bar codes. The copies go
// to one temporary folder per process under fixed names, so each run
// replaces the last one's files. Shared by the libFuzzer target and the
// seed replayer test.
#pragma once

#include "app/Module1.h"
#include "marks/opa/OpaMarker.h"
#include "marks/opa/OpaWriter.h"
#include "pdfreader/PdfReader.h"

#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <string>

namespace marksfuzz {

// The folder the copies go to (made once, emptied by remove()).
inline const QString& folder()
{
    static const QString dir = [] {
        const QString d = QDir::temp().filePath(QStringLiteral("tv_fuzz_marks_%1").arg(QCoreApplication::applicationPid()));
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

inline void remove() { QDir(folder()).removeRecursively(); }

inline void run(const uint8_t* data, size_t size)
{
    Module1::pref_unit = QStringLiteral("mm");
    Module1::filters = {QStringLiteral("FlateDecode"), QStringLiteral("ASCIIHexDecode"), QStringLiteral("ASCII85Decode")};
    const std::string file(reinterpret_cast<const char*>(data), size);
    for (int mode = 0; mode < 2; ++mode) {
        pdfreader::PdfReader reader;
        opa::Marker marker(reader, [](const std::string&) {});
        reader.mb = file;
        if (!marker.analyze())
            return;
        opa::Options o;
        o.opa = mode == 0 ? 1 : 0;
        o.barCode = mode == 1;
        o.opaColor = mode == 1 ? QStringLiteral("Scodix") : QStringLiteral("Black");
        o.sideMargin = QStringLiteral("5"), o.topMargin = QStringLiteral("12.5");
        o.opaDia = QStringLiteral("5"), o.white = QStringLiteral("12.5");
        o.sheetWidth = QStringLiteral("320"), o.sheetHeight = QStringLiteral("475");
        o.batchString = QStringLiteral("B7"), o.batchNo = QStringLiteral("3");
        opa::computeBarRows(o.barBox, o.sheetWidth, o.sideMargin, o.topMargin, o.opaDia);
        opa::WriteHooks hooks;
        hooks.message = [](const QString&) {};
        hooks.confirm = [](const QString&) { return true; };
        QDir(folder()).mkpath(QStringLiteral("."));
        QString out;
        opa::write_pdf(marker, o, QDir(folder()).filePath(QStringLiteral("fuzz.pdf")), out, hooks);
    }
}

} // namespace marksfuzz
