// Fixtures of the variable-data text side: a snapshot from a few values, a
// plain context over it, and a random source that plays back given draws.
#pragma once

#include "vardata/data/RunSettings.h"
#include "vardata/functions/Evaluator.h"
#include "vardata/functions/PlainContext.h"
#include "vardata/functions/Substitution.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vdtest {

// Default markers "[" and "]", the other fields empty.
inline vardata::RunSettingsValues values()
{
    vardata::RunSettingsValues v;
    v.m_var_start = QStringLiteral("[");
    v.m_var_end = QStringLiteral("]");
    v.m_digits = QStringLiteral("1");
    v.m_skip = QStringLiteral("1");
    v.m_pg_qty = QStringLiteral("1");
    return v;
}

inline vardata::RunSettings records(const QStringList& head, const QStringList& filedata,
                                    vardata::RunSettingsValues v = values())
{
    v.head = head;
    v.filedata = filedata;
    return vardata::RunSettings(std::move(v));
}

// An element text and the text its evaluation gives.
struct TextCase
{
    const char* text;
    const char* expected;
};

// Evaluates each text on a fresh plain context over `settings`.
inline void expectEvaluated(std::initializer_list<TextCase> cases,
                            const vardata::RunSettings& settings = vardata::RunSettings())
{
    for (const TextCase& c : cases) {
        vardata::PlainContext context(settings);
        EXPECT_EQ(vardata::call_function(QString::fromUtf8(c.text), context), QString::fromUtf8(c.expected))
            << c.text;
    }
}

// Draws played back in order: fractions and whole numbers from their own
// queues; an empty queue gives the lowest value.
class ScriptedRandom : public vardata::RandomSource
{
public:
    QList<double> fractions;
    QList<int64_t> wholes;
    int drawn = 0;
    double fraction() override
    {
        ++drawn;
        return fractions.isEmpty() ? 0 : fractions.takeFirst();
    }
    int64_t inRange(int64_t lo, int64_t hi) override
    {
        ++drawn;
        const int64_t v = wholes.isEmpty() ? lo : wholes.takeFirst();
        return v < lo ? lo : v > hi ? hi : v;
    }
};

} // namespace vdtest
