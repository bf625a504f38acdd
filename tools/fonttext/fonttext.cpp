// Build-time generator of the Open Sans Bold texts of the global module: the
// font dictionary body with the WinAnsi widths, the font descriptor body and
// the font-file object body (Flate-compressed TrueType program, hexadecimal).
//
// Usage: fonttext <OpenSans-Bold.ttf> <output.cpp>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Unicode of the WinAnsi codes 128-159; 0 where the code page defines none.
const unsigned kWinAnsi80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

unsigned winAnsiToUnicode(int code)
{
    if (code < 32 || code == 127)
        return 0;
    if (code >= 128 && code < 160)
        return kWinAnsi80[code - 128];
    return unsigned(code);
}

int toThousandths(long fontUnits, int unitsPerEm)
{
    return int(std::lround(double(fontUnits) * 1000.0 / unitsPerEm));
}

std::string hexUpper(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A C++ string literal split into lines of at most `width` characters.
std::string literal(const std::string& text, size_t width = 120)
{
    std::string out;
    for (size_t i = 0; i < text.size(); i += width) {
        out += "    \"";
        for (char c : text.substr(i, width)) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += "\"\n";
    }
    if (text.empty())
        out = "    \"\"\n";
    return out;
}

int fail(const std::string& why)
{
    std::fprintf(stderr, "fonttext: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: fonttext <font.ttf> <output.cpp>");

    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return fail(std::string("cannot read ") + argv[1]);
    const std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        return fail("FreeType did not start");
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(program.data()),
                           FT_Long(program.size()), 0, &face)
        != 0)
        return fail(std::string("not a font: ") + argv[1]);
    const int upem = face->units_per_EM;

    // Widths of the 256 WinAnsi codes in thousandths of the font size; codes
    // without a character, or without a glyph in the font, get 600.
    std::ostringstream widths;
    for (int code = 0; code < 256; ++code) {
        int w = 600;
        if (const unsigned u = winAnsiToUnicode(code)) {
            if (const FT_UInt g = FT_Get_Char_Index(face, u)) {
                FT_Fixed adv = 0;
                if (FT_Get_Advance(face, g, FT_LOAD_NO_SCALE, &adv) == 0)
                    w = toThousandths(adv, upem);
            }
        }
        widths << (code ? " " : "") << w;
    }

    const std::string dict = "<</Type/Font/Subtype/TrueType/BaseFont/OpenSans-Bold/FirstChar 0"
                             "/LastChar 255/Widths["
        + widths.str() + "]/Encoding/WinAnsiEncoding/FontDescriptor *FX1* 0 R>>";

    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const int capHeight = os2 && os2->version >= 2 ? toThousandths(os2->sCapHeight, upem) : 714;
    const int xHeight = os2 && os2->version >= 2 ? toThousandths(os2->sxHeight, upem) : 546;
    std::ostringstream desc;
    desc << "<</Type/FontDescriptor/FontName/OpenSans,Bold/FontFamily(Open Sans)/Flags 32"
         << "/FontBBox[" << toThousandths(face->bbox.xMin, upem) << ' '
         << toThousandths(face->bbox.yMin, upem) << ' ' << toThousandths(face->bbox.xMax, upem)
         << ' ' << toThousandths(face->bbox.yMax, upem) << ']'
         << "/Ascent " << toThousandths(face->ascender, upem)
         << "/Descent " << toThousandths(face->descender, upem)
         << "/CapHeight " << capHeight << "/XHeight " << xHeight
         << "/StemV 148/ItalicAngle 0/FontWeight 700/FontStretch/Normal/FontFile2 *FX2* 0 R>>";

    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    uLongf packedSize = compressBound(uLong(program.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(program.data()), uLong(program.size()), 9)
        != Z_OK)
        return fail("compression failed");
    packed.resize(packedSize);
    const std::string fileObject = "<</Length " + std::to_string(packed.size())
        + "/Filter/FlateDecode/Length1 " + std::to_string(program.size()) + ">>stream\r\n" + packed
        + "\rendstream\rendobj";

    std::ostringstream src;
    src << "// Generated at build time from OpenSans-Bold.ttf by tools/fonttext. Do not edit.\n"
           "#include \"app/Module1.h\"\n\n"
           "namespace Module1 {\n\n"
           "namespace {\n"
           "const char kFontDict[] =\n" << literal(dict) << ";\n"
           "const char kFontDescriptor[] =\n" << literal(desc.str()) << ";\n"
           "const char kFontFile[] =\n" << literal(hexUpper(fileObject)) << ";\n"
           "} // namespace\n\n"
           "const QString& OpenSans_Bold_1()\n{\n"
           "    static const QString s = QString::fromLatin1(kFontDict, sizeof kFontDict - 1);\n"
           "    return s;\n}\n\n"
           "const QString& OpenSans_Bold_2()\n{\n"
           "    static const QString s = QString::fromLatin1(kFontDescriptor, sizeof kFontDescriptor - 1);\n"
           "    return s;\n}\n\n"
           "const QString& OpenSans_Bold_3()\n{\n"
           "    static const QString s = QString::fromLatin1(kFontFile, sizeof kFontFile - 1);\n"
           "    return s;\n}\n\n"
           "} // namespace Module1\n";

    const std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << src.str();
        if (!out)
            return fail(std::string("cannot write ") + tmp);
    }
    if (std::rename(tmp.c_str(), argv[2]) != 0)
        return fail(std::string("cannot write ") + argv[2]);
    return 0;
}
