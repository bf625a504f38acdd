// Listing 500 photos of 24 MP by folder, as "Select IMAGE folder" lists them
// (collect, probe the headers, build the rows, fit and warn, number the
// pages), beside ImageMagick's `identify -ping` reading the same headers.
// The photos: one 6000 x 4000 JPEG made by ImageMagick (a gradient, 300 ppi,
// quality 90), written 500 times with an EXIF block as cameras write it
// (resolution, orientation, a 20 KB thumbnail's room) and a comment naming
// the copy, so every file differs. Three runs each in child processes;
// medians of time and peak memory; the bytes the listing read per file show
// that no image was decoded.
//
// Then the album writers on the same photos, one album page a sheet (1 x 1,
// Combine Images, no marks), horizontal and vertical side by side, beside
// img2pdf placing the same JPEGs: with the resolution cap above the photos'
// 300 ppi (their bytes kept), at 500 and at 100 photos (peak memory at 500
// against 100); and with the default cap of 200 dpi (every photo re-encoded),
// on 100 photos, reported only.
//
//   bench_albums                   runs the comparisons
//   bench_albums list <folder> <report>   one listing (internal)
//   bench_albums write <Hor|Ver> <folder> <count> <max_res> <out.pdf>   one album (internal)
#include "albums/list/AlbumFit.h"
#include "albums/list/AlbumIntake.h"
#include "albums/list/PageIndex.h"
#include "albums/run/AlbumWriters.h"
#include "albums/window/AlbumVariant.h"
#include "app/FileTypes1.h"
#include "platform/image/Image.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kPhotos = 500;

struct Run
{
    double seconds = 0;
    long peakKb = 0;
    bool ok = false;
};

// Bytes this process has read so far (rchar of /proc/self/io).
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

int listFolder(const QString& folder, const QString& report)
{
    FileTypes1::_Initialize();
    const qint64 before = bytesRead();
    const albums::AlbumVariant& images = albums::albumVariant(QStringLiteral("image_pdf"));
    const QStringList paths = albums::collectImages(folder, images.typeTest());
    const QList<albums::IntakeFile> files = albums::probeFiles(paths, {});
    albums::AlbumRows rows;
    albums::IntakeOptions o;
    o.prefUnit = QStringLiteral("mm");
    o.corWd = 254;
    o.corHt = 169.33;
    const albums::IntakeResult in = albums::takeIn(rows, files, o);
    albums::FitOptions f;
    f.corWd = f.corWd2 = f.albWd = 254;
    f.corHt = f.corHt2 = f.albHt = 169.33;
    f.minRes = 150;
    albums::fitAndWarn(rows, f);
    const albums::PageIndex index = albums::numberPages(rows, albums::PageIndexOptions{});
    const qint64 read = bytesRead() - before;
    QFile out(report);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    const albums::AlbumRow& first = rows[0];
    out.write(QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                  .arg(rows.count())
                  .arg(index.total)
                  .arg(read)
                  .arg(first.at(albums::kWidth0), first.at(albums::kHeight0), first.at(albums::kRes0))
                  .toUtf8());
    return in.messages.isEmpty() ? 0 : 1;
}

// The first `count` photos of the folder as an album of one page a sheet,
// 508 x 338.67 mm (6000 x 4000 pixels at 300 ppi), combined into `out`.
int writeAlbum(const QString& direction, const QString& folder, int count, int maxRes, const QString& out)
{
    img::initialize();
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names = names.mid(0, count);
    albums::AlbumJob j;
    j.pref_unit = QStringLiteral("mm");
    j.m_hor_ver = direction;
    j.m_combine_jpegs = true;
    j.m_alb_wd = QStringLiteral("508");
    j.m_alb_ht = QStringLiteral("338.67");
    j.m_rows = j.m_columns = QStringLiteral("1");
    j.m_max_quality = 90;
    j.m_max_res = maxRes;
    j.m_render = QStringLiteral("Rendering Intent None");
    j.m_desc_loc = QStringLiteral("At Bottom");
    j.m_select_pages_actual = QStringLiteral("All");
    j.default_font = j.m_font_name = QStringLiteral("Helvetica");
    j.album = QFileInfo(out).completeBaseName();
    j.default_folder = QFileInfo(out).absolutePath();
    j.pgi << -1;
    j.pgs << -1;
    j.pgo << QString();
    j.m_v = QList<QStringList>(9);
    QString group, framed = QStringLiteral(",");
    for (int i = 0; i < names.size(); ++i) {
        j.files << QDir(folder).filePath(names[i]);
        j.m_width << 508;
        j.m_height << 338.67;
        j.m_res << 300;
        j.m_parts << 1;
        j.m_default << QString();
        j.pgi << i;
        j.pgs << 1;
        j.pgo << QStringLiteral("o");
        for (int c = 0; c < 9; ++c)
            j.m_v[c] << (c == 1 ? QString::number(i + 1) : QString());
        group += QString::number(i + 1) + QLatin1Char(' ');
        framed += QString::number(i + 1) + QLatin1Char(',');
    }
    j.total_pages = names.size();
    j.psel = QStringList{group};
    j.m_select_pages = framed;
    PdfEngine engine;
    albums::JobHooks hooks;
    const albums::AlbumResult r = direction == QLatin1String("Hor") ? albums::writeHorizontal(j, engine, hooks)
                                                                    : albums::writeVertical(j, engine, hooks);
    if (!r.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", r.error.toLocal8Bit().constData());
        return 1;
    }
    // The album is renamed to `out`'s name by the album name: "<album>_All.pdf".
    return QFile::rename(r.pdf_out, out) || r.pdf_out == out ? 0 : 1;
}

Run spawn(const std::vector<std::string>& args, const std::string& stdoutFile)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            dup2(fd, 1);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok)
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
    return {timer.nsecsElapsed() / 1e9, ru.ru_maxrss, ok};
}

Run median(std::vector<Run> v)
{
    std::sort(v.begin(), v.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    Run m = v[v.size() / 2];
    std::vector<long> kb;
    for (const Run& r : v)
        kb.push_back(r.peakKb);
    std::sort(kb.begin(), kb.end());
    m.peakKb = kb[kb.size() / 2];
    return m;
}

// An APPn segment put after the start marker.
QByteArray withSegment(const QByteArray& jpeg, int marker, const QByteArray& body)
{
    QByteArray seg;
    seg += char(0xFF);
    seg += char(marker);
    seg += char((body.size() + 2) >> 8);
    seg += char((body.size() + 2) & 0xFF);
    return jpeg.left(2) + seg + body + jpeg.mid(2);
}

// EXIF: XResolution and YResolution 300/1 per inch, orientation 1, then room
// for a thumbnail.
QByteArray exifBlock()
{
    const unsigned char ifd[] = {
        'I', 'I', 42, 0, 8, 0, 0, 0, 4, 0,                  // header, four entries
        0x12, 0x01, 3, 0, 1, 0, 0, 0, 1, 0, 0, 0,           // Orientation 1
        0x1A, 0x01, 5, 0, 1, 0, 0, 0, 62, 0, 0, 0,          // XResolution at 62
        0x1B, 0x01, 5, 0, 1, 0, 0, 0, 70, 0, 0, 0,          // YResolution at 70
        0x28, 0x01, 3, 0, 1, 0, 0, 0, 2, 0, 0, 0,           // ResolutionUnit inch
        0, 0, 0, 0,                                         // no further directory
        0x2C, 1, 0, 0, 1, 0, 0, 0, 0x2C, 1, 0, 0, 1, 0, 0, 0 // 300/1 twice
    };
    return QByteArray("Exif\0\0", 6) + QByteArray(reinterpret_cast<const char*>(ifd), sizeof ifd)
           + QByteArray(20000, '\0');
}

bool makePhotos(const QString& base, const QString& folder)
{
    if (!spawn({"convert", "-size", "6000x4000", "gradient:white-navy", "-density", "300", "-units", "PixelsPerInch",
                "-quality", "90", base.toStdString()},
               "/dev/null")
             .ok)
        return false;
    QFile in(base);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray jpeg = withSegment(in.readAll(), 0xE1, exifBlock());
    in.remove();
    for (int i = 1; i <= kPhotos; ++i) {
        QFile out(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(withSegment(jpeg, 0xFE, QStringLiteral("photo %1").arg(i).toUtf8()));
    }
    return true;
}

// img2pdf on the first `count` photos.
std::vector<std::string> img2pdf(const QString& photos, int count, const QString& out)
{
    std::vector<std::string> args = {"img2pdf", "-o", out.toStdString()};
    const QStringList names = QDir(photos).entryList(QDir::Files, QDir::Name).mid(0, count);
    for (const QString& n : names)
        args.push_back(QDir(photos).filePath(n).toStdString());
    return args;
}

// Medians of three runs of `args`; the output checked with qpdf.
Run measured(const std::vector<std::string>& args, const QString& out, int runs = 3)
{
    std::vector<Run> v;
    for (int k = 0; k < runs; ++k) {
        QFile::remove(out);
        v.push_back(spawn(args, "/dev/null"));
    }
    Run m = median(v);
    m.ok = m.ok && spawn({"qpdf", "--check", out.toStdString()}, "/dev/null").ok;
    return m;
}

void writers(const char* self, const QString& photos, const QString& tmp)
{
    const QString out = tmp + QStringLiteral("/album.pdf");
    const auto album = [&](const char* direction, int count, int maxRes) {
        return std::vector<std::string>{self, "write", direction, photos.toStdString(), std::to_string(count),
                                        std::to_string(maxRes), out.toStdString()};
    };
    std::printf("\nalbum writers, one photo a sheet, Combine Images, no marks:\n");
    const Run peer500 = measured(img2pdf(photos, kPhotos, out), out);
    const Run peer100 = measured(img2pdf(photos, 100, out), out);
    std::printf("img2pdf        500: %7.2f s, peak %7ld KB %s;  100: %6.2f s, peak %7ld KB\n", peer500.seconds,
                peer500.peakKb, peer500.ok ? "" : "FAILED", peer100.seconds, peer100.peakKb);
    for (const char* direction : {"Hor", "Ver"}) {
        const Run r500 = measured(album(direction, kPhotos, 1200), out);
        const qint64 size = QFileInfo(out).size();
        const Run r100 = measured(album(direction, 100, 1200), out);
        const double time = r500.seconds / peer500.seconds, memory = double(r500.peakKb) / double(r100.peakKb);
        std::printf("album %s, cap 1200: 500: %7.2f s, peak %7ld KB, %.0f MB %s;  100: %6.2f s, peak %7ld KB\n",
                    direction, r500.seconds, r500.peakKb, size / 1e6, r500.ok ? "" : "FAILED", r100.seconds,
                    r100.peakKb);
        std::printf("  time %.2f x img2pdf (aim: within 1.2) %s; peak at 500 %.2f x at 100 (aim: within 1.3) %s\n",
                    time, time <= 1.2 ? "ok" : "SLOWER", memory, memory <= 1.3 ? "ok" : "GROWS");
    }
    for (const char* direction : {"Hor", "Ver"}) {
        const Run cap = measured(album(direction, 100, 200), out, 1);
        std::printf("album %s, cap 200 (re-encoded), 100 photos: %.2f s (%.2f s a photo), peak %ld KB, %.0f MB %s\n",
                    direction, cap.seconds, cap.seconds / 100, cap.peakKb, QFileInfo(out).size() / 1e6,
                    cap.ok ? "" : "FAILED");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "list")
        return listFolder(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 7 && std::string(argv[1]) == "write")
        return writeAlbum(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                          std::atoi(argv[5]), QString::fromLocal8Bit(argv[6]));

    QTemporaryDir tmp;
    const QString photos = tmp.path() + QStringLiteral("/photos");
    QDir().mkpath(photos);
    std::printf("making %d photos of 6000 x 4000 ...\n", kPhotos);
    std::fflush(stdout);
    if (!makePhotos(tmp.path() + QStringLiteral("/base.jpg"), photos)) {
        std::fprintf(stderr, "could not make the photos (is ImageMagick's convert installed?)\n");
        return 1;
    }
    qint64 bytes = 0;
    std::vector<std::string> identify = {"identify", "-ping", "-format", "%w %h %x %y\\n"};
    QDir dir(photos);
    for (const QString& n : dir.entryList(QDir::Files, QDir::Name)) {
        identify.push_back(dir.filePath(n).toStdString());
        bytes += QFileInfo(dir.filePath(n)).size();
    }
    const std::string report = (tmp.path() + QStringLiteral("/report.txt")).toStdString();
    const std::string idOut = (tmp.path() + QStringLiteral("/identify.txt")).toStdString();

    std::vector<Run> ours, theirs;
    spawn({argv[0], "list", photos.toStdString(), report}, "/dev/null"); // both read warm files
    spawn(identify, idOut);
    for (int k = 0; k < 3; ++k) {
        ours.push_back(spawn({argv[0], "list", photos.toStdString(), report}, "/dev/null"));
        theirs.push_back(spawn(identify, idOut));
    }
    const Run o = median(ours), t = median(theirs);

    QFile r(QString::fromStdString(report)), id(QString::fromStdString(idOut));
    r.open(QIODevice::ReadOnly);
    id.open(QIODevice::ReadOnly);
    const QList<QByteArray> f = r.readAll().trimmed().split(' ');
    const QList<QByteArray> lines = id.readAll().trimmed().split('\n');
    const qint64 read = f.value(2).toLongLong();
    std::printf("%d photos, %.1f MB of JPEG data\n", kPhotos, bytes / 1e6);
    std::printf("listing by folder:  %.3f s, peak %ld KB, %s rows, %s pages, first row %s x %s mm at %s ppi\n",
                o.seconds, o.peakKb, f.value(0).constData(), f.value(1).constData(), f.value(3).constData(),
                f.value(4).constData(), f.value(5).constData());
    std::printf("  read %.1f KB per photo (%.2f %% of the files): no image decoded\n", read / 1024.0 / kPhotos,
                100.0 * read / double(bytes));
    std::printf("identify -ping:     %.3f s, peak %ld KB, %lld lines, first \"%s\"\n", t.seconds, t.peakKb,
                static_cast<long long>(lines.size()), lines.value(0).constData());
    const double ratio = o.seconds / t.seconds;
    std::printf("time ratio %.2f (aim: within 1.5) %s\n", ratio, ratio <= 1.5 ? "ok" : "SLOWER");

    writers(argv[0], photos, tmp.path());
    return 0;
}
