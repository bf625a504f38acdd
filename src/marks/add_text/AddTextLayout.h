// The controls of the text-stamping window, created one by one in their fixed
// order, in three batches, with their start values.
#pragma once

class QWidget;

namespace add_text_layout {

// Builds the 87 controls on `window`; runs no handler. Each control carries
// its creation number (from 1) in the property "tvCreated"; the members of
// the page-choice set carry their index in "tvIndex". The window's Timer1 is
// left to the window.
void build(QWidget* window);

// Window position of the tab page's origin (positions in the table are
// window coordinates).
inline constexpr int kPageLeft = 48;
inline constexpr int kPageTop = 48;

} // namespace add_text_layout
