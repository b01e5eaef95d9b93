#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace pse::data {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::size_t SkipBlanks(std::string_view text, std::size_t i = 0) {
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

constexpr std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// from_chars reports a decimal outside the double range without a value. Which side it fell out
// of follows from the position of its first significant digit and the exponent.
double OutOfRangeValue(std::string_view mantissa, std::string_view exponent, bool negative) {
    long long magnitude = 0; // decimal exponent of the first significant digit, roughly
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        magnitude = static_cast<long long>(whole.size() - firstWhole);
    } else if (point != std::string_view::npos) {
        const std::size_t firstFraction = mantissa.find_first_not_of('0', point + 1);
        magnitude = -static_cast<long long>(firstFraction - point);
    }
    long long exp = 0;
    for (std::size_t i = exponent.starts_with('-') || exponent.starts_with('+') ? 1 : 0;
         i < exponent.size() && exp < 100000; ++i)
        exp = exp * 10 + (exponent[i] - '0');
    if (exponent.starts_with('-'))
        exp = -exp;
    const double value = magnitude + exp > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t start = i; // from_chars takes a "-" but no "+"
    std::size_t end = SkipDigits(text, i);
    if (end == i)
        return std::nullopt;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = end + 1;
        end = SkipDigits(text, fraction);
        if (end == fraction)
            return std::nullopt;
    }
    const std::size_t mantissaEnd = end;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digits = end + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
            ++digits;
        end = SkipDigits(text, digits);
        if (end == digits)
            return std::nullopt;
    }
    if (end != text.size())
        return std::nullopt;

    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(start, mantissaEnd - start);
        const std::string_view exponent =
            mantissaEnd < end ? text.substr(mantissaEnd + 1, end - mantissaEnd - 1) : "";
        return OutOfRangeValue(mantissa, exponent, negative);
    }
    if (ec != std::errc{} || ptr != last)
        return std::nullopt; // unreachable after the syntax check above
    return negative ? -value : value;
}

std::int32_t LeadingInteger(std::string_view text) {
    constexpr std::int64_t kCap = std::int64_t{1} << 31;
    std::size_t i = SkipBlanks(text);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::int64_t digits = 0;
    const std::size_t end = SkipDigits(text, i);
    for (; i < end; ++i)
        digits = std::min(digits * 10 + (text[i] - '0'), kCap);
    const std::int64_t value = negative && end == text.size() ? -digits : digits;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    if (i < text.size() && text[i] == '+') { // from_chars takes a "-" but no "+"
        ++i;
        if (i == text.size() || !IsDigit(text[i]))
            return std::nullopt;
    }
    std::int32_t value = 0;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + i, last, value);
    if (ec != std::errc{} || ptr != last)
        return std::nullopt;
    return value;
}

std::int32_t TruncateProduct(double v, int factor) {
    constexpr double kFar = 1099511627776.0; // 2^40: far outside 32 bits, but its ulp is tiny
    const double f = factor;
    const double product = v * f; // the product rounded to a double
    if (std::isnan(product))
        return 0;
    if (std::fabs(product) >= kFar)
        return product > 0 ? std::numeric_limits<std::int32_t>::max()
                           : std::numeric_limits<std::int32_t>::min();
    // The exact product is product + error, and fma gives the error exactly. Rounding to nearest
    // cannot carry a value across an integer, so only a product that rounded onto an integer
    // can need correcting, and then by one toward zero.
    const double error = std::fma(v, f, -product);
    auto whole = static_cast<std::int64_t>(std::trunc(product));
    if (static_cast<double>(whole) == product) {
        if (product > 0 && error < 0)
            --whole;
        else if (product < 0 && error > 0)
            ++whole;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        whole, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string WithDecimalSeparator(std::string_view text, std::string_view separator) {
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
            IsDigit(text[i + 1]))
            written += separator;
        else
            written += text[i];
    }
    return written;
}

} // namespace pse::data
