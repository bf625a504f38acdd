// Placeholder core: every operation reports failure until the engine is built.
#include "PdfEngine.h"

#include "PdfEngine_p.h"

#include <QFileInfo>

PdfEngine::PdfEngine() : d(std::make_unique<Impl>()) {}
PdfEngine::~PdfEngine() = default;
PdfEngine::Error PdfEngine::LastError() const { return d->lastError; }

bool PdfEngine::CreateNewPDF(const QString&) { return false; }
bool PdfEngine::CreateNewPDF() { return false; }
bool PdfEngine::Append() { return false; }
bool PdfEngine::EndPage() { return false; }
bool PdfEngine::EditPage(int) { return false; }
bool PdfEngine::SetPageWidth(double) { return false; }
bool PdfEngine::SetPageHeight(double) { return false; }
bool PdfEngine::SetBBox(int, double, double, double, double) { return false; }
bool PdfEngine::SetOrientation(int) { return false; }
int PdfEngine::GetPageCount() const { return 0; }
bool PdfEngine::DeletePage(int) { return false; }
bool PdfEngine::CloseFile() { return false; }
bool PdfEngine::FreePDF() { return false; }
int PdfEngine::OpenImportFile(const QString&, int, const QString&) { return PdfError::NoObject; }
bool PdfEngine::ReOpenImportFile(int) { return false; }
bool PdfEngine::CloseImportFile() { return false; }
bool PdfEngine::CloseImportFileEx(int) { return false; }
int PdfEngine::GetInPageCount() const { return 0; }
int PdfEngine::ImportPage(int) { return PdfError::NoObject; }
int PdfEngine::RotateTemplate(int, int, bool) { return PdfError::NoObject; }
double PdfEngine::GetTemplWidth(int) const { return 0; }
double PdfEngine::GetTemplHeight(int) const { return 0; }
bool PdfEngine::PlaceTemplateEx(int, double, double, double, double) { return false; }
int PdfEngine::ImportPDFPage(int, double, double) { return PdfError::NoObject; }
int PdfEngine::ImportPDFFile(int, double, double) { return PdfError::NoObject; }
bool PdfEngine::SetImportFlags(uint32_t) { return true; }
bool PdfEngine::SetImportFlags2(uint32_t) { return true; }
bool PdfEngine::SetUseGlobalImpFiles(bool) { return true; }
std::optional<PdfRect> PdfEngine::GetInBBox(int, int) const { return std::nullopt; }
int PdfEngine::GetInOrientation(int) const { return 0; }
bool PdfEngine::SaveGraphicState() { return false; }
bool PdfEngine::RestoreGraphicState() { return false; }
bool PdfEngine::TranslateCoords(double, double) { return false; }
bool PdfEngine::RotateCoords(double, double, double) { return false; }
bool PdfEngine::SetMatrix(const PdfMatrix&) { return false; }
bool PdfEngine::SetLineWidth(double) { return false; }
bool PdfEngine::SetLineDashPattern(const QString&, double) { return false; }
bool PdfEngine::SetGStateFlags(uint32_t, bool) { return true; }
bool PdfEngine::SetColorSpace(int) { return false; }
int PdfEngine::GetColorSpace() const { return 0; }
bool PdfEngine::SetFillColor(const std::vector<double>&) { return false; }
bool PdfEngine::SetStrokeColor(const std::vector<double>&) { return false; }
bool PdfEngine::SetFillColor(uint32_t) { return false; }
bool PdfEngine::SetStrokeColor(uint32_t) { return false; }
uint32_t PdfEngine::CMYK(int c, int m, int y, int k)
{
    auto cl = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return cl(c) | cl(m) << 8 | cl(y) << 16 | cl(k) << 24;
}
int PdfEngine::CreateSeparationCS(const QString&, int, int, uint32_t) { return PdfError::NoObject; }
int PdfEngine::CreateDeviceNColorSpace(const QStringList&, const QString&, int, int)
{
    return PdfError::NoObject;
}
bool PdfEngine::AddDeviceNSeparations(int, const QStringList&, const std::vector<int>&) { return false; }
bool PdfEngine::SetExtColorSpace(int) { return false; }
bool PdfEngine::SetFillColorEx(const uint8_t*, int) { return false; }
bool PdfEngine::SetStrokeColorEx(const uint8_t*, int) { return false; }
int PdfEngine::CreateExtGState(const ExtGState&) { return PdfError::NoObject; }
bool PdfEngine::SetExtGState(int) { return false; }
bool PdfEngine::MoveTo(double, double) { return false; }
bool PdfEngine::LineTo(double, double) { return false; }
bool PdfEngine::Bezier_1_3(double, double, double, double) { return false; }
bool PdfEngine::Bezier_2_3(double, double, double, double) { return false; }
bool PdfEngine::Bezier_1_2_3(double, double, double, double, double, double) { return false; }
bool PdfEngine::DrawArcEx(double, double, double, double, double, double) { return false; }
bool PdfEngine::Rectangle(double, double, double, double, int) { return false; }
bool PdfEngine::RoundRect(double, double, double, double, double, int) { return false; }
bool PdfEngine::DrawCircle(double, double, double, int) { return false; }
bool PdfEngine::DrawChord(double, double, double, double, double, double, int) { return false; }
bool PdfEngine::Triangle(double, double, double, double, double, double, int) { return false; }
bool PdfEngine::ClosePath(int) { return false; }
bool PdfEngine::StrokePath() { return false; }
bool PdfEngine::ClipPath(int, int) { return false; }
int PdfEngine::CreateAxialShading(double, double, double, double, double, uint32_t, uint32_t, bool, bool)
{
    return PdfError::NoObject;
}
int PdfEngine::CreateRadialShading(double, double, double, double, double, double, double, uint32_t,
                                   uint32_t, bool, bool)
{
    return PdfError::NoObject;
}
bool PdfEngine::ApplyShading(int) { return false; }

QString PdfEngine::NameExtension(const QString& file)
{
    const int dot = file.lastIndexOf('.');
    return dot < 0 ? QString() : file.mid(dot + 1);
}

QString PdfEngine::NameWithoutExtension(const QString& file)
{
    const int dot = file.lastIndexOf('.');
    return dot < 0 ? file : file.left(dot);
}

QByteArray CompressZLib(const QByteArray&, int) { return {}; }
QByteArray DecompressZLib(const QByteArray&, qsizetype) { return {}; }
