#include "ScriptDocument.h"

#include "ScriptFormat.h"

namespace script {

LoadedScript readForLoad(const QStringList& lines)
{
    LoadedScript s;
    QSet<QString> seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (isDescriptionLine(l)) {
            s.hasDescription = true;
            s.description = descriptionText(l);
            continue;
        }
        s.names << l;
        if (isBareCommand(l)) {
            s.params << QString();
            continue;
        }
        const QString p = i + 1 < lines.size() ? lines[++i] : QString();
        s.params << p;
        collectVariables(p, s.variables, seen);
    }
    return s;
}

QStringList scriptLines(const QString& descriptionLine, const QStringList& names,
                        const QStringList& params)
{
    QStringList out;
    if (!descriptionLine.isEmpty())
        out << descriptionLine;
    for (qsizetype i = 0; i < names.size(); ++i) {
        out << names[i];
        if (!isBareCommand(names[i]))
            out << params.value(i);
    }
    return out;
}

ReplayPlan planReplay(const QStringList& lines)
{
    using K = ReplayStep::Kind;
    ReplayPlan plan;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& l = lines[i];
        const int number = int(i + 1);
        if (l.trimmed().isEmpty() || isDescriptionLine(l))
            continue;
        ReplayStep st;
        st.lineNumber = number;
        const QString word = l.toLower();
        if (isCommand(l)) {
            static const QList<QPair<QString, K>> kinds{
                {"info", K::Info},     {"wait", K::Wait}, {"save", K::Save},
                {"recall", K::Recall}, {"base", K::Base}, {"new", K::New},
                {"continue", K::Continue}};
            for (const auto& [w, k] : kinds)
                if (w == word)
                    st.kind = k;
            st.name = word;
            if (!isBareCommand(l))
                st.line = i + 1 < n ? lines[++i] : QString();
            plan.steps << st;
            continue;
        }
        const QString module = moduleStepName(l);
        if (!module.isEmpty()) {
            if (i + 1 >= n || isKnownName(lines[i + 1])) {
                plan.problems << QStringLiteral("Line %1: the step \"%2\" has no parameter line "
                                                "and was skipped.")
                                     .arg(number)
                                     .arg(l);
                continue;
            }
            st.kind = K::Module;
            st.name = module;
            st.line = lines[++i];
            plan.steps << st;
            continue;
        }
        plan.problems << QStringLiteral("Line %1: \"%2\" is not a known step and was skipped.")
                             .arg(number)
                             .arg(l);
        if (i + 1 < n && lines[i + 1].contains(QChar('~')) && !isDescriptionLine(lines[i + 1]))
            ++i;
    }
    return plan;
}

} // namespace script
