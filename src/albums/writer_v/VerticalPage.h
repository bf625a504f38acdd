// A page of an album whose spread pages lie one above the other, in its cell
// (points, origin at the cell's lower-left corner): the description bands
// left and right of the album page, the binding margin above an "o" page and
// below any other.
//
// The image fills the album page when the page has no fill; with a fill it
// keeps its own size (a spread's height shared out among its pages), centred
// across, a single page centred up and down, a spread's part against the
// seam. The colour fill paints strips left and right over the page's height
// and the bleed, and bands below and above over the page's width. A two-page
// spread's part reaches past the seam by the bleed, into the binding margin.
#pragma once

namespace albums {

struct PageCell;

void placeVerticalPage(PageCell& c);

} // namespace albums
