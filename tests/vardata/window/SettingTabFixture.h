// A freshly opened variable-data window for the tests of its VARIABLE
// SETTING tab, with a dialog double that fails on any dialog not expected.
#pragma once

#include "ScriptedDialogs.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"
#include "vardata/window/VariableDataWindow.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

class SettingTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::pref_unit = "mm";
        Module1::fonts = {"Arial", "Helvetica", "Times"};
        Module1::font_types = {"Normal", "Bold", "Italic", "BoldItalic"};
        Module1::default_font = "Helvetica";
        help::registerHelpWindows();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void TearDown() override
    {
        delete w.data();
        dialogs.reset();
        Module1::reset();
    }
    VariableDataWindow* open()
    {
        delete w.data();
        w = new VariableDataWindow;
        w->Event_Open();
        return w;
    }
    template <class T> T* c(const char* name) { return w->control<T>(name); }
    ui::CellList* box() { return c<ui::CellList>("variable_box"); }

    // "+" with that type and header mode.
    void add(const QString& type, bool header = false)
    {
        auto* types = c<QComboBox>("variable_type");
        types->setCurrentIndex(types->findText(type));
        c<QComboBox>("variable_header")->setCurrentIndex(header ? 1 : 0);
        w->fire("PushButton1_Action");
    }
    void click(int row, int column) { w->fire("variable_box_CellClick", QPoint(column, row)); }
    // Typing `text` into a cell as the list's editor reports it.
    void type(int row, int column, const QString& text)
    {
        box()->setCell(row, column, text);
        w->fire("variable_box_CellTextChange", QPoint(column, row));
    }
    QStringList row(int r)
    {
        QStringList out;
        for (int col = 0; col < box()->columnCount(); ++col)
            out << box()->cell(r, col);
        return out;
    }
    QStringList headings()
    {
        QStringList out;
        for (int col = 0; col < box()->columnCount(); ++col)
            out << box()->horizontalHeaderItem(col)->text();
        return out;
    }
    QList<int> selectedRows()
    {
        QList<int> out;
        for (int r = 0; r < box()->rowCount(); ++r)
            if (box()->selectionModel()->isRowSelected(r, QModelIndex()))
                out << r;
        return out;
    }
    // The cell whose in-place editor is open, as (column, row), after the
    // pending events; (-1, -1) when none. The editor is closed again.
    QPoint openCell()
    {
        QCoreApplication::processEvents();
        ui::CellList* list = box();
        for (int r = 0; r < list->rowCount(); ++r)
            for (int col = 0; col < list->columnCount(); ++col)
                if (QWidget* editor = list->indexWidget(list->model()->index(r, col))) {
                    QMetaObject::invokeMethod(list, "closeEditor", Q_ARG(QWidget*, editor),
                                              Q_ARG(QAbstractItemDelegate::EndEditHint,
                                                    QAbstractItemDelegate::NoHint));
                    QCoreApplication::processEvents();
                    return {col, r};
                }
        return {-1, -1};
    }

    QPointer<VariableDataWindow> w;
    std::unique_ptr<ScriptedDialogs> dialogs;
};
