// Controls the form layout rows (FormLayout.h) do not make: radio buttons of
// indexed sets, group boxes, the one-column parts list and the page-range
// field. Built after form_layout::build, on its tab page or in a group box,
// signals blocked.
#pragma once

#include "window_kit/FormLayout.h"
#include "platform/ui/ControlSet.h"

#include <QList>
#include <QWidget>

namespace form_controls {

enum class Kind { Radio, Group, List, PageField };

struct Row
{
    Kind kind;
    const char* name;
    int index; // member of an indexed set, else -1
    const char* caption;
    int left, top, width, height;
    const char* parent = nullptr; // a group box made earlier; nullptr: the tab page
    bool checked = false;
};

void build(QWidget* window, const QList<Row>& rows);

// Layout rows given in window coordinates moved onto the tab page of a tab
// panel whose top-left corner is (tabLeft, tabTop): the page starts below the
// tab bar. Rows on the window or inside the run button keep their places.
QList<form_layout::Row> onTabPage(QList<form_layout::Row> rows, int tabLeft, int tabTop);
inline constexpr int kTabBarHeight = 25;

// The members of the set `name` (controls carrying their index in "tvIndex").
template <class T> ui::ControlSet<T> controlSet(const QWidget* window, const char* name)
{
    ui::ControlSet<T> set;
    for (T* c : window->findChildren<T*>(QLatin1String(name)))
        set.add(c->property("tvIndex").toInt(), c);
    return set;
}

} // namespace form_controls
