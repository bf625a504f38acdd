#include "vardata/run/ElementWriters.h"
#include "vardata/writers/effects/EffectWriters.h"
#include "vardata/writers/text/TextWriters.h"

namespace vardata::run {

// One line per family of src/vardata/writers as it lands:
//   text::install(table);
void installWriterFamilies([[maybe_unused]] ElementWriters& table)
{
    writers::registerTextWriters(table);
    writers::registerEffectWriters(table);
}

} // namespace vardata::run
