#include "vardata/run/ElementWriters.h"
#include "vardata/writers/effects/EffectWriters.h"
#include "vardata/writers/lines/LineWriters.h"
#include "vardata/writers/media/MediaWriters.h"
#include "vardata/writers/shapes/ShapeWriters.h"
#include "vardata/writers/text/TextWriters.h"

namespace vardata::run {

// One line per family of src/vardata/writers.
void installWriterFamilies(ElementWriters& table)
{
    writers::registerShapeWriters(table);
    writers::registerLineWriters(table);
    writers::media::install(table);
    writers::registerTextWriters(table);
    writers::registerEffectWriters(table);
}

} // namespace vardata::run
