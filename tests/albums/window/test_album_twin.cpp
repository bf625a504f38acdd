// The JPEG-only twin "jpeg_pdf": what differs from the album window (title,
// captions, the spread list over the single-page list, the description shown
// with its placeholder list and "Default" button, no template caption), the
// "Default" button answered Yes and No, the file types and texts its handlers
// use, and a replayed album step opening it through the script window.
#include "AlbumFixture.h"
#include "albums/AlbumWindows.h"
#include "albums/window/AlbumVariant.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/ScriptWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using albums::AlbumWindow;

namespace {

const char* const kDefault =
    "[r]Order No. [order]   Date - [date]^Substrate-[substrate]     Lamination-[lamination]^[r]PAGE [page]";

// Visible sibling controls of `parent` that overlap one another.
QStringList overlaps(const QWidget* parent)
{
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children())
        if (auto* c = qobject_cast<const QWidget*>(o); c && !c->isHidden() && !c->objectName().isEmpty())
            shown << c;
    QStringList out;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                out << shown[i]->objectName() + " / " + shown[j]->objectName();
    return out;
}

} // namespace

TEST_F(AlbumTest, TheTwinsLayout)
{
    build(true, "jpeg_pdf");
    EXPECT_EQ(w->windowTitle(), "JPEG to PDF");
    EXPECT_EQ(w->size(), QSize(900, 600));
    const struct { const char* control; const char* caption; } captions[] = {
        {"action_button", "Convert JPEG to PDF"}, {"PushButton4", "Select JPEG files"},
        {"PushButton19", "Select JPEG folder"},   {"combine_jpegs", "Combine JPEGs"},
        {"split_jpeg", "Split JPEGS"},            {"save_split", "Save Split Jpegs"},
        {"PushButton20", "Edit"},                 {"PushButton21", "Clear"},
    };
    for (const auto& k : captions)
        EXPECT_EQ(ui::caption(c<QWidget>(k.control)), k.caption) << k.control;

    // The spread list lies exactly over the single-page list, in front of it.
    auto* list = c<ui::CellList>("file_list");
    auto* single = c<ui::CellList>("file_list_single");
    EXPECT_EQ(list->geometry(), single->geometry());
    EXPECT_EQ(list->parentWidget(), single->parentWidget());
    const QObjectList order = list->parentWidget()->children();
    EXPECT_GT(order.indexOf(list), order.indexOf(single));
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), "Drop JPEG Files");
    EXPECT_EQ(single->horizontalHeaderItem(0)->text(), "Drop JPEG Files");

    // The description: shown and editable, the placeholders under it,
    // "Default" between "Edit" and "Clear"; no caption over the template name.
    auto* group = c<QGroupBox>("GroupBox3");
    auto* desc = c<QLineEdit>("desc");
    EXPECT_FALSE(desc->isHidden());
    EXPECT_FALSE(desc->isReadOnly());
    auto* placeholders = c<QLabel>("Label13");
    EXPECT_EQ(placeholders->text(),
              "[filename], [album], [page], [pageof], [pages], [sheet], [sheets], [date], [co_name], "
              "[customer], [r], [g], [b], [c], [m], [ y], [k], [w] for auto substitution and {variable "
              "name} for user input substitution.");
    EXPECT_EQ(placeholders->font().pixelSize(), 11);
    EXPECT_TRUE(placeholders->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(placeholders->parentWidget(), group);
    EXPECT_GE(placeholders->y(), desc->geometry().bottom());
    auto* standard = c<QPushButton>("PushButton22");
    EXPECT_EQ(ui::caption(standard), "Default");
    EXPECT_TRUE(ui::captionBold(standard));
    EXPECT_EQ(standard->parentWidget(), group);
    EXPECT_EQ(standard->y(), c<QPushButton>("PushButton20")->y());
    EXPECT_GT(standard->x(), c<QPushButton>("PushButton20")->geometry().right());
    EXPECT_LT(standard->geometry().right(), c<QPushButton>("PushButton21")->x());
    EXPECT_EQ(w->findChild<QLabel*>("Label47"), nullptr);
    EXPECT_THROW(c<QLabel>("Label47"), std::logic_error);
    // Everything fits: inside the group, no control over another.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(group->rect().contains(child->geometry())) << child->objectName().toStdString();
    EXPECT_TRUE(overlaps(group).isEmpty()) << overlaps(group).join(", ").toStdString();
    EXPECT_TRUE(overlaps(group->parentWidget()).isEmpty()) << overlaps(group->parentWidget()).join(", ").toStdString();

    // The album window keeps its own.
    build(true, "image_pdf");
    EXPECT_TRUE(c<QLineEdit>("desc")->isHidden());
    EXPECT_EQ(w->findChild<QPushButton*>("PushButton22"), nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label13"), nullptr);
    EXPECT_EQ(ui::caption(c<QLabel>("Label47")), "Template Name");
    EXPECT_NE(c<ui::CellList>("file_list")->geometry(), c<ui::CellList>("file_list_single")->geometry());
    EXPECT_FALSE(w->hasHandler("PushButton22_Action"));
}

// "Default": Yes puts the standard description in whole (its runs of three
// and five blanks kept), which runs the description's change handler; No
// leaves everything as it was.
TEST_F(AlbumTest, TheTwinsDefaultDescription)
{
    build(true, "jpeg_pdf");
    auto* desc = c<QLineEdit>("desc");
    auto* margin = c<QLineEdit>("desc_margin");
    int changes = 0;
    w->setHandler("desc_TextChange", [&changes](const QVariant&) { ++changes; });
    ui::setText(desc, "BL^BC^BR^TL^TC^TR^SL^SC^SR");
    ui::setText(margin, "7");
    changes = 0;

    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Replace description with default description ?");
        c<QPushButton>("PushButton22")->click();
    }
    EXPECT_EQ(desc->text(), "BL^BC^BR^TL^TC^TR^SL^SC^SR");
    EXPECT_EQ(margin->text(), "7");
    EXPECT_EQ(changes, 0);

    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Replace description with default description ?");
        c<QPushButton>("PushButton22")->click();
    }
    EXPECT_EQ(desc->text(), kDefault);
    EXPECT_EQ(desc->text().size(), 101);
    const QStringList parts = desc->text().split('^');
    EXPECT_EQ(parts, (QStringList{"[r]Order No. [order]   Date - [date]",
                                  "Substrate-[substrate]     Lamination-[lamination]", "[r]PAGE [page]"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(albums::defaultDescription(), kDefault);

    // Pressed again: the same text, no change to report.
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true);
        c<QPushButton>("PushButton22")->click();
    }
    EXPECT_EQ(changes, 1);
}

// What the handlers that differ read: dialog titles and filters, the image
// types, the empty-list message and the three switches.
TEST(AlbumVariant, TheTwinTakesJpegFilesOnly)
{
    FileTypes1::_Initialize();
    const albums::AlbumVariant& album = albums::albumVariant("image_pdf");
    const albums::AlbumVariant& twin = albums::albumVariant("jpeg_pdf");
    EXPECT_EQ(&albums::albumVariant("anything else"), &album);

    EXPECT_EQ(twin.filter(), "JPEG (*.jfif *.jpe *.jpeg *.jpg)");
    EXPECT_EQ(album.filter(), "All supported files (*.jfif *.jpe *.jpeg *.jpg *.png *.jfx *.tif *.tiff);;"
                              "JPEG (*.jfif *.jpe *.jpeg *.jpg);;PNG (*.png);;TIFF (*.jfx *.tif *.tiff)");
    EXPECT_EQ(twin.extensions(), (QStringList{"jfif", "jpe", "jpeg", "jpg"}));
    const struct { const char* file; bool album, twin; } files[] = {
        {"/p/a.jpg", true, true},   {"/p/a.JPEG", true, true}, {"/p/a.jfif", true, true},
        {"/p/a.png", true, false},  {"/p/a.TIF", true, false}, {"/p/a.tiff", true, false},
        {"/p/a.pdf", false, false}, {"/p/jpg", false, false},  {"/p/a.jpg.txt", false, false},
    };
    for (const auto& f : files) {
        EXPECT_EQ(album.takes(f.file), f.album) << f.file;
        EXPECT_EQ(twin.takes(f.file), f.twin) << f.file;
    }

    EXPECT_EQ(album.filesDialogTitle, "Select IMAGE files to convert to PDF");
    EXPECT_EQ(twin.filesDialogTitle, "Select JPEG files to convert to PDF");
    EXPECT_EQ(album.folderDialogTitle, "Select folder containging IMAGE files to convert to PDF");
    EXPECT_EQ(twin.folderDialogTitle, "Select folder containging JPEG files to convert to PDF");
    EXPECT_EQ(album.emptyListMessage, "Please select IMAGES to convert");
    EXPECT_EQ(twin.emptyListMessage, "Please select JPEGS to convert");
    EXPECT_FALSE(album.combineGovernsDuplexOnly || album.sidesAlwaysAlternate || album.centreMarksOnFullWidth);
    EXPECT_TRUE(twin.combineGovernsDuplexOnly && twin.sidesAlwaysAlternate && twin.centreMarksOnFullWidth);

    ScriptedDialogs dialogs;
    dialogs.expectMessage("Ignoring file b.png");
    EXPECT_EQ(twin.takeDropped({"/p/a.jpg", "/p/b.png", "/p/c.JPG"}), (QStringList{"/p/a.jpg", "/p/c.JPG"}));
}

// A script's "jpeg_pdf" step opens the twin, never the album window, and a
// step while the twin is open opens nothing.
TEST_F(AlbumTest, AReplayedAlbumStepOpensTheTwin)
{
    registerAlbumWindows();
    registerScriptWindows();
    const QString scripts = testenv::settingsFolder() + "/scripts";
    QDir(scripts).removeRecursively();
    QDir().mkpath(scripts);
    {
        QFile f(scripts + "/albums.sts");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg_pdf\ncombine_jpegs~0|sh_wd~320\njpeg_pdf\nsh_wd~450\n");
    }
    const QString photo = testenv::freshFolder("albumscript") + "/a.jpg";
    QFile(photo).open(QIODevice::WriteOnly);

    QStringList opened;
    ui::setModalRunner([&opened](QWidget* win) {
        opened << win->objectName() + " " + win->windowTitle() + " "
                + QString::number(Module1::openwindows.count(win->objectName()));
        QPointer<QWidget> alive(win);
        win->show();
        if (win->objectName() == "jpeg_pdf") {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isVisible(); }, 2000))
                << "the replayed step closes its window";
        }
        return 0;
    });
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    QPointer<script::ScriptWindow> runner = ui::window<script::ScriptWindow>("script");
    ASSERT_TRUE(runner);
    runner->scripts->setCurrentIndex(runner->scripts->findText("albums"));
    runner->file_list_DropObject({photo});
    runner->do_script();
    EXPECT_EQ(opened, (QStringList{"jpeg_pdf JPEG to PDF 1", "jpeg_pdf JPEG to PDF 1"}));
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_TRUE(dialogs.messages().join('\n').contains("Unable to read a.jpg"))
        << dialogs.messages().join('\n').toStdString();

    // The twin already open: the step opens nothing.
    opened.clear();
    Module1::openwindows = {"jpeg_pdf"};
    runner->file_list_DropObject({photo});
    runner->do_script();
    EXPECT_TRUE(opened.isEmpty());
    ui::setModalRunner({});
    if (runner)
        runner->close();
    Module1::openwindows.clear();
}
