// What the raw-byte routines take from the PDF engine, for the fuzz target
// that is built without it.
#include "platform/pdf/PdfEngine.h"

#include <zlib.h>

QByteArray CompressZLib(const QByteArray& bytes, int level)
{
    uLongf n = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(n), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), level);
    out.resize(qsizetype(n));
    return out;
}
