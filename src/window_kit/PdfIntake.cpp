#include "window_kit/PdfIntake.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/pdf/PdfEngine.h"

namespace window_kit {

namespace {

// "Unable to open <file name>: <reason>"
QString refusal(const QString& path, const QString& reason)
{
    return QStringLiteral("Unable to open ") + QFileInfo(path).fileName() + QStringLiteral(": ") + reason;
}

} // namespace

QString pdfProblem(const QString& path)
{
    const QFileInfo info(path);
    const QString notPdf = refusal(path, QStringLiteral("it is not a PDF file."));
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return notPdf;
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return unopenedText(path, PdfError::Unreadable);
    // Readers accept the header anywhere in the first kilobyte.
    if (!f.read(1024).contains("%PDF-"))
        return notPdf;
    return {};
}

QString unopenedReason(int code)
{
    switch (code) {
    case PdfError::Password: return QStringLiteral("it is protected by a password.");
    case PdfError::Damaged: return QStringLiteral("it is damaged, empty or not a PDF file.");
    case 0: return QStringLiteral("it has no pages.");
    default: return QStringLiteral("it cannot be read.");
    }
}

QString unopenedText(const QString& path, int code)
{
    return refusal(path, unopenedReason(code));
}

int openPages(PdfEngine& engine, const QString& path, QString& refusal, int* handle)
{
    const int h = engine.OpenImportFile(path, 0, QString());
    // A refused file leaves an earlier import current: its count is not this file's.
    const int count = h < 0 ? 0 : engine.GetInPageCount();
    if (count <= 0) {
        if (h >= 0)
            engine.CloseImportFileEx(h);
        refusal = unopenedText(path, h < 0 ? h : 0);
    }
    if (handle)
        *handle = count > 0 ? h : -1;
    return std::max(count, 0);
}

ScratchDocument::ScratchDocument(PdfEngine& engine) : m_engine(engine)
{
    if (!(m_folder.isValid() && engine.CreateNewPDF(m_folder.filePath(QStringLiteral("pages.pdf")))))
        engine.CreateNewPDF();
}

ScratchDocument::~ScratchDocument() { m_engine.FreePDF(); }

} // namespace window_kit
