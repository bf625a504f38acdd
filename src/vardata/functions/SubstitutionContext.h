// What the field substitution and the function language read and change
// beyond the text they are given: the run snapshot, the "Variable" rows drawn
// so far, the numbering state of the run, the unique values drawn, the random
// numbers, today's date and the cache of totals. The run implements it on its
// own state; tests use PlainContext. QtCore only.
#pragma once

#include "vardata/data/RunSettings.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vardata {

// No text the substitution or the function language makes grows beyond this
// many characters.
inline constexpr qsizetype kMaxText = 1 << 20;

// Random numbers of a run (seeded from the application's generator; tests
// give a fixed seed or a scripted sequence).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A fraction from 0 up to, not including, 1.
    virtual double fraction() = 0;
    // A whole number from lo to hi, both included (lo <= hi), every value
    // equally likely.
    virtual int64_t inRange(int64_t lo, int64_t hi) = 0;
};

// The values the random functions gave out in their unique mode (`u_array`),
// in order, with a set for the look-ups.
class UniqueValues
{
public:
    bool contains(const QString& v) const { return m_set.contains(v); }
    void append(const QString& v)
    {
        m_list << v;
        m_set.insert(v);
    }
    void clear()
    {
        m_list.clear();
        m_set.clear();
    }
    const QStringList& values() const { return m_list; }
    qsizetype size() const { return m_list.size(); }

private:
    QStringList m_list;
    QSet<QString> m_set;
};

class SubstitutionContext
{
public:
    virtual ~SubstitutionContext() = default;

    // The snapshot: numbering and layout settings, constants, markers, the
    // records and headings, the file paths.
    virtual const RunSettings& settings() const = 0;
    // The value of a "Variable" row drawn earlier for this card or header
    // pass (`vars`, names compared with letter case ignored).
    virtual std::optional<QString> variable(const QString& name) const = 0;

    // Numbering state the system variables move.
    virtual int64_t& page_no() = 0;
    virtual int64_t& saved_page_number() = 0;
    virtual int64_t& counter() = 0;
    // Where the run is: the card `cv`, the sheet `sheet_no`, the card's cell
    // (`shr` row from the bottom, `shc` column from the left).
    virtual int64_t card() const = 0;
    virtual int64_t sheet() const = 0;
    virtual int64_t cell_row() const = 0;
    virtual int64_t cell_column() const = 0;
    // The file name of the output being written.
    virtual QString output_name() const = 0;
    // The stack number texts of a cut-and-stack run (element n - 1 for card n).
    virtual const QStringList& auto_number() const = 0;
    // The current card's stack number ("[$stack]"): entry card() - 1 of
    // auto_number() by default; a run may compute it per card instead.
    virtual QString stack_number() const
    {
        const QStringList& stack = auto_number();
        const int64_t i = card() - 1;
        return i >= 0 && i < stack.size() ? stack[qsizetype(i)] : QString();
    }
    // Quantity and pages per set as the run now has them (the run may change
    // both); the snapshot's by default.
    virtual QString pg_qty() const { return settings()->m_pg_qty; }
    virtual QString pg_set() const { return settings()->m_pg_set; }

    virtual UniqueValues& unique_values() = 0;
    virtual RandomSource& random() = 0;
    virtual QDate today() const = 0;
    // Results of totals and counts over the snapshot's records, by call text,
    // kept for the whole run.
    virtual QHash<QString, QString>& totals_cache() = 0;
};

} // namespace vardata
