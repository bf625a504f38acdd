// libFuzzer target: clang with -fsanitize=fuzzer,address,undefined
// (configure with -DTV_FUZZ=ON and a clang compiler), e.g.
//   build-fuzz/tests/fuzz_pdfreader tests/pdfreader/corpus -max_total_time=60
#include "../FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzentry::run(data, size);
    return 0;
}
