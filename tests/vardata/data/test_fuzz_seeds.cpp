// The data intake's fuzz entry replayed over its seeds (data files of every
// encoding and separator, and inputs the fuzzer found) and their variants.
#include "../fuzz/FuzzSeeds.h"
#include "../fuzz/VardataFuzzEntries.h"

#include <gtest/gtest.h>

TEST(IntakeFuzzSeeds, EverySeedAndVariantEnds)
{
    const auto all = vardatafuzz::seeds("intake");
    ASSERT_GE(all.size(), 8u);
    for (const auto& s : all) {
        SCOPED_TRACE(s.filename().string());
        vardatafuzz::replay(s, vardatafuzz::intake);
    }
}
