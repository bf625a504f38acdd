#include "vardata/preview/TemplateDocument.h"

#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/view/ViewGeometry.h"

#include <QFileInfo>

namespace vardata::preview {

namespace {

// "Pages as pages": the preview's import flags.
constexpr uint32_t kPagesAsPages = 0x80000000u;

QSizeF shownSize(const PdfEngine& e, int p)
{
    return viewer::displayedSize(e.GetInBBox(p, 4), e.GetInBBox(p, 2), e.GetInOrientation(p));
}

} // namespace

TemplateDocument::TemplateDocument() : m_engine(std::make_unique<PdfEngine>()) {}

TemplateDocument::~TemplateDocument() = default;

QString TemplateDocument::open(const QString& file)
{
    close();
    PdfEngine& e = *m_engine;
    e.CreateNewPDF();
    e.SetImportFlags(kPagesAsPages);
    const int handle = e.OpenImportFile(file, 0, QString());
    if (handle >= 0)
        e.ImportPDFFile(1, 1.0, 1.0);
    m_open = true;
    if (handle < 0 || e.GetPageCount() <= 0) {
        close();
        return window_kit::unopenedText(file, handle < 0 ? handle : 0);
    }
    return {};
}

void TemplateDocument::close()
{
    if (!m_open)
        return;
    m_engine->CloseFile();
    m_engine->FreePDF();
    m_engine->CloseImportFile();
    m_open = false;
}

int TemplateDocument::pageCount() const { return m_open ? m_engine->GetPageCount() : 0; }

QSizeF TemplateDocument::pageSize(int p) const
{
    if (p < 1 || p > pageCount())
        return {};
    return shownSize(*m_engine, p);
}

QImage TemplateDocument::render(int p, const QSize& pixels) const
{
    if (p < 1 || p > pageCount() || pixels.isEmpty())
        return {};
    return m_engine->RenderPagePicture(p, pixels.width(), pixels.height(), 2, nullptr);
}

PageRead readFirstPageSize(const QString& file)
{
    PdfEngine e;
    const int handle = e.OpenImportFile(file, 0, QString());
    if (handle < 0)
        return {{}, window_kit::unopenedText(file, handle)};
    if (e.GetInPageCount() < 1)
        return {{}, window_kit::unopenedText(file, 0)};
    const QSizeF size = shownSize(e, 1);
    if (size.isEmpty())
        return {{}, window_kit::unsizedPageText(1, file)};
    return {size, {}};
}

} // namespace vardata::preview
