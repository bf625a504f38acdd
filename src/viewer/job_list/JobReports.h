// The two reports of the job listing, half-A4 landscape pages (210 x 148.5 mm)
// drawn with the shared engine: the job report (jobs, substrate summary and
// totals) and the stock statement (the ledger). Positions in millimetres,
// text in the default font at 10 points, bold for headers and totals.
#pragma once

#include "viewer/job_list/JobCosting.h"

#include <QString>

class PdfEngine;

namespace job_list {

inline constexpr uint32_t kBold = 734003200;
inline constexpr uint32_t kNormal = 1280;

// Both return whether the file was written (CloseFile succeeded); the engine
// holds no document afterwards either way.
bool writeJobReport(PdfEngine& e, const QString& path, const Rows& rows, const Totals& totals);
bool writeStockStatement(PdfEngine& e, const QString& path, const Rows& ledger,
                         const QString& lastDate);

// The names offered in the save dialogs.
QString jobReportName(const QString& date, const QString& totalPdfs);
QString stockStatementName(const QString& reportDate);

} // namespace job_list
