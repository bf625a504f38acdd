// The data generator window's layout: the frame controls and the controls of
// its one tab page in creation order. Places are window coordinates (from the
// top-left corner of the content area), also for the controls on the page:
// the builder puts each page control where its place falls in the window.
#pragma once

#include "window_kit/FormLayout.h"

#include <QList>
#include <QStringList>

class QTabWidget;
class QWidget;

namespace datagen {

const QList<form_layout::Row>& frameRows();
const QList<form_layout::Row>& pageRows();

// The text fields in the window's keyboard focus order.
QStringList focusOrder();

// Builds the frame, the tab panel "TabPanel1" with its page and the page's
// controls (the separator "Line1" among them), with signals blocked; runs no
// handler. Returns the tab panel.
QTabWidget* buildLayout(QWidget* window);

} // namespace datagen
