#include "vardata/writers/media/MediaWriters.h"

#include "vardata/run/ElementWriters.h"
#include "vardata/writers/media/BarcodeWriter.h"
#include "vardata/writers/media/ClipWriter.h"
#include "vardata/writers/media/CutMarks.h"
#include "vardata/writers/media/ImageWriter.h"
#include "vardata/writers/media/MarkWriters.h"
#include "vardata/writers/media/PdfPageWriter.h"

namespace vardata::writers::media {

void install(run::ElementWriters& table)
{
    table.add(QStringLiteral("Image"), write_var_image);
    table.add(QStringLiteral("PDF"), write_var_pdf);
    table.add(QStringLiteral("PDF Function"), write_var_fpdf);
    const struct
    {
        const char* type;
        int symbology;
    } barcodes[] = {{"Code 128", 20}, {"EAN 13", 13}, {"UPC A", 34},      {"Code 39", 8},
                    {"Code i25", 3},  {"QR Code", 58}, {"Data Matrix", 71}, {"PDF 417", 55}};
    for (const auto& b : barcodes) {
        const int symbology = b.symbology;
        table.add(QLatin1String(b.type), [symbology](run::WriterContext& ctx) { write_var_barcode(ctx, symbology); });
    }
    table.add(QStringLiteral("Clip"), write_var_clip);
    table.add(QStringLiteral("OPA"), draw_opa);
    table.add(QStringLiteral("L MARK"), draw_lmark);
    table.add(QStringLiteral("TOYO"), draw_toyo);
    table.add(QStringLiteral("VERTEX"), draw_vertex);
    table.setCutMarks(cut_marks);
}

} // namespace vardata::writers::media
