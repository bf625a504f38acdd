// Test support for the imposition windows: expected control states, steps
// that work a form by control names, presets in Module1, a replayed line.
#pragma once

#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// One expected state of a control. `value`: check boxes "1"/"0", pop-ups the
// selected row's text, fields and labels their text; nullptr: not checked.
// `enabled`, `shown`: 1 or 0, -1 not checked.
struct Want
{
    const char* name;
    const char* value;
    int enabled = -1;
    int shown = -1;
};

inline QString stateOf(const QWidget* win, const QString& name)
{
    QWidget* c = ui::control<QWidget>(win, name);
    if (auto* b = qobject_cast<QCheckBox*>(c))
        return b->isChecked() ? "1" : "0";
    if (auto* p = qobject_cast<QComboBox*>(c))
        return p->currentText();
    return ui::caption(c);
}

inline void expectStates(const QWidget* win, const QList<Want>& wants, const char* where = "")
{
    for (const Want& w : wants) {
        const QWidget* c = ui::control<QWidget>(win, w.name);
        if (w.value) {
            EXPECT_EQ(stateOf(win, w.name), QString::fromUtf8(w.value))
                << where << " " << w.name;
        }
        if (w.enabled >= 0) {
            EXPECT_EQ(c->isEnabled(), bool(w.enabled)) << where << " " << w.name << " enabled";
        }
        if (w.shown >= 0) {
            EXPECT_EQ(!c->isHidden(), bool(w.shown)) << where << " " << w.name << " shown";
        }
    }
}

class FormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "mm";
        Module1::copyright = "Notice line";
        Module1::plate_desc_folder = testenv::freshFolder("desc") + "/plate_desc.txt";
        help::registerHelpWindows();
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& w : m_windows)
            if (w)
                delete w.data();
        ui::setModalRunner({});
        Module1::script_file.close();
        Module1::script_file_out.close();
        Module1::reset();
    }

    template <class T = QWidget> T* c(QWidget* win, const char* name)
    {
        return ui::control<T>(win, QString::fromLatin1(name));
    }
    void tick(QWidget* win, const char* name, bool on)
    {
        ui::setChecked(c<QCheckBox>(win, name), on);
    }
    void type(QWidget* win, const char* name, const QString& text)
    {
        ui::setText(c<QLineEdit>(win, name), text);
    }
    void choose(QWidget* win, const char* name, const QString& row)
    {
        auto* p = c<QComboBox>(win, name);
        ui::setIndex(p, p->findText(row, Qt::MatchFixedString));
    }

    // Steps of a table case: "+name" ticks, "-name" unticks, "name=text" sets
    // a field's text, "name>row" chooses a pop-up row by its text, "@name"
    // clicks a label or button with the mouse.
    void act(QWidget* win, const QStringList& steps)
    {
        for (const QString& s : steps) {
            const QByteArray rest = s.mid(1).toLatin1();
            if (s.startsWith('+') || s.startsWith('-')) {
                tick(win, rest.constData(), s.startsWith('+'));
            } else if (s.startsWith('@')) {
                QTest::mouseClick(c(win, rest.constData()), Qt::LeftButton);
            } else if (s.contains('=')) {
                type(win, s.section('=', 0, 0).toLatin1().constData(), s.section('=', 1));
            } else if (s.contains('>')) {
                choose(win, s.section('>', 0, 0).toLatin1().constData(), s.section('>', 1));
            } else {
                ADD_FAILURE() << "unknown step " << s.toStdString();
            }
        }
    }

    // Presets in Module1's lists, each given as its lines ("name:key:value").
    static void addSheetPreset(const QString& name, const QStringList& lines)
    {
        Module1::default_group_name << name;
        Module1::default_group_val << lines.join('\r');
    }
    static void addPlatePreset(const QString& name, const QStringList& lines)
    {
        Module1::default_plate_name << name;
        Module1::default_plate_val << lines.join('\r');
    }

    // Makes `line` the next line of the script being replayed.
    void replayLine(const QString& line)
    {
        const QString path = testenv::freshFolder("step") + "/step.sts";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(line.toUtf8() + "\n");
        f.close();
        ASSERT_TRUE(Module1::script_file.open(path));
    }

    // A small file `name` in `folder`; the default content is a minimal PDF header.
    static QString makeFile(const QString& folder, const QString& name,
                            const QByteArray& content = "%PDF-1.4\n%%EOF\n")
    {
        const QString p = QDir(folder).filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return p;
    }
    static QMimeData* mime(const QStringList& paths)
    {
        auto* m = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        m->setUrls(urls);
        return m;
    }
    // File drags on a control: entering (never refused), leaving, dropping.
    static void dragEnter(QWidget* target, const QStringList& paths)
    {
        std::unique_ptr<QMimeData> m(mime(paths));
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
        EXPECT_TRUE(e.isAccepted());
    }
    static void dragLeave(QWidget* target)
    {
        QDragLeaveEvent e;
        QApplication::sendEvent(target, &e);
    }
    static void drop(QWidget* target, const QStringList& paths)
    {
        dragEnter(target, paths);
        std::unique_ptr<QMimeData> m(mime(paths));
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    // Windows deleted when the test ends.
    QList<QPointer<QWidget>> m_windows;
};
