// Placeholder text operations until fonts are built.
#include "PdfEngine.h"

#include "PdfEngine_p.h"

std::vector<SysFontInfo> PdfEngine::GetSysFontInfos() const { return {}; }
int PdfEngine::SetFont(const QString&, uint32_t, double, bool, int) { return PdfError::NoObject; }
double PdfEngine::GetTextWidth(const QString&) const { return 0; }
double PdfEngine::GetAscent() const { return 0; }
double PdfEngine::GetDescent() const { return 0; }
bool PdfEngine::WriteText(double, double, const QString&) { return false; }
bool PdfEngine::SetTextDrawMode(int) { return false; }
int PdfEngine::TestGlyphs(int, const QString&) const { return -1; }
bool PdfEngine::WriteFTextEx(double, double, double, double, int, const QString&) { return false; }
