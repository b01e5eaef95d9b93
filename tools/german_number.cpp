/*
 * Turns numbers into German decimal text, and reads gram amounts typed with either a comma or a
 * point. Fixed-point integers are rounded half away from zero in integer arithmetic only. Doubles
 * are printed through snprintf in fixed or exponent form, then passed through WithComma, which
 * also drops the sign of a negative zero. Non-finite doubles show as "-".
 */
#include "german_number.h"

#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pse::tools {

namespace {

// Multiplies up to 10^exponent; an exponent of 0 or below gives 1.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// printf's text of a number with a decimal comma: printf writes the locale's separator, which is
// a point in the "C" locale and a comma in a German one.
std::string WithComma(const char* text) {
    std::string shown = data::DecimalComma(text);
    if (shown.starts_with('-') && shown.find_first_not_of("-0,") == std::string::npos)
        shown.erase(0, 1); // -0,00 is 0,00
    return shown;
}

} // namespace

// value holds a number with scale decimal places, rounded here to decimals places, half away from
// zero. Example: 12345 at scale 3, decimals 1 gives step 100; 123 remainder 45 is below 50, so
// 123, shown as 12.3 before the comma.
std::string FormatScaled(std::int64_t value, int scale, int decimals) {
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    const std::uint64_t step = std::uint64_t(PowerOfTen(scale - decimals));
    const std::uint64_t rounded = magnitude / step + (magnitude % step >= (step + 1) / 2 ? 1 : 0);
    const std::uint64_t unit = std::uint64_t(PowerOfTen(decimals));
    std::string text = std::to_string(rounded / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(rounded % unit);
        // Pads the fraction with leading zeros, so 5 hundredths become "05".
        text += '.' + std::string(std::size_t(decimals) - fraction.size(), '0') + fraction;
    }
    // No sign once rounding reached zero: -4 at scale 2, decimals 0 rounds to 0 and shows "0".
    return data::DecimalComma(negative && rounded != 0 ? '-' + text : text);
}

std::string FormatDecimal(double value, int decimals) {
    if (!std::isfinite(value))
        return "-";
    std::array<char, 64> buffer{};
    // Fixed notation of such magnitudes would run long for the 64-byte buffer, so exponent form is
    // used.
    if (std::abs(value) >= 1e18) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
        return WithComma(buffer.data());
    }
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return WithComma(buffer.data());
}

std::string FormatSignificant(double value, int digits) {
    if (!std::isfinite(value))
        return "-";
    std::array<char, 64> buffer{};
    const double magnitude = std::abs(value);
    if (magnitude == 0)
        return "0";
    if (magnitude < 1e-9 || magnitude >= 1e15) {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
        return WithComma(buffer.data());
    }
    // Places after the point that keep exactly digits significant ones: 0.012345 with 3 digits
    // gives 4 and "0,0123"; 1234.5 gives -1 and is rounded to 1230.
    const int decimals = digits - 1 - int(std::floor(std::log10(magnitude)));
    if (decimals < 0) {
        // Past the last significant figure: zeros, not the digits of the double.
        const double unit = std::pow(10.0, -decimals);
        value = std::round(value / unit) * unit;
    }
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals < 0 ? 0 : decimals, value);
    return WithComma(buffer.data());
}

std::optional<double> ParseGrams(std::string_view text) {
    // Only plain spaces are trimmed; a tab or other blank makes the loop below refuse.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string plain;
    bool separator = false;
    // Digits and at most one separator, comma or point, neither first nor last: "1,5" reads 1.5,
    // while ",5", "5.", "-3" and "1,2,3" are refused.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
        } else if ((c == ',' || c == '.') && !separator && i > 0 && i + 1 < text.size()) {
            separator = true;
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Zero and amounts above 1e12 grams are refused too.
    if (error != std::errc() || end != plain.data() + plain.size() || !(value > 0) || value > 1e12)
        return std::nullopt;
    return value;
}

} // namespace pse::tools
