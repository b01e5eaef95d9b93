#pragma once

#include "canvas.h"
#include "palettes.h"
#include "properties.h"

#include <string>
#include <vector>

namespace pse::table {

// A text of the legend where it is drawn: its top-left corner at 8 points.
struct LegendText {
    platform::Point at;
    std::string text;
    int klass = -1; // the class it names; -1 for the title
};

// The legend's texts as DrawLegend draws them, in that order: the title (with the temperature in
// the state-of-matter view), then a caption for every class that has one.
std::vector<LegendText> LegendTexts(const Property& property, int temperature);
inline constexpr int kLegendPoints = 8;

// Draws the legend of `property` into the open space at the top of the table: a white box,
// the title (the caption with the scale of its values, NamedCaption), and a caption with a colour
// swatch for every class that has a caption, classes 0..4 in the left column and 5..9 in the
// right. `temperature` appears in the title of the state-of-matter view.
//
// On entry the canvas is expected in a pass's opening state (10-point font, solid black pen). On
// return the font is at 10 points, the pen solid with its colour untouched, and the brush as the
// last row left it.
void DrawLegend(platform::Canvas& canvas, const Property& property, int temperature,
                Palette palette = Palette::Classic);

} // namespace pse::table
