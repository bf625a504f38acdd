// The two files the element editor and the run read: "spot.txt" and the
// first line of a text file for a Text cell.
#include "TestEnv.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/elements/TextFromFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace el = vardata::elements;

namespace {

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(testenv::freshFolder("element-files")).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(SpotFile, LinesAsTheFileWritesThem)
{
    const struct
    {
        const char* line;
        bool used;
        const char* name = "";
        double c = 0, m = 0, y = 0, k = 0;
    } cases[] = {
        {"Brand Red|1-0 1 0.8 0.1", true, "Brand Red", 0, 1, 0.8, 0.1},
        {"Brand Red|0-0 1 0.8 0.1", false},
        {"|0-", false},
        {"Gold|1-0,1,0.8,0.1", true, "Gold", 0, 1, 0.8, 0.1},
        // two blanks: an empty field that reads as 0 moves the rest on
        {"Gold|1-0  1 0.8 0.1", true, "Gold", 0, 0, 1, 0.8},
        {"Three|1-.5 .5 .5", true, "Three", 0.5, 0.5, 0.5, 0},
        {"No bar at all", true, "No bar at all", 0, 0, 0, 0},
        {"No dash|1", true, "No dash", 0, 0, 0, 0},
        {"Empty switch|-1 0 0 0", true, "Empty switch", 1, 0, 0, 0},
        {"Cut|1-0 1 0 0-0.5|1 1 1 1", true, "Cut", 0, 1, 0, 0},
        {"", false},
    };
    for (const auto& c : cases) {
        const QList<el::SpotColour> got = el::parseSpotLines({c.line});
        ASSERT_EQ(got.size(), c.used ? 1 : 0) << c.line;
        if (!c.used)
            continue;
        EXPECT_EQ(got[0].name, c.name);
        EXPECT_DOUBLE_EQ(got[0].c, c.c) << c.line;
        EXPECT_DOUBLE_EQ(got[0].m, c.m) << c.line;
        EXPECT_DOUBLE_EQ(got[0].y, c.y) << c.line;
        EXPECT_DOUBLE_EQ(got[0].k, c.k) << c.line;
    }
}

TEST(SpotFile, MissingEmptyUnreadableAndWhole)
{
    const QString folder = testenv::freshFolder("spot");
    const el::SpotFile missing = el::readSpotFile(folder + "/spot.txt");
    EXPECT_TRUE(missing.colours.isEmpty());
    EXPECT_TRUE(missing.error.isEmpty());

    EXPECT_TRUE(el::readSpotFile(writeFile("empty.txt", "")).colours.isEmpty());

    const el::SpotFile whole =
        el::readSpotFile(writeFile("spot.txt", "\xEF\xBB\xBFOne|1-1 0 0 0\r\nTwo|0-0 0 0 1\rThree|1-0 0 1 0\n"));
    ASSERT_EQ(whole.colours.size(), 2);
    EXPECT_EQ(whole.colours[0].name, "One");
    EXPECT_EQ(whole.colours[1].name, "Three");

    // A folder in the file's place exists but cannot be read as a file.
    QDir(folder).mkdir("folder.txt");
    const el::SpotFile unreadable = el::readSpotFile(folder + "/folder.txt");
    EXPECT_TRUE(unreadable.colours.isEmpty());
    EXPECT_TRUE(unreadable.error.contains(folder + "/folder.txt")) << unreadable.error.toStdString();
}

TEST(TextFromFile, FirstLineInTheChosenEncoding)
{
    const struct
    {
        QByteArray bytes;
        const char* encoding;
        QString line;
    } cases[] = {
        {"Hello\nmore\nlines", "UTF8", "Hello"},
        {"\xEF\xBB\xBFHello\r\nx", "UTF8", "Hello"},
        {"Caf\xC3\xA9\rx", "utf8", QString::fromUtf8("Café")},
        {"", "UTF8", ""},
        {"no end", "UTF8", "no end"},
        {QByteArray("\xFE\xFF\0H\0i\0\n\0x", 10), "UTF16", "Hi"},
        {QByteArray("\xFF\xFEH\0i\0\r\0", 8), "UTF16", "Hi"},
        {"Caf\x8E\n", "MacRoman", QString::fromUtf8("Café")},
        {"\x80 \x93q\x94\n", "WindowsLatin1", QString::fromUtf8("€ “q”")},
        {"\xE9t\xE9", "WindowsLatin1", QString::fromUtf8("été")},
        {"a\xE9z", "ASCII", QString::fromUtf8("a\uFFFDz")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(el::firstLine(c.bytes, c.encoding), c.line) << c.encoding << " " << c.bytes.toHex().constData();

    // Only as much of the file is read as the first line needs.
    QByteArray big = "First line\n";
    big += QByteArray(300000, 'x');
    QString error;
    EXPECT_EQ(el::readFirstLine(writeFile("big.txt", big), "UTF8", &error), QString("First line"));
    const QString missing = testenv::freshFolder("tff") + "/gone.txt";
    EXPECT_FALSE(el::readFirstLine(missing, "UTF8", &error));
    EXPECT_TRUE(error.contains(missing));
}
