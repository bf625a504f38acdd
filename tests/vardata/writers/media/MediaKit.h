// Fixtures of the media writer tests: a card whose template lies in a folder
// of its own (where rows find their files), the painted paths of a page in
// page space, and the words a reader finds on it.
#pragma once

#include "../shared/PageOps.h"
#include "PdfFixtures.h"
#include "WriterFixture.h"

#include <qpdf/QPDF.hh>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace mediatest {

// Settings in `unit` whose template is "template.pdf" in `folder`.
inline vardata::RunSettings inFolder(const QString& folder, const char* unit = "mm")
{
    vardata::RunSettingsValues v = vdtest::values();
    v.pref_unit = QString::fromLatin1(unit);
    v.template_path = QDir(folder).filePath(QStringLiteral("template.pdf"));
    return vardata::RunSettings(std::move(v));
}

// A card of w x h points in `unit`, its template folder `folder()`.
struct Card
{
    QTemporaryDir templateDir;
    vdtest::WriterCard card;
    explicit Card(const char* unit = "mm", double w = 400, double h = 400)
        : card(inFolder(templateDir.path(), unit))
    {
        card.open(w, h);
    }
    explicit Card(vardata::RunSettingsValues v, double w = 400, double h = 400) : card(withFolder(std::move(v)))
    {
        card.open(w, h);
    }
    QString folder() const { return templateDir.path(); }
    QString file(const QString& name) const { return QDir(templateDir.path()).filePath(name); }

    // Draws one row of cells (cell 0 first) with `writer`.
    void draw(const std::function<void(vardata::run::WriterContext&)>& writer, const QStringList& cells,
              int index = 0)
    {
        card.draw(writer, cells, index);
    }
    QStringList lines() const { return card.log.lines(); }
    QString close() { return card.close(); }

private:
    vardata::RunSettings withFolder(vardata::RunSettingsValues v)
    {
        v.template_path = QDir(templateDir.path()).filePath(QStringLiteral("template.pdf"));
        return vardata::RunSettings(std::move(v));
    }
};

inline double mm(double v) { return v * 72 / 25.4; }

struct Box
{
    double x0 = std::numeric_limits<double>::max(), y0 = std::numeric_limits<double>::max();
    double x1 = std::numeric_limits<double>::lowest(), y1 = std::numeric_limits<double>::lowest();
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    void add(double x, double y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Box& b)
    {
        add(b.x0, b.y0);
        add(b.x1, b.y1);
    }
};

// One path of a page as painted: its points in page space (curve control
// points included), how it was painted ("f*", "S", "n" ...), whether it
// clipped ("W" or "W*"), and the saved states open around it.
struct Path
{
    std::vector<std::array<double, 2>> points;
    std::string paint, clip;
    int depth = 0;
    int subpaths = 0;
    Box bounds() const
    {
        Box b;
        for (const auto& p : points)
            b.add(p[0], p[1]);
        return b;
    }
};

inline std::vector<Path> paths(const std::vector<vdtest::PageOp>& ops)
{
    static const std::vector<std::string> painting = {"f", "F", "f*", "S", "s", "B", "B*", "b", "b*", "n"};
    std::vector<Path> out;
    Path cur;
    for (const vdtest::PageOp& o : ops) {
        if (o.op == "m" || o.op == "l" || o.op == "c" || o.op == "v" || o.op == "y") {
            if (o.op == "m")
                ++cur.subpaths;
            for (size_t i = 0; i + 1 < o.args.size(); i += 2)
                cur.points.push_back(o.page(o.args[i], o.args[i + 1]));
            cur.depth = o.depth;
        } else if (o.op == "re" && o.args.size() == 4) {
            const auto& a = o.args;
            ++cur.subpaths;
            for (const auto& p : {std::array<double, 2>{a[0], a[1]}, {a[0] + a[2], a[1]}, {a[0] + a[2], a[1] + a[3]},
                                  {a[0], a[1] + a[3]}})
                cur.points.push_back(o.page(p[0], p[1]));
            cur.depth = o.depth;
        } else if (o.op == "W" || o.op == "W*") {
            cur.clip = o.op;
        } else if (std::find(painting.begin(), painting.end(), o.op) != painting.end()) {
            cur.paint = o.op;
            out.push_back(cur);
            cur = Path();
        }
    }
    return out;
}

inline std::vector<Path> pagePaths(const QString& file, int page = 1)
{
    return paths(vdtest::pageOps(pdffix::pageContent(file, page)));
}

// The paths painted with `paint` ("f*" fills, "S" strokes ...).
inline std::vector<Path> painted(const std::vector<Path>& all, const std::string& paint)
{
    std::vector<Path> out;
    for (const Path& p : all)
        if (p.paint == paint)
            out.push_back(p);
    return out;
}

inline Box boundsOf(const std::vector<Path>& ps)
{
    Box b;
    for (const Path& p : ps)
        b.add(p.bounds());
    return b;
}

// The transparency states of a file (dictionaries with /ca or /CA); a
// missing entry reads -1.
struct GState
{
    double ca = -1, CA = -1;
    int op = -1, OP = -1, OPM = -1;
};
inline std::vector<GState> gstates(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    std::vector<GState> out;
    auto number = [](QPDFObjectHandle d, const char* key) {
        return d.hasKey(key) ? d.getKey(key).getNumericValue() : -1.0;
    };
    auto flag = [](QPDFObjectHandle d, const char* key) {
        if (!d.hasKey(key))
            return -1;
        QPDFObjectHandle v = d.getKey(key);
        return v.isBool() ? int(v.getBoolValue()) : int(v.getIntValue());
    };
    for (QPDFObjectHandle& o : pdf.getAllObjects())
        if (o.isDictionary() && (o.hasKey("/CA") || o.hasKey("/ca")) && !o.hasKey("/SMask"))
            out.push_back({number(o, "/ca"), number(o, "/CA"), flag(o, "/op"), flag(o, "/OP"), flag(o, "/OPM")});
    return out;
}

// A word a reader finds, in page space (y up).
struct Word
{
    QString text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline std::vector<Word> words(const QString& file, double pageHeight)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), pageHeight - m.captured(4).toDouble(),
                       m.captured(3).toDouble(), pageHeight - m.captured(2).toDouble()});
    }
    return out;
}

} // namespace mediatest
