#include "vardata/run/RunSubstitution.h"

namespace vardata::run {

RunSubstitution::RunSubstitution(const RunSettings& settings, RunState& state, RandomSource& random,
                                 std::function<QDate()> today,
                                 std::function<QString(int64_t)> stackNumber)
    : m_settings(settings), m_state(state), m_random(random), m_today(std::move(today)),
      m_stack(std::move(stackNumber))
{
}

QString RunSubstitution::stack_number() const { return m_stack ? m_stack(m_state.cv) : QString(); }

QDate RunSubstitution::today() const { return m_today ? m_today() : QDate::currentDate(); }

} // namespace vardata::run
