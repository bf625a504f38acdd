// Album jobs, pictures and page read-backs shared by the album sheet and
// writer tests (header only).
#pragma once

#include "ImageFiles.h"
#include "PdfFixtures.h"
#include "albums/run/AlbumJob.h"

#include <Magick++.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(" | ").toStdString() << ']'; }

namespace albumfix {

// An image row of the album list.
struct Row
{
    QString path;          // "" for a blank page
    double wMm = 0, hMm = 0; // the whole image in millimetres
    int res = 300;
    int parts = 1;
    QString mark;          // "Defaultf", "Defaultb" or ""
};

inline QStringList colourNames()
{
    return {"Black", "White", "Red",      "Green", "Blue",   "Cyan",   "Magenta", "Yellow",
            "Gray 20", "Gray 50", "Custom", "Gradient", "Random", "Jpeg", "None"};
}

inline QStringList colourValues()
{
    return {"0 0 0 1",  "0 0 0 0",  "0 1 1 0", "1 0 1 0",  "1 1 0 0", "1 0 0 0", "0 1 0 0", "0 0 1 0",
            "0 0 0 .2", "0 0 0 .5", "0 0 0 0", "Gradient", "Random",  "Jpeg",    "None"};
}

// A job in millimetres writing into `folder`: album "Album", pages of `rows`
// numbered as the album list numbers them (a split image gives `parts`
// pages; with `duplex` the sides alternate "o", "e" ... or "e", "o" ... with
// `evenStart`), every page selected, one output group, combined, no marks,
// no description.
inline albums::AlbumJob job(const QString& folder, const std::vector<Row>& rows, bool duplex = false,
                            bool evenStart = false)
{
    albums::AlbumJob j;
    j.pref_unit = "mm";
    j.m_hor_ver = "Hor";
    j.m_combine_jpegs = true;
    j.m_duplex = duplex;
    j.m_even_start = evenStart;
    j.m_max_quality = 90;
    j.m_max_res = 1200;
    j.m_render = "Rendering Intent None";
    j.m_desc_loc = "At Bottom";
    j.m_font_name = "Helvetica";
    j.m_font_type = "Normal";
    j.m_font_size = 10;
    j.default_font = "Helvetica";
    j.m_row_col = "Column";
    j.m_select_pages_actual = "All";
    j.color_names = colourNames();
    j.color_values = colourValues();
    j.album = "Album";
    j.default_folder = folder;
    j.pgi << -1;
    j.pgs << -1;
    j.pgo << "";
    int page = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Row& r = rows[size_t(i)];
        j.files << r.path;
        j.m_width << r.wMm;
        j.m_height << r.hMm;
        j.m_res << r.res;
        j.m_parts << r.parts;
        j.m_default << r.mark;
        for (int p = 1; p <= r.parts; ++p) {
            ++page;
            j.pgi << i;
            j.pgs << p;
            const bool odd = (page % 2 == 1) != evenStart;
            j.pgo << (!duplex || odd ? "o" : "e");
        }
    }
    j.total_pages = page;
    j.m_v = QList<QStringList>(9);
    QString group, framed = ",";
    for (int p = 1; p <= page; ++p) {
        j.m_v[0] << QFileInfo(rows[size_t(j.pgi[p])].path).fileName();
        j.m_v[1] << QString::number(p);
        for (int c = 2; c < 9; ++c)
            j.m_v[c] << QString();
        group += QString::number(p) + " ";
        framed += QString::number(p) + ",";
    }
    j.psel = QStringList{group};
    j.m_select_pages = framed;
    return j;
}

// A JPEG of w x h pixels, quality 95, stored density `res`: four blocks, red
// top left, green top right, blue bottom left, yellow bottom right, as seen
// upright. Stored turned so that EXIF orientation `orientation` (written
// when 1-8) shows it upright.
inline QString quadrantJpeg(const QString& path, int w, int h, int orientation = 0, int res = 300)
{
    img::initialize();
    Magick::Image im(Magick::Geometry(unsigned(w), unsigned(h)), Magick::Color("red"));
    im.fillColor("#00ff00");
    im.draw(Magick::DrawableRectangle(w / 2, 0, w - 1, h / 2 - 1));
    im.fillColor("blue");
    im.draw(Magick::DrawableRectangle(0, h / 2, w / 2 - 1, h - 1));
    im.fillColor("yellow");
    im.draw(Magick::DrawableRectangle(w / 2, h / 2, w - 1, h - 1));
    switch (orientation) { // the stored image, upright after the orientation's turn
    case 2: im.flop(); break;
    case 3: im.rotate(180); break;
    case 4: im.flip(); break;
    case 5: im.flip(); im.rotate(90); break; // transposed
    case 6: im.rotate(-90); break;
    case 7: im.flip(); im.rotate(-90); break; // transversed
    case 8: im.rotate(90); break;
    default: break;
    }
    im.magick("JPEG");
    im.quality(95);
    im.resolutionUnits(Magick::PixelsPerInchResolution);
    im.density(Magick::Geometry(unsigned(res), unsigned(res)));
    im.write(path.toStdString());
    if (orientation >= 1 && orientation <= 8)
        imagefiles::save(path, imagefiles::withSegment(imagefiles::read(path), 1,
                                                      imagefiles::exif(res, res, 2, orientation)));
    return path;
}

// A JPEG of w x h pixels whose colour changes across and down (red grows to
// the right, green downwards), so every part of it is told apart; a faint
// blue checker of 40 pixels (`checker`) and a blue tint from the file's name
// make files differ. With `period` the red rises and falls again every
// `period` pixels across.
inline QString gradientJpeg(const QString& path, int w, int h, int res = 300, bool checker = true, int period = 0)
{
    const double across = period > 0 ? period : 2.0 * (w - 1);
    const int tint = int(qHash(QFileInfo(path).fileName()) % 64);
    img::initialize();
    Magick::Image im(Magick::Geometry(unsigned(w), unsigned(h)), Magick::Color("black"));
    im.modifyImage();
    Magick::Pixels view(im);
    Magick::PixelPacket* px = view.get(0, 0, unsigned(w), unsigned(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Magick::PixelPacket& p = px[size_t(y) * size_t(w) + size_t(x)];
            const double t = std::fmod(x, across) / across;
            p.red = Magick::Quantum((t < 0.5 ? 2 * t : 2 * (1 - t)) * MaxRGB);
            p.green = Magick::Quantum(double(y) / (h - 1) * MaxRGB);
            p.blue = Magick::Quantum((checker ? ((x / 40 + y / 40) % 2) * 0.25 : 0) * MaxRGB + tint * MaxRGB / 255);
        }
    view.sync();
    im.magick("JPEG");
    im.quality(92);
    im.resolutionUnits(Magick::PixelsPerInchResolution);
    im.density(Magick::Geometry(unsigned(res), unsigned(res)));
    im.write(path.toStdString());
    return path;
}

// A filled shape of a page's own content (its bounding box in page space)
// with the fill colour's operands in force.
struct FilledRect
{
    double x = 0, y = 0, w = 0, h = 0;
    std::vector<double> fill;
};

// Every sub-path filled on a page ("f", "f*"), through q/Q and cm, as the
// box around its points.
inline std::vector<FilledRect> filledRects(const QString& file, int page)
{
    using M = std::array<double, 6>;
    struct State
    {
        M ctm{1, 0, 0, 1, 0, 0};
        std::vector<double> fill{0};
    };
    using Pt = std::array<double, 2>;
    const auto apply = [](const M& m, double x, double y) {
        return Pt{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
    };
    std::vector<State> stack{State{}};
    std::vector<double> nums;
    std::vector<std::vector<Pt>> path;
    std::vector<FilledRect> out;
    const QByteArray content = pdffix::pageContent(file, page);
    for (const QByteArray& tok : content.simplified().split(' ')) {
        bool ok = false;
        const double v = tok.toDouble(&ok);
        if (ok) {
            nums.push_back(v);
            continue;
        }
        State& s = stack.back();
        const auto arg = [&nums](size_t fromEnd) { return nums[nums.size() - fromEnd]; };
        if (tok == "q") {
            stack.push_back(s);
        } else if (tok == "Q") {
            if (stack.size() > 1)
                stack.pop_back();
        } else if (tok == "cm" && nums.size() >= 6) {
            const M a{arg(6), arg(5), arg(4), arg(3), arg(2), arg(1)};
            const M b = s.ctm;
            s.ctm = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
                     a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
        } else if ((tok == "k" && nums.size() >= 4) || (tok == "rg" && nums.size() >= 3)
                   || (tok == "g" && !nums.empty())) {
            const size_t n = tok == "k" ? 4 : tok == "rg" ? 3 : 1;
            s.fill.assign(nums.end() - long(n), nums.end());
        } else if (tok == "m" && nums.size() >= 2) {
            path.push_back({apply(s.ctm, arg(2), arg(1))});
        } else if ((tok == "l" || tok == "c" || tok == "v" || tok == "y") && nums.size() >= 2 && !path.empty()) {
            path.back().push_back(apply(s.ctm, arg(2), arg(1)));
        } else if (tok == "re" && nums.size() >= 4) {
            const double x = arg(4), y = arg(3), w = arg(2), h = arg(1);
            path.push_back({apply(s.ctm, x, y), apply(s.ctm, x + w, y + h)});
        } else if (tok == "f" || tok == "f*") {
            for (const std::vector<Pt>& sub : path) {
                double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
                for (const Pt& p : sub) {
                    x0 = std::min(x0, p[0]);
                    y0 = std::min(y0, p[1]);
                    x1 = std::max(x1, p[0]);
                    y1 = std::max(y1, p[1]);
                }
                out.push_back({x0, y0, x1 - x0, y1 - y0, s.fill});
            }
            path.clear();
        } else if (tok == "n" || tok == "S" || tok == "s" || tok == "B" || tok == "B*") {
            path.clear();
        }
        nums.clear();
    }
    return out;
}

inline bool same(const std::vector<double>& a, std::initializer_list<double> b)
{
    return a == std::vector<double>(b);
}

} // namespace albumfix
