#include "app/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>

TEST(Numbers, ValReadsTheLeadingNumber)
{
    const struct { const char* text; double v; } cases[] = {
        {"2.5", 2.5}, {"-1", -1}, {"3pt", 3}, {"abc", 0}, {"", 0}, {".5", 0.5},
        {"1,5", 1}, {" 7 ", 7}, {"-", 0}, {"+4.25mm", 4.25}, {"1.2.3", 1.2},
        {"-.5", -0.5}, {"5.", 5}, {"\t+.25x", 0.25}, {"+-3", 0}, {"0.1", 0.1}, {"١٢", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(num::val(c.text), c.v) << c.text;
}

TEST(Numbers, FormatFollowsThePattern)
{
    const struct { double v; const char* pattern; const char* out; } cases[] = {
        {25.4, "-0.00", "25.40"}, {-3.14159, "-0.00", "-3.14"}, {-3.14159, "0.00", "3.14"},
        {0.004, "-0.00", "0.00"}, {-0.004, "-0.00", "0.00"}, {7, "00", "07"},
        {12, "0000", "0012"}, {2.5, "000.0", "002.5"}, {1234567.891, "-0.00", "1234567.89"},
        {0.125, "0.000", "0.125"}, {99.995, "-0.00", "100.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::format(c.v, c.pattern).toStdString(), c.out) << c.v << " " << c.pattern;
}

TEST(Numbers, FormatOfHugeValuesStaysDigits)
{
    const QString t = num::format(-1.5e308, "-0.00");
    EXPECT_TRUE(t.startsWith("-15")) << t.toStdString();
    EXPECT_TRUE(t.endsWith(".00")) << t.toStdString();
    EXPECT_FALSE(t.contains("inf"));
}

TEST(Numbers, PlainHasNoTrailingZerosOrExponent)
{
    EXPECT_EQ(num::plain(12.5).toStdString(), "12.5");
    EXPECT_EQ(num::plain(3).toStdString(), "3");
    EXPECT_EQ(num::plain(-0.0).toStdString(), "0");
    EXPECT_EQ(num::plain(1e-7).toStdString(), "0");
    EXPECT_EQ(num::plain(1e12).toStdString(), "1000000000000");
}

// A repeatable stream of pseudo-random numbers for the agreement tables.
struct XorShift
{
    uint64_t x;
    uint64_t operator()()
    {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
};

TEST(Numbers, ValAgreesWithQtOnLongAndShortDigitRuns)
{
    XorShift next{2463534242ull};
    for (int i = 0; i < 20000; ++i) {
        QString t = next() % 2 ? "-" : "";
        for (int k = int(next() % 12); k > 0; --k)
            t += QChar(u'0' + char16_t(next() % 10));
        t += '.';
        for (int k = int(next() % 12); k > 0; --k)
            t += QChar(u'0' + char16_t(next() % 10));
        if (t == "." || t == "-.")
            continue;
        ASSERT_EQ(num::val(t), t.toDouble()) << t.toStdString();
        ASSERT_EQ(num::val(t + "7mm"), (t + "7").toDouble()) << t.toStdString();
    }
    EXPECT_EQ(num::val("1234567890123456789"), 1234567890123456789.0);
    EXPECT_EQ(num::val("000000000000000000000.5"), 0.5);
}

TEST(Numbers, ValsReadsThePiecesOfAText)
{
    const struct { const char* text; double v[4]; } cases[] = {
        {"0 0.5 1 0", {0, 0.5, 1, 0}}, {"1  2", {1, 0, 2, 0}}, {"", {0, 0, 0, 0}},
        {"0.2 x 3 4 5", {0.2, 0, 3, 4}}, {" 1", {0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        double v[4] = {9, 9, 9, 9};
        num::vals(QString::fromUtf8(c.text), u' ', v, 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(v[k], c.v[k]) << c.text << " " << k;
    }
}

TEST(Numbers, PlainAgreesWithQtFixedNotation)
{
    auto reference = [](double v, int d) {
        QString s = QString::number(v, 'f', d);
        if (s.contains('.')) {
            while (s.endsWith('0'))
                s.chop(1);
            if (s.endsWith('.'))
                s.chop(1);
        }
        return s == "-0" ? QString("0") : s;
    };
    XorShift next{88172645463325252ull};
    for (int i = 0; i < 20000; ++i) {
        const int d = int(next() % 9);
        const double scale = std::pow(10.0, double(int(next() % 24)) - 8);
        double v = (double(next() % 2000001) - 1000000.0) / 1000.0 * scale;
        if (i % 5 == 0)
            v = std::round(v * 1000) / 1000 + 0.0005; // near a tie
        ASSERT_EQ(num::plain(v, d).toStdString(), reference(v, d).toStdString()) << std::setprecision(17) << v << " " << d;
    }
}
