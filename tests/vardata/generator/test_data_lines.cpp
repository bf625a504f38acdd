// Reading the lines of a data file in pieces: line ends of every kind, also
// where a piece boundary falls between CR and LF, and lines longer than a piece.
#include "GeneratorFiles.h"
#include "vardata/generator/DataLines.h"

TEST(DataLines, LinesAcrossPieceBoundaries)
{
    const int piece = 1 << 16;
    const struct { const char* what; QList<QByteArray> lines; QByteArray end; } cases[] = {
        {"CR LF split between pieces", {QByteArray(piece - 1, 'a'), "b", "c"}, "\r\n"},
        {"CR ends a piece", {QByteArray(piece - 1, 'a'), "", "b"}, "\r"},
        {"a line longer than three pieces", {"x", QByteArray(3 * piece + 17, 'y'), "z"}, "\n"},
        {"LF at the very end of a piece", {QByteArray(piece - 1, 'q'), "r"}, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        QByteArray bytes;
        for (const QByteArray& l : c.lines)
            bytes += l + c.end;
        generator::LineReader r;
        ASSERT_TRUE(r.open(folder.put("in.txt", bytes)));
        QList<QByteArray> read;
        while (!r.atEnd())
            read << r.next().toUtf8();
        EXPECT_EQ(read, c.lines);
        EXPECT_EQ(r.next(), "");
        EXPECT_TRUE(r.error().isEmpty());
    }
    // Mixed ends in one file; the last line without an end.
    Folder folder;
    generator::LineReader r;
    ASSERT_TRUE(r.open(folder.put("mixed.txt", "a\r\nb\rc\n\nd")));
    QStringList read;
    while (!r.atEnd())
        read << r.next();
    EXPECT_EQ(read, (QStringList{"a", "b", "c", "", "d"}));
    EXPECT_FALSE(r.open(folder.file("missing.txt")));
    EXPECT_TRUE(r.atEnd());
}
