// get_number: numbers from a range with a zero mask, digit rows without
// repeats, codes of capitals and digits; and how many values a setting allows.
#include "GeneratorFiles.h"
#include "app/App.h"
#include "vardata/generator/RandomValue.h"

#include <QSet>

using generator::RandomSpec;

namespace {

RandomSpec spec(const char* digits, bool numbers, bool unique, const char* lo = "", const char* hi = "",
                const char* fs = "")
{
    return {digits, numbers, unique, lo, hi, fs};
}

} // namespace

TEST(RandomValue, FormsOfTheValue)
{
    Randomizer rnd;
    rnd.seed(11);
    const struct { const char* what; RandomSpec s; const char* pattern; } cases[] = {
        {"range 1 to 9999 under four zeros", spec("4", true, false, "1", "9999", "0000"), "^\\d{4}$"},
        {"the mask never cuts", spec("2", true, false, "100", "999", "00"), "^[1-9]\\d{2}$"},
        {"empty mask", spec("0", true, false, "5", "7", ""), "^[5-7]$"},
        {"fifteen digits", spec("15", true, false, "1", "999999999999999", "000000000000000"), "^\\d{15}$"},
        {"digits none twice", spec("3", true, true), "^(?!.*(.).*\\1)\\d{3}$"},
        {"2.7 digits count as 2", spec("2.7", true, true), "^\\d{2}$"},
        {"a code", spec("5", false, false), "^[0-9A-Z]{5}$"},
        {"a code none twice", spec("5", false, true), "^(?!.*(.).*\\1)[0-9A-Z]{5}$"},
        {"no digits: empty digit row", spec("", true, true), "^$"},
        {"no digits: empty code", spec("0", false, false), "^$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRegularExpression re(c.pattern);
        for (int i = 0; i < 200; ++i) {
            const QString v = generator::get_number(c.s, rnd);
            ASSERT_TRUE(re.match(v).hasMatch()) << v.toStdString();
        }
    }
    // Ten unique digits are every digit once.
    QString all = generator::get_number(spec("10", true, true), rnd);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, "0123456789");
}

TEST(RandomValue, DrawsCoverTheirRangeEvenly)
{
    Randomizer rnd;
    rnd.seed(5);
    // A range wider than the generator's own: both ends and the middle turn up.
    const RandomSpec wide = spec("12", true, false, "0", "999999999999", "");
    qint64 lowHalf = 0;
    for (int i = 0; i < 4000; ++i) {
        const qint64 v = generator::get_number(wide, rnd).toLongLong();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 999999999999);
        lowHalf += v < 500000000000;
    }
    EXPECT_NEAR(lowHalf, 2000, 200);
    // Codes: a digit or a letter with even odds.
    int digitsSeen = 0;
    for (int i = 0; i < 4000; ++i)
        digitsSeen += generator::get_number(spec("1", false, false), rnd)[0].isDigit();
    EXPECT_NEAR(digitsSeen, 2000, 200);
    // A range given upside down draws from it all the same; a negative bound keeps its sign.
    QSet<QString> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(generator::get_number(spec("2", true, false, "2", "-2", "00"), rnd));
    EXPECT_EQ(seen, (QSet<QString>{"-02", "-01", "00", "01", "02"}));
}

TEST(RandomValue, DistinctValuesOfASetting)
{
    const struct { RandomSpec s; qint64 n; } cases[] = {
        {spec("1", true, false, "", "9"), 10},
        {spec("4", true, false, "1", "9999"), 9999},
        {spec("1", true, false, "9", "5"), 5},
        {spec("3", true, true), 720},
        {spec("10", true, true), 3628800},
        {spec("11", true, true), 0},
        {spec("2", false, false), 1296},
        {spec("2", false, true), 1260},
        {spec("0", false, false), 1},
        {spec("40", false, false), qint64(1) << 62},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generator::distinctValues(c.s), c.n) << c.s.no_digits.toStdString();
    EXPECT_EQ(generator::withMask(qint64(7), 3), "007");
    EXPECT_EQ(generator::withMask(qint64(-7), 3), "-007");
    EXPECT_EQ(generator::withMask(12345.0, 3), "12345");
    EXPECT_EQ(generator::withMask(2.5, 2), "03");
}
