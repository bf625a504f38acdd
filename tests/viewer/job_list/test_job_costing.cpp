// Pricing of job rows: name parts, pages, sheets, rates and values, totals
// that keep fractions, the papers and their summary rows.
#include "JobListFixture.h"
#include "viewer/job_list/JobCosting.h"

using namespace job_list;

struct NameCase
{
    const char* name;
    const char* paper;
    const char* print;
    const char* duplex;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NamePieces : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(NamePieces, TakesPiecesTwoToFourOfTheSecondBlankPiece)
{
    const NameCase c = GetParam();
    const job_list::NameParts p = partsOfName(c.name);
    EXPECT_EQ(p.paper, c.paper);
    EXPECT_EQ(p.print, c.print);
    EXPECT_EQ(p.duplex, c.duplex);
}

INSTANTIATE_TEST_SUITE_P(Names, NamePieces,
                         ::testing::Values(NameCase{"JOB 7_ART300_P_2_A.pdf", "ART300", "P", "2"},
                                           NameCase{"JOB 7_ART300_P_2.pdf", "ART300", "P", "2.pdf"},
                                           NameCase{"flyer.pdf", "", "", ""},
                                           NameCase{"A B_C.pdf", "C.pdf", "", ""},
                                           NameCase{"X 1__W_1 more.pdf", "", "W", "1"}));

namespace {

RateTable defaults()
{
    return RateTable::from({{"P", "2", "29.00"}, {"P", "1", "17.00"}, {"W", "1", "100"}});
}

QStringList job(const QString& paper, const QString& print, const QString& duplex, int sides)
{
    return {"1", "f.pdf", paper, print, duplex, QString::number(sides), {}, {}, {}, {}};
}

} // namespace

struct RowCase
{
    const char* print;
    const char* duplex;
    int sides;
    const char* perSide;
    bool duplexTicked;
    const char* pages;
    const char* sheets;
    const char* rate;
    const char* value;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.print << c.duplex << " x" << c.sides;
}

class RowPricing : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(RowPricing, PricesOneRow)
{
    const RowCase c = GetParam();
    Rows rows{job("ART", c.print, c.duplex, c.sides)};
    calculate(rows, c.perSide, c.duplexTicked, defaults());
    EXPECT_EQ(rows[0][Pages], c.pages);
    EXPECT_EQ(rows[0][Sheets], c.sheets);
    EXPECT_EQ(rows[0][Rate], c.rate);
    EXPECT_EQ(rows[0][Value], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowPricing,
    ::testing::Values(RowCase{"P", "2", 10, "2", false, "20", "5", "29.00", "145.00"},
                      RowCase{"P", "2", 3, "1", false, "3", "1.5", "29.00", "43.50"},
                      RowCase{"W", "1", 4, "1", false, "4", "4", "100.00", "400.00"},
                      // key "P" alone has no rate, even with duplex ticked
                      RowCase{"P", "", 4, "1", true, "4", "2", "", ""},
                      RowCase{"W", "2", 4, "1", false, "4", "2", "", ""},
                      RowCase{"P", "2", 4, "abc", false, "0", "2", "29.00", "58.00"},
                      // a duplex between 0 and 1 counts as one side per sheet
                      RowCase{"P", "0.5", 3, "1", false, "3", "3", "", ""}));

TEST(JobCosting, TotalsKeepFractionsAndPapersFollowFirstAppearance)
{
    Rows rows{job("GLOSS", "P", "2", 3), job("ART", "X", "1", 8), job("GLOSS", "P", "2", 3),
              job("ART", "W", "1", 2)};
    const Costing c = calculate(rows, "1", false, defaults());
    EXPECT_EQ(c.totals.pdfs, "4");
    EXPECT_EQ(c.totals.sides, "16");
    EXPECT_EQ(c.totals.sheets, "5"); // 1.5 + 1.5 + 2; code X does not count
    EXPECT_EQ(c.totals.value, "287.00");
    EXPECT_EQ(c.ptype, (QStringList{"GLOSS", "ART"}));
    EXPECT_EQ(c.pqty, (QList<double>{3, 2}));
    const Rows summary = summaryRows(c.ptype, c.pqty);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0], QStringList(ColumnCount, QString()));
    EXPECT_EQ(summary[1][Filename], "Substrate wise Total");
    EXPECT_EQ(summary[1][Sheets], "3");
    EXPECT_EQ(summary[2][Filename], "");
    EXPECT_EQ(summary[2][Paper], "ART");
}

TEST(JobCosting, DivisorCarriesToRowsWithoutDuplexAndFirstRateKeyWins)
{
    Rows rows{job("A", "P", "2", 4), job("A", "P", "", 4), job("A", "P", "1", 4)};
    calculate(rows, "1", false, defaults());
    EXPECT_EQ(rows[0][Sheets], "2");
    EXPECT_EQ(rows[1][Sheets], "2");
    EXPECT_EQ(rows[2][Sheets], "4");
    const RateTable twice = RateTable::from({{"P", "2", "10"}, {"P", "2", "99"}});
    Rows one{job("A", "P", "2", 4)};
    calculate(one, "1", false, twice);
    EXPECT_EQ(one[0][Rate], "10.00");
}
