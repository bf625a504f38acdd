// Layout tables of the module windows: every control in creation order
// with its name, kind, caption or start text, position, size and start state.
// Positions are measured from the table's frame (below): the tab page, or the
// window; the controls marked OnWindow are in window coordinates and those
// marked InButton inside the run button in either frame.
#pragma once

#include <QList>

class QWidget;

namespace form_layout {

enum class Kind {
    TabPanel,
    BevelButton,
    PushButton,
    CheckBox,
    TextField,
    Measure,
    MeasureN,
    PopupMenu,
    ColorPicker,
    Label,
    Canvas,
    ProgressBar,
    Timer
};

enum Flag : unsigned {
    Hidden = 1u << 0,
    Checked = 1u << 1,
    Disabled = 1u << 2,
    AlignLeft = 1u << 3,
    AlignRight = 1u << 4,
    AlignCenter = 1u << 5,
    OnWindow = 1u << 6,
    InButton = 1u << 7,
};

struct Row
{
    Kind kind;
    const char* name;
    int index; // member of the unit_label set, else -1
    const char* caption; // caption, label text or a field's start text
    int left, top, width, height;
    unsigned flags = 0;
    const char* items = nullptr; // pop-up rows joined by "|"
    int fontSize = 0;            // the table's text size, taken as pixels; 0: the base size
};

// Where a table measures its places from.
enum class Frame {
    Page,   // the tab page
    Window, // the window, as the tables that give window places: a control
            // of the tab page stands at its place in the window wherever the
            // style puts the page, and keeps it as "tvPlace" (ui::setWindowPlace)
};

// Creates the controls of `rows` on `window` with signals blocked; runs no
// handler. The tab panel comes first; the run button ("action_button") before
// the controls placed in it. Unit labels carry their index in the property
// "tvIndex". Timers are left to the window.
void build(QWidget* window, const QList<Row>& rows, Frame frame = Frame::Page);

} // namespace form_layout
