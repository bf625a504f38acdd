#include "vardata/run/ElementWriters.h"
#include "vardata/writers/lines/LineWriters.h"
#include "vardata/writers/shapes/ShapeWriters.h"
#include "vardata/writers/media/MediaWriters.h"

namespace vardata::run {

// One line per family of src/vardata/writers as it lands:
//   text::install(table);
void installWriterFamilies([[maybe_unused]] ElementWriters& table)
{
    writers::registerShapeWriters(table);
    writers::registerLineWriters(table);
    writers::media::install(table);
}

} // namespace vardata::run
