// Stand-in for the vertical writer: it ends the job at once.
#include "albums/run/AlbumWriters.h"

namespace albums {

AlbumResult writeVertical(const AlbumJob&, PdfEngine&, JobHooks&)
{
    AlbumResult r;
    r.error = QString::fromLatin1(kWriterNotAvailable);
    return r;
}

} // namespace albums
