// libFuzzer target of the engine's import -> spool -> close path: clang with
// -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON), e.g.
//   build-fuzz/tests/fuzz_engine CORPUS tests/platform/pdf/corpus -max_total_time=3600
// Every finding becomes a seed in tests/platform/pdf/corpus, replayed by
// test_platform_pdf.
#include "../EngineFuzzEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string broken = enginefuzz::run(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "engine fuzz: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
