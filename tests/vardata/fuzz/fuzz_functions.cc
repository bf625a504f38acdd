// libFuzzer target of the variable-data function language and substitution:
// clang with -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON),
// e.g. build-fuzz/tests/fuzz_vardata_functions tests/vardata/corpus/functions
#include "VardataFuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vardatafuzz::functions(data, size);
    return 0;
}
