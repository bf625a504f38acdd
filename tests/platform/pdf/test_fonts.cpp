// Font layer: listing, matching, metrics, shaping and embedded subsets.
#include "platform/pdf/FontCatalog.h"
#include "platform/pdf/FontEmbedder.h"
#include "platform/pdf/FontFace.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace fonts;

namespace {

std::shared_ptr<const FontFace> faceFor(const QString& family, uint32_t style = 0)
{
    auto c = matchFace(family, style);
    if (!c)
        return nullptr;
    return FontFace::load(c->file, c->index);
}

// Width of text in points at size, as the engine measures it.
double widthAt(const FontFace& f, const QString& text, double size)
{
    return double(f.advance(text)) * size / f.unitsPerEm();
}

QString extractText(const std::string& pdf)
{
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(pdf.data(), int(pdf.size())));
    if (!doc || doc->pages() < 1)
        return {};
    std::unique_ptr<poppler::page> page(doc->create_page(0));
    const std::vector<char> utf8 = page->text().to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).trimmed();
}

// A one-page document writing text in face at (20, 50), 12 pt.
std::string documentWith(const std::shared_ptr<const FontFace>& face, const QString& text,
                         QPDF& pdf)
{
    pdf.emptyPDF();
    FontEmbedder fonts(pdf);
    const auto glyphs = face->shape(text);
    fonts.use(face, glyphs, text);
    QPDFObjectHandle res = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle fontDict = QPDFObjectHandle::newDictionary();
    fontDict.replaceKey("/F1", fonts.fontObject(face));
    res.replaceKey("/Font", fontDict);
    const QByteArray content = "BT /F1 12 Tf 20 50 Td " + tjOperand(*face, glyphs) + " TJ ET";
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 400 100] >>");
    page.replaceKey("/Resources", res);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.toStdString()));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    fonts.finish();
    QPDFWriter w(pdf);
    w.setOutputMemory();
    w.write();
    auto buf = w.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buf->getBuffer()), buf->getSize());
}

} // namespace

TEST(FontCatalog, ListsEachFaceOnceSortedAndStable)
{
    const auto& faces = installedFaces();
    ASSERT_FALSE(faces.empty());
    for (size_t i = 1; i < faces.size(); ++i) {
        const auto& a = faces[i - 1];
        const auto& b = faces[i];
        const int c = a.family.compare(b.family, Qt::CaseInsensitive);
        ASSERT_LE(c, 0) << a.family.toStdString() << " / " << b.family.toStdString();
        if (c == 0) {
            ASSERT_LE(a.weight, b.weight) << a.fullName.toStdString();
            if (a.weight == b.weight) {
                ASSERT_LE(int(a.italic), int(b.italic)) << a.fullName.toStdString();
            }
        }
        const bool same = a.family == b.family && a.postScriptName == b.postScriptName
                          && a.weight == b.weight && a.italic == b.italic
                          && a.widthClass == b.widthClass;
        EXPECT_FALSE(same) << "listed twice: " << a.fullName.toStdString();
    }
    for (const auto& f : faces) {
        EXPECT_TRUE(QFileInfo::exists(f.file)) << f.file.toStdString();
        EXPECT_FALSE(f.file.endsWith(QLatin1String(".pfb"))) << "Type 1 files cannot be embedded";
    }
    const auto a = sysFontInfos();
    const auto b = sysFontInfos();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].FilePath, b[i].FilePath);
}

TEST(FontCatalog, StandardNamesAreListedAndResolveToInstalledFaces)
{
    const auto infos = sysFontInfos();
    for (const char* name : {"Helvetica", "Times", "Courier"}) {
        const QString n = QString::fromLatin1(name);
        bool listed = false;
        for (const auto& i : infos)
            if (i.FamilyName == n) {
                listed = true;
                EXPECT_TRUE(QFileInfo::exists(i.FilePath));
            }
        EXPECT_TRUE(listed) << name;
    }
    // Records of one alias are sorted by weight and slant like the others.
    std::vector<uint32_t> helvetica;
    for (const auto& i : infos)
        if (i.FamilyName == QLatin1String("Helvetica"))
            helvetica.push_back(i.Style);
    ASSERT_GE(helvetica.size(), 2u);
    EXPECT_EQ(decodeStyle(helvetica.front()).weight, 400);
    EXPECT_FALSE(decodeStyle(helvetica.front()).italic);
}

TEST(FontCatalog, StyleBitsDecode)
{
    struct Case
    {
        uint32_t style;
        int weight, width;
        bool italic;
    } cases[] = {
        {0, 400, 5, false},           {1280, 400, 5, false},       {1, 400, 5, true},
        {0x2BC00000, 700, 5, false},  {0x2BC00001, 700, 5, true},  {0x06400000, 100, 5, false},
        {0x300, 400, 3, false},       {0x900 | 4 | 8, 400, 9, false}, {0x3E800000, 1000, 5, false},
    };
    for (const Case& c : cases) {
        const StyleRequest r = decodeStyle(c.style);
        EXPECT_EQ(r.weight, c.weight) << std::hex << c.style;
        EXPECT_EQ(r.widthClass, c.width) << std::hex << c.style;
        EXPECT_EQ(r.italic, c.italic) << std::hex << c.style;
    }
}

TEST(FontCatalog, MatchesFamilyStyleAndSubstitutes)
{
    struct Case
    {
        const char* family;
        uint32_t style;
        const char* fileEnd; // expected end of the file name, or "" for any
        bool slant;
    } cases[] = {
        {"Helvetica", 0, "NimbusSans-Regular.otf", false},
        {"helvetica", 0x2BC00000, "NimbusSans-Bold.otf", false},
        {"Helvetica", 0x2BC00001, "NimbusSans-BoldItalic.otf", false},
        {"Arial", 1280, "LiberationSans-Regular.ttf", false},
        {"Times", 1, "NimbusRoman-Italic.otf", false},
        {"Courier", 0, "NimbusMonoPS-Regular.otf", false},
        {"Liberation Sans", 0x2BC00000, "LiberationSans-Bold.ttf", false},
        {"Open Sans Condensed", 0x2BC00001, "OpenSans-CondBold.ttf", true},
        {"No Such Family 123", 0, "", false},
        {"", 0, "", false},
    };
    for (const Case& c : cases) {
        auto m = matchFace(QString::fromLatin1(c.family), c.style);
        ASSERT_TRUE(m) << c.family;
        EXPECT_TRUE(m->file.endsWith(QLatin1String(c.fileEnd)))
            << c.family << " -> " << m->file.toStdString();
        EXPECT_EQ(m->slantNeeded, c.slant) << c.family;
        EXPECT_TRUE(FontFace::load(m->file, m->index)) << c.family;
    }
}

TEST(FontFace, WidthTablesOfKnownFaces)
{
    struct Case
    {
        const char* family;
        uint32_t style;
        const char* text;
        double size;
        double width; // points
    } cases[] = {
        {"Helvetica", 0, "a", 10, 5.56},
        {"Helvetica", 0, "Hello", 12, 12 * (722 + 556 + 222 + 222 + 556) / 1000.0},
        {"Helvetica", 0x2BC00000, "W", 20, 20 * 0.944},
        {"Times", 0, "Times", 10, 10 * (611 + 278 + 778 + 444 + 389) / 1000.0},
        {"Courier", 0, "AVATAR ffi", 9, 9 * 10 * 0.6},
        {"Arial", 0, "AVATAR", 10, 10 * (667 + 667 + 667 + 611 + 667 + 722) / 1000.0},
    };
    for (const Case& c : cases) {
        auto f = faceFor(QString::fromLatin1(c.family), c.style);
        ASSERT_TRUE(f) << c.family;
        EXPECT_NEAR(widthAt(*f, QString::fromLatin1(c.text), c.size), c.width, 0.01)
            << c.family << " " << c.text;
    }
}

TEST(FontFace, PiecesAddUpWithoutKerningOrLigatures)
{
    for (const char* family : {"Liberation Sans", "Nimbus Sans", "Open Sans", "DejaVu Serif"}) {
        auto f = faceFor(QString::fromLatin1(family));
        ASSERT_TRUE(f) << family;
        const QString text = QStringLiteral("AVATAR To office fifty Wave");
        int64_t sum = 0;
        for (QChar c : text)
            sum += f->advance(QString(c));
        EXPECT_EQ(f->advance(text), sum) << family;
        EXPECT_EQ(f->shape(QStringLiteral("ffi")).size(), 3u) << family << ": ligature formed";
    }
}

TEST(FontFace, AscentAndDescentArePositive)
{
    for (const char* family : {"Helvetica", "Times", "Courier", "Open Sans", "DejaVu Sans"}) {
        auto f = faceFor(QString::fromLatin1(family));
        ASSERT_TRUE(f) << family;
        EXPECT_GT(f->ascender(), 0) << family;
        EXPECT_GT(f->descender(), 0) << family;
        EXPECT_LT(f->descender(), f->ascender()) << family;
        EXPECT_GT(f->ascender(), f->unitsPerEm() / 2) << family;
    }
}

TEST(FontFace, ControlCharactersAreRemoved)
{
    EXPECT_EQ(printable(QStringLiteral("a\tb\nc\x7f" "d\r")), QStringLiteral("abcd"));
    EXPECT_EQ(printable(QString()), QString());
}

TEST(FontEmbedder, SubsetKeepsTextExtractableInTrueTypeAndCff)
{
    struct Case
    {
        const char* family;
        const char* text; // UTF-8
        const char* fontFileKey;
    } cases[] = {
        {"DejaVu Sans", "Grüße Ωμέγα Привет €", "/FontFile2"},
        {"Liberation Serif", "Price: 12,50 € – naïve", "/FontFile2"},
        {"Nimbus Sans", "Straße Ärger œuvre", "/FontFile3"},
    };
    for (const Case& c : cases) {
        auto face = faceFor(QString::fromLatin1(c.family));
        ASSERT_TRUE(face) << c.family;
        const QString text = QString::fromUtf8(c.text);
        QPDF pdf;
        const std::string bytes = documentWith(face, text, pdf);
        if (qEnvironmentVariableIsSet("TV_DUMP_FONT_PDF")) {
            QFile f(QStringLiteral("/tmp/fonttest-%1.pdf").arg(QString::fromLatin1(c.family)));
            if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), qint64(bytes.size()));
        }
        EXPECT_EQ(extractText(bytes), text) << c.family;

        QPDF check;
        check.processMemoryFile("check", bytes.data(), bytes.size());
        auto pages = QPDFPageDocumentHelper(check).getAllPages();
        ASSERT_EQ(pages.size(), 1u);
        QPDFObjectHandle font = pages[0].getObjectHandle().getKey("/Resources").getKey("/Font").getKey("/F1");
        EXPECT_EQ(font.getKey("/Subtype").getName(), "/Type0");
        EXPECT_EQ(font.getKey("/Encoding").getName(), "/Identity-H");
        const std::string base = font.getKey("/BaseFont").getName();
        EXPECT_EQ(base.size() > 8 ? base[7] : ' ', '+') << base;
        QPDFObjectHandle cid = font.getKey("/DescendantFonts").getArrayItem(0);
        QPDFObjectHandle file = cid.getKey("/FontDescriptor").getKey(c.fontFileKey);
        ASSERT_TRUE(file.isStream()) << c.family << " " << c.fontFileKey;
        if (std::string(c.fontFileKey) == "/FontFile3") {
            EXPECT_EQ(file.getDict().getKey("/Subtype").getName(), "/OpenType");
            EXPECT_EQ(cid.getKey("/Subtype").getName(), "/CIDFontType0");
        }
        // A subset is much smaller than the face's file.
        const auto data = file.getStreamData(qpdf_dl_all);
        EXPECT_LT(qint64(data->getSize()), QFileInfo(face->file()).size() / 2) << c.family;
        EXPECT_TRUE(cid.getKey("/W").isArray());
    }
}
