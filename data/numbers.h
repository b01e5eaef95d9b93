#pragma once

// The number rules shared by every reader of the string tables, and the one writer of a decimal
// separator other than the point.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pse::data {

// A table number: optional leading blanks (spaces), an optional sign, decimal digits, optionally
// a point followed by digits, optionally an exponent ("e" or "E", optional sign, digits), and
// nothing after. Returns the nearest double (infinity past the double range, zero below it), or
// no value for any other text: "-", "", " ", "+", "1.", ".5", "1e", "2 " and words.
std::optional<double> ParseNumber(std::string_view text);

// The leading integer of a text: skip leading blanks, take one optional sign, then the decimal
// digits up to the first other character. If the digits run to the end of the text the value is
// the signed number; if another character follows, it is the digits without the sign. No digits
// give 0. Magnitudes beyond the 32-bit range saturate.
std::int32_t LeadingInteger(std::string_view text);

// The text as a whole integer: optional leading blanks, an optional sign, decimal digits and
// nothing after, within the 32-bit range; no value otherwise.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// truncate(v x factor): the product taken exactly (not rounded to a double first), its fraction cut
// toward zero, saturated to the 32-bit range. NaN gives 0. So the double nearest 1.20, which lies
// just below 1.2, gives 11 with factor 10.
std::int32_t TruncateProduct(double v, int factor);
inline std::int32_t Truncate(double v) {
    return TruncateProduct(v, 1);
}

// `text` with `separator` in place of every decimal point, that is every point between two digits:
// "1.277 Å" with "," is "1,277 Å". Other points stay ("2.Ionisierungspotential", ".5", "5."). Every
// number the program writes for people is first written with a point, then given its separator
// here: the German comma, or the one of the user's number settings.
std::string WithDecimalSeparator(std::string_view text, std::string_view separator);

// `text` with the German decimal comma, so that "1.277" is not taken for thousands.
inline std::string DecimalComma(std::string_view text) {
    return WithDecimalSeparator(text, ",");
}

} // namespace pse::data
