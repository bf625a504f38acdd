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
#include <QTemporaryDir>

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

TEST(FontFace, RestrictedLicenceIsRecognised)
{
    auto base = faceFor(QStringLiteral("Liberation Sans"));
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->embeddingRestricted());
    QFile in(base->file());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray data = in.readAll();
    // fsType is the uint16 at offset 8 of the OS/2 table.
    auto u32 = [&](int at) {
        return (uint32_t(uchar(data[at])) << 24) | (uint32_t(uchar(data[at + 1])) << 16)
               | (uint32_t(uchar(data[at + 2])) << 8) | uint32_t(uchar(data[at + 3]));
    };
    const int tables = (uchar(data[4]) << 8) | uchar(data[5]);
    int os2 = -1;
    for (int i = 0; i < tables; ++i)
        if (data.mid(12 + 16 * i, 4) == "OS/2")
            os2 = int(u32(12 + 16 * i + 8));
    ASSERT_GT(os2, 0);
    data[os2 + 8] = 0;
    data[os2 + 9] = 2;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("restricted.ttf"));
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
    auto restricted = FontFace::load(copy, 0);
    ASSERT_TRUE(restricted);
    EXPECT_TRUE(restricted->embeddingRestricted());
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

TEST(FontEmbedder, WritingAgainAfterMoreTextKeepsOneCompleteFont)
{
    auto face = faceFor(QStringLiteral("Liberation Sans"));
    ASSERT_TRUE(face);
    QPDF pdf;
    pdf.emptyPDF();
    FontEmbedder fonts(pdf);
    const QString texts[] = {QStringLiteral("abc"), QStringLiteral("xyz Ärger")};
    for (const QString& text : texts) {
        const auto glyphs = face->shape(text);
        fonts.use(face, glyphs, text);
        QPDFObjectHandle res = QPDFObjectHandle::parse("<< /Font << >> >>");
        res.getKey("/Font").replaceKey("/F1", fonts.fontObject(face));
        QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 300 50] >>");
        page.replaceKey("/Resources", res);
        const QByteArray content = "BT /F1 12 Tf 10 20 Td " + tjOperand(*face, glyphs) + " TJ ET";
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.toStdString()));
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
        fonts.finish(); // as before each serialisation
    }
    QPDFWriter w(pdf);
    w.setOutputMemory();
    w.write();
    auto buf = w.getBufferSharedPointer();
    const std::string bytes(reinterpret_cast<const char*>(buf->getBuffer()), buf->getSize());
    std::unique_ptr<poppler::document> doc(
        poppler::document::load_from_raw_data(bytes.data(), int(bytes.size())));
    ASSERT_TRUE(doc);
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        const std::vector<char> utf8 = page->text().to_utf8();
        EXPECT_EQ(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).trimmed(), texts[i]);
    }
    QPDF check;
    check.processMemoryFile("check", bytes.data(), bytes.size());
    int programs = 0;
    for (auto& o : check.getAllObjects())
        programs += o.isStream() && o.getDict().hasKey("/Length1");
    EXPECT_EQ(programs, 1);
}
