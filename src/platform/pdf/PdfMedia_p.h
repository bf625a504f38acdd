// Private state of the engine's image, rendering and optimising code.
#pragma once

#include "PdfEngine_p.h"
#include "PdfRenderer.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

struct PdfMediaState
{
    // Image settings of the instance; they survive documents.
    bool saveNewFormat = false; // re-encode inserted images as JPEG
    int jpegQuality = 90;       // 1-100
    int resolution = 0;         // ceiling for re-encoded images in dpi, 0 none
    bool transparency = true;   // keep alpha as a soft mask (else compose on white)

    // Images of the output document `docSerial`: one object per distinct source.
    struct ImageObject
    {
        QPDFObjectHandle xobj; // unset: written to the spool as `fileId`
        int fileId = 0;
        double naturalW = 0, naturalH = 0; // points
    };
    quint64 docSerial = 0;
    std::vector<ImageObject> images;       // handle = index
    std::map<QByteArray, int> imageByKey;  // source and settings -> handle
    std::map<QString, QByteArray> fileDigest; // file identity -> content digest
    // File documents: images are built in a scratch QPDF and written to the
    // spool at once; the scratch is made anew now and then so it holds
    // nothing for long.
    std::unique_ptr<QPDF> scratch;
    int scratchUses = 0;

    // The output document as last serialised for rendering.
    quint64 renderSerial = 0, renderRevision = 0;
    PdfRenderer renderer;
};

namespace pdfmedia {

// The media state of an engine, created on first use.
PdfMediaState& state(PdfEngine::Impl& d);

} // namespace pdfmedia
