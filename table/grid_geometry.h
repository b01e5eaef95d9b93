#pragma once

// Where the cells of the table lie, for drawing and for hit testing alike. Coordinates are pixels
// of the table surface, origin top left, y downwards; `cellWidth` is the current grid pitch (40
// whenever the window is visible).

#include "element_tables.h"

#include <array>
#include <cstddef>

namespace pse::table {

// The table surface: the picture of one paint pass.
inline constexpr int kTableWidth = 871;
inline constexpr int kTableHeight = 410;

// The drawn cell of column 0 starts at x = 69, its clickable area at x = 70 (see ClickableCell).
inline constexpr int kDrawLeft = 69;
inline constexpr int kHitLeft = 70;
inline constexpr int kHalfCellHeight = 20;

// The grid pitch of the table as the window, the pictures and the pages show it.
inline constexpr int kShownCellWidth = 40;

// Offset of element z's column from the table's left margin.
constexpr int ColumnOffset(int z, int cellWidth) {
    return data::GridColumn(z) * cellWidth;
}

// The centre row of element z's cell, pixels from the top of the table: the periods 40 apart
// from 50, the lanthanides and actinides below them with a gap.
constexpr int CellCentreY(int z) {
    constexpr std::array<int, 9> kRowCentres{50, 90, 130, 170, 210, 250, 290, 332, 374};
    return kRowCentres[std::size_t(data::GridRow(z))];
}

// A rectangle of pixels: columns left..right-1, rows top..bottom-1.
struct CellBox {
    int left, top, right, bottom;

    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

// The drawn cell of element z: one pitch wide, 40 pixels high around its centre row. Neighbouring
// cells of a period touch.
constexpr CellBox DrawnCell(int z, int cellWidth) {
    const int x = kDrawLeft + ColumnOffset(z, cellWidth);
    const int y = CellCentreY(z);
    return {x, y - kHalfCellHeight, x + cellWidth, y + kHalfCellHeight};
}

// The area in which a click selects element z: the drawn cell moved one pixel right. Clicks have
// always been measured from x = 70 while cells are drawn from x = 69, and users' hands know the
// table as it is; so a cell's leftmost pixel column selects its left neighbour (or nothing), and
// the column just right of the cell still selects it.
constexpr CellBox ClickableCell(int z, int cellWidth) {
    CellBox box = DrawnCell(z, cellWidth);
    box.left += kHitLeft - kDrawLeft;
    box.right += kHitLeft - kDrawLeft;
    return box;
}

// Whether element z's cell lies wholly on the table as the window shows it, as every element's
// does. Only such an element can be selected.
constexpr bool IsOnTable(int z) {
    const CellBox cell = DrawnCell(z, kShownCellWidth);
    return cell.left >= 0 && cell.top >= 0 && cell.right <= kTableWidth &&
           cell.bottom <= kTableHeight;
}

} // namespace pse::table
