// Recording runs of the real imposition windows from the main window and
// replaying the recorded script on other documents through the script
// window's replay.
#include "IntegrationFixture.h"

#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"

#include <QTextEdit>

using namespace integ;

namespace {

constexpr double kA5w = 419.53, kA5h = 595.28; // 148 x 210 mm

class Recording : public IntegrationTest
{
protected:
    void SetUp() override
    {
        IntegrationTest::SetUp();
        main = startProgram();
    }

    static script::ScriptWindow* scriptWindow(QWidget* w)
    {
        auto* s = qobject_cast<script::ScriptWindow*>(w);
        EXPECT_TRUE(s);
        return s;
    }

    // SCRIPT, then in the script window: a new script, its description and
    // "Record Script".
    void startRecording(const QString& name, const QString& description)
    {
        desk.onOpen("script", [=](QWidget* w) {
            script::ScriptWindow* s = scriptWindow(w);
            ui::setText(s->new_script, name);
            s->add_button->click();
            ASSERT_EQ(s->scripts->currentText(), name);
            s->description->setPlainText(description);
            s->record_button->click();
        });
        main->menu(199)->click();
    }

    // A module button, then in its window: the form filled and the run button
    // pressed with `docs` chosen in the open dialog; the user closes the window.
    void runModule(int button, const QString& name, const QStringList& form,
                   const QStringList& docs)
    {
        desk.onOpen(name, [=, this](QWidget* w) {
            fill(w, form);
            dialogs.expectOpenFiles(docs);
            control<QPushButton>(w, "action_button")->click();
            w->close();
        });
        main->menu(button)->click();
    }

    // SCRIPT, then in the script window: the script chosen, `docs` dropped on
    // "Files to Process" and "Execute Script"; the user closes the window.
    void replay(const QString& name, const QStringList& docs)
    {
        desk.onOpen("script", [=](QWidget* w) {
            script::ScriptWindow* s = scriptWindow(w);
            const int row = s->scripts->findText(name);
            ASSERT_GT(row, 0);
            ui::setIndex(s->scripts, row);
            s->file_list_DropObject(docs);
            ASSERT_TRUE(s->execute_button->isEnabled());
            s->execute_button->click();
            w->close();
        });
        main->menu(199)->click();
    }

    QStringList scriptLines(const QString& name) const
    {
        return ui::readLines(settingsFile("scripts/" + name + ".sts"));
    }

    MainMenu* main = nullptr;
    ScriptedDialogs dialogs;
};

TEST_F(Recording, RecordingStateShowsOnTheMainWindowAndStopScriptEndsIt)
{
    startRecording("proof", "Proof sheets");
    EXPECT_EQ(Module1::run_mode, "n");
    EXPECT_EQ(main->menu(199)->text(), "STOP SCRIPT");
    EXPECT_EQ(ui::captionColor(main->menu(199)), QColor(255, 0, 0));
    for (QPushButton* b : {main->info_button(), main->wait_button(), main->save_button(),
                           main->recall_button(), main->base_button(), main->new_button()})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(Module1::openwindows.isEmpty());

    main->menu(199)->click(); // STOP SCRIPT
    EXPECT_EQ(desk.shown, QStringList{"script"}) << "stopping opens nothing";
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_EQ(main->menu(199)->text(), "SCRIPT");
    EXPECT_TRUE(main->wait_button()->isHidden());
    EXPECT_EQ(scriptLines("proof"), QStringList{"Description~Proof sheets"});
}

} // namespace
