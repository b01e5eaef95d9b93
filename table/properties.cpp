#include "properties.h"

#include "numbers.h"
#include "readings.h"
#include "string_tables.h"
#include "value_text.h"

namespace pse::table {

std::optional<double> NumericValue(const Property& property, int z) {
    const std::optional<data::PropertySection> section =
        ReadsLine(property, z) ? data::SectionLookup(property.section) : std::nullopt;
    return NumericValueOfLine(property, section ? section->Line(z) : std::string_view{});
}

std::optional<double> NumericValueOfLine(const Property& property, std::string_view line) {
    switch (property.writing) {
    case Writing::Stored: {
        const std::optional<double> stored = data::ParseNumber(line);
        if (!stored || (property.zeroIsNone && *stored == 0))
            return std::nullopt;
        return data::ParseNumber(MovePoint(line, property.shift));
    }
    case Writing::Density: {
        const std::optional<data::Density> density = data::ReadDensity(line);
        const std::optional<double> value =
            density ? data::ParseNumber(density->number) : std::nullopt;
        if (value && density->gas)
            return *value / 1000; // g/l is mg/cm³
        return value;
    }
    case Writing::Temperature: {
        const std::optional<std::string_view> degrees = data::ReadTemperature(line);
        return degrees ? data::ParseNumber(*degrees) : std::nullopt;
    }
    case Writing::Electronegativity: {
        const std::optional<std::string> value = data::ReadElectronegativity(*property.scale, line);
        return value ? data::ParseNumber(*value) : std::nullopt;
    }
    case Writing::ClassCaption:
    case Writing::Year:
    case Writing::Valence:
    case Writing::Structure:
    case Writing::State:
    case Writing::Nothing:
        break;
    }
    return std::nullopt;
}

} // namespace pse::table
