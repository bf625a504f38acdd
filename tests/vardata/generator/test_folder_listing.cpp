// LIST FOLDER: which names a type list lets through, the line ends, and the
// exchange behind the button.
#include "GeneratorFiles.h"
#include "ScriptedDialogs.h"
#include "vardata/generator/FolderListing.h"
#include "vardata/generator/Generators.h"

#include <QStandardPaths>

namespace {

Folder listedFolder()
{
    Folder f;
    for (const char* name : {"a.pdf", "b.JPG", "c.jpeg", "d.pdf.txt", "e", ".hidden.pdf", ".DS_Store"})
        f.put(name, "x");
    QDir(f.path).mkdir("sub");
    QDir(f.path).mkdir("pics.PDF");
    return f;
}

} // namespace

TEST(FolderListing, TypeListsAsWritten)
{
    const Folder source = listedFolder();
    const QStringList order = QDir(source.path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    const struct { const char* types; QStringList names; } cases[] = {
        {"", {"a.pdf", "b.JPG", "c.jpeg", "d.pdf.txt", "e", "pics.PDF", "sub"}},
        {"pdf,jpg", {"a.pdf", "b.JPG", "pics.PDF"}},
        {"pdf, jpg", {"a.pdf", "pics.PDF"}},
        {"pdf,", {"a.pdf", "e", "pics.PDF", "sub"}},
        {".pdf", {}},
        {"TXT", {"d.pdf.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.types);
        Folder out;
        const generator::ListingResult r =
            generator::writeFolderListing(source.path, c.types, out.file("list.txt"));
        EXPECT_EQ(r.message, "list.txt created.");
        const QString text = QString::fromUtf8(out.read("list.txt"));
        QStringList names = text.split('\n', Qt::SkipEmptyParts);
        // Written in the platform's order, unsorted.
        QStringList inOrder;
        for (const QString& n : order)
            if (c.names.contains(n))
                inOrder << n;
        EXPECT_EQ(names, inOrder);
        // The file ends without a line end only when the folder's last entry was listed.
        const bool lastListed = !c.names.isEmpty() && c.names.contains(order.last());
        EXPECT_EQ(text.endsWith('\n'), !c.names.isEmpty() && !lastListed);
    }
}

TEST(FolderListing, TheButtonAsksForTheFolderAndTheFile)
{
    const Folder source = listedFolder();
    Folder out;
    {
        ScriptedDialogs dialogs;
        dialogs.expectChooseFolder(source.path, "Folder Selection")
            .expectSaveFile(out.file("names.txt"))
            .expectMessage("names.txt created.");
        generator::list_folder("jpeg");
        EXPECT_EQ(out.read("names.txt"), "c.jpeg" + QByteArray(QDir(source.path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted).last() == "c.jpeg" ? "" : "\n"));
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectChooseFolder({}).expectChooseFolder(source.path).expectSaveFile({});
        generator::list_folder("");
        generator::list_folder("");
        ASSERT_EQ(dialogs.calls().size(), 3);
    }
    EXPECT_EQ(out.names(), QStringList{"names.txt"});
    // An empty folder still gives a file, empty.
    Folder empty;
    EXPECT_TRUE(generator::writeFolderListing(empty.path, "", out.file("none.txt")).written);
    EXPECT_EQ(out.read("none.txt"), "");
}
