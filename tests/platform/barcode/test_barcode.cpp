// The barcode stand-in: every symbology the writers use, read back from the vector.
#include "platform/barcode/BarcodeGenerator.h"

#include <QStringList>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

BarcodeGenerator encode(int symbology, const QString& text)
{
    BarcodeGenerator g;
    g.Symbology = symbology;
    g.Encode(text, 0.0, 0.0, 0);
    return g;
}

QString humanReadable(const ZintVector& v)
{
    QString all;
    for (const auto& s : v.Strings)
        all += s.Text;
    return all;
}

// The dark modules of a 2D symbol, from its rectangles (2 vector units a module).
using Grid = std::vector<std::vector<bool>>;
Grid modules(const BarcodeGenerator& g)
{
    Grid grid(size_t(g.Height), std::vector<bool>(size_t(g.Width), false));
    for (const auto& r : g.Vector.Rectangles)
        for (int y = int(r.Y / 2); y < int((r.Y + r.Height) / 2); ++y)
            for (int x = int(r.X / 2); x < int((r.X + r.Width) / 2); ++x)
                grid.at(size_t(y)).at(size_t(x)) = true;
    return grid;
}

// A QR finder pattern with its top-left module at (x, y).
bool finderAt(const Grid& m, int x, int y)
{
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i) {
            const int ring = std::min({i, j, 6 - i, 6 - j});
            if (m[size_t(y + j)][size_t(x + i)] != (ring != 1))
                return false;
        }
    return true;
}

} // namespace

TEST(Barcode, LinearSymbolsReadBack)
{
    const struct {
        int symbology;
        const char* text;
        size_t bars;
        const char* readable;
        bool guards; // EAN/UPC guard bars reach below the others
    } cases[] = {
        // Start (3 bars) + one 3-bar codeword per character + check (3) + stop (4).
        {20, "HELLO", 3 + 5 * 3 + 3 + 4, "HELLO", false},
        // 3 guards of 2 bars, 12 coded digits of 2 bars; the check digit is added.
        {13, "590123412345", 3 * 2 + 12 * 2, "5901234123457", true},
        {34, "01234567890", 3 * 2 + 12 * 2, "012345678905", true},
        // Five bars per character, start and stop "*" included and shown.
        {8, "ABC", 5 * 5, "*ABC*", false},
        // Start 2 bars, 5 bars per digit pair, stop 2; an odd count gets a leading 0.
        {3, "1234", 2 + 2 * 5 + 2, "1234", false},
        {3, "123", 2 + 2 * 5 + 2, "0123", false},
    };
    for (const auto& c : cases) {
        const BarcodeGenerator g = encode(c.symbology, c.text);
        const auto& rects = g.Vector.Rectangles;
        ASSERT_EQ(g.LastError, 0) << c.text << " " << g.ErrorText.toStdString();
        EXPECT_EQ(rects.size(), c.bars) << c.symbology;
        EXPECT_EQ(humanReadable(g.Vector).toStdString(), c.readable) << c.symbology;
        ASSERT_FALSE(rects.empty());

        // Normal bars are exactly 100 units; guards (EAN/UPC only) are taller.
        const auto minH = std::min_element(rects.begin(), rects.end(),
                                           [](auto& a, auto& b) { return a.Height < b.Height; })->Height;
        EXPECT_FLOAT_EQ(minH, 100.0f) << c.symbology;
        EXPECT_EQ(rects.front().Height > 100.0f, c.guards) << c.symbology;
        if (c.symbology != 34) { // UPC-A's last digit has guard-length bars
            EXPECT_FLOAT_EQ(rects[rects.size() - 3].Height, 100.0f) << c.symbology;
        }
        for (const auto& r : rects)
            EXPECT_FLOAT_EQ(r.Y, 0.0f) << c.symbology;

        // Left to right, inside the total width.
        EXPECT_TRUE(std::is_sorted(rects.begin(), rects.end(), [](auto& a, auto& b) { return a.X < b.X; }));
        EXPECT_LE(rects.back().X + rects.back().Width, g.Vector.Width);
        EXPECT_EQ(g.Height, 50) << c.symbology;
    }
}

TEST(Barcode, QrCodeHasItsFindersTopLeftTopRightBottomLeft)
{
    const BarcodeGenerator g = encode(58, "Card 17\nLine 2");
    ASSERT_EQ(g.LastError, 0);
    EXPECT_EQ(g.Width, g.Height);
    EXPECT_FLOAT_EQ(g.Vector.Width, 2.0f * g.Width);
    EXPECT_TRUE(g.Vector.Strings.empty());
    const Grid m = modules(g);
    const int n = g.Width;
    EXPECT_TRUE(finderAt(m, 0, 0));
    EXPECT_TRUE(finderAt(m, n - 7, 0));
    EXPECT_TRUE(finderAt(m, 0, n - 7));
    EXPECT_FALSE(finderAt(m, n - 7, n - 7)); // a flipped vector would have one here
}

TEST(Barcode, QrErrorCorrectionLevelGrowsTheSymbol)
{
    auto sizeAt = [](std::optional<int> level) {
        BarcodeGenerator g;
        g.Symbology = 58;
        g.Option1 = level;
        g.Encode("https://example.invalid/order/123456789", 0, 0, 0);
        EXPECT_EQ(g.LastError, 0);
        return g.Width;
    };
    EXPECT_LT(sizeAt(1), sizeAt(4));
    EXPECT_LE(sizeAt(std::nullopt), sizeAt(4));
}

TEST(Barcode, DataMatrixFinderAndSquareOption)
{
    BarcodeGenerator g = encode(71, "hello world");
    ASSERT_EQ(g.LastError, 0);
    EXPECT_NE(g.Width, g.Height); // this text fits a rectangular symbol best
    const Grid m = modules(g);
    for (int y = 0; y < g.Height; ++y)
        EXPECT_TRUE(m[size_t(y)][0]) << "left column, row " << y;
    for (int x = 0; x < g.Width; ++x) {
        EXPECT_TRUE(m[size_t(g.Height - 1)][size_t(x)]) << "bottom row " << x;
        EXPECT_EQ(m[0][size_t(x)], x % 2 == 0) << "top row " << x;
    }
    EXPECT_FLOAT_EQ(float(g.Height) / float(g.Width), g.Vector.Height / g.Vector.Width);

    BarcodeGenerator square;
    square.Symbology = 71;
    square.Option3 = 100;
    square.Encode("hello world", 0, 0, 0);
    EXPECT_EQ(square.LastError, 0);
    EXPECT_EQ(square.Width, square.Height);
}

TEST(Barcode, Pdf417ProportionsAndStartPattern)
{
    const BarcodeGenerator g = encode(55, "PDF417 card 42 | row 7");
    ASSERT_EQ(g.LastError, 0);
    ASSERT_FALSE(g.Vector.Rectangles.empty());
    EXPECT_GT(g.Width, g.Height);
    EXPECT_NEAR(double(g.Height) / g.Width, double(g.Vector.Height) / g.Vector.Width, 1e-6);
    const auto& first = g.Vector.Rectangles.front();
    EXPECT_FLOAT_EQ(first.X, 0.0f);
    EXPECT_FLOAT_EQ(first.Width, 16.0f); // the start pattern's 8-module bar
    EXPECT_TRUE(g.Vector.Strings.empty());
}

TEST(Barcode, FailuresAndWarnings)
{
    const struct { int symbology; const char* text; bool fails; } cases[] = {
        {13, "12345A", true},         // letters in EAN
        {13, "5901234123458", true},  // wrong check digit
        {20, "", true},               // nothing to encode
        {34, "0123456789012345", true},
        {58, "Жук", false},           // converted with a warning: still a symbol
        {71, "Жук", false},
    };
    for (const auto& c : cases) {
        const BarcodeGenerator g = encode(c.symbology, QString::fromUtf8(c.text));
        EXPECT_EQ(g.LastError > 0, c.fails) << c.symbology << " " << c.text;
        EXPECT_EQ(g.Vector.Rectangles.empty(), c.fails) << c.symbology << " " << c.text;
        if (c.fails) {
            EXPECT_FALSE(g.ErrorText.isEmpty());
        }
    }

    // An unknown number falls back to Code 128 with a warning.
    const BarcodeGenerator unknown = encode(9999, "X");
    EXPECT_EQ(unknown.LastError, 0);
    EXPECT_FALSE(unknown.ErrorText.isEmpty());
    EXPECT_EQ(unknown.Vector.Rectangles.size(), encode(20, "X").Vector.Rectangles.size());

    BarcodeGenerator reused = encode(13, "12345A");
    reused.Symbology = 20;
    reused.Encode("OK", 0, 0, 0);
    EXPECT_EQ(reused.LastError, 0);
    EXPECT_TRUE(reused.ErrorText.isEmpty());
    EXPECT_EQ(humanReadable(reused.Vector), "OK");
}
