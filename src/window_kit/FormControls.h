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

// Places are measured from `frame` (form_layout::Frame): with Frame::Window
// the members of a group box too are given in window coordinates.
void build(QWidget* window, const QList<Row>& rows, form_layout::Frame frame = form_layout::Frame::Page);

// The members of the set `name` (controls carrying their index in "tvIndex").
template <class T> ui::ControlSet<T> controlSet(const QWidget* window, const char* name)
{
    ui::ControlSet<T> set;
    for (T* c : window->findChildren<T*>(QLatin1String(name)))
        set.add(c->property("tvIndex").toInt(), c);
    return set;
}

} // namespace form_controls
