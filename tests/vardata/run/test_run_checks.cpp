// The checks before a run starts, the names of its files and the template
// page size rule.
#include "vardata/run/OutputFiles.h"
#include "vardata/run/PageSize.h"
#include "vardata/run/RunChecks.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::run;

TEST(RunChecks, OrientationRowsMustMatchTheGrid)
{
    const QString bad = "Imporper Orientation details";
    EXPECT_EQ(orientationProblem(true, 6, "2", "3"), "");
    EXPECT_EQ(orientationProblem(true, 5, "2", "3"), bad);
    EXPECT_EQ(orientationProblem(true, 0, "2", "3"), "");
    EXPECT_EQ(orientationProblem(false, 5, "2", "3"), "");
    EXPECT_EQ(orientationProblem(true, 5, "2.5", "2"), "");
}

TEST(RunChecks, QuantityPerFileMustHoldWholeSets)
{
    const QString bad = "Quantity per file is not an exact multiple of Quantity per set.";
    EXPECT_EQ(qtyPerFileProblem("100", "5", "2", "5"), "");
    EXPECT_EQ(qtyPerFileProblem("120", "5", "2", "5"), bad);
    EXPECT_EQ(qtyPerFileProblem("120", "0", "2", "5"), "");
    EXPECT_EQ(qtyPerFileProblem("0", "5", "2", "5"), "");
    EXPECT_EQ(qtyPerFileProblem("7", "0.1", "2", "2"), "");
}

namespace {

RunSettingsValues texts(const QStringList& cells, const QString& dataFile = {})
{
    RunSettingsValues v;
    v.m_var_start = "[";
    v.m_var_end = "]";
    for (const QString& t : cells) {
        QStringList r(12);
        r[7] = t;
        v.m_var << r;
    }
    v.data_file = dataFile;
    return v;
}

} // namespace

TEST(RunChecks, DataCheckAsksOnceForAFieldWithoutADataFile)
{
    struct Case
    {
        QStringList cells;
        bool field;
    };
    const Case cases[] = {
        {{}, false},
        {{"Card [$card] of [$setpage]", "[$NUMBER+5] [$counter=100] [$skip-]"}, false},
        {{"Mr.[1]"}, true},
        {{"a]b[c"}, true},
        {{"[$reset]"}, true},
        {{"[$pagefb]"}, true},
        {{"[$number+5"}, false},
        {{"[shop]"}, false},
    };
    for (const Case& c : cases) {
        RunSettingsValues v = texts(c.cells);
        v.konstant_names = {"Shop"};
        int asked = 0;
        const bool go = check_data(v, [&asked](const QString& q) {
            EXPECT_EQ(q, "Data file not selected. Proceed ?");
            ++asked;
            return false;
        });
        EXPECT_EQ(asked, c.field ? 1 : 0) << c.cells.join("|").toStdString();
        EXPECT_EQ(go, !c.field);
    }
    int asked = 0;
    auto count = [&asked](const QString&) { return ++asked, true; };
    EXPECT_TRUE(check_data(texts({"[1]", "[2]"}), count));
    EXPECT_EQ(asked, 1) << "one question for two rows";
    EXPECT_TRUE(check_data(texts({"[1]"}, "list.txt"), count));
    EXPECT_EQ(asked, 1) << "a data file asks nothing";
    RunSettingsValues round = texts({"($page) [$page]"});
    round.m_var_start = "(";
    round.m_var_end = ")";
    EXPECT_FALSE(refersToDataFields(round));
    round.m_var[0][7] = "[$page] (x)";
    EXPECT_TRUE(refersToDataFields(round));
}

TEST(OutputFiles, NamesFollowTemplateDataFileSideAndNumber)
{
    EXPECT_EQ(outputFile("/d/invoice.pdf", "", false, false, 1), "/d/invoice_variable.pdf");
    EXPECT_EQ(outputFile("/d/invoice.pdf", "", true, false, 1), "/d/invoice_Back_variable.pdf");
    EXPECT_EQ(outputFile("/d/invoice.pdf", "/e/names.txt", false, true, 1), "/e/invoice_names_variable_1.pdf");
    EXPECT_EQ(outputFile("/d/a.b.pdf", "", false, true, 12), "/d/a.b_variable_12.pdf");
    EXPECT_EQ(outputFile("/d/job.pdf", "/e/list.txt", true, true, 2), "/e/job_list_Back_variable_2.pdf");
    EXPECT_EQ(errorLogFile("/d/invoice.pdf"), "/d/error.txt");
}

TEST(PageSize, CropBoxMediaBoxAndQuarterTurns)
{
    const PdfRect media{0, 0, 300, 200}, crop{10, 10, 110, 60}, thin{10, 10, 10.5, 60};
    EXPECT_EQ(templatePageSize(media, crop, 0), QSizeF(100, 50));
    EXPECT_EQ(templatePageSize(media, crop, 90), QSizeF(50, 100));
    EXPECT_EQ(templatePageSize(media, crop, -270), QSizeF(50, 100));
    EXPECT_EQ(templatePageSize(media, crop, 180), QSizeF(100, 50));
    EXPECT_EQ(templatePageSize(media, std::nullopt, 0), QSizeF(300, 200));
    EXPECT_EQ(templatePageSize(media, thin, 0), QSizeF(300, 200));
    EXPECT_FALSE(templatePageSize(std::nullopt, thin, 0));
    EXPECT_EQ(templatePageSize(std::nullopt, crop, 0), QSizeF(100, 50));
}
