// A substitution context over plain values: the snapshot, the variables and
// the run state are public members. Tests and the fuzz targets use it; a run
// implements the context on its own state. QtCore only.
#pragma once

#include "vardata/functions/SeededRandom.h"
#include "vardata/functions/SubstitutionContext.h"

namespace vardata {

class PlainContext : public SubstitutionContext
{
public:
    explicit PlainContext(RunSettings s = RunSettings(), uint64_t seed = 1) : snapshot(std::move(s)), seeded(seed) {}

    RunSettings snapshot;
    NameMap vars;
    int64_t page = 0, saved = 0, count = 0;
    int64_t cv = 1, sheet_no = 0, shr = 1, shc = 1;
    QString pdf_out_name;
    QStringList stack;
    UniqueValues u_array;
    SeededRandom seeded;
    RandomSource* randomOverride = nullptr; // a scripted source in place of `seeded`
    QDate date = QDate(2024, 1, 31);
    QHash<QString, QString> cache;

    const RunSettings& settings() const override { return snapshot; }
    std::optional<QString> variable(const QString& name) const override { return vars.value(name); }
    int64_t& page_no() override { return page; }
    int64_t& saved_page_number() override { return saved; }
    int64_t& counter() override { return count; }
    int64_t card() const override { return cv; }
    int64_t sheet() const override { return sheet_no; }
    int64_t cell_row() const override { return shr; }
    int64_t cell_column() const override { return shc; }
    QString output_name() const override { return pdf_out_name; }
    const QStringList& auto_number() const override { return stack; }
    UniqueValues& unique_values() override { return u_array; }
    RandomSource& random() override { return randomOverride ? *randomOverride : seeded; }
    QDate today() const override { return date; }
    QHash<QString, QString>& totals_cache() override { return cache; }
};

} // namespace vardata
