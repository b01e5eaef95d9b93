#pragma once

#include "canvas.h"
#include "palettes.h"
#include "properties.h"

namespace pse::table {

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
