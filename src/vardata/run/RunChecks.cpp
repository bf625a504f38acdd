#include "vardata/run/RunChecks.h"

#include "vardata/data/TextRules.h"

#include <cmath>

namespace vardata::run {

namespace {

// Every occurrence of `word` removed, letter case ignored.
void removeAll(QString& t, const QString& word)
{
    if (!word.isEmpty())
        t.remove(word, Qt::CaseInsensitive);
}

// Every start marker + `prefix` cut through the end marker after it (the rest
// of the text when there is none).
void cutParameterised(QString& t, const QString& start, const QString& end, const QString& prefix)
{
    const QString opening = start + prefix;
    for (qsizetype at = t.indexOf(opening, 0, Qt::CaseInsensitive); at >= 0;
         at = t.indexOf(opening, 0, Qt::CaseInsensitive)) {
        const qsizetype close = t.indexOf(end, at, Qt::CaseInsensitive);
        t.remove(at, close < 0 ? t.size() - at : close + end.size() - at);
    }
}

} // namespace

QString orientationProblem(bool layout, qsizetype orientationRows, const QString& cols,
                           const QString& rows)
{
    if (layout && orientationRows > 0 && double(orientationRows) != numberOf(cols) * numberOf(rows))
        return QStringLiteral("Imporper Orientation details");
    return {};
}

QString qtyPerFileProblem(const QString& qtyPerFile, const QString& pgSet, const QString& cols,
                          const QString& rows)
{
    if (!(numberOf(qtyPerFile) > 0 && numberOf(pgSet) > 0))
        return {};
    const int64_t perFile = wholeOf(qtyPerFile);
    const int64_t perSet = cutToWhole(numberOf(cols) * numberOf(rows) * numberOf(pgSet));
    if (perSet != 0 && perFile % perSet != 0)
        return QStringLiteral("Quantity per file is not an exact multiple of Quantity per set.");
    return {};
}

bool refersToDataFields(const RunSettingsValues& s)
{
    static const QStringList system = {
        "$infile", "$outfile", "$datafile", "$page", "$set", "$setpage", "$auto",
        "$card",   "$eauto",   "$enumber",  "$skip", "$skip-", "$+1",  "$-1",
        "$stack",  "$row",     "$col",      "$var1", "$var2",  "$var3", "$restore"};
    static const QStringList parameterised = {"$number+", "$number-", "$number", "$counter=",
                                              "$counter+", "$counter-", "$counter"};
    const QString& start = s.m_var_start;
    const QString& end = s.m_var_end;
    if (start.isEmpty() || end.isEmpty())
        return false;
    for (const QStringList& row : s.m_var) {
        QString t = row.value(7);
        for (const QString& name : system)
            removeAll(t, start + name + end);
        for (const QString& name : s.konstant_names)
            removeAll(t, start + name + end);
        for (const QString& prefix : parameterised)
            cutParameterised(t, start, end, prefix);
        if (t.contains(start, Qt::CaseInsensitive) && t.contains(end, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool check_data(const RunSettingsValues& s, const std::function<bool(const QString&)>& confirm)
{
    if (!s.data_file.isEmpty() || !refersToDataFields(s))
        return true;
    return confirm(QStringLiteral("Data file not selected. Proceed ?"));
}

} // namespace vardata::run
