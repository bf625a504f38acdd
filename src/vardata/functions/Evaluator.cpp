#include "vardata/functions/Evaluator.h"

#include "vardata/functions/FunctionTable.h"

#include <algorithm>

namespace vardata {

namespace fn {

QStringList arguments(const QString& args)
{
    return args.isEmpty() ? QStringList() : args.split(QLatin1Char('~'));
}

} // namespace fn

namespace {

const fn::FunctionTable& table()
{
    static const fn::FunctionTable t = [] {
        fn::FunctionTable t;
        fn::addTextFunctions(t);
        fn::addArithmeticFunctions(t);
        fn::addConditionalFunction(t);
        fn::addRandomFunctions(t);
        fn::addFormatFunction(t);
        fn::addTotalsFunctions(t);
        return t;
    }();
    return t;
}

} // namespace

QStringList functionNames() { return table().keys(); }

QString call_function(const QString& input, SubstitutionContext& context)
{
    const fn::FunctionTable& functions = table();
    QString text = input;
    // The text before a replaced call holds no "}", so the next first "}" is
    // looked for from where the call stood.
    qsizetype from = 0;
    for (int calls = 0; calls < kMaxCalls; ++calls) {
        const qsizetype q = text.indexOf(QLatin1Char('}'), from);
        if (q < 2)
            break;
        const qsizetype i = text.lastIndexOf(QLatin1String("@@"), q - 2);
        if (i < 0)
            break;
        const qsizetype j = text.indexOf(QLatin1Char('{'), i + 2);
        if (j < 0 || j > q)
            break;
        const auto f = functions.constFind(text.mid(i + 2, j - i - 2).toLower());
        if (f == functions.cend())
            break;
        const QString args = text.mid(j + 1, q - j - 1);
        const qsizetype rest = text.size() - (q + 1 - i);
        const qsizetype room = std::max<qsizetype>(0, kMaxText - rest);
        QString result = (*f)(fn::Call{args, context, room});
        if (result.size() > room)
            result.truncate(room);
        text.replace(i, q + 1 - i, result);
        from = i;
    }
    return text;
}

} // namespace vardata
