#pragma once

// Everything a paint pass of the table depends on besides the built-in data, as one value that
// the window builds and hands over.

#include "grid_geometry.h"
#include "palettes.h"
#include "properties.h"

#include <array>
#include <string_view>

namespace pse::table {

// One flag per item of the filter list: 0..4 substance families, 5..8 group families, 9 history.
using DisplayFilter = std::array<bool, 10>;
inline constexpr int kHistoryItem = 9;
// The items' captions in the filter list, in item order.
inline constexpr std::array<std::string_view, 10> kFilterCaptions{
    "Leichtmetalle", "Metalle",      "Nichtmetalle", "Halogene", "Edelgase",
    "Hauptgruppen",  "Nebengruppen", "Lanthanide",   "Aktinide", "Geschichte",
};
// Every family shown and the history filter off, as the window sets it on show.
inline constexpr DisplayFilter kAllFamilies{true, true, true, true, true,
                                            true, true, true, true, false};

// What a worksheet leaves out of the shown cells, for pupils to fill in.
enum class Blank { None, Symbols, Numbers, All };

struct ViewState {
    PropertyKind propertyKind = PropertyKind::OxideCharacter;
    int cellWidth = kShownCellWidth;
    DisplayFilter filter{};
    int year = 1700;      // the year input as it reads, possibly outside its range while typed
    int temperature = 20; // the temperature input, degrees Celsius, likewise
    Palette palette = Palette::Classic;
    Blank blank = Blank::None;
};

// What the window shows for property `kind` once it is selected: every family, history off, the
// pitch of the shown window, the year and temperature inputs at their start values.
constexpr ViewState ShownView(PropertyKind kind, int cellWidth = kShownCellWidth) {
    ViewState view;
    view.propertyKind = kind;
    view.cellWidth = cellWidth;
    view.filter = kAllFamilies;
    return view;
}

} // namespace pse::table
