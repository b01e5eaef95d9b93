#pragma once

// Typed text inside a one-line message. What would end the line, move a terminal's cursor, colour
// it or turn the line's text around is shown as an escape, so that a message stays the one line
// it is and shows what was typed. The formula reader's messages and the export tool's quotes use
// the same rule.

#include <cstddef>
#include <string>
#include <string_view>

namespace pse::tools {

// `utf8` with these shown as escapes: a line end as "\n", a tab as "\t", a carriage return as
// "\r", any other C0 control and DEL as "\x1b"; the C1 controls (U+0080..U+009F), the line and
// paragraph separators and the bidi controls (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069) as "\u0085", "\u202e"; a byte that is not part of valid UTF-8 as "\xff".
// Everything else stays as typed.
std::string Escaped(std::string_view utf8);

// Escaped(utf8) in German quotes: „…“.
std::string Quoted(std::string_view utf8);

// The first character of `bytes` in strict UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF): its code point and its length in bytes, the length 0 when `bytes` does not start
// with one.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8Char FirstUtf8Char(std::string_view bytes);

} // namespace pse::tools
