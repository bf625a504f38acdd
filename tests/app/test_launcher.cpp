#include "AppFixture.h"

#include "ScriptedDialogs.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// A module window as the module libraries build them: its close takes its
// name out of the open-window registry.
class FakeModule : public ui::Window
{
public:
    explicit FakeModule(const QString& name) : ui::Window(name) { setWindowTitle(name); }
    static inline QStringList closed;
    static inline int built = 0;

protected:
    void Event_Close() override
    {
        closed << name();
        const qsizetype i = Module1::openwindows.indexOf(name());
        if (i >= 0)
            Module1::openwindows.removeAt(i);
    }
};

void registerFakes()
{
    for (const char* n : {"ups", "script", "split", "pdf_view", "defaults"})
        ui::registerWindow(n, [n] {
            ++FakeModule::built;
            return new FakeModule(QString::fromLatin1(n));
        });
    // A window whose building fails.
    ui::registerWindow("gang", []() -> QWidget* { throw std::runtime_error("no sheet presets"); });
}

class Launcher : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        registerFakes();
        FakeModule::closed.clear();
        FakeModule::built = 0;
        opened.clear();
        // The module window stays open: the modal call returns at once.
        ui::setModalRunner([this](QWidget* w) {
            opened << w->objectName();
            w->show();
            return 0;
        });
    }
    void TearDown() override
    {
        for (const char* n : {"ups", "script", "split", "pdf_view", "defaults"})
            if (QWidget* m = ui::existingWindow(n))
                m->close();
        flushDeletes();
        AppTest::TearDown();
    }
    QStringList opened;
};

} // namespace

TEST_F(Launcher, OpensAWindowAtMostOnce)
{
    MainMenu* w = start();
    for (int index : {102, 200}) {
        SCOPED_TRACE(index);
        const QString name = MainMenu::moduleWindowName(index);
        const int before = FakeModule::built;
        Module1::filter_warning = true;
        w->menu(index)->click();
        EXPECT_FALSE(Module1::filter_warning);
        Module1::filter_warning = true;
        w->menu(index)->click();
        EXPECT_FALSE(Module1::filter_warning) << "cleared also when nothing opens";
        EXPECT_EQ(FakeModule::built, before + 1);
        EXPECT_EQ(opened.count(name), 1);
    }
    EXPECT_EQ(Module1::openwindows, QStringList({"ups", "pdf_view"}));

    // Once closed, the same button opens it again.
    ui::existingWindow("ups")->close();
    flushDeletes();
    EXPECT_EQ(Module1::openwindows, QStringList({"pdf_view"}));
    w->menu(102)->click();
    EXPECT_EQ(opened.count("ups"), 2);
    EXPECT_EQ(Module1::openwindows, QStringList({"pdf_view", "ups"}));
}

TEST_F(Launcher, ButtonsOfWindowsNotInTheBuildDoNothing)
{
    MainMenu* w = start();
    for (int index : {135, 128, 116})
        w->menu(index)->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    w->menu_Action(121); // no such button
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(Launcher, AWindowThatFailsToBuildIsReportedAndNotRegistered)
{
    MainMenu* w = start();
    ScriptedDialogs dialogs;
    dialogs.expectMessage();
    w->menu(105)->click();
    EXPECT_TRUE(dialogs.messages().value(0).contains("no sheet presets"));
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(Launcher, AWindowGoneWithoutUnregisteringDoesNotBlockItsButton)
{
    MainMenu* w = start();
    // This runner closes the window behind its back: hidden, never closed.
    ui::setModalRunner([](QWidget* m) {
        m->hide();
        return 0;
    });
    w->menu(107)->click();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(Launcher, UnitChangesOnlyWithNoWindowOpen)
{
    MainMenu* w = start();
    w->unit_menu()->setCurrentIndex(1);
    EXPECT_EQ(Module1::pref_unit, "in");

    w->menu(102)->click();
    ASSERT_EQ(Module1::openwindows, QStringList({"ups"}));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please close all open windows before changing units.");
        w->unit_menu()->setCurrentIndex(2);
    }
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_EQ(w->unit_menu()->currentText(), "in");

    // The unit already preferred is no change: no message even now.
    ScriptedDialogs none;
    w->unit_menu_Change();
    EXPECT_EQ(Module1::pref_unit, "in");
}

TEST_F(Launcher, ToleranceAndViewFollowTheirControls)
{
    MainMenu* w = start();
    const struct { const char* text; double tol; } cases[] = {
        {"2.5", 2.5}, {"-1", -1}, {"abc", 0}, {"3pt", 3}, {"", 0},
    };
    for (const auto& c : cases) {
        w->tolerance()->setText(c.text);
        EXPECT_DOUBLE_EQ(Module1::size_tol, c.tol) << c.text;
    }
    w->view_imposed_pdf()->setChecked(true);
    EXPECT_TRUE(Module1::view_imposed);
    w->view_imposed_pdf()->setChecked(false);
    EXPECT_FALSE(Module1::view_imposed);
}

TEST_F(Launcher, ScriptButtonEndsARecordingWithoutOpeningTheScriptWindow)
{
    MainMenu* w = start();
    const QString path = testenv::freshFolder("rec") + "/s.sts";
    ASSERT_TRUE(Module1::script_file_out.create(path));
    Module1::script_file_out.writeLine("Description~d");
    Module1::run_mode = "n";
    w->showRecordingState();
    EXPECT_EQ(w->menu(199)->text(), "STOP SCRIPT");
    EXPECT_EQ(ui::captionColor(w->menu(199)), QColor(255, 0, 0));
    EXPECT_FALSE(w->wait_button()->isHidden());

    w->menu(199)->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_FALSE(Module1::script_file_out.isOpen());
    EXPECT_EQ(readFile(path), "Description~d\r");
    EXPECT_EQ(w->menu(199)->text(), "SCRIPT");
    EXPECT_EQ(ui::captionColor(w->menu(199)), QColor(0, 0, 255));
    for (QPushButton* b : {w->info_button(), w->wait_button(), w->save_button(),
                           w->recall_button(), w->base_button(), w->new_button()})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();

    // Now the same button opens the script window.
    w->menu(199)->click();
    EXPECT_EQ(opened, QStringList({"script"}));
}

TEST_F(Launcher, QuitWithNoWindowOpenAsksNothingAboutWindows)
{
    MainMenu* w = start();
    w->show();
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Save Preferences ?"); // first run: no preferences file yet
    EXPECT_FALSE(w->close_app());
    w->PushButton1()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dialogs.calls().size(), 1);
}

TEST_F(Launcher, QuitAnsweredNoKeepsEverythingOpen)
{
    MainMenu* w = start();
    w->show();
    w->menu(199)->click();
    w->menu(102)->click();
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "There are Open Windows. Do you wish to close them and logout?");
    w->PushButton1()->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Module1::openwindows, QStringList({"script", "ups"}));
    EXPECT_TRUE(FakeModule::closed.isEmpty());
}

TEST_F(Launcher, QuitAnsweredYesClosesTheLastOpenedFirst)
{
    MainMenu* w = start();
    w->show();
    w->menu(199)->click();
    w->menu(102)->click();
    w->menu(101)->click();
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "There are Open Windows. Do you wish to close them and logout?");
    dialogs.expectConfirm(false, "Save Preferences ?");
    w->PushButton1()->click();
    EXPECT_EQ(FakeModule::closed, QStringList({"defaults", "ups", "script"}));
    EXPECT_EQ(Module1::openwindows.join(",").toStdString(), "");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Launcher, ClosingTheWindowDirectlyAlsoPassesTheQuestion)
{
    MainMenu* w = start();
    w->show();
    w->menu(107)->click();
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "There are Open Windows. Do you wish to close them and logout?");
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Module1::openwindows, QStringList({"split"}));
}
