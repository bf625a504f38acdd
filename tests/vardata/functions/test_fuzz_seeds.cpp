// The function language's fuzz entry replayed over its seeds (spec examples
// and inputs the fuzzer found) and their variants.
#include "../fuzz/FuzzSeeds.h"
#include "../fuzz/VardataFuzzEntries.h"

#include <gtest/gtest.h>

TEST(FunctionsFuzzSeeds, EverySeedAndVariantEnds)
{
    const auto all = vardatafuzz::seeds("functions");
    ASSERT_GE(all.size(), 15u);
    for (const auto& s : all) {
        SCOPED_TRACE(s.filename().string());
        vardatafuzz::replay(s, vardatafuzz::functions);
    }
}
