#pragma once

// The colours the classes are filled with, and the text colour that reads on each fill.

#include "canvas.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pse::table {

enum class Palette {
    Classic,  // the window's colours
    Grey,     // ten grey levels, light to dark, for black-and-white printers
    Kontrast, // for readers with a colour-vision deficiency, light to dark
};

// The window's class colours, 0x00BBGGRR. Class 9 repeats class 1's blue on purpose.
inline constexpr std::array<platform::Colour, 10> kClassicFills{
    0x0000FF00, 0x00FF0000, 0x000000FF, 0x00FF00FF, 0x0000FFFF,
    0x00FFFF00, 0x0000FF80, 0x00CCCCCC, 0x00808080, 0x00FF0000,
};

// Ten levels 18 apart, so that neighbouring classes differ by about 7 % of the range in print;
// the darkest carry white text.
inline constexpr std::array<platform::Colour, 10> kGreyLevels{
    0xF0F0F0, 0xDEDEDE, 0xCCCCCC, 0xBABABA, 0xA8A8A8,
    0x969696, 0x848484, 0x727272, 0x606060, 0x4E4E4E,
};
inline constexpr int kFirstDarkGrey = 7; // from this class on the fill takes white text

struct ClassFill {
    platform::Colour fill;
    platform::Colour text; // black or white, whichever has the higher contrast on `fill`
};

// From scripts/palette/design_kontrast.py. Within every legend any two swatches differ by
// CIEDE2000 >= 20 in normal vision and in simulated protanopia, deuteranopia and tritanopia (the
// classic colours come down to 0.9, and repeat a blue); every text has a WCAG contrast of 5.5:1 or
// more. Lightness falls from class 0 to 9 in steps of at least 4 L*, so that ordered classes
// (temperatures, radii, years) read light to dark even where their hues look alike.
inline constexpr std::array<ClassFill, 10> kKontrast{{
    {0x32FDE7, 0x000000},
    {0xFFF647, 0x000000},
    {0xB1C0ED, 0x000000},
    {0x15AA8D, 0x000000},
    {0xDE9B12, 0x000000},
    {0x6F828D, 0x000000},
    {0x7A6E37, 0xFFFFFF},
    {0x0E05A6, 0xFFFFFF},
    {0xBD012D, 0xFFFFFF},
    {0x2C1C56, 0xFFFFFF},
}};

// The palette's name as the window's and the export tool's --palette take it: "klassisch",
// "kontrast" or "grau".
inline constexpr std::array<std::string_view, 3> kPaletteNames{"klassisch", "grau", "kontrast"};
static_assert(int(Palette::Classic) == 0 && int(Palette::Grey) == 1 && int(Palette::Kontrast) == 2,
              "kPaletteNames in the enum's order");

// The palette that `name` names, compared without regard to ASCII case; none for anything else.
constexpr std::optional<Palette> PaletteNamed(std::string_view name) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    for (std::size_t i = 0; i < kPaletteNames.size(); ++i)
        if (std::ranges::equal(name, kPaletteNames[i], {}, lower))
            return Palette(i);
    return std::nullopt;
}

constexpr platform::Colour ClassColour(Palette palette, int klass) {
    const auto index = static_cast<std::size_t>(klass);
    switch (palette) {
    case Palette::Grey:
        return kGreyLevels[index];
    case Palette::Kontrast:
        return kKontrast[index].fill;
    case Palette::Classic:
        break;
    }
    return kClassicFills[index];
}

// The colour of a cell's number and symbol on the fill of class `klass`.
constexpr platform::Colour ClassTextColour(Palette palette, int klass) {
    switch (palette) {
    case Palette::Grey:
        return klass >= kFirstDarkGrey ? 0xFFFFFF : 0x000000;
    case Palette::Kontrast:
        return kKontrast[static_cast<std::size_t>(klass)].text;
    case Palette::Classic:
        break;
    }
    return 0x000000;
}

} // namespace pse::table
