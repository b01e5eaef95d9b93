#pragma once

// The colours the classes are filled with, and the text colour that reads on each fill.

#include "canvas.h"
#include "element_tables.h"

#include <array>
#include <cstddef>

namespace pse::table {

enum class Palette {
    Classic, // the window's colours: the first ten of the element tables' palette
    Grey,    // ten grey levels, light to dark, for black-and-white printers
};

// Ten levels 18 apart, so that neighbouring classes differ by about 7 % of the range in print;
// the darkest carry white text.
inline constexpr std::array<platform::Colour, 10> kGreyLevels{
    0xF0F0F0, 0xDEDEDE, 0xCCCCCC, 0xBABABA, 0xA8A8A8,
    0x969696, 0x848484, 0x727272, 0x606060, 0x4E4E4E,
};
inline constexpr int kFirstDarkGrey = 7; // from this class on the fill takes white text

constexpr platform::Colour ClassColour(Palette palette, int klass) {
    const auto index = static_cast<std::size_t>(klass);
    return palette == Palette::Grey ? kGreyLevels[index] : data::ClassPalette[index];
}

// The colour of a cell's number and symbol on the fill of class `klass`.
constexpr platform::Colour ClassTextColour(Palette palette, int klass) {
    return palette == Palette::Grey && klass >= kFirstDarkGrey ? 0xFFFFFF : 0x000000;
}

} // namespace pse::table
