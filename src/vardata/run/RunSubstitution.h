// The field substitution's view of a run: the SubstitutionContext that the
// run implements on its RunState, so that the writers' get_text, get_filter
// and call_function read and move the run's own numbers, variables and draws.
// QtCore only.
#pragma once

#include "vardata/functions/SubstitutionContext.h"
#include "vardata/run/RunState.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardata::run {

class RunSubstitution : public SubstitutionContext
{
public:
    // `stackNumber` gives the "[$stack]" text of a card (the card order's
    // number text); `today` the date of the run's clock.
    RunSubstitution(const RunSettings& settings, RunState& state, RandomSource& random,
                    std::function<QDate()> today = {},
                    std::function<QString(int64_t cv)> stackNumber = {});

    // The output file's name for "[$outfile]" (the run sets it per file).
    void setOutputName(const QString& name) { m_output = name; }

    const RunSettings& settings() const override { return m_settings; }
    std::optional<QString> variable(const QString& name) const override { return m_state.vars.value(name); }
    int64_t& page_no() override { return m_state.page_no; }
    int64_t& saved_page_number() override { return m_state.saved_page_number; }
    int64_t& counter() override { return m_state.counter; }
    int64_t card() const override { return m_state.cv; }
    int64_t sheet() const override { return m_state.sheet_no; }
    int64_t cell_row() const override { return m_state.shr; }
    int64_t cell_column() const override { return m_state.shc; }
    QString output_name() const override { return m_output; }
    const QStringList& auto_number() const override { return m_noList; }
    QString stack_number() const override;
    QString pg_qty() const override { return m_state.m_pg_qty; }
    QString pg_set() const override { return m_state.m_pg_set; }
    UniqueValues& unique_values() override { return m_state.u_array; }
    RandomSource& random() override { return m_random; }
    QDate today() const override;
    QHash<QString, QString>& totals_cache() override { return m_totals; }

private:
    const RunSettings& m_settings;
    RunState& m_state;
    RandomSource& m_random;
    std::function<QDate()> m_today;
    std::function<QString(int64_t)> m_stack;
    QString m_output;
    QHash<QString, QString> m_totals;
    QStringList m_noList;
};

} // namespace vardata::run
