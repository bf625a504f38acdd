#include "albums/list/AlbumIntake.h"

#include "app/Numbers.h"
#include "platform/image/ImageProbe.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace albums {

namespace {

int wholeRes(double dpi)
{
    const long r = std::lround(dpi);
    return std::isfinite(dpi) && r > 0 && r < 1000000 ? int(r) : 72;
}

// Width and height in the preferred unit.
std::pair<double, double> printedSize(const PictureSize& s, const QString& prefUnit)
{
    const double f = inchesToUnit(prefUnit);
    return {double(s.width) / s.xres * f, double(s.height) / s.yres * f};
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The front (part 0) or back (part 1) field of the `blanks` choice.
QString blanksField(const QString& text, int part)
{
    const QStringList fields = text.split(QLatin1Char('+'));
    return part == 0 ? fields.value(0) : fields.value(1);
}

// Appends the row one side of the `blanks` choice asks for; -1 when none.
int addPageRow(AlbumRows& rows, const IntakeOptions& o, bool front)
{
    if (o.blanksIndex <= 0)
        return -1;
    const QString field = blanksField(o.blanksText, front ? 0 : 1);
    if (field.compare(QLatin1String("Nil"), Qt::CaseInsensitive) == 0)
        return -1;
    const DefaultPage& page = front ? o.front : o.back;
    if (field.compare(QLatin1String("Blank"), Qt::CaseInsensitive) == 0 || !page.loaded)
        return rows.append(blankRow(o.corWd, o.corHt));
    return rows.append(defaultRow(page.path, page.size, o.prefUnit, o.parts, front));
}

} // namespace

PictureSize pictureSize(const img::ImageHeader& h)
{
    PictureSize s;
    if (!h.valid())
        return s;
    s.width = h.width;
    s.height = h.height;
    s.xres = wholeRes(h.xdpi);
    s.yres = wholeRes(h.ydpi);
    return s;
}

double inchesToUnit(const QString& prefUnit)
{
    if (prefUnit.compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0)
        return 25.4;
    if (prefUnit.compare(QLatin1String("cm"), Qt::CaseInsensitive) == 0)
        return 2.54;
    if (prefUnit.compare(QLatin1String("pt"), Qt::CaseInsensitive) == 0)
        return 72;
    return 1;
}

AlbumRow imageRow(const QString& path, const PictureSize& size, const QString& prefUnit, const QString& parts)
{
    const auto [w, h] = printedSize(size, prefUnit);
    return AlbumRow({fileName(path), lengthText(w), lengthText(h), QString::number(size.xres), parts, QString(),
                     lengthText(w), lengthText(h), QString::number(size.yres), QDir::toNativeSeparators(path)});
}

AlbumRow defaultRow(const QString& path, const PictureSize& size, const QString& prefUnit, const QString& parts,
                    bool front)
{
    AlbumRow row = imageRow(path, size, prefUnit, parts);
    row.set(kRes0, row.at(kRes));
    row.set(kMark, QLatin1String(front ? kDefaultFront : kDefaultBack));
    row.italic = true;
    return row;
}

std::optional<SizeCompletion> completeAlbumSize(const QString& albWd, const QString& albHt, const PictureSize& first)
{
    if (albWd.isEmpty() == albHt.isEmpty() || !first.valid())
        return std::nullopt;
    const double w = double(first.width) / first.xres, h = double(first.height) / first.yres;
    if (albWd.isEmpty())
        return SizeCompletion{true, lengthText(num::val(albHt) / h * w)};
    return SizeCompletion{false, lengthText(num::val(albWd) / w * h)};
}

AlbumPage albumPage(double albWd, double albHt, bool hor, const QString& parts)
{
    const double n = num::val(parts);
    AlbumPage p;
    p.corWd = albWd;
    p.corHt = albHt;
    p.corWd2 = hor ? n * albWd : albWd;
    p.corHt2 = hor ? albHt : n * albHt;
    return p;
}

QStringList collectImages(const QString& folder, const TypeTest& takes)
{
    QDir dir(folder);
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QStringList out;
    for (const QString& n : names)
        if (takes(dir.filePath(n)))
            out << dir.filePath(n);
    return out;
}

QList<IntakeFile> probeFiles(const QStringList& paths, const TypeTest& typeTest, const HeaderProbe& probe)
{
    QList<IntakeFile> out;
    out.reserve(paths.size());
    for (const QString& p : paths) {
        IntakeFile f;
        f.path = p;
        f.accepted = !typeTest || typeTest(p);
        if (f.accepted)
            f.size = pictureSize(probe ? probe(p) : img::probeHeader(p));
        out << f;
    }
    return out;
}

const IntakeFile* firstImage(const QList<IntakeFile>& files)
{
    for (const IntakeFile& f : files)
        if (f.accepted && f.size.valid())
            return &f;
    return nullptr;
}

IntakeResult takeIn(AlbumRows& rows, const QList<IntakeFile>& files, const IntakeOptions& o)
{
    IntakeResult r;
    const auto added = [&r](int row) {
        if (row >= 0)
            r.lastAdded = row;
    };
    if (o.withFiles) {
        added(addPageRow(rows, o, true));
        for (const IntakeFile& f : files) {
            if (!f.accepted) {
                r.messages << QStringLiteral("Ignoring file ") + fileName(f.path);
                continue;
            }
            if (!f.size.valid()) {
                r.messages << QStringLiteral("Unable to read ") + fileName(f.path);
                continue;
            }
            added(rows.append(imageRow(f.path, f.size, o.prefUnit, o.parts)));
            if (++r.imageRows == 1) {
                r.defaultFolder = QDir::toNativeSeparators(QFileInfo(f.path).absolutePath());
                if (o.trans)
                    added(rows.append(blankRow(o.corWd, o.corHt)));
            }
        }
    }
    added(addPageRow(rows, o, false));
    return r;
}

} // namespace albums
