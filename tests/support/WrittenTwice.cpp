#include "WrittenTwice.h"

#include "PdfFixtures.h"
#include "platform/pdf/PdfEngine_p.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace pdffix {

::testing::AssertionResult sameOutput(const QString& got, const QString& want, int renderPage)
{
    QString report;
    if (!qpdfCheck(got, &report))
        return ::testing::AssertionFailure() << got.toStdString() << ": " << report.toStdString();
    const int pages = pageCount(got);
    if (pages <= 0 || pages != pageCount(want))
        return ::testing::AssertionFailure() << "pages: " << pages << " against " << pageCount(want);
    const auto a = pageDigests(got), b = pageDigests(want);
    if (a.size() != size_t(pages) || b.size() != size_t(pages))
        return ::testing::AssertionFailure() << "pages cannot be read";
    for (int p = 1; p <= pages; ++p) {
        if (a[size_t(p - 1)] != b[size_t(p - 1)])
            return ::testing::AssertionFailure() << "page " << p << " differs";
        const auto pa = placements(got, p), pb = placements(want, p);
        if (pa.size() != pb.size())
            return ::testing::AssertionFailure() << "page " << p << ": " << pa.size() << " placements against "
                                                 << pb.size();
        for (size_t i = 0; i < pa.size(); ++i)
            if (pa[i].m != pb[i].m)
                return ::testing::AssertionFailure() << "page " << p << ": placement " << i << " differs";
    }
    const QImage ra = render(got, renderPage, 36), rb = render(want, renderPage, 36);
    if (ra.isNull() || meanDifference(ra, rb) != 0)
        return ::testing::AssertionFailure() << "page " << renderPage << " renders differently";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult streamedEqualsHeld(PdfEngine& engine, const std::function<QString()>& run, int renderPage)
{
    QString outs[2];
    for (int i = 0; i < 2; ++i) {
        engine.internals().spoolFiles = i == 0;
        const QString out = run();
        engine.internals().spoolFiles = true;
        if (out.isEmpty() || !QFileInfo::exists(out))
            return ::testing::AssertionFailure() << "no output";
        outs[i] = out + (i == 0 ? ".streamed" : ".held");
        QFile::remove(outs[i]);
        if (!QFile::rename(out, outs[i]))
            return ::testing::AssertionFailure() << "cannot move " << out.toStdString();
    }
    // Compressed as well (a few hundred bytes of numbering aside).
    const qint64 streamed = QFileInfo(outs[0]).size(), held = QFileInfo(outs[1]).size();
    if (streamed > held + held / 100 + 512)
        return ::testing::AssertionFailure() << "streamed " << streamed << " bytes against " << held;
    return sameOutput(outs[0], outs[1], renderPage);
}

} // namespace pdffix
