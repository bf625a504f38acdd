#include "vardata/data/DataFilter.h"

#include "vardata/data/TextRules.h"
#include "vardata/functions/Evaluator.h"
#include "vardata/functions/Substitution.h"

namespace vardata {

bool get_filter(const QString& condition, const QString& record, SubstitutionContext& context)
{
    const QString card = context.settings()->filedata.isEmpty() ? QString() : record;
    QString c = get_text(condition, card, context);
    if (c.contains(QLatin1String("@@")))
        c = call_function(c, context);
    const auto cut = splitComparison(c, {u"<=", u"=<", u">=", u"=>", u"<>", u"=", u">", u"<"});
    if (!cut)
        return true;
    if (cut->op == u"=" || cut->op == u"<>") {
        const QString list = QLatin1Char('^') + cut->right + QLatin1Char('^');
        const bool listed = list.contains(QLatin1Char('^') + cut->left + QLatin1Char('^'), Qt::CaseInsensitive);
        return cut->op == u"=" ? listed : !listed;
    }
    return comparisonHolds(cut->op, compareText(cut->left, cut->right));
}

} // namespace vardata
