#include "albums/list/AlbumFit.h"

#include "app/Numbers.h"

#include <cmath>

namespace albums {

namespace {

constexpr int kCountOnly = 20; // from this many warnings on, only the count is shown
const QString kCr = QStringLiteral("\r");
const QString kFillHint = QStringLiteral("Select Fill Color option in Page Info");

void fitToWidth(AlbumRow& r, double tw)
{
    r.set(kHeight, lengthText(r.number(kHeight) * (tw / r.number(kWidth))));
    r.set(kRes, resText(r.number(kRes0) * r.number(kWidth0) / tw));
    r.set(kWidth, lengthText(tw));
}

void fitToHeight(AlbumRow& r, double th)
{
    r.set(kWidth, lengthText(r.number(kWidth) * (th / r.number(kHeight))));
    r.set(kRes, resText(r.number(kRes0) * r.number(kHeight0) / th));
    r.set(kHeight, lengthText(th));
}

// Decides Split, fits; true when the row ends out of proportion.
bool fitRow(AlbumRow& r, const FitOptions& o)
{
    const double w = r.number(kWidth), h = r.number(kHeight);
    const double q = o.hor ? (w / h) / (o.albWd / o.albHt) : (h / w) / (o.albHt / o.albWd);
    const bool spread = !(q < 1.5) && o.split;
    r.set(kSplit, spread ? QStringLiteral("2") : QStringLiteral("1"));
    const double tw = spread ? o.corWd2 : o.corWd, th = spread ? o.corHt2 : o.corHt;
    if (w == tw && h == th)
        return false;
    if (!(tw > 0 && th > 0 && w > 0 && h > 0))
        return false;
    if (w != tw) {
        if (h * (tw / w) <= th)
            fitToWidth(r, tw);
        else
            fitToHeight(r, th);
    } else if (w * (th / h) <= tw) {
        fitToHeight(r, th);
    } else {
        fitToWidth(r, tw);
    }
    if (r.at(kWidth) == lengthText(tw) && r.at(kHeight) == lengthText(th))
        return false;
    return std::fabs(r.number(kHeight) - th) > 0 || std::fabs(r.number(kWidth) - tw) > 0;
}

} // namespace

FitReport fitAndWarn(AlbumRows& rows, const FitOptions& o)
{
    FitReport report;
    QStringList lines;
    // The warning mark; the first row marked is the one selected afterwards.
    const auto mark = [&report](int row, AlbumRow& r) {
        if (report.firstFlagged < 0)
            report.firstFlagged = row;
        r.bold = true;
    };
    for (int i = 0; i < rows.count(); ++i) {
        AlbumRow& r = rows[i];
        if (!fitRow(r, o))
            continue;
        mark(i, r);
        lines << QStringLiteral("WARNING : ") + r.at(kName) + QStringLiteral(" not in Proportion.");
        report.opf << r.at(kName);
    }
    if (!lines.isEmpty())
        report.messages << (lines.size() < kCountOnly ? lines.join(kCr)
                                                      : QString::number(lines.size())
                                                            + QStringLiteral(" images not in Proportion."))
                               + kCr + kFillHint;
    lines.clear();
    for (int i = 0; i < rows.count(); ++i) {
        AlbumRow& r = rows[i];
        if (r.isBlank() || !(o.minRes > r.number(kRes)))
            continue;
        mark(i, r);
        lines << QStringLiteral("WARNING : ") + r.at(kName) + QStringLiteral(" has a Low Resolution of ") + r.at(kRes);
    }
    if (!lines.isEmpty())
        report.messages << (lines.size() < kCountOnly
                                ? lines.join(kCr)
                                : QString::number(lines.size()) + QStringLiteral(" images have Low Resolution."));
    return report;
}

} // namespace albums
