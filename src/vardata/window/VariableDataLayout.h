// The variable-data window's layout: the window-level controls and the
// controls of its four tab pages in creation order, and the table binding
// every control's events to the window's handlers by name.
#pragma once

#include "window_kit/FormLayout.h"
#include "window_kit/NamedHandlers.h"

#include <QList>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace vardata {

const QList<form_layout::Row>& windowRows();
const QList<form_layout::Row>& settingRows();  // "VARIABLE SETTING"
const QList<form_layout::Row>& templateRows(); // "VIEW TEMPLATE"
const QList<form_layout::Row>& dataRows();     // "SELECT / VIEW DATA"
const QList<form_layout::Row>& layoutRows();   // "PRINT LAYOUT"

// The element types (39 once the window has opened) and function templates.
QStringList elementTypes();      // the 34 of the layout
QStringList addedElementTypes(); // "PDF 417" ... "TOYO", appended at open
QStringList functionTemplates(); // "Select Function" and the 45 templates
QStringList systemVariables();   // "Sys. Variables" and the 16 variables
QStringList textStyles();        // "Text Style   e.g" and the 25 style codes

// The element list's headings; `param` names cell 5 ("Kern" or "Max.Wd").
QStringList elementHeadings(const QString& unit, const QString& param);

// Every control event bound to its handler by name (the events:
// window_kit/NamedHandlers.h).
using Binding = window_kit::Binding;
const QList<Binding>& bindings();

// The creation steps in order: the window-level controls and the tab panel,
// then each page's table, then the controls the tables cannot describe
// (lists, sliders, scroll bars, arrows, the preview, the range fields).
QTabWidget* buildLayout(QWidget* window);

} // namespace vardata
