// Private state of the engine's image, rendering and optimising code.
#pragma once

#include "PdfEngine_p.h"
#include "PdfRenderer.h"

#include <QByteArray>
#include <QString>

#include <map>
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
        QPDFObjectHandle xobj;
        double naturalW = 0, naturalH = 0; // points
    };
    quint64 docSerial = 0;
    std::vector<ImageObject> images;       // handle = index
    std::map<QByteArray, int> imageByKey;  // source and settings -> handle
    std::map<QString, QByteArray> fileDigest; // file identity -> content digest

    // The output document as last serialised for rendering.
    quint64 renderSerial = 0, renderRevision = 0;
    PdfRenderer renderer;
};

namespace pdfmedia {

// The media state of an engine, created on first use.
PdfMediaState& state(PdfEngine::Impl& d);

} // namespace pdfmedia
