#pragma once

// The table as shown: for a view, every element's cell with its box, whether the filters show it,
// its value and colour class under the selected property, and the words for it. Worked out once
// per change of the view and read by everything that shows the table: the paint pass, the
// screen reader's items and the legend's counts, the keyboard focus among those items. The boxes
// come from grid_geometry.h, as the hit test's and the keyboard moves' do.

#include "grid_geometry.h"
#include "value_extraction.h"
#include "view_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pse::table {

struct Cell {
    int z = 0;                // atomic number
    CellBox box{};            // the drawn cell, pixels of the table surface at the view's pitch
    bool shown = false;       // the filters let it through; a hidden cell is a bare outline
    std::string_view line;    // its line of the property's section; empty where none is read
    ElementValue value;       // what the property reads from the line
    std::optional<int> klass; // its colour class 0..9; none for the property without classes
    std::string written;      // the value for people (WrittenValue), hidden or not
    std::string spoken;       // what a screen reader says of the value (SpokenValue)
};

// One cell per element, in atomic-number order: element z is cells[z - 1], since every element
// has its cell on the table.
using Cells = std::vector<Cell>;

// The cells of `view`. Looks the property's section up once, the discovery years once (only
// while the history filter is on, the only time they decide anything), and reads and classifies
// each element once.
Cells ShownCells(const ViewState& view);
// The same under `property` in place of the view's own, for a property that is no item of the
// selection list (kPaulingElectronegativity).
Cells ShownCells(const ViewState& view, const Property& property);

} // namespace pse::table
