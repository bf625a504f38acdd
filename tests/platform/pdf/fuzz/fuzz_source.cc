// libFuzzer target of the lean source reader: clang with
// -fsanitize=fuzzer,address,undefined (configure with -DTV_FUZZ=ON), e.g.
//   build-fuzz/tests/fuzz_source CORPUS -max_total_time=60
// Opening must refuse or every read must work or throw SourceError.
#include "platform/pdf/PdfSource_p.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = QDir::tempPath() + QString("/fuzz_source_%1.pdf").arg(::getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto src = pdfcore::SourceFile::open(path);
    if (!src)
        return 0;
    auto guarded = [](const auto& fn) {
        try {
            fn();
        } catch (const pdfcore::SourceError&) {
        }
    };
    const auto ref = [](int o, int g) { return std::to_string(o) + " " + std::to_string(g) + " R"; };
    std::string text;
    for (int i = 0; i < std::min(src->pageCount(), 64); ++i)
        for (const char* key : {"/Resources", "/MediaBox", "/CropBox", "/Rotate", "/Contents"}) {
            guarded([&] { pdfcore::writeValue(src->pageAttribute(i, key), text, ref); });
            guarded([&] { pdfcore::writeValue(src->resolve(src->inherited(i, key)), text, ref); });
        }
    for (int o = 0; o <= std::min(src->objectCount(), 512); ++o)
        guarded([&] {
            const pdfcore::SObject s = src->object(o, 0);
            pdfcore::writeValue(s.value, text, ref);
            if (s.stream) {
                guarded([&] { src->readStream(s, [](const char*, size_t) {}); });
                guarded([&] { (void)src->decodedStream(s); });
            }
        });
    return 0;
}
