#include "pages/resize/ResizeCommon.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace page_resize {

QString resizedOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName())
                             + QStringLiteral("_resized.pdf"));
}

QString bleedOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    QString name = in.fileName();
    const qsizetype at = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.truncate(at);
    return in.dir().filePath(name + QStringLiteral("_bleed.pdf"));
}

bool isMarginCode(const QString& field)
{
    return field.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0
           || field.startsWith(QLatin1Char('W'), Qt::CaseInsensitive)
           || field.startsWith(QLatin1Char('M'), Qt::CaseInsensitive);
}

namespace detail {

double signedPoints(const QString& field) { return num::val(Module1::spoints(num::val(field))); }

double absPoints(const QString& field) { return num::val(Module1::points(num::val(field))); }

Fill fillFor(const QString& fill_col, QRandomGenerator& random)
{
    Fill f;
    if (fill_col.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0
        || fill_col.compare(QLatin1String("White"), Qt::CaseInsensitive) == 0)
        return f;
    f.draw = true;
    if (fill_col.compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0) {
        for (int c = 0; c < 3; ++c)
            f.cmyk << random.bounded(11) / 10.0;
        f.cmyk << random.bounded(4) / 10.0;
        return f;
    }
    const QStringList parts = fill_col.split(QLatin1Char(' '));
    for (int c = 0; c < 4; ++c)
        f.cmyk << (c < parts.size() ? num::val(parts[c]) : 0.0);
    return f;
}

Job::Job(PdfEngine& engine, const QString& pdfIn, const QString& pdfOut, const ResizeHooks& hooks)
    : pdf(engine), m_in(pdfIn), m_out(pdfOut), m_hooks(hooks)
{
}

bool Job::openInput()
{
    pdf.TakeNotes(); // notes of earlier work are not this run's
    QString refusal;
    count = window_kit::openPages(pdf, m_in, refusal);
    if (count == 0) {
        refuse(refusal);
        return false;
    }
    // Every page is drawn at its size.
    const QString unsized = window_kit::unsizedPagesRefusal(pdf, m_in, 1, count);
    if (!unsized.isEmpty()) {
        refuse(unsized);
        return false;
    }
    return true;
}

ResizeResult Job::refuse(const QString& text)
{
    if (m_hooks.message)
        m_hooks.message(text);
    return {false, m_out, text};
}

void Job::createOutput() { pdf.CreateNewPDF(m_out); }

bool Job::chosen(const ResizeOptions& opt, int i) const
{
    if (opt.allPages())
        return true;
    return list.contains(QLatin1Char(',') + QString::number(i) + QLatin1Char(','));
}

void Job::copyPage(int tmpl, double w, double h)
{
    pdf.Append();
    pdf.SetColorSpace(1);
    pdf.SetPageWidth(w);
    pdf.SetPageHeight(h);
    pdf.PlaceTemplateEx(tmpl, 0, 0, w, h);
}

ResizeResult Job::finish()
{
    const bool ok = pdf.CloseFile();
    pdf.FreePDF();
    if (!ok)
        return refuse(QStringLiteral("Unable to write ") + QFileInfo(m_out).fileName()
                      + QLatin1Char('.'));
    return {true, m_out, QString(), pdf.TakeNotes()};
}

ResizeResult Job::abandon(const QString& text)
{
    pdf.FreePDF();
    return refuse(text);
}

void Job::caption(const QString& text) const
{
    if (m_hooks.caption)
        m_hooks.caption(text);
}

QString marginTableProblem(int count, const QString& pdfIn, bool sides, bool angles)
{
    qsizetype have = Module1::pdf_align.size();
    if (sides)
        for (const QList<double>* l : {&Module1::pdf_left, &Module1::pdf_right, &Module1::pdf_top,
                                       &Module1::pdf_bottom})
            have = std::min(have, l->size());
    if (angles)
        have = std::min(have, Module1::pdf_angle.size());
    if (have >= count)
        return {};
    return QStringLiteral("The measured margins cover ") + QString::number(have)
           + QStringLiteral(" pages, but ") + QFileInfo(pdfIn).fileName() + QStringLiteral(" has ")
           + QString::number(count) + QStringLiteral(" pages.");
}

} // namespace detail
} // namespace page_resize
