// A module window for tests that follows the script step protocol: it reads
// its parameter line on opening while replaying, runs through Timer1 and its
// hidden script_button, writes its step while recording, and puts its outputs
// in place of its inputs in Module1::files.
#pragma once

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace fake {

// What the fake modules saw, for the tests to read.
struct Log
{
    QStringList steps;               // "name:suffix" per run
    QList<QStringList> inputs;       // Module1::files at each run
    QStringList paused;              // windows that showed "RESUME"
    QStringList leftOpen;            // windows closed by the runner as the user would
};
inline Log& log()
{
    static Log l;
    return l;
}

class Module : public ui::Window
{
public:
    // `outputs`: documents written per input (0: the list is left as it was).
    Module(const QString& name, int outputs) : ui::Window(name), m_outputs(outputs)
    {
        suffix = new QLineEdit(this);
        suffix->setObjectName("suffix");
        action_button = new QPushButton("RUN", this);
        action_button->setObjectName("action_button");
        script_button = new QPushButton("OK", this);
        script_button->setObjectName("script_button");
        script_button->hide();
        Timer1 = script::makeTimer1(this, script_button);
        connect(script_button, &QPushButton::clicked, this, [this] { script_button_Action(); });
        connect(action_button, &QPushButton::clicked, this, [this] { action_button_Action(); });
    }

    void Event_Open()
    {
        if (script::replaying())
            load_script();
        Timer1->start();
    }

    void load_script()
    {
        for (const script::StepItem& it : script::splitParamLine(script::readStepLine())) {
            if (it.key == "suffix")
                suffix->setText(Module1::decode_desc(it.value));
            else if (!it.key.isEmpty())
                script::noteReplayProblem(name() + ": unknown item " + it.key);
        }
    }

    void write_script() { script::writeStep(name(), {{"suffix", suffix->text()}}); }

    void script_button_Action()
    {
        if (Module1::files.isEmpty())
            return;
        if (Module1::wait) {
            action_button->setText("RESUME");
            log().paused << name();
            return;
        }
        do_action();
        close();
    }

    void action_button_Action()
    {
        if (Module1::wait)
            do_action();
    }

    void do_action()
    {
        log().steps << name() + ":" + suffix->text();
        log().inputs << Module1::files;
        QStringList out;
        for (const QString& f : Module1::files) {
            const QFileInfo fi(f);
            if (m_outputs == 0) {
                out << f;
                continue;
            }
            for (int k = 1; k <= m_outputs; ++k) {
                const QString tag = m_outputs > 1 ? QString::number(k) : QString();
                const QString o = fi.dir().filePath(fi.completeBaseName() + suffix->text() + tag
                                                    + "." + fi.suffix());
                QFile file(o);
                if (file.open(QIODevice::WriteOnly))
                    file.write(QFile::exists(f) ? "made" : "");
                out << o;
            }
        }
        if (!Module1::run_mode.isEmpty() && m_outputs > 0)
            Module1::files = out;
        if (script::recording())
            write_script();
        if (Module1::wait) {
            Module1::wait = false;
            close();
        }
    }

    QLineEdit* suffix;
    QPushButton* action_button;
    QPushButton* script_button;
    QTimer* Timer1;

protected:
    void Event_Close() override
    {
        for (qsizetype i = 0; i < Module1::openwindows.size(); ++i)
            if (Module1::openwindows[i].compare(name(), Qt::CaseInsensitive) == 0) {
                Module1::openwindows.removeAt(i);
                break;
            }
    }

private:
    int m_outputs;
};

inline void registerModule(const QString& name, int outputs = 1)
{
    ui::registerWindow(name, [name, outputs] {
        auto* w = new Module(name, outputs);
        w->Event_Open();
        return w;
    });
}

// Shows a modal window and waits for it to close. A window that is still open
// after a while is treated as a user would: "RESUME" is pressed, otherwise
// the window is closed.
inline int runModalForTest(QWidget* w)
{
    QPointer<QWidget> p(w);
    w->show();
    for (int round = 0; round < 3; ++round) {
        if (QTest::qWaitFor([&] { return !p || !p->isVisible(); }, 600))
            return 0;
        auto* resume = p->findChild<QPushButton*>("action_button");
        if (resume && resume->text() == "RESUME" && round == 0) {
            resume->click();
            continue;
        }
        log().leftOpen << p->objectName();
        p->close();
    }
    if (p && p->isVisible())
        ADD_FAILURE() << "window " << p->objectName().toStdString() << " never closed";
    return 0;
}

} // namespace fake
