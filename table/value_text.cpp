#include "value_text.h"

#include "numbers.h"
#include "readings.h"
#include "spoken.h"
#include "string_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace pse::table {
namespace {

std::string Or(std::string_view text, bool present) {
    return std::string(present ? text : kNoValueText);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A value written as a number ("1535 °C", "-3", "+5", "0.089 g/l"), not as a word.
bool IsNumber(std::string_view value) {
    if (!value.empty() && (value.front() == '-' || value.front() == '+'))
        value.remove_prefix(1);
    return !value.empty() && IsDigit(value.front());
}

// Whether a class caption only names values, the written one among them: "+3" for +3, "+6, +7"
// for +7.
bool NamesValue(std::string_view caption, std::string_view value) {
    while (!caption.empty()) {
        const std::size_t comma = caption.find(", ");
        if (caption.substr(0, comma) == value)
            return true;
        caption = comma == std::string_view::npos ? std::string_view{} : caption.substr(comma + 2);
    }
    return false;
}

std::string_view TrimLeft(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The legend caption of the cell's class; empty where the class has none.
std::string_view ClassCaptionOf(const Property& property, const Cell& cell) {
    return cell.klass ? property.legend[std::size_t(*cell.klass)] : std::string_view{};
}

std::string Stored(const Property& property, std::string_view line) {
    const auto value = data::ParseNumber(line);
    if (!value || (property.zeroIsNone && *value == 0))
        return std::string(kNoValueText);
    return MovePoint(line, property.shift) + std::string(property.unit);
}

std::string Valence(std::string_view line) {
    const std::string_view first = line.substr(0, 2);
    if (first.find_first_of("0123456789") == std::string_view::npos)
        return std::string(kNoValueText);
    const std::int32_t valence = data::LeadingInteger(first);
    return (valence > 0 ? "+" : "") + std::to_string(valence);
}

} // namespace

std::string MovePoint(std::string_view number, int places) {
    number = TrimLeft(number);
    std::string_view mantissa = number;
    int exponent = 0;
    if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        mantissa = number.substr(0, e);
        std::string_view digits = number.substr(e + 1);
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    }
    const int shift = exponent - places; // to the right
    if (shift == 0)
        return std::string(mantissa);

    std::string sign;
    if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
        if (mantissa.front() == '-')
            sign = "-";
        mantissa.remove_prefix(1);
    }
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    int integerDigits = int(digits.size());
    if (point != std::string_view::npos)
        digits += mantissa.substr(point + 1);

    integerDigits += shift;
    if (integerDigits <= 0) {
        digits.insert(0, std::size_t(1 - integerDigits), '0');
        integerDigits = 1;
    } else if (integerDigits > int(digits.size())) {
        digits.append(std::size_t(integerDigits) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, std::size_t(integerDigits));
    std::string fraction = digits.substr(std::size_t(integerDigits));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string WrittenValue(const Property& property, const Cell& cell) {
    const std::string_view line = cell.line;
    switch (property.writing) {
    case Writing::ClassCaption:
        return std::string(ClassCaptionOf(property, cell));
    case Writing::Stored:
        return Stored(property, line);
    case Writing::Year: {
        const std::optional<int> year = data::ReadDiscoveryYear(line);
        return !year ? std::string(kNoValueText) : *year == 0 ? "Altertum" : std::to_string(*year);
    }
    case Writing::Density: {
        const std::optional<data::Density> density = data::ReadDensity(line);
        return density ? data::DensityText(*density) : std::string(kNoValueText);
    }
    case Writing::Temperature: {
        const std::optional<std::string_view> degrees = data::ReadTemperature(line);
        return degrees ? std::string(*degrees) + " °C" : std::string(kNoValueText);
    }
    case Writing::Electronegativity:
        return data::ReadElectronegativity(*property.scale, line)
            .value_or(std::string(kNoValueText));
    case Writing::Valence:
        return Valence(line);
    case Writing::Structure: {
        const std::string_view name = data::StructureName(cell.value.propertyValue);
        return Or(name, !name.empty());
    }
    case Writing::State:
        return Or(ClassCaptionOf(property, cell), cell.value.stateMarker == '#');
    case Writing::Nothing:
        break;
    }
    return {};
}

std::string SpokenValue(const Property& property, const Cell& cell, int temperature) {
    if (property.writing == Writing::Nothing)
        return {};
    std::string spoken = NamedCaption(property) + " ";
    if (property.writing == Writing::State) // the class is the value, at the temperature
        spoken += "bei " + std::to_string(temperature) + " °C ";
    spoken += cell.written;
    if (property.writing != Writing::ClassCaption && property.writing != Writing::State &&
        IsNumber(cell.written)) {
        const std::string_view caption = ClassCaptionOf(property, cell);
        if (!caption.empty() && !NamesValue(caption, cell.written))
            spoken += ", " + std::string(caption);
    }
    return SpokenText(spoken);
}

std::string SpokenText(std::string_view text) {
    std::string spoken;
    // The only captions that start with a number count ionisation potentials, neuter nouns.
    if (const std::size_t point = text.find_first_not_of("0123456789");
        point > 0 && point + 1 < text.size() && text[point] == '.' &&
        std::isupper(static_cast<unsigned char>(text[point + 1]))) {
        int n = 0;
        std::from_chars(text.data(), text.data() + point, n);
        spoken = data::Ordinal(n, data::Gender::Neuter) + " ";
        spoken[0] = char(std::toupper(static_cast<unsigned char>(spoken[0])));
        text.remove_prefix(point + 1);
    }
    spoken += text;
    static constexpr std::array<std::string_view, 8> kRoman{"I", "II", "III", "IV",
                                                            "V", "VI", "VII", "VIII"};
    constexpr std::string_view kGroup = "Gruppe ";
    for (std::size_t at = spoken.find(kGroup); at != std::string::npos;
         at = spoken.find(kGroup, at + 1)) {
        const std::size_t start = at + kGroup.size();
        const std::size_t end = std::min(spoken.find_first_not_of("IVX", start), spoken.size());
        const auto roman = std::find(kRoman.begin(), kRoman.end(),
                                     std::string_view(spoken).substr(start, end - start));
        if (roman != kRoman.end() &&
            (end == spoken.size() || !std::isalpha(static_cast<unsigned char>(spoken[end]))))
            spoken.replace(start, end - start,
                           "römisch " + std::to_string(roman - kRoman.begin() + 1));
    }
    return data::SpokenNumbers(spoken);
}

} // namespace pse::table
