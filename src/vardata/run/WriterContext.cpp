#include "vardata/run/WriterContext.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "vardata/data/DataFilter.h"
#include "vardata/data/TextRules.h"
#include "vardata/functions/Evaluator.h"
#include "vardata/functions/Substitution.h"

namespace vardata::run {

WriterContext::WriterContext(const RunSettings& settings_, RunState& state_, PdfEngine& engine_,
                             QStringList& row_, ErrorLog& log_, SpotColours& spots_,
                             SubstitutionContext& substitution_,
                             const PdfFunctionCache& pdfFunctions_, std::function<bool()> stop)
    : settings(settings_), state(state_), engine(engine_), row(row_), log(log_), spots(spots_),
      substitution(substitution_), pdfFunctions(pdfFunctions_), m_stop(std::move(stop))
{
}

QString WriterContext::type() const
{
    const QString t = cell(0);
    return t.startsWith(QLatin1String("H_")) ? t.mid(2) : t;
}

QString WriterContext::get_text(const QString& cellText)
{
    const QString record = settings->filedata.isEmpty() ? QString() : state.var_data;
    return vardata::get_text(cellText, record, substitution);
}

QString WriterContext::call_function(const QString& cellText)
{
    return vardata::call_function(cellText, substitution);
}

QString WriterContext::text(const QString& cellText)
{
    const QString t = get_text(cellText);
    return t.contains(QLatin1String("@@")) ? call_function(t) : t;
}

bool WriterContext::get_filter(const QString& condition)
{
    const QString record = settings->filedata.isEmpty() ? QString() : state.var_data;
    return vardata::get_filter(condition, record, substitution);
}

QString WriterContext::points(double v) const { return Module1::points(v, settings->pref_unit); }

QString WriterContext::spoints(double v) const { return Module1::spoints(v, settings->pref_unit); }

QString WriterContext::pointss(double v) const { return spoints(v); }

double WriterContext::pref_units(double p) const { return Module1::pref_units(p, settings->pref_unit); }

QString WriterContext::pref_units_string(double p) const
{
    return Module1::pref_units_string(p, settings->pref_unit);
}

double WriterContext::lengthPoints(const QString& t) const
{
    return Module1::spointsValue(numberOf(t), settings->pref_unit);
}

void WriterContext::rowError(const QString& text) { log.row(state.cv, state.cr, text); }

} // namespace vardata::run
