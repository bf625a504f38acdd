#include "vardata/run/RunJob.h"

#include "platform/ui/JobRegistry.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/CellAdvance.h"
#include "vardata/run/OutputFiles.h"
#include "vardata/run/RunJob_p.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace vardata::run {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

bool isType(const QString& cell, const char* type) { return sameText(cell, QString::fromLatin1(type)); }

} // namespace

QString runInProgressText() { return QStringLiteral("A variable-data run is already in progress."); }

void runVariableData(const RunInput& input, ui::JobStatus& status)
{
    RunJob(input, status).run();
}

std::shared_ptr<ui::Job> startVariableDataRun(RunInput input, QString* refusal)
{
    const QString kind = QString::fromLatin1(kRunJobKind);
    if (ui::jobRunning(kind)) {
        if (refusal)
            *refusal = runInProgressText();
        return nullptr;
    }
    return ui::startJob(kind, [input = std::move(input)](ui::JobStatus& s) { runVariableData(input, s); });
}

RunJob::RunJob(const RunInput& input, ui::JobStatus& status)
    : m_input(input), m_settings(input.settings), v(*m_settings), m_status(status),
      m_spotFile(elements::readSpotFile(v.spot_path)), m_spots(m_spotFile.colours), m_random(input.seed),
      m_subst(m_settings, st, m_random, input.today,
              [this](int64_t cv) { return m_order ? m_order->numberText(cv) : QString(); }),
      m_writers(input.writers)
{
    m_writers.add(QStringLiteral("Next Page"), [this](WriterContext& c) { nextPage(c); });
    m_writers.add(QStringLiteral("Add Pages"), [this](WriterContext& c) { addPages(c); });
}

void RunJob::run()
{
    QString failure;
    try {
        startChecks();
        openLog();
        setUpEngine();
        beginDocument();
        collectPdfFunctions();
        importPdfFunctions();
        openTemplate();
        importTemplates();
        cardLoop();
        finish();
        return;
    } catch (const RunStop& stop) {
        failure = stop.message;
    } catch (const std::exception& e) {
        failure = QStringLiteral("Card ") + QString::number(st.cv)
            + (m_inRow ? QStringLiteral(" Line ") + QString::number(st.cr + 1) : QString())
            + QStringLiteral(" : ") + QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Card ") + QString::number(st.cv)
            + (m_inRow ? QStringLiteral(" Line ") + QString::number(st.cr + 1) : QString())
            + QStringLiteral(" : the run stopped on an unknown failure");
    }
    discardDocument();
    m_engine.CloseImportFile();
    m_log.close();
    m_status.fail(failure);
}

// ---- start ----

void RunJob::startChecks()
{
    if (v.m_layout)
        for (const QStringList& row : v.m_var)
            if (isType(row.value(0), "Next Page"))
                throw RunStop{QStringLiteral("Next Page type not allowed in Layout Generation")};
    if (v.m_use_as_template && numberOf(v.m_pg_qty) < 1)
        throw RunStop{QStringLiteral("Quantity not specified.")};
    const CardOrderSettings order{v.m_num_start, v.m_skip, v.m_pg_qty, v.m_rows, v.m_cols, v.m_pg_set,
                                  v.m_prefix_text, v.m_suffix_text, v.m_start, v.m_digits, v.m_cut_stack};
    if (const QString problem = cutStackProblem(order); !problem.isEmpty())
        throw RunStop{problem};
    if (v.template_path.isEmpty())
        throw RunStop{QStringLiteral("No template PDF was chosen.")};
    for (const QStringList& row : v.m_var)
        if (row.value(0).startsWith(QLatin1String("H_")))
            ++m_headerCount;
    m_qtyPerFile = wholeOf(v.m_qty_per_file);
    m_skip = numberOf(v.m_skip);
    m_cols = wholeOf(v.m_cols);
    m_rows = wholeOf(v.m_rows);
    m_start = v.m_start;
    m_outputFile = outputFile(v.template_path, v.data_file, v.m_reverse, m_qtyPerFile != 0, m_fileNumber);
    m_subst.setOutputName(fileName(m_outputFile));
    st.m_pg_qty = v.m_pg_qty;
    st.m_pg_set = v.m_pg_set;
}

void RunJob::openLog()
{
    const QString path = errorLogFile(v.template_path);
    QFile old(path);
    if (old.exists() && !old.remove())
        throw RunStop{QStringLiteral("Unable to delete existing ") + fileName(path) + QLatin1Char('\r')
                      + QStringLiteral("I/O Error Code : ") + QString::number(int(old.error()))};
    for (const QString& name : v.konstant_names)
        for (const QString& field : v.head)
            if (sameText(name, field.trimmed()))
                throw RunStop{QStringLiteral("Constant field ") + name
                              + QStringLiteral(" clashes with variable data.")};
    QString problem;
    if (!m_log.open(path, &problem))
        throw RunStop{QStringLiteral("Unable to write ") + fileName(path) + QLatin1Char('\r') + problem};
    if (!m_spotFile.error.isEmpty())
        m_log.card(0, m_spotFile.error);
}

void RunJob::setUpEngine()
{
    PdfEngine& e = m_engine;
    e.SetImportFlags(0x0FFFFFFEu | 0x80000000u);
    e.SetImportFlags2(4);
    e.SetUseGlobalImpFiles(true);
    e.SetSaveNewImageFormat(true);
    e.SetGStateFlags(8, true);
    e.SetGStateFlags(1024, false);
    e.SetUseTransparency(false);
}

// ---- output files ----

void RunJob::beginDocument()
{
    if (!m_engine.CreateNewPDF(m_outputFile))
        throw RunStop{QStringLiteral("Unable to write ") + fileName(m_outputFile) + QLatin1Char('\r')
                      + m_engine.LastError().text};
    m_outputOpen = true;
    m_spots.beginDocument();
    m_subst.setOutputName(fileName(m_outputFile));
}

void RunJob::closeDocument()
{
    if (!m_outputOpen)
        return;
    m_outputOpen = false;
    if (m_engine.GetPageCount() < 1) {
        m_engine.FreePDF();
        return;
    }
    if (!m_engine.CloseFile()) {
        const QString why = m_engine.LastError().text;
        m_engine.FreePDF();
        throw RunStop{QStringLiteral("Unable to write ") + fileName(m_outputFile) + QLatin1Char('\r') + why};
    }
    m_engine.FreePDF();
    if (m_filesWritten++ == 0) {
        m_pdfOut = m_outputFile;
        m_status.setOutput(m_pdfOut);
    }
}

void RunJob::discardDocument()
{
    if (m_outputOpen)
        m_engine.FreePDF();
    m_outputOpen = false;
}

void RunJob::checkStop() const
{
    if (m_status.cancelled())
        throw RunStop{QStringLiteral("The variable-data run was stopped.")};
}

// ---- cards ----

void RunJob::cardLoop()
{
    m_order.emplace(CardOrderSettings{v.m_num_start, v.m_skip, st.m_pg_qty, v.m_rows, v.m_cols,
                                      st.m_pg_set, v.m_prefix_text, v.m_suffix_text, v.m_start,
                                      v.m_digits, v.m_cut_stack});
    st.sides = m_order->sides();
    st.m_pg_qty = m_order->pg_qty();
    st.m_pg_set = m_order->pg_set();
    st.shc = m_order->shc();
    st.shr = m_order->shr();
    st.page_no = m_order->firstPageNo();
    st.sheet_no = 0;
    st.counter = 0;
    for (st.cv = 1; st.cv <= st.sides; ++st.cv) {
        checkStop();
        m_status.addProgress(1);
        makeCard();
    }
}

void RunJob::endOfCard()
{
    if (v.m_save_number)
        st.page_no = st.saved_page_number;
    if (m_qtyPerFile < 1 || st.cv % m_qtyPerFile != 0)
        return;
    closeDocument();
    ++m_fileNumber;
    m_outputFile = outputFile(v.template_path, v.data_file, v.m_reverse, true, m_fileNumber);
    // A split ends the open sheet: the next file begins a sheet of its own.
    const Cell first = startCell(m_start, m_cols, m_rows);
    st.shc = first.shc;
    st.shr = first.shr;
    if (st.cv < st.sides) {
        beginDocument();
        importPdfFunctions();
        importTemplates();
    }
}

// ---- end ----

void RunJob::finish()
{
    closeDocument();
    m_engine.CloseImportFile();
    m_log.close();
    if (m_filesWritten == 0)
        throw RunStop{QStringLiteral("No card was written: check Multiples of, Qty Field and Data Filter.")};
    m_status.finish(QVariant::fromValue(qlonglong(m_log.count())));
}

} // namespace vardata::run
