// The media family of element writers: barcodes, images, PDF pages, clip
// shapes, registration marks, and the run's cut marks.
#pragma once

namespace vardata::run {
class ElementWriters;
}

namespace vardata::writers::media {

// Adds "Image", "PDF", "PDF Function", the eight barcode types, "Clip",
// "OPA", "L MARK", "TOYO" and "VERTEX" to `table`, and sets its cut marks.
void install(run::ElementWriters& table);

} // namespace vardata::writers::media
