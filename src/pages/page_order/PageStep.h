// Replaying the page window's script step: the item line applied to its
// controls in line order, each setting running the control's handler.
#pragma once

#include <QString>

class PageWindow;

namespace page_order {

// Items "even_odd" (nine "1"/"0" flags by button index, taken as written),
// "ex_pages", "back", "last_page" and "inter_pages" (values with script
// variables replaced); keys in any letter case; other items and flags
// beyond the ninth are skipped.
void apply_page_step(PageWindow& window, const QString& line);

} // namespace page_order
