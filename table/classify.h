#pragma once

// The colour class of a shown element cell under the selected property. Class k is filled with
// ClassColour(palette, k) and explained by the property's legend caption k.

#include "canvas.h"
#include "palettes.h"
#include "properties.h"
#include "value_extraction.h"

#include <optional>

namespace pse::table {

// The class 0..9 of element z (1..118) under `property`, from the value the pass extracted for
// it; `temperature` (degrees Celsius) is read by the state of matter only. Properties classed by
// the element tables ignore `value`. No value for the property without classes. Every value of
// `value` gives a class in 0..9.
std::optional<int> ClassIndex(const Property& property, int z, const ElementValue& value,
                              double temperature);

// Sets the brush colour to the colour of class `klass` in `palette`, which also makes a clear
// brush solid; without a class (the property without classes) the brush stays as it is. Nothing
// else of the drawing state changes and nothing is drawn.
void SetClassBrush(platform::Canvas& canvas, std::optional<int> klass,
                   Palette palette = Palette::Classic);

} // namespace pse::table
