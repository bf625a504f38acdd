// The album settings readers' fuzz entry replayed over the seed corpus (files
// the program writes, older and foreign files, inputs the fuzzer once broke a
// rule with) and over cut and bit-flipped variants of each.
#include "AlbumSettingsFuzzEntry.h"
#include "SeedReplay.h"

TEST(AlbumSettingsFuzzSeeds, EverySeedAndVariantKeepsTheReadersRules)
{
    seedreplay::replay("albums/settings/corpus", 7, albumsfuzz::run);
}
