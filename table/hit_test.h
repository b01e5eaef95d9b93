#pragma once

// Which element cell lies under a point of the table surface (871 x 410 pixels, origin top left,
// y downwards). Serves the cursor over the table and the selection of an element alike.

namespace pse::table {

// The atomic number of the element whose clickable area (ClickableCell) contains (x, y)
// at grid pitch `cellWidth`, or 0 when there is none. Elements are tried in ascending order and
// the first match wins. The display filters play no part: a hidden cell is hit all the same.
int ElementAt(int x, int y, int cellWidth);

} // namespace pse::table
