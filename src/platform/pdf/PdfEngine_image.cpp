// Placeholder image and rendering operations until they are built.
#include "PdfEngine.h"

#include "PdfEngine_p.h"

int PdfEngine::InsertImageEx(double, double, double, double, const QString&, int) { return PdfError::NoObject; }
int PdfEngine::InsertImageFromBuffer(double, double, double, double, const QByteArray&, int)
{
    return PdfError::NoObject;
}
int PdfEngine::InsertPicture(const QImage&, double, double, double, double) { return PdfError::NoObject; }
bool PdfEngine::SetSaveNewImageFormat(bool) { return true; }
bool PdfEngine::SetJPEGQuality(int) { return true; }
bool PdfEngine::SetResolution(int) { return true; }
bool PdfEngine::SetUseTransparency(bool) { return true; }
QImage PdfEngine::RenderPagePicture(int, int, int, int, const PdfMatrix*) { return {}; }
QImage PdfEngine::RenderPagePicture(int) { return {}; }
bool PdfEngine::RenderPageToImage(int, const QString&, int, int, int, int, int, int, int) { return false; }
bool PdfEngine::FlattenAnnots(int) { return false; }
bool PdfEngine::FlattenForm() { return false; }
bool PdfEngine::Optimize(uint32_t, const OptimizeParams&) { return false; }
