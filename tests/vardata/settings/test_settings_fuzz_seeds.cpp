// The settings readers' fuzz entry replayed over the seed corpus (records
// written by the program, older records, and inputs the fuzzer once broke a
// rule with) and over cut and bit-flipped variants of each.
#include "SeedReplay.h"
#include "SettingsFuzzEntry.h"

TEST(SettingsFuzzSeeds, EverySeedAndVariantKeepsTheReadersRules)
{
    seedreplay::replay("vardata/settings/corpus", 6, settingsfuzz::run);
}
