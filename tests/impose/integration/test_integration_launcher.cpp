// The program as it starts: the main window on an empty settings folder, and
// the module windows its buttons open.
#include "IntegrationFixture.h"

#include <QFileInfo>

using namespace integ;

namespace {

using Launcher = IntegrationTest;

TEST_F(Launcher, StartsOnAnEmptySettingsFolder)
{
    ScriptedDialogs none; // a first start asks nothing
    MainMenu* m = startProgram();
    EXPECT_TRUE(QFileInfo(settingsFile("scripts")).isDir());
    EXPECT_TRUE(QFileInfo(settingsFile("default_jpegs")).isDir());
    EXPECT_TRUE(QFileInfo(settingsFile("start_pdfo.pdf")).isFile());
    EXPECT_EQ(Module1::defaults_folder, settingsFile("defaults.txt"));
    EXPECT_EQ(Module1::pref_unit, "mm");
    ASSERT_TRUE(Module1::pdfo);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(m->menu(199)->text(), "SCRIPT");
    for (QPushButton* b : {m->info_button(), m->wait_button(), m->save_button(),
                           m->recall_button(), m->base_button(), m->new_button()})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

TEST_F(Launcher, EachButtonOpensItsWindowOnceAndAFreshOneAfterClosing)
{
    MainMenu* m = startProgram();
    ScriptedDialogs none; // opening and closing an untouched window asks nothing
    const struct
    {
        int index;
        const char* name;
        const char* title;
        const char* help;
    } cases[] = {
        {104, "single_copy", "Impose Single Copy", "help_single"},
        {102, "ups", "MULTIPLE COPIES", "help_ups"},
        {103, "centre_pin", "Centre Pin Books & Sections", "help_centre_pin"},
        {101, "defaults", "DEFAULTS", "help_defaults"},
        {199, "script", "SCRIPTS", "help_script"},
        {105, "gang", "Impose Gang Printing", "help_single"},
        {120, "ss_perfect", "Saddle Stitch to Perfect", "help_ss_perfect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.shown.clear();
        QPointer<QWidget> first;
        bool listed = false;
        desk.onOpen(c.name, [&](QWidget* w) {
            first = w;
            listed = Module1::openwindows == QStringList{c.name};
            w->setProperty("seenBefore", true);
            m->menu(c.index)->click(); // a second press while it is open does nothing
            control<QPushButton>(w, "help_button")->click();
            w->close();
        });
        desk.onOpen(c.help, [](QWidget* h) { h->close(); });
        m->menu(c.index)->click();
        ASSERT_EQ(joined(desk.shown), joined({c.name, c.help})) << "HELP shows the window's help";
        EXPECT_TRUE(listed) << "listed while open";
        EXPECT_TRUE(Module1::openwindows.isEmpty()) << "its close takes the name out";
        ASSERT_TRUE(first);
        EXPECT_EQ(first->windowTitle(), c.title);
        flush();
        EXPECT_FALSE(first) << "a closed window is destroyed";

        bool fresh = false;
        desk.onOpen(c.name, [&](QWidget* w) {
            fresh = !w->property("seenBefore").isValid();
            w->close();
        });
        m->menu(c.index)->click();
        EXPECT_EQ(joined(desk.shown), joined({c.name, c.help, c.name}));
        EXPECT_TRUE(fresh) << "reopening builds a new window";
        EXPECT_TRUE(Module1::openwindows.isEmpty());
        EXPECT_TRUE(desk.leftOpen.isEmpty());
    }
}

TEST_F(Launcher, QuitClosesEveryOpenModuleWindow)
{
    MainMenu* m = startProgram();
    // Windows left open behind the main window, as a modeless run would.
    ui::setModalRunner([](QWidget* w) {
        w->show();
        return 0;
    });
    QList<QPointer<QWidget>> opened;
    for (int index : {104, 102, 103, 101, 199}) {
        m->menu(index)->click();
        opened << ui::existingWindow(MainMenu::moduleWindowName(index));
    }
    EXPECT_EQ(joined(Module1::openwindows), "single_copy, ups, centre_pin, defaults, script");
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "There are Open Windows. Do you wish to close them and logout?")
        .expectConfirm(false, "Save Preferences ?"); // asked until "pref.txt" exists
    m->PushButton1()->click(); // QUIT
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    for (const QPointer<QWidget>& w : opened)
        EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_FALSE(m->isVisible());
}

} // namespace
