#include "app/Module1.h"
#include "app/Numbers.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The number after `key` in a PDF dictionary text.
double entry(const QString& dict, const QString& key)
{
    const qsizetype i = dict.indexOf(key + " ");
    return i < 0 ? -1 : num::val(dict.mid(i + key.size() + 1));
}

} // namespace

TEST(FontTexts, DictionaryHasTheWinAnsiWidths)
{
    const QString d = Module1::OpenSans_Bold_1();
    EXPECT_TRUE(d.startsWith("<<") && d.endsWith(">>"));
    for (const char* key : {"/Subtype/TrueType", "/BaseFont/OpenSans-Bold", "/Encoding/WinAnsiEncoding",
                            "/FirstChar 0", "/LastChar 255", "/FontDescriptor *FX1* 0 R"})
        EXPECT_TRUE(d.contains(key)) << key;
    const qsizetype open = d.indexOf("/Widths[");
    const qsizetype close = d.indexOf(']', open);
    ASSERT_GT(open, 0);
    const QStringList widths = d.mid(open + 8, close - open - 8).split(' ');
    ASSERT_EQ(widths.size(), 256);
    for (int code = 0; code < 32; ++code)
        EXPECT_EQ(widths[code], "600") << code;
    EXPECT_EQ(widths[32], "260");
    // Bold digits share one width; "W" is wider than "i".
    for (int code = '0'; code <= '9'; ++code)
        EXPECT_EQ(widths[code], widths['0']);
    EXPECT_GT(widths['W'].toInt(), widths['i'].toInt() * 2);
}

TEST(FontTexts, DescriptorPointsAtTheFontFile)
{
    const QString d = Module1::OpenSans_Bold_2();
    EXPECT_EQ(d.size(), 237);
    for (const char* key : {"/Type/FontDescriptor", "/FontName/OpenSans,Bold", "/FontFamily(Open Sans)",
                            "/Flags 32", "/FontBBox[", "/ItalicAngle 0", "/FontWeight 700",
                            "/FontStretch/Normal", "/FontFile2 *FX2* 0 R"})
        EXPECT_TRUE(d.contains(key)) << key;
    EXPECT_GT(entry(d, "/Ascent"), 0);
    EXPECT_LT(entry(d, "/Descent"), 0);
}

TEST(FontTexts, FontFileObjectHoldsTheCompressedProgram)
{
    const QString hex = Module1::OpenSans_Bold_3();
    ASSERT_EQ(hex.size() % 2, 0);
    EXPECT_EQ(hex, hex.toUpper());
    const QByteArray body = QByteArray::fromHex(hex.toLatin1());
    ASSERT_EQ(body.size() * 2, hex.size()) << "hex digits only";

    const qsizetype start = body.indexOf(">>stream\r\n");
    ASSERT_GT(start, 0);
    const QString dict = QString::fromLatin1(body.left(start + 2));
    EXPECT_TRUE(dict.contains("/Filter/FlateDecode"));
    const qsizetype length = qsizetype(entry(dict, "/Length"));
    const qsizetype length1 = qsizetype(entry(dict, "/Length1"));
    const QByteArray packed = body.mid(start + 10, length);
    EXPECT_EQ(body.mid(start + 10 + length), "\rendstream\rendobj");

    QByteArray program(length1, '\0');
    uLongf size = uLongf(length1);
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(program.data()), &size,
                         reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size())),
              Z_OK);
    EXPECT_EQ(qsizetype(size), length1);

    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(program.constData()),
                                 FT_Long(program.size()), 0, &face),
              0);
    EXPECT_STREQ(face->family_name, "Open Sans");
    EXPECT_TRUE(face->style_flags & FT_STYLE_FLAG_BOLD);
    // The dictionary's widths are this program's: "H" in thousandths of the em.
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    const long h = std::lround(face->glyph->advance.x * 1000.0 / face->units_per_EM);
    const QString d1 = Module1::OpenSans_Bold_1();
    const QStringList widths = d1.mid(d1.indexOf("/Widths[") + 8).section(']', 0, 0).split(' ');
    EXPECT_EQ(widths.value('H').toLong(), h);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}
