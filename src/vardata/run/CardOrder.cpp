#include "vardata/run/CardOrder.h"

#include "vardata/data/TextRules.h"

#include <cmath>

namespace vardata::run {

namespace {

int64_t up(double v) { return cutToWhole(std::ceil(v)); }

bool is(const QString& text, const char* word) { return sameText(text, QString::fromLatin1(word)); }

} // namespace

QString cutStackProblem(const CardOrderSettings& s)
{
    if (!s.cut_stack)
        return {};
    if (numberOf(s.rows) * numberOf(s.cols) < 1 || numberOf(s.pg_set) < 0)
        return QStringLiteral("Rows, columns and pages per set must be positive for Cut & Stack.");
    return {};
}

QString maskedNumber(int64_t n, int64_t zeros)
{
    QString digits = QString::number(n < 0 ? -(n + 1) + uint64_t(1) : uint64_t(n));
    if (zeros > digits.size())
        digits = QString(qsizetype(std::min<int64_t>(zeros, 64)) - digits.size(), QLatin1Char('0')) + digits;
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

CardOrder::CardOrder(const CardOrderSettings& s)
    : m_cutStack(s.cut_stack), m_pgQty(s.pg_qty), m_pgSet(s.pg_set), m_prefix(s.prefix),
      m_suffix(s.suffix), m_digits(std::max<int64_t>(0, wholeOf(s.digits))), m_start(numberOf(s.num_start)),
      m_step(numberOf(s.skip))
{
    const double cols = numberOf(s.cols), rows = numberOf(s.rows);
    if (m_cutStack) {
        m_cardsPerPage = cutToWhole(rows * cols);
        const int64_t sheets = m_cardsPerPage > 0 ? up(numberOf(s.pg_qty) / double(m_cardsPerPage)) : 0;
        m_pgQty = QString::number(sheets * m_cardsPerPage);
        m_p = wholeOf(s.pg_set);
        if (m_p == 0) {
            m_p = sheets;
            m_pgSet = QString::number(sheets);
        }
        if (m_p > 0) {
            m_setCards = m_p * m_cardsPerPage;
            m_sets = up(double(sheets) / double(m_p));
            m_last = sheets % m_p;
            if (m_last == 0)
                m_last = m_p;
        }
        m_sides = m_p > 0 ? sheets * m_cardsPerPage : 0;
    } else {
        m_sides = wholeOf(m_pgQty);
    }
    if (is(s.start, "BR")) {
        m_shc = cutToWhole(cols);
    } else if (is(s.start, "TL")) {
        m_shr = cutToWhole(rows);
    } else if (is(s.start, "TR")) {
        m_shc = cutToWhole(cols);
        m_shr = cutToWhole(rows);
    }
    m_pageNo = cutToWhole(m_start - m_step);
    m_cachedCard = 1;
    m_cachedNumber = cutToWhole(m_start);
}

int64_t CardOrder::number(int64_t cv) const
{
    if (m_cutStack) {
        if (m_cardsPerPage < 1 || m_p < 1)
            return cutToWhole(m_start);
        const int64_t i = std::max<int64_t>(0, cv - 1);
        const int64_t sheet = i / m_cardsPerPage, k = i % m_cardsPerPage;
        const int64_t j = sheet / m_p, s = sheet % m_p;
        const int64_t step = j + 1 < m_sets ? m_p : m_last;
        return cutToWhole(m_start + double(j) * double(m_setCards) + double(s)) + k * step;
    }
    if (m_step == std::trunc(m_step))
        return cutToWhole(m_start) + (cv - 1) * cutToWhole(m_step);
    // A fractional step is cut at every card: walk from the last card asked.
    if (cv < m_cachedCard) {
        m_cachedCard = 1;
        m_cachedNumber = cutToWhole(m_start);
    }
    for (; m_cachedCard < cv; ++m_cachedCard)
        m_cachedNumber = cutToWhole(double(m_cachedNumber) + m_step);
    return m_cachedNumber;
}

QString CardOrder::numberText(int64_t cv) const
{
    return m_prefix + maskedNumber(number(cv), m_digits) + m_suffix;
}

int64_t CardOrder::recordIndex(int64_t cv) const
{
    if (!m_cutStack)
        return cv - 1;
    return cutToWhole(double(number(cv)) - m_start);
}

} // namespace vardata::run
