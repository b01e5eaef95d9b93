#include "value_extraction.h"

#include "element_tables.h"
#include "numbers.h"
#include "readings.h"

namespace pse::table {
namespace {

constexpr std::int16_t kUnknownYear = 1500;

} // namespace

ElementValue ExtractValue(const Property& property, int z, std::string_view line) {
    using data::LeadingInteger;
    using data::ParseNumber;
    ElementValue value;
    if (!ReadsLine(property, z))
        return value;
    switch (property.reading) {
    case Reading::Nothing:
        break;
    case Reading::Scaled: // a line that is no number counts as 0
        value.propertyValue =
            data::TruncateProduct(ParseNumber(line).value_or(0.0), property.factor);
        break;
    case Reading::Truncated: {
        const auto v = ParseNumber(line);
        value.propertyValue = v ? data::Truncate(*v) : property.fallback;
        break;
    }
    case Reading::Density:
        if (const auto v = ParseNumber(line))
            value.propertyValue = *v < 0 ? -1 : data::Truncate(*v); // gases are stored negative
        else
            value.propertyValue = property.fallback;
        break;
    case Reading::LeadingInteger:
        value.propertyValue = LeadingInteger(line.substr(0, std::size_t(property.factor)));
        break;
    case Reading::AfterComma: {
        const std::size_t comma = line.find(',');
        value.propertyValue =
            LeadingInteger(comma == std::string_view::npos ? line : line.substr(comma + 1));
        break;
    }
    case Reading::MeltBoil: {
        const std::size_t slash = line.find('/');
        const std::string_view before = line.substr(0, slash);
        const std::string_view after =
            slash == std::string_view::npos ? std::string_view{} : line.substr(slash + 1);
        value.melt = ParseNumber(before).value_or(0.0);
        const auto boil = ParseNumber(after);
        value.boil = boil.value_or(0.0);
        value.stateMarker = boil ? '#' : '-';
        break;
    }
    }
    return value;
}

DiscoveryYears BuildDiscoveryYears(data::Lines table) {
    DiscoveryYears years{};
    const auto section = data::SectionLookup("[Zeit]", table);
    for (int z = 1; z <= data::kElementCount; ++z) {
        const std::string_view line = section ? section->Line(z) : std::string_view{};
        years[static_cast<std::size_t>(z - 1)] =
            static_cast<std::int16_t>(data::ReadDiscoveryYear(line).value_or(kUnknownYear));
    }
    return years;
}

} // namespace pse::table
