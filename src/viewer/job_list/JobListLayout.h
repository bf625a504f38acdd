// The job-listing window's layout: controls by tab page in creation order.
#pragma once

#include "window_kit/FormLayout.h"

#include <QList>

class QWidget;
class QTabWidget;

namespace job_list {

const QList<form_layout::Row>& windowRows();
const QList<form_layout::Row>& listTabRows();
const QList<form_layout::Row>& stockTabRows();

// Builds the two-tab panel "TabPanel1" ("LIST PDF", "STOCK") with every
// control, the three list boxes included; runs no handler.
QTabWidget* buildLayout(QWidget* window);

} // namespace job_list
