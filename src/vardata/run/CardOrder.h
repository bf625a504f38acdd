// The order of the cards of a variable-data run: how many cards it makes,
// which record and which number text each card prints, where the first card
// goes and the running numbers' starting values. Pure.
//
// Settings texts are read by their leading number; "whole" drops a fraction
// toward zero, "up" is the smallest whole number not below.
//
// PLAIN ORDER: card cv prints record cv - 1; its number is the start number
// stepped cv - 1 times by "Skip" (each step cut to whole).
//
// CUT-AND-STACK ORDER: the sheets are grouped in sets of P = "Pages / Set"
// sheets (all sheets when it is blank or 0); on sheet s (from 0) of set j
// (from 1), position k (from 1) holds the number
//   start + (j - 1) x P x (cards per sheet) + s + (k - 1) x step,
// step being P for every set but the last and the last set's sheet count for
// the last, and prints record number - start. The quantity is raised to whole
// sheets. The run refuses rows x columns below 1 and a negative P before it
// builds an order (cutStackProblem).
//
// Nothing is stored per card: numberText and recordIndex compute the card's
// entry from the closed form.
#pragma once

#include <QString>

#include <cstdint>

namespace vardata::run {

struct CardOrderSettings
{
    QString num_start, skip, pg_qty, rows, cols, pg_set, prefix, suffix, start;
    QString digits; // "Min. Digits": the number mask has that many zeros
    bool cut_stack = false;
};

// The refusal of a cut-and-stack order that has no arithmetic, or "".
QString cutStackProblem(const CardOrderSettings& s);

class CardOrder
{
public:
    explicit CardOrder(const CardOrderSettings& s);

    int64_t sides() const { return m_sides; }
    int64_t cardsPerPage() const { return m_cardsPerPage; }
    // Quantity and pages per set as the order leaves them (cut-and-stack
    // raises the quantity to whole sheets and fills a blank "Pages / Set").
    const QString& pg_qty() const { return m_pgQty; }
    const QString& pg_set() const { return m_pgSet; }
    // The first card's cell (column from the left, row from the bottom).
    int64_t shc() const { return m_shc; }
    int64_t shr() const { return m_shr; }
    // The running number before the first card: start - step, whole.
    int64_t firstPageNo() const { return m_pageNo; }

    // Card cv's entry of `auto_number`: prefix, the number with at least as
    // many digits as the mask has zeros, suffix.
    QString numberText(int64_t cv) const;
    // The record card cv prints (0 = first record).
    int64_t recordIndex(int64_t cv) const;

private:
    int64_t number(int64_t cv) const;

    bool m_cutStack = false;
    int64_t m_sides = 0, m_cardsPerPage = 0;
    QString m_pgQty, m_pgSet;
    int64_t m_shc = 1, m_shr = 1, m_pageNo = 0;
    QString m_prefix, m_suffix;
    int64_t m_digits = 0;
    double m_start = 0, m_step = 0;
    // Cut-and-stack
    int64_t m_p = 0, m_sets = 0, m_last = 0, m_setCards = 0;
    // Plain order with a fractional step: the last number reached, so that
    // cards asked in order cost one step each.
    mutable int64_t m_cachedCard = 0, m_cachedNumber = 0;
};

// "000" with 7 gives "007", with -7 "-007", with 1234 "1234"; an empty mask
// writes the digits only.
QString maskedNumber(int64_t n, int64_t zeros);

} // namespace vardata::run
