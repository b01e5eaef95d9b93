#pragma once

// How a paint pass turns an element's line of the selected section into the value it colours by.

#include "properties.h"
#include "string_tables.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace pse::table {

struct ElementValue {
    std::int32_t propertyValue = 0; // every reading but MeltBoil
    double melt = 0.0;              // MeltBoil: degrees Celsius, 0 when not a number
    double boil = 0.0;
    char stateMarker = '-'; // MeltBoil: '#' when the boiling point is a number, else '-'
};

// The value of element z under `property` from its `line`, by the property's reading. An element
// that reads no line (ReadsLine is false) takes the default value whatever `line` holds.
ElementValue ExtractValue(const Property& property, int z, std::string_view line);

// Discovery years from the first four characters of each "[Zeit]" line; 1500 where those are no
// integer. Index z - 1.
using DiscoveryYears = std::array<std::int16_t, 118>;
DiscoveryYears BuildDiscoveryYears(data::Lines table = data::PropertyTable());

} // namespace pse::table
