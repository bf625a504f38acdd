// The album window's layout: the controls outside the tab panel, the controls
// of its five tabs in creation order (the group boxes of SETTINGS with theirs),
// and the table binding every control's events to the window's handlers by
// name. The layout runs no handler: controls get their starting state with
// their signals blocked, and handlers are connected afterwards.
#pragma once

#include "window_kit/FormLayout.h"
#include "window_kit/NamedHandlers.h"

#include <QList>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace albums {

const QList<form_layout::Row>& windowRows();
const QList<form_layout::Row>& generateRows();    // "GENERATE PDF"
const QList<form_layout::Row>& settingsRows();    // "SETTINGS", outside its group boxes
const QList<form_layout::Row>& layoutGroupRows(); // GroupBox1 "LAYOUT"
const QList<form_layout::Row>& qualityGroupRows(); // GroupBox2 "QUALITY"
const QList<form_layout::Row>& descGroupRows();   // GroupBox3 "PAGE DESCRIPTION"
const QList<form_layout::Row>& pageInfoRows();    // "PAGE INFO"
const QList<form_layout::Row>& marksRows();       // "REGISTRATION MARKS"
const QList<form_layout::Row>& defaultsRows();    // "DEFAULTS"

// The five tab captions in order.
QStringList tabCaptions();

// The starting text of the two default-page texts: nine "^"-separated parts,
// the first two filled.
QString sampleDefaultText();

// Column headings of the lists (the unseen columns have none).
QStringList fileListHeadings();
QStringList pageInfoHeadings();

// Every control event bound to its handler by name (the events:
// window_kit/NamedHandlers.h).
using Binding = window_kit::Binding;
const QList<Binding>& bindings();

// Builds every control on `window`; gives the tab panel.
QTabWidget* buildLayout(QWidget* window);

} // namespace albums
