#include "app/Module1_pages.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/PageSize.h"
#include "vardata/run/RunJob_p.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace vardata::run {

namespace {

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

QString rowType(const QString& cell) { return cell.startsWith(QLatin1String("H_")) ? cell.mid(2) : cell; }

QString unableToOpen(const QString& path, int code)
{
    return QStringLiteral("Unable to open ") + fileName(path) + QStringLiteral(": ")
        + window_kit::unopenedReason(code);
}

// A page narrower or lower than 1 point has no size to give a card.
std::optional<QSizeF> usable(const std::optional<QSizeF>& size)
{
    return size && size->width() >= 1 && size->height() >= 1 ? size : std::nullopt;
}

QString pageNotFound(int64_t n, const QString& file)
{
    return QStringLiteral("Page : ") + QString::number(n) + QStringLiteral(" of PDF ") + file
        + QStringLiteral(" not found");
}

} // namespace

// ---- PDF Function pages ----

void RunJob::collectPdfFunctions()
{
    QList<PdfFunctionPage>& pages = m_cache.pages();
    pages.clear();
    const QDir folder = QFileInfo(v.template_path).absoluteDir();
    for (const QStringList& row : v.m_var) {
        if (!sameText(rowType(row.value(0)), QStringLiteral("PDF Function")))
            continue;
        const QString key = row.value(7);
        if (m_cache.find(key))
            continue;
        PdfFunctionPage p;
        p.key = key;
        const qsizetype open = key.indexOf(QLatin1Char('('));
        p.file = open < 0 ? key : key.left(open);
        if (open >= 0) {
            QString inner = key.mid(open + 1);
            const qsizetype close = inner.indexOf(QRegularExpression(QStringLiteral("[()]")));
            if (close >= 0)
                inner.truncate(close);
            const double n = numberOf(inner);
            p.page = n > 0 ? int(std::clamp<int64_t>(cutToWhole(n), 1, INT32_MAX)) : 1;
        }
        p.path = folder.filePath(p.file);
        pages << p;
    }
}

void RunJob::importPdfFunctions()
{
    for (PdfFunctionPage& p : m_cache.pages()) {
        const QString line = QStringLiteral("PDF ") + p.file + QStringLiteral(" not found");
        // Only files of the template's own folder are read.
        const bool outside = p.file.contains(QLatin1Char('/')) || p.file.contains(QLatin1Char('\\'))
            || p.file.contains(QLatin1String(".."));
        if (outside || !QFileInfo(p.path).isFile()) {
            m_log.card(st.cv, line);
            throw RunStop{QStringLiteral("Card ") + QString::number(st.cv) + QStringLiteral(" : ") + line};
        }
        p.handle = m_engine.OpenImportFile(p.path, 0, QString());
        const int count = p.handle < 0 ? 0 : m_engine.GetInPageCount();
        if (count < 1)
            throw RunStop{unableToOpen(p.path, p.handle < 0 ? p.handle : 0)};
        if (p.page > count) {
            const QString missing = pageNotFound(p.page, p.file);
            m_log.card(st.cv, missing);
            throw RunStop{QStringLiteral("Card ") + QString::number(st.cv) + QStringLiteral(" : ") + missing};
        }
        p.templ = m_engine.ImportPage(p.page);
        p.rot = m_engine.GetInOrientation(p.page);
        const auto size =
            usable(templatePageSize(m_engine.GetInBBox(p.page, 4), m_engine.GetInBBox(p.page, 2), p.rot));
        if (p.templ < 0 || !size)
            throw RunStop{window_kit::unsizedPageText(p.page, p.path)};
        p.width = size->width();
        p.height = size->height();
    }
}

// ---- template document ----

void RunJob::openTemplate()
{
    const QString& path = v.template_path;
    m_templateFile = m_engine.OpenImportFile(path, 0, QString());
    m_templatePageCount = m_templateFile < 0 ? 0 : m_engine.GetInPageCount();
    if (m_templatePageCount < 1)
        throw RunStop{unableToOpen(path, m_templateFile < 0 ? m_templateFile : 0)};
    QString refusal;
    const QString list = Module1::get_page_list(v.m_pg_no, m_templatePageCount, &refusal);
    if (!refusal.isEmpty())
        throw RunStop{refusal};
    const QStringList entries = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int measured = 1;
    if (v.m_use_as_template) {
        for (const QString& e : entries) {
            const int64_t p = wholeOf(e);
            if (p < 1 || p > m_templatePageCount)
                throw RunStop{pageNotFound(p, fileName(path))};
            m_templatePages << int(p);
        }
        if (m_templatePages.isEmpty())
            throw RunStop{QStringLiteral("The page range \"") + v.m_pg_no
                          + QStringLiteral("\" lists no page of ") + fileName(path) + QLatin1Char('.')};
        measured = m_templatePages.first();
        for (int p : m_templatePages)
            if (!measure(p))
                throw RunStop{window_kit::unsizedPageText(p, path)};
    } else {
        m_selectedPages = QSet<QString>(entries.cbegin(), entries.cend());
        st.m_pg_qty = QString::number(m_templatePageCount);
        // Every page is a card.
        for (int p = 1; p <= m_templatePageCount; ++p)
            if (!measure(p))
                throw RunStop{window_kit::unsizedPageText(p, path)};
    }
    const auto size = measure(measured, &m_orientation);
    st.pw = size->width();
    st.ph = size->height();
}

void RunJob::importTemplates()
{
    if (!m_engine.ReOpenImportFile(m_templateFile))
        m_templateFile = m_engine.OpenImportFile(v.template_path, 0, QString());
    auto imported = [this](int p) {
        const int t = m_engine.ImportPage(p);
        if (t < 0)
            throw RunStop{window_kit::unsizedPageText(p, v.template_path)};
        return t;
    };
    m_templateHandles.clear();
    if (v.m_use_as_template)
        for (int p : m_templatePages)
            m_templateHandles << imported(p);
    else
        m_pageTemplate = imported(1);
}

std::optional<QSizeF> RunJob::measure(int n, int* orientation)
{
    if (n < 1 || n > m_templatePageCount)
        return std::nullopt;
    m_engine.ReOpenImportFile(m_templateFile);
    const int o = m_engine.GetInOrientation(n);
    const auto size = usable(templatePageSize(m_engine.GetInBBox(n, 4), m_engine.GetInBBox(n, 2), o));
    if (size && orientation)
        *orientation = o;
    return size;
}

void RunJob::logMissingPage(int64_t n) { m_log.card(st.cv, pageNotFound(n, fileName(v.template_path))); }

// ---- rows that add pages ----

void RunJob::nextPage(WriterContext& c)
{
    if (v.m_layout || st.var_head == 1)
        return;
    m_engine.EndPage();
    const QString at = c.cell(7).trimmed();
    if (at.isEmpty()) {
        ++m_templateIndex;
    } else {
        const double n = numberOf(at);
        m_templateIndex = n < 1 ? 0 : cutToWhole(n - 1);
    }
    if (m_templateIndex >= m_templateHandles.size())
        m_templateIndex = 0;
    m_engine.Append();
    m_spots.create_spot(m_engine);
    const int n = int(m_templateIndex + 1);
    if (const auto size = measure(n, &m_orientation)) {
        st.pw = size->width();
        st.ph = size->height();
    } else {
        logMissingPage(n);
    }
    m_engine.SetPageWidth(st.pw);
    m_engine.SetPageHeight(st.ph);
    if (v.m_place_template)
        m_engine.PlaceTemplateEx(v.m_use_as_template ? m_templateHandles.value(m_templateIndex, -1)
                                                     : m_pageTemplate,
                                 0, 0, st.pw, st.ph);
    m_engine.SetColorSpace(1);
}

void RunJob::addPages(WriterContext& c)
{
    if (v.m_layout || st.var_head == 1)
        return;
    const QString range = c.cell(7);
    const QString second = range.section(QLatin1Char('-'), 1, 1);
    const int64_t s = cutToWhole(numberOf(range.section(QLatin1Char('-'), 0, 0)) - 1);
    int64_t e = s;
    if (sameText(second, QStringLiteral("Last")) || sameText(second, QStringLiteral("L")))
        e = m_templatePageCount - 1;
    else if (!second.isEmpty())
        e = cutToWhole(numberOf(second) - 1);
    // A range that gives no page leaves the card's page open.
    if (e < s)
        return;
    // Pages outside the template are named once (the first below and the
    // first beyond it) and skipped.
    if (s < 0)
        logMissingPage(s + 1);
    if (e >= m_templatePageCount)
        logMissingPage(std::max<int64_t>(s, m_templatePageCount) + 1);
    const int64_t from = std::max<int64_t>(s, 0), to = std::min<int64_t>(e, m_templatePageCount - 1);
    if (to < from)
        return;
    m_engine.EndPage();
    for (int64_t p = from; p <= to; ++p) {
        checkStop();
        const int n = int(p + 1);
        m_engine.Append();
        m_spots.create_spot(m_engine);
        if (const auto size = measure(n, &m_orientation)) {
            st.pw = size->width();
            st.ph = size->height();
        }
        m_engine.SetPageWidth(st.pw);
        m_engine.SetPageHeight(st.ph);
        if (v.m_place_template) {
            if (!v.m_use_as_template)
                m_engine.PlaceTemplateEx(m_engine.ImportPage(n), 0, 0, st.pw, st.ph);
            else if (p < m_templateHandles.size())
                m_engine.PlaceTemplateEx(m_templateHandles[p], 0, 0, st.pw, st.ph);
            else
                logMissingPage(n);
        } else if (!v.m_use_as_template) {
            m_engine.PlaceTemplateEx(m_pageTemplate, 0, 0, st.pw, st.ph);
        }
        m_engine.SetColorSpace(1);
    }
}

} // namespace vardata::run
