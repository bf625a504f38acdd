// A single-copy window for tests: opened offscreen with a clean Module1, its
// runs recorded instead of imposing, and its controls read and set by name.
#pragma once

#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "impose/SingleCopyWindow.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A run as the window started it: its documents and the options it read.
struct RecordedRun
{
    QStringList files;
    SingleCopyOptions options;
};

// The window with its run replaced by a record; the record outlives the
// window, which a replayed step closes and destroys.
class RecordingSingleCopy : public SingleCopyWindow
{
public:
    void do_action() override
    {
        runs << Module1::files;
        log() << RecordedRun{Module1::files, collectOptions()};
    }
    static QList<RecordedRun>& log()
    {
        static QList<RecordedRun> l;
        return l;
    }
    QList<QStringList> runs;
};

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

// The form's state as the script step sees it, for comparing two openings.
inline QStringList formState(const QWidget* w)
{
    QStringList out;
    for (const char* n :
         {"plate_names", "set_names", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
          "ext_bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine",
          "cut_color_picker", "cut_mark_color", "job_color_picker", "job_color", "rows",
          "columns", "fit_page", "fit_to_page", "no_pg", "pages_per_stack", "c_hor", "c_ver",
          "equal_margins", "scale_x", "scale_y", "percent", "xg", "yg", "left_margin",
          "bottom_margin", "r_mark", "r_offset", "top_strip", "plate_desc", "plate_desc_size",
          "job_desc", "job_desc_size", "job_location", "repeat", "flip_back", "auto_rotate",
          "duplex", "cut_marks", "inner", "top_down", "rotate_alternate", "head_to_head", "rect",
          "circle", "lmark", "toyo", "opa_dia", "s_margin", "t_margin", "w_margin",
          "place_template", "side_lay", "sheet_outline", "sheet_centre", "align_gripper",
          "layout", "opalabel4", "Label45"})
        out << QString(n) + "=" + stateOf(w, n);
    return out;
}


class SingleCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "mm";
        Module1::copyright = "Notice line";
        Module1::plate_desc_folder = testenv::freshFolder("desc") + "/plate_desc.txt";
        RecordingSingleCopy::log().clear();
        help::registerHelpWindows();
    }
    void TearDown() override
    {
        for (QPointer<RecordingSingleCopy>& w : m_windows)
            if (w)
                delete w.data();
        ui::setModalRunner({});
        Module1::script_file.close();
        Module1::script_file_out.close();
        Module1::reset();
    }

    // A freshly built and opened window (not shown).
    RecordingSingleCopy* open()
    {
        auto* w = new RecordingSingleCopy;
        w->Event_Open();
        m_windows << w;
        return w;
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

    QList<QPointer<RecordingSingleCopy>> m_windows;
};
