// The blank-PDF, blank-page and combine windows as a replayed script reaches
// them: by name, run by their timer, closing themselves, each handing its
// output to the next step.
#include "PagesFixture.h"
#include "pages/PagesWindows.h"
#include "pages/blanks/BlankPdfWindow.h"
#include "pages/blanks/BlankWindow.h"
#include "pages/combine/CombineWindow.h"

class ModuleChain : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        registerPagesWindows();
    }
};

TEST_F(ModuleChain, ABlankPdfIsPaddedAndCombinedWithAConstantCover)
{
    Module1::run_mode = "r";
    const QString out = QDir(dir).filePath("job.pdf");
    const QString cover = numbered("cover.pdf", 1);
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(out);

    replayLine("page_width~100|page_height~50|page_nos~2");
    ASSERT_NE(blank_pdf(), nullptr);
    QTest::qWait(200);
    EXPECT_EQ(ui::existingWindow("blank_pdf"), nullptr);
    EXPECT_EQ(Module1::files, QStringList{out});

    replayLine("fblanks~|lblanks~1|ablanks~|pg_after~|vblanks~|vpage~|mblanks~");
    ASSERT_NE(blank_page(), nullptr);
    QTest::qWait(200);
    EXPECT_EQ(ui::existingWindow("blank_page"), nullptr);
    const QString padded = QDir(dir).filePath("job_blank.pdf");
    EXPECT_EQ(Module1::files, QStringList{padded});
    EXPECT_EQ(pdffix::pageCount(padded), 3);

    replayLine("name_sort~0|file_list~cover.pdf^" + cover + "@^^|add_blank~1|multiples~2");
    CombineWindow* c = combine();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->paths(), (QStringList{cover, padded}));
    QTest::qWait(200);
    EXPECT_EQ(ui::existingWindow("combine"), nullptr);
    const QString combined = QDir(dir).filePath("cover_Combined.pdf");
    EXPECT_EQ(Module1::files, QStringList{combined});
    // cover (1 page + 1 blank), then the padded job (3 pages + 1 blank).
    EXPECT_EQ(pdffix::pageCount(combined), 6);
    EXPECT_NEAR(pdffix::pageBox(combined, 3, "/MediaBox")->at(2), 283.46, 0.01);
    EXPECT_TRUE(pdffix::qpdfCheck(combined));
}

TEST_F(ModuleChain, CaptionsFitTheirBoxes)
{
    for (const char* name : {"blank_page", "blank_pdf", "combine"}) {
        QWidget* w = ui::window(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        w->show(); // lays out the tab page
        QTest::qWait(1);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            QString text;
            int chrome = 0; // a check box's indicator and spacing
            if (auto* l = qobject_cast<QLabel*>(c))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                text = b->text();
                chrome = qobject_cast<QCheckBox*>(c) ? 20 : 0;
            }
            // Every named control lies inside what holds it.
            const QWidget* holder = c->parentWidget();
            if (holder && (holder == w || holder->objectName() == "TabPanel1_page0"
                           || holder->objectName() == "action_button")) {
                EXPECT_TRUE(QRect(QPoint(0, 0), holder->size()).contains(c->geometry()))
                    << name << " " << c->objectName().toStdString();
            }
            if (text.isEmpty() || c->objectName().isEmpty())
                continue;
            EXPECT_LE(c->fontMetrics().horizontalAdvance(text) + chrome, c->width())
                << name << " " << c->objectName().toStdString() << " \"" << text.toStdString() << "\"";
        }
        w->close();
    }
    QTest::qWait(10);
}
