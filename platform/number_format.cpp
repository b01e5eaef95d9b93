#include "number_format.h"

#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace pse::platform {

std::string FormatGeneral(double value, int precision, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    precision = std::clamp(precision, 1, 17);
    // Correctly rounded digits "d.ddd" and the exponent "e-05", from the standard library.
    std::array<char, 64> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, precision - 1)
                          .ptr; // at most 24 characters
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.')
            digits += c;
    digits.erase(digits.find_last_not_of('0') + 1); // the leading digit is never 0
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -5 && exponent < precision) {
        if (exponent < 0) {
            text += '0';
            text += '.';
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else if (count <= exponent + 1) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent + 1);
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return data::WithDecimalSeparator(text, decimalSeparator);
}

std::string UserDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

} // namespace pse::platform
