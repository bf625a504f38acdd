#include "FontCatalog.h"

#include "FontFace.h"

#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace fonts {

namespace {

// Serialises fontconfig calls.
std::mutex& catalogMutex()
{
    static std::mutex m;
    return m;
}

// fontconfig width values for width classes 1..9.
constexpr int kFcWidths[9] = {50, 63, 75, 87, 100, 113, 125, 150, 200};

int widthClassFromFc(int fcWidth)
{
    int best = 5, bestDist = 1 << 30;
    for (int i = 0; i < 9; ++i) {
        const int d = std::abs(kFcWidths[i] - fcWidth);
        if (d < bestDist)
            bestDist = d, best = i + 1;
    }
    return best;
}

QString fcString(FcPattern* p, const char* object)
{
    FcChar8* s = nullptr;
    if (FcPatternGetString(p, object, 0, &s) == FcResultMatch && s)
        return QString::fromUtf8(reinterpret_cast<const char*>(s));
    return {};
}

int fcInt(FcPattern* p, const char* object, int fallback)
{
    int v = 0;
    return FcPatternGetInteger(p, object, 0, &v) == FcResultMatch ? v : fallback;
}

// Faces we can embed: sfnt files with TrueType or CFF outlines, not an
// instance of a variable font.
bool usable(FcPattern* p)
{
    const QString format = fcString(p, FC_FONTFORMAT);
    if (format != QLatin1String("TrueType") && format != QLatin1String("CFF"))
        return false;
    if (fcInt(p, FC_INDEX, 0) >> 16)
        return false;
    FcBool variable = FcFalse;
    if (FcPatternGetBool(p, FC_VARIABLE, 0, &variable) == FcResultMatch && variable)
        return false;
    return !fcString(p, FC_FILE).isEmpty();
}

FaceRecord recordOf(FcPattern* p)
{
    FaceRecord r;
    r.family = fcString(p, FC_FAMILY);
    r.fullName = fcString(p, FC_FULLNAME);
    r.postScriptName = fcString(p, FC_POSTSCRIPT_NAME);
    r.file = fcString(p, FC_FILE);
    r.index = fcInt(p, FC_INDEX, 0);
    r.weight = FcWeightToOpenType(fcInt(p, FC_WEIGHT, FC_WEIGHT_REGULAR));
    if (r.weight <= 0)
        r.weight = 400;
    r.widthClass = widthClassFromFc(fcInt(p, FC_WIDTH, FC_WIDTH_NORMAL));
    r.italic = fcInt(p, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    if (r.fullName.isEmpty())
        r.fullName = r.family + QLatin1Char(' ') + fcString(p, FC_STYLE);
    return r;
}

bool lessFace(const FaceRecord& a, const FaceRecord& b)
{
    if (int c = a.family.compare(b.family, Qt::CaseInsensitive))
        return c < 0;
    if (a.weight != b.weight)
        return a.weight < b.weight;
    if (a.italic != b.italic)
        return !a.italic;
    if (a.widthClass != b.widthClass)
        return a.widthClass < b.widthClass;
    if (int c = a.fullName.compare(b.fullName, Qt::CaseInsensitive))
        return c < 0;
    if (int c = a.family.compare(b.family))
        return c < 0;
    if (a.file != b.file)
        return a.file < b.file;
    return a.index < b.index;
}

std::vector<FaceRecord> listFaces()
{
    std::lock_guard lock(catalogMutex());
    std::vector<FaceRecord> faces;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_FULLNAME, FC_POSTSCRIPT_NAME, FC_STYLE,
                                       FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, FC_SLANT,
                                       FC_FONTFORMAT, FC_VARIABLE, FC_FONTVERSION, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    // One record per face: the same face installed twice (two packages, two
    // versions) is kept once, the newer version.
    QHash<QString, std::pair<int, size_t>> seen;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        if (!usable(p))
            continue;
        FaceRecord r = recordOf(p);
        if (r.family.isEmpty())
            continue;
        const QString key = r.family.toLower() + QLatin1Char('\n') + r.postScriptName + QLatin1Char('\n')
                            + QString::number(r.weight) + QLatin1Char('/')
                            + QString::number(r.widthClass) + QLatin1Char('/')
                            + QString::number(int(r.italic));
        const int version = fcInt(p, FC_FONTVERSION, 0);
        if (auto it = seen.find(key); it != seen.end()) {
            FaceRecord& old = faces[it->second];
            if (version > it->first || (version == it->first && r.file < old.file)) {
                old = r;
                it->first = version;
            }
            continue;
        }
        seen.insert(key, {version, faces.size()});
        faces.push_back(r);
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    std::sort(faces.begin(), faces.end(), lessFace);
    return faces;
}

// Advance widths (per 1000 units) of the standard PostScript faces, for the
// metric-compatibility test of their stand-ins.
struct MetricProbe
{
    const char* name;
    const char16_t* chars;
    int widths[6];
};
constexpr MetricProbe kProbes[] = {
    {"Helvetica", u"aimWA ", {556, 222, 833, 944, 667, 278}},
    {"Times", u"aimWA ", {444, 278, 778, 944, 722, 250}},
    {"Courier", u"aimWA ", {600, 600, 600, 600, 600, 600}},
};

bool metricCompatible(const FontFace& face, const MetricProbe& probe)
{
    for (int i = 0; i < 6; ++i) {
        const uint32_t g = face.glyphFor(char32_t(probe.chars[i]));
        if (!g)
            return false;
        const double w = face.glyphAdvance(g) * 1000.0 / face.unitsPerEm();
        if (std::abs(w - probe.widths[i]) > 0.01 * probe.widths[i] + 1)
            return false;
    }
    return true;
}

FcPattern* requestPattern(const QString& family, const StyleRequest& s)
{
    FcPattern* pat = FcPatternCreate();
    const QByteArray fam = family.toUtf8();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.constData()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(s.weight));
    FcPatternAddInteger(pat, FC_WIDTH, kFcWidths[std::clamp(s.widthClass, 1, 9) - 1]);
    FcPatternAddInteger(pat, FC_SLANT, s.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    return pat;
}

std::optional<FaceChoice> findFace(const QString& family, const StyleRequest& s)
{
    std::lock_guard lock(catalogMutex());
    std::optional<FaceChoice> choice;
    QString refused;
    FcPattern* pat = requestPattern(family, s);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    for (int i = 0; sorted && i < sorted->nfont && !choice; ++i) {
        FcPattern* p = sorted->fonts[i];
        if (!usable(p))
            continue;
        const QString file = fcString(p, FC_FILE);
        const int index = fcInt(p, FC_INDEX, 0);
        auto face = FontFace::load(file, index);
        if (!face)
            continue;
        if (face->embeddingRestricted()) {
            if (refused.isEmpty())
                refused = file;
            continue;
        }
        FaceChoice c;
        c.file = file;
        c.index = index;
        c.family = fcString(p, FC_FAMILY);
        c.slantNeeded = s.italic && fcInt(p, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
        c.refused = refused;
        choice = c;
    }
    if (sorted)
        FcFontSetDestroy(sorted);
    FcPatternDestroy(pat);
    return choice;
}

} // namespace

StyleRequest decodeStyle(uint32_t style)
{
    StyleRequest r;
    r.italic = style & 1u;
    const int width = int((style >> 8) & 0xFu);
    r.widthClass = (width >= 1 && width <= 9) ? width : 5;
    const int weight = int(style >> 20);
    r.weight = weight == 0 ? 400 : std::clamp(weight, 1, 1000);
    return r;
}

uint32_t encodeStyle(int weight, int widthClass, bool italic)
{
    return (uint32_t(std::clamp(weight, 0, 4095)) << 20) | (uint32_t(widthClass & 0xF) << 8)
           | (italic ? 1u : 0u);
}

const std::vector<FaceRecord>& installedFaces()
{
    static const std::vector<FaceRecord> faces = listFaces();
    return faces;
}

std::vector<SysFontInfo> sysFontInfos()
{
    std::vector<FaceRecord> all = installedFaces();
    for (const MetricProbe& probe : kProbes) {
        const QString alias = QString::fromLatin1(probe.name);
        auto base = matchFace(alias, 0);
        if (!base)
            continue;
        auto face = FontFace::load(base->file, base->index);
        if (!face || !metricCompatible(*face, probe))
            continue;
        // The alias lists the faces of the family it maps to.
        for (const FaceRecord& r : installedFaces()) {
            if (r.family.compare(base->family, Qt::CaseInsensitive) != 0
                || r.family.compare(alias, Qt::CaseInsensitive) == 0)
                continue;
            FaceRecord a = r;
            a.family = alias;
            a.fullName = r.fullName;
            all.push_back(a);
        }
    }
    std::sort(all.begin(), all.end(), lessFace);
    std::vector<SysFontInfo> out;
    out.reserve(all.size());
    for (const FaceRecord& r : all)
        out.push_back({r.family, r.fullName, r.postScriptName,
                       encodeStyle(r.weight, r.widthClass, r.italic), r.file});
    return out;
}

std::optional<FaceChoice> matchFace(const QString& family, uint32_t style)
{
    const StyleRequest s = decodeStyle(style);
    const QString key = family.toLower() + QLatin1Char('\n') + QString::number(s.weight)
                        + QLatin1Char('/') + QString::number(s.widthClass) + QLatin1Char('/')
                        + QString::number(int(s.italic));
    static std::mutex m;
    static QHash<QString, std::optional<FaceChoice>> cache;
    {
        std::lock_guard lock(m);
        if (auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
    }
    std::optional<FaceChoice> c = findFace(family, s);
    std::lock_guard lock(m);
    cache.insert(key, c);
    return c;
}

} // namespace fonts
