// libFuzzer target of the variable-data file intake: clang with
// -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON), e.g.
//   build-fuzz/tests/fuzz_vardata_intake tests/vardata/corpus/intake
#include "VardataFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vardatafuzz::intake(data, size);
    return 0;
}
