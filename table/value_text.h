#pragma once

// An element's value under a property, written for people: for the descriptions of screen
// readers, titles and tooltips rather than for the table's colours.

#include "cells.h"
#include "numbers.h"
#include "properties.h"
#include "readings.h"

#include <optional>
#include <string>
#include <string_view>

namespace pse::table {

using data::kNoValueText;

// The cell's value under `property` as a person reads it, from its line, value and class: the
// number with its unit ("1535 °C", "7.86 g/cm³", "0.089 g/l", "2.10", "0.68 Å"), a valence ("+5"),
// a word ("kubisch flächenzentriert", "flüssig" at the view's temperature, "basisch"), or
// kNoValueText where the table holds no value. Empty for the property without values. Numbers
// keep the digits the table stores; only a unit's scale moves the point.
std::string WrittenValue(const Property& property, const Cell& cell);

// What a screen reader says of the cell under `property`: the property's caption with its scale
// (NamedCaption) and the cell's written value (cell.written) as SpokenText says them,
// "Ionisierungsspannung 7,902 Volt", "Elektronegativität (Allred-Rochow) 2,83". The
// class's legend caption follows where it adds something, that is where the value is a number
// that the caption does not merely repeat: "Schmelztemperatur 1535 Grad Celsius, 1200 bis 2000
// Grad Celsius", but "Entdeckungszeit Altertum", "Hauptwertigkeit +3", "Kristallstruktur
// hexagonal", "Dichte keine Angabe". The state of matter names its `temperature` (degrees
// Celsius). Empty for the property without values.
std::string SpokenValue(const Property& property, const Cell& cell, int temperature);

// A text of the table, a caption, a legend caption or a written value, as a German speech engine
// reads it right: numbers and units in words (data::SpokenNumbers: "1,277 Angström", "1200 bis
// 2000 Grad Celsius"), "Gruppe I" to "Gruppe VIII" as "Gruppe römisch 1" to "Gruppe römisch 8"
// (espeak says a lone "I" as the letter), and a caption's leading ordinal as a word,
// "2.Ionisierungspotential" "zweites Ionisierungspotential".
std::string SpokenText(std::string_view text);

// `text` with the German decimal comma (data/numbers.h): "1.277 Å" "1,277 Å",
// "2.Ionisierungspotential" as it is. For texts shown; speech takes SpokenText, which says the
// units.
using data::DecimalComma;

// `number` (the table's syntax) with its point moved `places` to the left (right when negative)
// and any exponent worked in, as a plain decimal without redundant zeros: "68" by 2 is "0.68",
// "2e-10" by 0 is "0.0000000002", "14304" by 3 is "14.304". A number whose point stays where it
// is comes back as written, apart from leading blanks.
std::string MovePoint(std::string_view number, int places);

} // namespace pse::table
