#include "readings.h"

#include "numbers.h"
#include "string_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pse::data {
namespace {

std::string_view TrimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

std::optional<Density> ReadDensity(std::string_view line) {
    const std::optional<double> value = ParseNumber(line);
    if (!value || *value == 0)
        return std::nullopt;
    std::string_view number = TrimLeft(line);
    if (number.front() == '-' || number.front() == '+')
        number.remove_prefix(1);
    return Density{number, *value < 0};
}

std::string DensityText(const Density& density) {
    return std::string(density.number) + (density.gas ? " g/l" : " g/cm³");
}

std::optional<int> ReadDiscoveryYear(std::string_view line) {
    return ParseInteger(line.substr(0, 4));
}

std::optional<std::string_view> ReadTemperature(std::string_view line) {
    const std::optional<double> value = ParseNumber(line);
    if (!value || *value == 0)
        return std::nullopt;
    return TrimLeft(line);
}

std::string_view StructureName(int code) {
    constexpr std::array<std::string_view, 9> kNames{
        "",
        "kubisch",
        "kubisch flächenzentriert",
        "kubisch raumzentriert",
        "orthorhombisch",
        "rhomboedrisch",
        "hexagonal",
        "tetragonal",
        "monoklin",
    };
    return code > 0 && code < int(kNames.size()) ? kNames[std::size_t(code)] : std::string_view{};
}

std::optional<std::string> ReadElectronegativity(const ElectronegativityScale& scale,
                                                 std::string_view line) {
    const std::optional<double> value = ParseNumber(line);
    if (!value || *value <= 0)
        return std::nullopt;
    if (scale.decimals == 0)
        return std::string(TrimLeft(line));
    // A whole number of hundredths (or tenths, ...): its digits, the point set before the last.
    std::string digits = std::to_string(std::llround(*value));
    const auto decimals = std::size_t(scale.decimals);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

std::optional<std::string> ElectronegativityOf(const ElectronegativityScale& scale, int z) {
    const std::optional<PropertySection> section = SectionLookup(scale.section);
    if (!section || z > scale.lastElement)
        return std::nullopt;
    return ReadElectronegativity(scale, section->Line(z));
}

} // namespace pse::data
