// The files a variable-data run writes: its output PDFs, named after the
// template (and the data file), and its error log. Pure.
//
// Without a data file the output lies in the template's folder, else in the
// data file's folder; its name is the template's name without extension, then
// "_" and the data file's name without extension when there is one, then
// "_Back" for a back-side run, then "_variable.pdf", or "_variable_" with the
// file number and ".pdf" when "Qty / File" reads as a whole number other than
// 0. The error log "error.txt" always lies in the template's folder.
#pragma once

#include <QString>

#include <cstdint>

namespace vardata::run {

QString outputFile(const QString& templatePath, const QString& dataFile, bool back, bool numbered,
                   int64_t fileNumber);
QString errorLogFile(const QString& templatePath);

} // namespace vardata::run
