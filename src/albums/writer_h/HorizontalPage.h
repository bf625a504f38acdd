// A page of an album whose spread pages lie side by side, in its cell
// (points, origin at the cell's lower-left corner): the binding margin left
// of an "o" page and right of any other, the description bands below and
// above.
//
// The image fills the album page when the page has no fill; with a fill it
// keeps its own size (a spread's width shared out among its pages), centred,
// a spread's part against the spine; the colour fill paints the free bands
// left and right over the page's height, below and above over the image's
// width. A two-page spread's part reaches past the spine by the bleed, into
// the binding margin.
#pragma once

namespace albums {

struct PageCell;

void placeHorizontalPage(PageCell& c);

} // namespace albums
