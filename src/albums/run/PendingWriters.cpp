// Stand-ins for the two writers: each ends the job at once.
#include "albums/run/AlbumWriters.h"

namespace albums {

namespace {

AlbumResult notAvailable()
{
    AlbumResult r;
    r.error = QString::fromLatin1(kWriterNotAvailable);
    return r;
}

} // namespace

AlbumResult writeHorizontal(const AlbumJob&, PdfEngine&, JobHooks&) { return notAvailable(); }

AlbumResult writeVertical(const AlbumJob&, PdfEngine&, JobHooks&) { return notAvailable(); }

} // namespace albums
