// The substrate stock ledger and its file "ostock.txt": Base64 (standard
// alphabet, no line breaks) of the report date, the last report date and
// one "paper,closing" item per ledger row, joined by "^". Base64 keeps the
// text in one run; it protects nothing.
#pragma once

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

namespace job_list {

enum StockColumn { StPaper, StOpening, StReceipts, StUsed, StWaste, StClosing, StockColumnCount };

QStringList defaultSubstrates(); // NT, 170, CLR, CAN, SNT

// (Receipts + Opening) - Used - Waste as plain decimal text.
QString closingOf(const QStringList& row);

struct StockFile
{
    QString reportDate, lastDate;
    QList<QStringList> items; // paper, closing
};

QString stockText(const QString& reportDate, const QString& lastDate,
                  const QList<QStringList>& ledger);
StockFile parseStockText(const QString& text);

// A text the file cannot carry: "^" anywhere, "," in a paper name.
bool fitsStockFile(const QString& text, bool paper);

// Reads and decodes a stock file; nothing when it cannot be read.
std::optional<QString> readStockFile(const QString& path);
// Writes to a temporary file beside `path` and renames it into place, so a
// failure keeps the earlier stock. Empty on success, else the reason.
QString writeStockFile(const QString& path, const QString& text);

// The fixed job-data folder on the jobs volume; the volume's path can be
// changed (tests).
inline constexpr const char* kJobDataFolder = "Job Data";
QString jobsVolume();
void setJobsVolume(const QString& path);
QString jobDataFolder();

} // namespace job_list
