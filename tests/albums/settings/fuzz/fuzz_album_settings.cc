// libFuzzer target of the album settings readers: clang with
// -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON and a
// clang compiler), e.g.
//   build-fuzz/tests/fuzz_album_settings tests/albums/settings/corpus -max_total_time=600
#include "../AlbumSettingsFuzzEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string broken = albumsfuzz::run(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
