// Spot colours of a variable-data run on the engine: the colour spaces each
// output document receives for "spot.txt", read back with QPDF.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/SpotColours.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using vardata::run::SpotColours;

namespace {

SpotColours spotsOf(const QStringList& lines)
{
    return SpotColours(vardata::elements::parseSpotLines(lines));
}

// Appends a page, lets the run's spot colours in, and paints one square in
// each named colour that has a colour space.
void page(PdfEngine& e, SpotColours& spots, const QStringList& names)
{
    ASSERT_TRUE(e.Append());
    e.SetPageWidth(200);
    e.SetPageHeight(200);
    spots.create_spot(e);
    const uint8_t full[] = {255};
    double x = 0;
    for (const QString& n : names) {
        const int h = spots.handle(n);
        if (h < 0)
            continue;
        e.SaveGraphicState();
        ASSERT_TRUE(e.SetExtColorSpace(h));
        e.SetFillColorEx(full, 1);
        e.Rectangle(x, 0, 20, 20, 3);
        e.RestoreGraphicState();
        x += 25;
    }
}

struct ReadBack
{
    // colorant name -> (DeviceN object number, tint transform text, separation values x 255)
    struct Space
    {
        int objectId = 0;
        std::string function;
        std::vector<long> separation;
        int pages = 0;
    };
    std::map<std::string, Space> spaces;
    int deviceNObjects = 0;
};

ReadBack readBack(const QString& file)
{
    ReadBack out;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    std::set<int> seen;
    for (auto& p : pdf.getAllPages()) {
        auto cs = QPDFPageObjectHelper(p).getAttribute("/Resources", false).getKey("/ColorSpace");
        if (!cs.isDictionary())
            continue;
        for (const auto& key : cs.getKeys()) {
            QPDFObjectHandle space = cs.getKey(key);
            if (!space.isArray() || space.getArrayItem(0).getName() != "/DeviceN")
                continue;
            const std::string name = space.getArrayItem(1).getArrayItem(0).getName();
            ReadBack::Space& s = out.spaces[name];
            s.objectId = space.getObjectID();
            ++s.pages;
            if (seen.insert(space.getObjectID()).second)
                ++out.deviceNObjects;
            auto data = space.getArrayItem(3).getStreamData();
            s.function.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            EXPECT_EQ(space.getArrayItem(2).getName(), "/DeviceCMYK");
            QPDFObjectHandle sep = space.getArrayItem(4).getKey("/Colorants").getKey(name);
            EXPECT_EQ(sep.getArrayItem(0).getName(), "/Separation");
            EXPECT_EQ(sep.getArrayItem(1).getName(), name);
            s.separation.clear();
            QPDFObjectHandle c1 = sep.getArrayItem(3).getKey("/C1");
            for (int i = 0; i < c1.getArrayNItems(); ++i)
                s.separation.push_back(std::lround(c1.getArrayItem(i).getNumericValue() * 255));
        }
    }
    return out;
}

QString output(const char* name) { return testenv::freshFolder("spot-run") + "/" + name; }

} // namespace

TEST(SpotColours, EachColourBecomesADeviceNWithItsSeparation)
{
    const QString file = output("brand.pdf");
    SpotColours spots = spotsOf({"Brand Red|1-0 1 0.8 0.1", "|0-", "Off|0-1 1 1 1", "Gold|1-0  1 0.8 0.1"});
    ASSERT_EQ(spots.colours().size(), 2);
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(file));
    spots.beginDocument();
    page(e, spots, {"Brand Red", "Gold"});
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();

    const ReadBack r = readBack(file);
    ASSERT_EQ(r.spaces.size(), 2u);
    const ReadBack::Space& red = r.spaces.at("/Brand Red");
    EXPECT_EQ(red.function, "{0 1 index 2 index 0.8 mul 3 index 0.1 mul 5 4 roll pop}");
    EXPECT_EQ(red.separation, (std::vector<long>{0, 255, 204, 25}));
    // Two blanks: cyan 0, magenta 0, yellow 1, black 0.8.
    const ReadBack::Space& gold = r.spaces.at("/Gold");
    EXPECT_EQ(gold.function, "{0 0 2 index 3 index 0.8 mul 5 4 roll pop}");
    EXPECT_EQ(gold.separation, (std::vector<long>{0, 0, 255, 204}));
    EXPECT_EQ(spots.handle("Off"), -1);
}

TEST(SpotColours, MadeOncePerDocumentAndNeverHandedToTheNext)
{
    const QStringList names{"Brand Red", "Gold", "Brand Red#2 /x"};
    SpotColours spots = spotsOf({"Brand Red|1-0 1 0.8 0.1", "Gold|1-0 0.2 0.8 0", "Brand Red#2 /x|1-1 0 0 0"});
    const QString first = output("first.pdf");
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(first));
    spots.beginDocument();
    for (int p = 0; p < 3; ++p)
        page(e, spots, names);
    const int red = spots.handle("Brand Red");
    EXPECT_GE(red, 0);
    ASSERT_TRUE(e.CloseFile());

    const ReadBack r = readBack(first);
    EXPECT_EQ(r.deviceNObjects, 3);
    for (const char* n : {"/Brand Red", "/Gold", "/Brand Red#2 /x"}) {
        ASSERT_TRUE(r.spaces.count(n)) << n;
        EXPECT_EQ(r.spaces.at(n).pages, 3) << n;
    }
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(first, &report)) << report.toStdString();

    // The next document starts with an empty table and gets spaces of its own.
    const QString second = output("second.pdf");
    ASSERT_TRUE(e.CreateNewPDF(second));
    spots.beginDocument();
    EXPECT_EQ(spots.handle("Brand Red"), -1);
    page(e, spots, names);
    EXPECT_GE(spots.handle("Gold"), 0);
    ASSERT_TRUE(e.CloseFile());
    const ReadBack again = readBack(second);
    EXPECT_EQ(again.deviceNObjects, 3);
    EXPECT_EQ(again.spaces.at("/Brand Red").function,
              "{0 1 index 2 index 0.8 mul 3 index 0.1 mul 5 4 roll pop}");
}

TEST(SpotColours, ARefusedDeviceNStopsTheMakingWithoutATableEntry)
{
    SpotColours spots = spotsOf({"A|1-1 0 0 0", "|1-0 0 0 1", "C|1-0 1 0 0"});
    ASSERT_EQ(spots.colours().size(), 3);
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF());
    spots.beginDocument();
    page(e, spots, {"A", "", "C"});
    EXPECT_GE(spots.handle("A"), 0);
    EXPECT_EQ(spots.handle(""), -1);
    EXPECT_EQ(spots.handle("C"), -1);

    // Without colours nothing is asked of the engine.
    SpotColours none;
    none.beginDocument();
    none.create_spot(e);
    EXPECT_EQ(none.handle("A"), -1);
}
