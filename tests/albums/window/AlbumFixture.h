// An album window built for a test, with the global state it reads.
#pragma once

#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "albums/window/AlbumWindow.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

class AlbumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::copyright = "Notice line";
        Module1::pref_unit = "mm";
        Module1::fonts = {"Arial", "Helvetica", "Times"};
        Module1::font_types = {"Regular", "Bold"};
        Module1::default_font = "Times";
    }
    void TearDown() override
    {
        delete w.data();
        QTest::qWait(1);
        Module1::reset();
    }
    // Built, and opened unless `open` is false.
    albums::AlbumWindow* build(bool open = true, const QString& name = "image_pdf")
    {
        delete w.data();
        w = new albums::AlbumWindow(name);
        if (open)
            w->Event_Open();
        return w;
    }
    template <class T> T* c(const char* name) { return w->control<T>(name); }
    // A replay as the script runner starts one: the step's line in
    // Module1::script_file, run mode "r", the step's files.
    static bool startReplay(const QByteArray& stepLines, const QStringList& files)
    {
        const QString path = testenv::freshFolder("albumstep") + "/step.sts";
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(stepLines) != stepLines.size())
            return false;
        f.close();
        Module1::run_mode = "r";
        Module1::files = files;
        return Module1::script_file.open(path);
    }
    static QStringList rows(const QComboBox* p)
    {
        QStringList out;
        for (int i = 0; i < p->count(); ++i)
            out << p->itemText(i);
        return out;
    }

    QPointer<albums::AlbumWindow> w;
};
