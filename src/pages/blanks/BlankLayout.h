// Layout tables of the blank-page window and the blank-PDF window.
#pragma once

class QWidget;

namespace blank_layout {

void buildBlankPage(QWidget* window);
void buildBlankPdf(QWidget* window);

} // namespace blank_layout
