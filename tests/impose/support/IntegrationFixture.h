// The real program put together for tests: start-up as the program starts
// (registrations, then the main window on an empty settings folder), module
// windows opened by the main window's buttons and by the script window's
// replay, and an operator who acts in each modal window as it opens.
#pragma once

#include "FormTest.h" // QString in test messages
#include "ImposeKit.h"
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "controls/ControlsDialogs.h"
#include "controls/HelpWindow.h"
#include "impose/ImposeWindows.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/CellList.h"
#include "script/ScriptWindow.h"
#include "settings/SettingsWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace integ {

// Stands in for the person in front of the modal windows. Each window shown
// modally gets the next action queued for its name (none: the user only
// watches); the call then returns once the window has closed. A window still
// open after `patienceMs` is closed as the user would, and noted.
class Operator
{
public:
    using Action = std::function<void(QWidget*)>;

    void onOpen(const QString& name, Action action) { m_actions[name].append(std::move(action)); }
    bool allActed() const
    {
        for (const auto& q : m_actions)
            if (!q.isEmpty())
                return false;
        return true;
    }

    int run(QWidget* w)
    {
        QPointer<QWidget> p(w);
        const QString name = w->objectName();
        shown << name;
        w->show();
        if (!m_actions.value(name).isEmpty())
            m_actions[name].takeFirst()(w);
        if (!QTest::qWaitFor([&] { return !p || !p->isVisible(); }, patienceMs) && p) {
            leftOpen << name;
            p->close();
        }
        return 0;
    }

    QStringList shown;    // every modal opening, in order
    QStringList leftOpen; // windows the operator had to close
    int patienceMs = 5000;

private:
    QMap<QString, QList<Action>> m_actions;
};

// The module windows the tests open, by registry name.
inline const QStringList kWindows = {"single_copy", "ups", "centre_pin", "defaults", "script"};

class IntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        m_dataHome = testenv::freshFolder("data");
        qputenv("XDG_DATA_HOME", m_dataHome.toUtf8());
        work = testenv::freshFolder("jobs");
        ui::setModalRunner([this](QWidget* w) { return desk.run(w); });
    }

    void TearDown() override
    {
        for (const QString& n : kWindows)
            if (QWidget* w = ui::existingWindow(n))
                w->close();
        flush();
        delete existing_main_menu();
        flush();
        ui::setModalRunner({});
        Module1::script_file.close();
        Module1::script_file_out.close();
        Module1::reset();
        qputenv("XDG_DATA_HOME", m_oldDataHome);
        EXPECT_TRUE(desk.allActed()) << "a window the test meant to use never opened";
    }

    // The program's start: file types, the application object, every
    // library's registrations, then the main window's start-up.
    MainMenu* startProgram()
    {
        FileTypes1::_Initialize();
        Application& app = App();
        app.MajorVersion = 5;
        app.MinorVersion = 0;
        app.BugVersion = 0;
        app.FinalStage = true;
        app.Event_Open();
        registerControlsDialogs();
        help::registerHelpWindows();
        registerSettingsWindows();
        registerScriptWindows();
        registerImposeWindows();
        MainMenu* m = main_menu();
        EXPECT_TRUE(m->started());
        m->show();
        return m;
    }

    // A program restart: the main window goes and comes back; the settings
    // folder stays.
    MainMenu* restartProgram()
    {
        delete existing_main_menu();
        flush();
        Module1::reset();
        return startProgram();
    }

    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QString settingsFile(const QString& name) const
    {
        return m_dataHome + "/Torvane PDF PRO/" + name;
    }

    // A PDF of `pages` numbered pages of w x h points in the work folder.
    QString pdf(const QString& name, int pages, double w, double h) const
    {
        const QString path = work + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, kit::samePages(pages, w, h)));
        return path;
    }

    // Output beside an input: its base name and `suffix`.
    static QString beside(const QString& input, const QString& suffix)
    {
        const QFileInfo fi(input);
        return fi.dir().filePath(fi.completeBaseName() + suffix);
    }

    Operator desk;
    QString work;

private:
    QByteArray m_oldDataHome;
    QString m_dataHome;
};

// A list as one readable text for comparisons.
inline std::string joined(const QStringList& list) { return list.join(", ").toStdString(); }

// Controls by name, for the operator's actions.
template <class T = QWidget> T* control(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(c) << "no control " << name << " in " << w->objectName().toStdString();
    return c;
}

// Fills a form: "+name" ticks, "-name" unticks, "name=text" types, "name>row"
// chooses a pop-up row by its text.
inline void fill(QWidget* w, const QStringList& steps)
{
    for (const QString& s : steps) {
        const QByteArray rest = s.mid(1).toLatin1();
        if (s.startsWith('+') || s.startsWith('-')) {
            ui::setChecked(control<QAbstractButton>(w, rest.constData()), s.startsWith('+'));
        } else if (s.contains('=')) {
            ui::setText(control<QLineEdit>(w, s.section('=', 0, 0).toLatin1().constData()),
                        s.section('=', 1));
        } else if (s.contains('>')) {
            auto* p = control<QComboBox>(w, s.section('>', 0, 0).toLatin1().constData());
            const int row = p->findText(s.section('>', 1), Qt::MatchFixedString);
            EXPECT_GE(row, 0) << s.toStdString();
            ui::setIndex(p, row);
        } else {
            ADD_FAILURE() << "unknown step " << s.toStdString();
        }
    }
}

// What a press operator compares between two imposed files: the sheets,
// their sizes and where every page lands.
inline void expectSameSheets(const QString& want, const QString& got)
{
    ASSERT_TRUE(QFile::exists(got)) << got.toStdString();
    ASSERT_EQ(pdffix::pageCount(got), pdffix::pageCount(want)) << got.toStdString();
    for (int p = 1; p <= pdffix::pageCount(want); ++p) {
        EXPECT_EQ(kit::pageSize(got, p), kit::pageSize(want, p)) << "sheet " << p;
        const auto a = kit::placedPages(want, p), b = kit::placedPages(got, p);
        ASSERT_EQ(b.size(), a.size()) << "sheet " << p;
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_TRUE(kit::sameRect(b[k].rect, a[k].rect)) << "sheet " << p << " page " << k;
    }
}

constexpr double kA5w = 419.53, kA5h = 595.28; // 148 x 210 mm

// The named small dialogs as the program shows them; every other dialog as
// the test scripts it.
class WithRealNamedDialogs : public ScriptedDialogs
{
public:
    QVariantMap runDialog(const QString& name, const QVariantMap& inputs) override
    {
        return ui::runRegisteredDialog(name, inputs);
    }
};

// The imposition windows as the tests run them on 8 A5 pages: the main
// window's button, a form, the output's suffix, the closing message of an
// output (%1: its name), the sheets written and one recorded form item.
struct Imposer
{
    int button;
    const char* window;
    QStringList form;
    const char* suffix;
    const char* message;
    int sheets;
    const char* item;
};
inline const QList<Imposer> kImposers = {
    {104, "single_copy", {"set_names>Custom", "-duplex", "rows=2", "columns=2"}, "_single.pdf",
     "Imposed PDF %1 created.", 2, "|rows~2|"},
    {102, "ups", {"set_names>Custom", "sh_wd=320", "sh_ht=450", "prt_wd=310", "prt_ht=440", "-duplex"},
     "_ups.pdf", "%1 file created with 2 columns and 2 rows.", 8, "|sh_ht~450|"},
    {103, "centre_pin", {"bleed=3"}, "_imposed.pdf", "Imposed file %1 created.", 4, "|bleed~3|"},
    {120, "ss_perfect", {}, "_perfect.pdf", "%1 file created with pages in Perfect Order.", 16,
     "|hor_ver~1,0|"},
};

// The program started, with the steps an operator takes in the script
// window and the module windows.
class SessionTest : public IntegrationTest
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
    // pressed with `docs` chosen in the open dialog, the run showing
    // `messages`; the user closes the window.
    void runModule(int button, const QString& name, const QStringList& form,
                   const QStringList& docs, const QStringList& messages)
    {
        desk.onOpen(name, [=, this](QWidget* w) {
            fill(w, form);
            dialogs.expectOpenFiles(docs);
            for (const QString& m : messages)
                dialogs.expectMessage(m);
            control<QPushButton>(w, "action_button")->click();
            w->close();
        });
        main->menu(button)->click();
    }

    // SCRIPT, then in the script window: the script chosen, `docs` dropped on
    // "Files to Process", `atATime` documents at a time ("1" is what choosing
    // the script puts there, empty is all at once) and "Execute Script"; the
    // user closes the window.
    void replay(const QString& name, const QStringList& docs, const QString& atATime = "1")
    {
        desk.onOpen("script", [=](QWidget* w) {
            script::ScriptWindow* s = scriptWindow(w);
            const int row = s->scripts->findText(name);
            ASSERT_GT(row, 0);
            ui::setIndex(s->scripts, row);
            s->file_list_DropObject(docs);
            ui::setText(s->no_files, atATime);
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

} // namespace integ
