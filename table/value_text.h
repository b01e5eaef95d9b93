#pragma once

// An element's value under a property, written for people: for the descriptions of screen
// readers, titles and tooltips rather than for the table's colours.

#include "properties.h"

#include <string>
#include <string_view>

namespace pse::table {

inline constexpr std::string_view kNoValueText = "keine Angabe";

// Element z's value under `property` as a person reads it: the number with its unit ("1535 °C",
// "7.86 g/cm³", "0.089 g/l", "2.10", "0.68 Å"), a valence ("+5"), a word ("kubisch
// flächenzentriert", "flüssig" at `temperature` degrees Celsius, "basisch"), or kNoValueText
// where the table holds no value. Empty for the property without values. Numbers keep the digits
// the table stores; only a unit's scale moves the point.
std::string WrittenValue(const Property& property, int z, double temperature);

// What a screen reader says of element z's cell under `property`: the property's caption, the
// written value and the class's legend caption, "Schmelztemperatur 1535 °C, 1200 - 2000 °C";
// "Oxideigenschaft basisch" where the value is the class. Empty for the property without values.
std::string SpokenValue(const Property& property, int z, double temperature);

// `number` (the table's syntax) with its point moved `places` to the left (right when negative)
// and any exponent worked in, as a plain decimal without redundant zeros: "68" by 2 is "0.68",
// "2e-10" by 0 is "0.0000000002", "14304" by 3 is "14.304". A number whose point stays where it
// is comes back as written, apart from leading blanks.
std::string MovePoint(std::string_view number, int places);

} // namespace pse::table
