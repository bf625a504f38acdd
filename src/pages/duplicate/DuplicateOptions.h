// What the duplicate writers read of the duplicate window, taken when the run
// starts.
#pragma once

#include <QString>

namespace page_duplicate {

struct DuplicateOptions
{
    QString pg_no;              // pages to repeat; "" every page
    QString times = QStringLiteral("2"); // how often each such page occurs
    bool delete_others = false; // pages not named are left out
    bool page_wise = false;     // each page repeated in place (else the whole run)
};

// Most copies of a page one run makes; a larger `times` is capped, with a
// warning.
inline constexpr int kMaxCopies = 1000000;

// The count that `times` gives: its leading number truncated (0 for "abc"),
// at most kMaxCopies either way.
int copiesOf(const QString& times);

} // namespace page_duplicate
