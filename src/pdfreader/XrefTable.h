// The classic cross-reference table of a written file, shared by the
// writers that renumber nothing: one subsection from 0 through the highest
// number with the gaps free, or, when the numbers lie far apart, one
// subsection per run, so the table stays as small as the objects written.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace pdfreader {

struct XrefEntry
{
    long long offset = 0;
    long long generation = 0;
};

// "xref\r..." through the last entry (CR ends, "\n" after each subsection
// head), handed to `put` in pieces of about 1 MiB.
void classic_xref(const std::map<long long, XrefEntry>& written, const std::function<void(const std::string&)>& put);

} // namespace pdfreader
