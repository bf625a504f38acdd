// The page windows' shared run: what the engine noted on each document
// (pages copied with damaged content, a repaired file) is shown as one
// message after the document; notes of earlier work are not.
#include "PagesFixture.h"
#include "ScriptedDialogs.h"
#include "window_kit/DocumentRun.h"

TEST_F(PagesTest, NotesOnEachDocumentAreShownAfterIt)
{
    PdfEngine& e = *Module1::pdfo;
    const QString damaged = QDir(dir).filePath("in.pdf"), sound = QDir(dir).filePath("sound.pdf");
    ASSERT_TRUE(pdffix::writeBytes(damaged, pdffix::craftedPdf("ContentNotDecodable")));
    ASSERT_TRUE(pdffix::writePdf(sound, {pdffix::PageSpec()}));
    // A note left by earlier work.
    e.OpenImportFile(damaged);
    e.CreateNewPDF(QDir(dir).filePath("earlier.pdf"));
    e.ImportPDFPage(1);
    e.FreePDF();
    e.CloseImportFile();

    Module1::files = {damaged, sound};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Page 1 of \"in.pdf\": its content is damaged and is copied as it is");
    const window_kit::RunOutcome out = window_kit::runFiles(e, window_kit::RunWindow(), [&](int, const QString& in) {
        e.OpenImportFile(in);
        e.CreateNewPDF(in + ".out.pdf");
        const bool ok = e.ImportPDFPage(1) > 0 && e.CloseFile();
        return window_kit::DocOutcome{ok, in + ".out.pdf"};
    });
    EXPECT_EQ(out.succeeded, 2);
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(e.TakeNotes().isEmpty());
}
