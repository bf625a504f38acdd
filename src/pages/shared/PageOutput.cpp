#include "pages/shared/PageOutput.h"

#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>

namespace pages {

PageChoice::PageChoice(bool all, const QString& text, int count)
    : m_all(all), m_list(all ? QString() : pagerange::expand(text, count, pagerange::Flavour::Full))
{}

bool PageChoice::operator()(int page) const
{
    return m_all || m_list.contains(QLatin1Char(',') + QString::number(page) + QLatin1Char(','));
}

QString outputBeside(const QString& pdfIn, const QString& suffix)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName()) + suffix);
}

int openInput(PdfEngine& engine, const QString& pdfIn, WriteResult& r)
{
    engine.TakeNotes(); // notes of earlier work are not this run's
    return window_kit::openPages(engine, pdfIn, r.message);
}

int openSizedInput(PdfEngine& engine, const QString& pdfIn, WriteResult& r)
{
    const int count = openInput(engine, pdfIn, r);
    r.message = count > 0 ? window_kit::unsizedPagesRefusal(engine, pdfIn, 1, count) : r.message;
    return r.message.isEmpty() ? count : 0;
}

void appendPlaced(PdfEngine& engine, int tpl, double w, double h, double x, double y, double pw,
                  double ph)
{
    engine.Append();
    engine.SetColorSpace(1);
    engine.SetPageWidth(w);
    engine.SetPageHeight(h);
    engine.PlaceTemplateEx(tpl, x, y, pw, ph);
}

void finishOutput(PdfEngine& engine, WriteResult& r)
{
    const QString name = QFileInfo(r.pdf_out).fileName();
    if (r.pages == 0) {
        engine.FreePDF();
        r.message = QStringLiteral("No page to write for ") + name + QLatin1Char('.');
        return;
    }
    r.written = engine.CloseFile();
    engine.FreePDF();
    if (r.written)
        r.notes = engine.TakeNotes();
    else
        r.message = QStringLiteral("Unable to write ") + name + QLatin1Char('.');
}

} // namespace pages
