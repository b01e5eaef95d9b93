#pragma once

// The paint pass of the periodic table: legend, group headings and the 118 element cells, drawn
// onto a white canvas of the table's size (kTableWidth x kTableHeight) in one go.

#include "canvas.h"
#include "cells.h"
#include "grid_geometry.h"
#include "view_state.h"

#include <array>
#include <string_view>

namespace pse::table {

struct Heading {
    std::string_view text;
    int x, y; // top-left corner of the text
};

// The sixteen roman group headings, each just above the topmost cell of its column; "VIIIb"
// stands once over the three columns of subgroup 8.
std::array<Heading, 16> GroupHeadings(int cellWidth);

// Draws the whole table for `view` onto `canvas`, which the caller has created white: from
// `cells`, which must be ShownCells(view), or from cells it builds. Reads the built-in tables and
// nothing else.
void DrawTable(platform::Canvas& canvas, const ViewState& view, const Cells& cells);
void DrawTable(platform::Canvas& canvas, const ViewState& view);

} // namespace pse::table
