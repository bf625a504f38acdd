// The conditional function `if`: "condition~x~y" gives x when the condition
// holds and y when it does not, as written. The condition's operator is the
// first of "=>", ">=", "=<", "<=", "<>", "=", ">", "<" that occurs in it; its
// sides (before the first occurrence, and up to the second or the end) are
// trimmed and compared as texts.
//
// Choices where the language leaves the result open: a condition without an
// operator, and a chosen argument that is missing, give the empty text.
#include "vardata/functions/FunctionTable.h"

#include "vardata/data/TextRules.h"

namespace vardata::fn {

namespace {

QString if_(const Call& c)
{
    const QStringList a = arguments(c.args);
    const auto cut = splitComparison(argument(a, 1), {u"=>", u">=", u"=<", u"<=", u"<>", u"=", u">", u"<"});
    if (!cut)
        return {};
    return argument(a, comparisonHolds(cut->op, compareText(cut->left, cut->right)) ? 2 : 3);
}

} // namespace

void addConditionalFunction(FunctionTable& t) { t.insert(QStringLiteral("if"), if_); }

} // namespace vardata::fn
