// A card pass as the run makes it, for writer tests that need the run's
// standard table, substitution and error log over several rows.
#pragma once

#include "WriterFixture.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/RunSubstitution.h"

#include <QStringList>

namespace vdtest {

inline vardata::RunSettingsValues mmValues()
{
    vardata::RunSettingsValues v = values();
    v.pref_unit = QStringLiteral("mm");
    return v;
}

// The same in points.
inline vardata::RunSettingsValues ptValues()
{
    vardata::RunSettingsValues v = values();
    v.pref_unit = QStringLiteral("pt");
    return v;
}

// A card pass as the run makes it: rows drawn in order through the standard
// table, `cr` set per row, the run's substitution over the card's state.
struct RunCard : WriterCard
{
    vardata::SeededRandom random{7};
    vardata::run::RunSubstitution runSubstitution{settings, state, random};
    vardata::run::ElementWriters table = vardata::run::ElementWriters::standard();

    explicit RunCard(vardata::RunSettingsValues v = mmValues(), QList<vardata::elements::SpotColour> s = {})
        : WriterCard(vardata::RunSettings(std::move(v)), std::move(s))
    {
    }

    // One page of w x h with every row drawn on it; the file.
    QString pass(const QList<QStringList>& rows, double w = 400, double h = 300, int64_t cv = 1)
    {
        state.cv = cv;
        open(w, h, QStringLiteral("run.pdf"));
        state.vars.clear();
        for (qsizetype i = 0; i < rows.size(); ++i)
            draw([this](vardata::run::WriterContext& ctx) { table.dispatch(ctx); }, rows[i], int(i),
                 &runSubstitution);
        return close();
    }
};

} // namespace vdtest
