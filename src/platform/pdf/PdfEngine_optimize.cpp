// Flattening annotations and forms, and optimising the written file.
#include "PdfEngine.h"

#include "PdfAnnotations_p.h"
#include "PdfEngine_p.h"
#include "PdfMedia_p.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <set>

namespace {

constexpr uint32_t kToGrey = 0x20000;
constexpr uint32_t kToOutlines = 0x400000;
constexpr uint32_t kResample = 8 | 128 | 256 | 512;

bool isWidget(QPDFAnnotationObjectHelper& a) { return a.getSubtype() == "/Widget"; }

// Draws the appearances of the page's annotations chosen by `pick` into the
// page content (printable, visible ones only) and takes them off the page.
void flattenPage(QPDF& pdf, QPDFPageObjectHelper page, const std::function<bool(QPDFAnnotationObjectHelper&)>& pick)
{
    std::vector<QPDFAnnotationObjectHelper> annots = page.getAnnotations();
    if (annots.empty())
        return;
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle rotateObj = page.getAttribute("/Rotate", false);
    const int rotate = rotateObj.isInteger() ? rotateObj.getIntValueAsInt() : 0;

    std::string content;
    std::set<QPDFObjGen> removed;
    QPDFObjectHandle keep = QPDFObjectHandle::newArray();
    int next = 0;
    for (auto& a : annots) {
        if (!pick(a)) {
            keep.appendItem(a.getObjectHandle());
            continue;
        }
        removed.insert(a.getObjectHandle().getObjGen());
        QPDFObjectHandle ap = a.getAppearanceStream("/N");
        if (!ap.isStream())
            continue;
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary()) {
            xobjects = QPDFObjectHandle::newDictionary();
            resources.replaceKey("/XObject", xobjects);
        }
        const std::string name = resources.getUniqueResourceName("/TvFlat", next);
        const std::string drawn = a.getPageContentForAppearance(name, rotate, an_print, pdfcore::forbiddenPrintFlags(a));
        if (drawn.empty())
            continue;
        xobjects.replaceKey(name, ap);
        content += drawn;
    }
    if (removed.empty())
        return;
    // Pop-ups belong to the annotation they explain.
    QPDFObjectHandle kept = QPDFObjectHandle::newArray();
    for (auto& item : keep.aitems()) {
        QPDFObjectHandle parent = item.getKey("/Parent");
        if (item.getKey("/Subtype").isNameAndEquals("/Popup") && parent.isIndirect()
            && removed.count(parent.getObjGen()))
            continue;
        kept.appendItem(item);
    }
    if (!content.empty()) {
        page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
        page.addPageContents(QPDFObjectHandle::newStream(&pdf, "\nQ\n" + content), false);
    }
    if (kept.getArrayNItems() > 0)
        page.getObjectHandle().replaceKey("/Annots", kept);
    else
        page.getObjectHandle().removeKey("/Annots");
}

bool flattenAll(PdfEngine::Impl& d, const char* what, const std::function<bool(QPDFAnnotationObjectHelper&)>& pick,
                const std::function<void(QPDF&)>& before = {}, const std::function<void(QPDF&)>& after = {})
{
    QPDF* pdf = d.out();
    if (!pdf) {
        d.fail(PdfError::NoObject, QStringLiteral("No document to flatten"));
        return false;
    }
    d.endPage();
    try {
        if (before)
            before(*pdf);
        int n = 0;
        std::shared_ptr<QPDFAcroFormDocumentHelper> form;
        for (auto& page : QPDFPageDocumentHelper(*pdf).getAllPages()) {
            ++n;
            // A content stream already written to the file (a placeholder in
            // memory) is kept by reference when content is added around it.
            QPDFObjectHandle contents = page.getObjectHandle().getKey("/Contents");
            if (contents.isIndirect() && !contents.isStream() && !contents.isArray())
                page.getObjectHandle().replaceKey("/Contents", QPDFObjectHandle::newArray({contents}));
            QStringList kinds = pdfcore::makeAppearances(*pdf, page, form);
            kinds.removeDuplicates();
            if (!kinds.isEmpty())
                d.note(QStringLiteral("Page %1: %2 annotation cannot be drawn").arg(n).arg(kinds.join(", ")));
            flattenPage(*pdf, page, pick);
        }
        if (after)
            after(*pdf);
    } catch (const std::exception& e) {
        d.fail(PdfError::Damaged, QStringLiteral("%1 failed: %2").arg(what, QString::fromLocal8Bit(e.what())));
        ++d.revision;
        return false;
    }
    ++d.revision;
    return true;
}

QString percentDoubled(QString path) { return path.replace(QLatin1Char('%'), QStringLiteral("%%")); }

} // namespace

bool PdfEngine::FlattenAnnots(int)
{
    return flattenAll(*d, "Flattening annotations", [](QPDFAnnotationObjectHelper& a) {
        return !isWidget(a) && pdfcore::printsOnPaper(a);
    });
}

bool PdfEngine::FlattenForm()
{
    return flattenAll(
        // The widgets' missing appearances are made page by page as for every annotation.
        *d, "Flattening the form", isWidget, {},
        [](QPDF& pdf) { pdf.getRoot().removeKey("/AcroForm"); });
}

namespace pdfmedia {

// Ghostscript arguments for the optimiser, paths absolute.
QStringList ghostscriptArguments(uint32_t flags, const OptimizeParams& p, const QString& in, const QString& out)
{
    QStringList args = {"-dSAFER", "-dBATCH", "-dNOPAUSE", "-dQUIET", "-sDEVICE=pdfwrite",
                        "-dCompatibilityLevel=1.6", "-dAutoRotatePages=/None"};
    if (flags & kToGrey)
        args << "-sColorConversionStrategy=Gray" << "-dProcessColorModel=/DeviceGray";
    else
        args << "-sColorConversionStrategy=LeaveColorUnchanged";
    if (flags & kToOutlines)
        args << "-dNoOutputFonts";
    const bool resample = (flags & kResample) && p.ResColorImages > 0;
    // Colour images turned grey are grey images to Ghostscript: under grey
    // conversion the colour image settings go to grey images as well.
    QStringList kinds = {"Color"};
    if (flags & kToGrey)
        kinds << "Gray";
    for (const QString& k : kinds) {
        if (resample) {
            const double threshold = std::max(1.0, double(p.MinColorRes) / p.ResColorImages);
            args << QStringLiteral("-dDownsample%1Images=true").arg(k)
                 << QStringLiteral("-d%1ImageDownsampleType=/Bicubic").arg(k)
                 << QStringLiteral("-d%1ImageResolution=%2").arg(k).arg(p.ResColorImages)
                 << QStringLiteral("-d%1ImageDownsampleThreshold=%2").arg(k).arg(threshold, 0, 'f', 4)
                 << QStringLiteral("-dAutoFilter%1Images=false").arg(k)
                 << QStringLiteral("-d%1ImageFilter=/DCTEncode").arg(k);
        } else {
            args << QStringLiteral("-dDownsample%1Images=false").arg(k)
                 << QStringLiteral("-dAutoFilter%1Images=false").arg(k)
                 << QStringLiteral("-d%1ImageFilter=/FlateEncode").arg(k);
        }
    }
    if (resample && p.JPEGQuality > 0)
        args << QStringLiteral("-dJPEGQ=%1").arg(std::clamp(p.JPEGQuality, 1, 100));
    // Grey and 1-bit images are otherwise left alone (their settings are never given).
    if (!(flags & kToGrey))
        args << "-dDownsampleGrayImages=false";
    args << "-dDownsampleMonoImages=false";
    args << "-sOutputFile=" + percentDoubled(QFileInfo(out).absoluteFilePath());
    args << QFileInfo(in).absoluteFilePath();
    return args;
}

} // namespace pdfmedia

bool PdfEngine::Optimize(uint32_t flags, const OptimizeParams& params)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, QStringLiteral("No document to optimise"));
        return false;
    }
    PdfEngine::Impl* self = d.get();
    const uint32_t known = flags & (kToGrey | kToOutlines | kResample);
    if (known == 0) {
        // Lossless: file documents are written with their objects packed in
        // object streams and every unfiltered stream deflated, so the one
        // write at CloseFile is the clean-up (no second pass over the file).
        d->doc->optimizer = nullptr;
        return true;
    }
    d->doc->optimizer = [self, known, params](const QString& in, const QString& out) -> bool {
        const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
        if (gs.isEmpty()) {
            self->fail(PdfError::NoObject, QStringLiteral("Optimising needs Ghostscript (gs), which is not installed"));
            return false;
        }
        QProcess proc;
        proc.setProcessChannelMode(QProcess::MergedChannels);
        proc.start(gs, pdfmedia::ghostscriptArguments(known, params, in, out));
        const bool done = proc.waitForStarted(30000) && proc.waitForFinished(60 * 60 * 1000);
        if (!done || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0 || QFileInfo(out).size() == 0) {
            if (proc.state() != QProcess::NotRunning) {
                proc.kill();
                proc.waitForFinished(5000);
            }
            const QString said = QString::fromLocal8Bit(proc.readAll()).trimmed().right(500);
            self->fail(PdfError::Damaged, QStringLiteral("Ghostscript could not optimise the document%1")
                                               .arg(said.isEmpty() ? QString() : ": " + said));
            return false;
        }
        return true;
    };
    return true;
}
