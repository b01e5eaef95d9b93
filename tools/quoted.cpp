#include "quoted.h"

namespace pse::tools {

namespace {

// Shown as \uNNNN: invisible, yet they break the line or reorder the text around them.
bool IsHidden(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string Hex(std::string_view prefix, char32_t value, int digits) {
    std::string text(prefix);
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += "0123456789abcdef"[(value >> shift) & 0xF];
    return text;
}

} // namespace

Utf8Char FirstUtf8Char(std::string_view bytes) {
    if (bytes.empty())
        return {};
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(bytes[k]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, minimum = 0x10000;
    else
        return {};
    if (bytes.size() < length)
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(k) & 0x3F);
    }
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {};
    return {code, length};
}

std::string Escaped(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Char c = FirstUtf8Char(utf8);
        if (c.length == 0) {
            shown += Hex("\\x", static_cast<unsigned char>(utf8.front()), 2);
            utf8.remove_prefix(1);
            continue;
        }
        if (c.code == '\n')
            shown += "\\n";
        else if (c.code == '\t')
            shown += "\\t";
        else if (c.code == '\r')
            shown += "\\r";
        else if (c.code < 0x20 || c.code == 0x7F)
            shown += Hex("\\x", c.code, 2);
        else if (IsHidden(c.code))
            shown += Hex("\\u", c.code, 4);
        else
            shown += utf8.substr(0, c.length);
        utf8.remove_prefix(c.length);
    }
    return shown;
}

std::string Quoted(std::string_view utf8) {
    return "\u201E" + Escaped(utf8) + "\u201C";
}

} // namespace pse::tools
