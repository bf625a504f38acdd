// Runs of the variable-data worker on small templates, read back with QPDF.
#pragma once

#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/ui/JobStatus.h"
#include "vardata/data/RunSettings.h"
#include "vardata/run/RunJob.h"
#include "vardata/run/RunStatus.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace runfix {

inline QStringList row(const QString& type, const QString& text = {}, const QString& x = {},
                       const QString& y = {})
{
    QStringList r(12);
    r[0] = type;
    r[1] = x;
    r[2] = y;
    r[7] = text;
    return r;
}

// The window's settings as a run takes them, with the defaults of a freshly
// opened window in template mode ("Place Template" ticked).
struct RunCase
{
    vardata::RunSettingsValues v;
    vardata::SnapshotTables tables;
    vardata::run::ElementWriters writers = vardata::run::ElementWriters::standard();

    RunCase()
    {
        v.pref_unit = "mm";
        v.m_var_start = "[";
        v.m_var_end = "]";
        v.m_num_start = "1";
        v.m_skip = "1";
        v.m_multiples = "1";
        v.m_pg_no = "1";
        v.m_pg_qty = "1";
        v.m_use_as_template = true;
        v.m_place_template = true;
        v.m_start = "TL";
        v.m_colrow = "Row Wise";
        v.m_cols = "1";
        v.m_rows = "1";
        v.m_reg_mark = "None";
        v.m_rm_align = "Die Top";
        v.m_rm_stroke = 1;
    }

    vardata::run::RunStatus run(ui::JobStatus* keep = nullptr)
    {
        ui::JobStatus own;
        ui::JobStatus& status = keep ? *keep : own;
        status.begin();
        vardata::run::RunInput in;
        in.settings = vardata::load_memory(v, tables);
        in.seed = 7;
        in.today = [] { return QDate(2024, 5, 6); };
        in.writers = writers;
        vardata::run::runVariableData(in, status);
        return vardata::run::readRunStatus(status);
    }
};

// A template of `pages` pages, each `w` x `h` points, in a fresh folder.
inline QString templatePdf(const QString& folder, int pages, double w = 200, double h = 100,
                           const QString& name = "job.pdf")
{
    std::vector<pdffix::PageSpec> specs(static_cast<size_t>(pages));
    for (auto& s : specs) {
        s.w = w;
        s.h = h;
    }
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(pdffix::writePdf(path, specs));
    return path;
}

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace runfix
