// libFuzzer target of the registration-mark rewriter: clang with
// -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON and a
// clang compiler), e.g.
//   build-fuzz/tests/fuzz_marks tests/pdfreader/corpus tests/marks/corpus -max_total_time=60
#include "../MarksFuzzEntry.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_marks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    marksfuzz::run(data, size);
    return 0;
}
