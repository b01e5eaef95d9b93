#pragma once

// Numbers as German texts are written: a decimal comma, no digit grouping.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pse::tools {

// `value` x 10^-scale (an exact decimal, scale 0..18) rounded half away from zero to `decimals`
// places (0..scale): FormatScaled(1801500, 5, 2) is "18,02". Exact, so a value that lies on a
// half is never rounded the wrong way as a double would be.
std::string FormatScaled(std::int64_t value, int scale, int decimals);

// `value` rounded to `decimals` places (0..9) with a decimal comma; "-" for NaN or infinity.
std::string FormatDecimal(double value, int decimals);

// `value` to `digits` significant figures (1..9), with a decimal comma and without an exponent
// for magnitudes from 1e-9 to 1e15; beyond that in the form "1,5e+20".
std::string FormatSignificant(double value, int digits);

// A mass in grams as a user types it: blanks around, digits, a decimal comma or point, no sign
// and no exponent ("12,5", "0.3", "7"). No value for anything else, for zero and beyond 1e12.
std::optional<double> ParseGrams(std::string_view text);

} // namespace pse::tools
