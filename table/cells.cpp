#include "cells.h"

#include "classify.h"
#include "filters.h"
#include "string_tables.h"
#include "value_text.h"

#include <algorithm>

namespace pse::table {

static_assert(
    [] {
        for (int z = 1; z <= data::kElementCount; ++z)
            if (!IsOnTable(z))
                return false;
        return true;
    }(),
    "every element has its cell on the table, so that a cell's place is z - 1");

Cells ShownCells(const ViewState& view) {
    return ShownCells(view, PropertyOf(view.propertyKind));
}

Cells ShownCells(const ViewState& view, const Property& property) {
    const auto section =
        property.section.empty() ? std::nullopt : data::SectionLookup(property.section);
    const DiscoveryYears years =
        view.filter[kHistoryItem] ? BuildDiscoveryYears() : DiscoveryYears{};

    Cells cells(data::kElementCount);
    for (int z = 1; z <= data::kElementCount; ++z) {
        Cell& cell = cells[std::size_t(z - 1)];
        cell.z = z;
        cell.box = DrawnCell(z, view.cellWidth);
        cell.shown = IsElementShown(z, view.filter, view.year, years);
        // The elements that read a line come first, so element z's line is the z-th.
        if (section && ReadsLine(property, z))
            cell.line = section->Line(z);
        cell.value = ExtractValue(property, z, cell.line);
        cell.klass = ClassIndex(property, z, cell.value, view.temperature);
        cell.written = WrittenValue(property, cell);
        cell.spoken = SpokenValue(property, cell, view.temperature);
    }
    return cells;
}

} // namespace pse::table
