#include "formula.h"

#include "element_tables.h"
#include "quoted.h"
#include "string_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace pse::tools {

namespace {

enum class Kind {
    Upper, // A..Z
    Lower, // a..z
    Digit, // 0..9
    Subscript,
    Superscript,
    Open,  // ( [
    Close, // ) ]
    Sign,  // + - − –
    SuperscriptSign,
    Caret,
    Joint, // · * . • ⋅ ∙
    Blank, // tab and the space characters (Unicode's Zs), no-break ones included
    Other,
};

struct Char {
    char32_t code = 0;
    Kind kind = Kind::Other;
    int digit = 0;        // the value of a digit of any kind; +1 or -1 for a sign
    std::size_t byte = 0; // offset of its first byte
};

Char Classify(char32_t code, std::size_t byte) {
    Char c{code, Kind::Other, 0, byte};
    if (code >= 'A' && code <= 'Z')
        c.kind = Kind::Upper;
    else if (code >= 'a' && code <= 'z')
        c.kind = Kind::Lower;
    else if (code >= '0' && code <= '9')
        c = {code, Kind::Digit, int(code - '0'), byte};
    else if (code >= 0x2080 && code <= 0x2089)
        c = {code, Kind::Subscript, int(code - 0x2080), byte};
    else if (code == 0x2070 || (code >= 0x2074 && code <= 0x2079))
        c = {code, Kind::Superscript, int(code - 0x2070), byte};
    else if (code == 0xB9 || code == 0xB2 || code == 0xB3)
        c = {code, Kind::Superscript, code == 0xB9 ? 1 : int(code - 0xB0), byte};
    else if (code == '(' || code == '[')
        c.kind = Kind::Open;
    else if (code == ')' || code == ']')
        c.kind = Kind::Close;
    else if (code == '+')
        c = {code, Kind::Sign, 1, byte};
    // The minus sign and the en dash that word processors put for a hyphen.
    else if (code == '-' || code == 0x2212 || code == 0x2013)
        c = {code, Kind::Sign, -1, byte};
    else if (code == 0x207A)
        c = {code, Kind::SuperscriptSign, 1, byte};
    else if (code == 0x207B)
        c = {code, Kind::SuperscriptSign, -1, byte};
    else if (code == '^')
        c.kind = Kind::Caret;
    else if (code == 0xB7 || code == '*' || code == '.' || code == 0x2022 || code == 0x22C5 ||
             code == 0x2219)
        c.kind = Kind::Joint;
    else if (code == ' ' || code == '\t' || code == 0xA0 || code == 0x1680 ||
             (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F ||
             code == 0x3000)
        c.kind = Kind::Blank;
    return c;
}

// The characters of strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF), or
// the byte offset of the first byte that is not.
struct Decoded {
    std::vector<Char> chars;
    std::optional<std::size_t> badByte;
};

Decoded Decode(std::string_view text) {
    Decoded decoded;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = FirstUtf8Char(text.substr(i));
        if (c.length == 0) {
            decoded.badByte = i;
            return decoded;
        }
        decoded.chars.push_back(Classify(c.code, i));
        i += c.length;
    }
    return decoded;
}

std::string Utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
    return out;
}

bool IsLetter(const Char& c) {
    return c.kind == Kind::Upper || c.kind == Kind::Lower;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The element whose symbol equals `letters` without regard to case.
std::optional<int> ElementAnyCase(std::string_view letters) {
    for (int z = 1; z <= data::kElementCount; ++z) {
        const std::string_view symbol = data::ElementSymbol(z);
        if (symbol.size() != letters.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < symbol.size(); ++k)
            same = same && Lower(symbol[k]) == Lower(letters[k]);
        if (same)
            return z;
    }
    return std::nullopt;
}

// Whether a run of letters reads as symbols in strict case: each an upper-case letter and the
// lower-case letters after it.
bool ReadsStrictly(std::string_view letters) {
    std::size_t i = 0;
    while (i < letters.size()) {
        if (letters[i] < 'A' || letters[i] > 'Z')
            return false;
        std::size_t j = i + 1;
        while (j < letters.size() && letters[j] >= 'a' && letters[j] <= 'z')
            ++j;
        if (!ElementBySymbol(letters.substr(i, j - i)))
            return false;
        i = j;
    }
    return true;
}

// The run of letters split into symbols read without regard to case and written in their own
// case, keeping every lower-case letter that follows a capital; of the splits, the one with the
// fewest changed letters (`fewestChanges`) or the one with the most symbols, each breaking ties by
// the other. No value when no split exists.
std::optional<std::string> Recased(std::string_view letters, bool fewestChanges) {
    constexpr int kNone = std::numeric_limits<int>::max();
    struct Best {
        int changes = kNone;
        int symbols = 0;
        std::size_t from = 0;
        int z = 0;
    };
    std::vector<Best> best(letters.size() + 1);
    best[0].changes = 0;
    const auto better = [&](int changes, int symbols, const Best& than) {
        if (than.changes == kNone)
            return true;
        if (fewestChanges)
            return changes != than.changes ? changes < than.changes : symbols < than.symbols;
        return symbols != than.symbols ? symbols > than.symbols : changes < than.changes;
    };
    for (std::size_t end = 1; end <= letters.size(); ++end) {
        for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
            const Best& before = best[end - length];
            if (before.changes == kNone)
                continue;
            const std::optional<int> z = ElementAnyCase(letters.substr(end - length, length));
            if (!z)
                continue;
            const std::string_view symbol = data::ElementSymbol(*z);
            int changes = before.changes;
            bool keepsSymbolStarts = true;
            for (std::size_t k = 0; k < length; ++k) {
                const std::size_t at = end - length + k;
                const bool changed = symbol[k] != letters[at];
                changes += changed;
                // A lower-case letter after a capital was written as part of that symbol: "Uus"
                // is an unknown symbol, not "UUS" mistyped.
                if (changed && at > 0 && IsUpper(letters[at - 1]) && !IsUpper(letters[at]))
                    keepsSymbolStarts = false;
            }
            if (!keepsSymbolStarts)
                continue;
            if (better(changes, before.symbols + 1, best[end]))
                best[end] = {changes, before.symbols + 1, end - length, *z};
        }
    }
    if (best.back().changes == kNone)
        return std::nullopt;
    std::string out(letters);
    for (std::size_t end = letters.size(); end > 0; end = best[end].from) {
        const std::string_view symbol = data::ElementSymbol(best[end].z);
        out.replace(best[end].from, symbol.size(), symbol);
    }
    return out;
}

std::string_view Subscript(int digit) {
    constexpr std::array<std::string_view, 10> kDigits{
        "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
        "\u2085", "\u2086", "\u2087", "\u2088", "\u2089",
    };
    return kDigits[std::size_t(digit)];
}

std::string_view Superscript(int digit) {
    constexpr std::array<std::string_view, 10> kDigits{
        "\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079",
    };
    return kDigits[std::size_t(digit)];
}

std::string_view Roman(int n) {
    constexpr std::array<std::string_view, 10> kNumerals{"",  "I",  "II",  "III",  "IV",
                                                         "V", "VI", "VII", "VIII", "IX"};
    return kNumerals[std::size_t(n)];
}

// Elements that bind once in the compounds of school chemistry: hydrogen, the alkali metals,
// silver and the halogens.
bool BindsOnce(int z) {
    constexpr std::array<int, 11> kMonovalent{1, 3, 11, 19, 37, 55, 47, 9, 17, 35, 53};
    return std::find(kMonovalent.begin(), kMonovalent.end(), z) != kMonovalent.end();
}

// "zweifach negativ geladen", as the ions are said.
std::string SpokenCharge(int charge) {
    constexpr std::array<std::string_view, 10> kTimes{
        "",          "einfach",    "zweifach", "dreifach", "vierfach", "f\u00FCnffach",
        "sechsfach", "siebenfach", "achtfach", "neunfach"};
    const int size = std::abs(charge);
    const std::string times = size < int(kTimes.size()) ? std::string(kTimes[std::size_t(size)])
                                                        : std::to_string(size) + "fach";
    return times + (charge > 0 ? " positiv geladen" : " negativ geladen");
}

constexpr std::string_view kEquation =
    "eine Formel, keine Reaktionsgleichung: jeden Stoff f\u00FCr sich eingeben";
constexpr std::string_view kZeroForO = "0 (Null) statt O? meinten Sie ";
constexpr std::string_view kCapitalIForL = "I (gro\u00DFes i) statt l? meinten Sie ";

// The input with some characters changed, and the first changed one.
struct Candidate {
    std::string text;
    std::size_t first = 0;
};

// Whether `text` reads as a formula, leaving out the guesses at what was meant.
bool ReadsPlainly(std::string_view text);

using Counts = std::array<std::uint64_t, data::kElementCount>;

// What a character of the input is in the formula as written.
enum class Role {
    Keep,        // a symbol's letter or a bracket, written as typed
    Count,       // a digit of a count after a symbol or bracket, written as a subscript
    Coefficient, // a digit of the count before a part, written on the line and followed by a blank
    Joint,       // the joint of two parts, written " · "
    Drop,        // a count of 1, a blank, or the charge, which is written from its value
};

class Reader {
public:
    // `suggest`: also look for the mistakes pupils make, reading the input with them mended.
    Reader(std::string_view text, std::vector<Char> chars, bool suggest)
        : text_(text)
        , c_(std::move(chars))
        , suggest_(suggest) {}

    FormulaReading Read();

private:
    FormulaPosition At(std::size_t index) const {
        if (index < c_.size())
            return {c_[index].byte, index};
        return {text_.size(), c_.size()};
    }
    void Mark(std::size_t from, std::size_t to, Role role) {
        std::fill(roles_.begin() + std::ptrdiff_t(from), roles_.begin() + std::ptrdiff_t(to), role);
    }
    bool Fail(std::size_t index, std::string message) {
        if (!error_)
            error_ = FormulaError{std::move(message), At(index), std::nullopt};
        return false;
    }
    std::string_view Bytes(std::size_t from, std::size_t to) const {
        const std::size_t a = At(from).byteOffset;
        return text_.substr(a, At(to).byteOffset - a);
    }
    void SkipBlanks() {
        while (i_ < end_ && c_[i_].kind == Kind::Blank)
            ++i_;
    }
    bool IsFinalSign(std::size_t index) const {
        return index + 1 == end_ &&
               (c_[index].kind == Kind::Sign || c_[index].kind == Kind::SuperscriptSign);
    }

    bool Sequence(int depth, std::size_t open, Counts& counts);
    bool Symbol(Counts& counts);
    bool UnknownSymbol(std::size_t at);
    bool Count(std::size_t unitStart, bool squareBracket, std::uint64_t& count);
    bool Number(std::size_t from, std::size_t to, std::uint64_t limit, std::string_view what,
                std::uint64_t& value);
    bool AddTimes(Counts& into, const Counts& part, std::uint64_t times, std::size_t at);
    bool Charge(int& charge);
    bool NotAUnit(std::size_t at);
    std::vector<FormulaHint> Hints() const;
    std::optional<StateSymbol> TakeState();
    bool NoEquation();
    bool ZeroMeantO(std::size_t at);
    std::optional<Candidate> CapitalIForL() const;
    std::optional<Candidate> ZeroInsideCount() const;
    bool LookAlikes(const Counts& total, std::vector<FormulaHint>& hints);
    std::string Ambiguous(std::size_t unitStart, std::size_t sign) const;
    std::string Written(int charge) const;
    std::string Spoken(int charge) const;

    std::string_view text_;
    std::vector<Char> c_;
    bool suggest_ = true;
    std::size_t whole_ = 0; // past the last character that is not a blank, a state symbol included
    std::size_t i_ = 0;
    std::size_t begin_ = 0; // the first and past the last character that is not a blank
    std::size_t end_ = 0;
    std::size_t firstUnit_ = 0; // where the first part's symbols begin, after its count
    std::optional<FormulaError> error_;
    std::vector<int> order_;  // elements in the order of their first symbol
    std::vector<Role> roles_; // one per character, as the reading found it
};

// Units (symbols and brackets with their counts) up to the end of the formula, a part's joint or
// a charge (depth 0), or the closing bracket that matches `open` (depth > 0), which it takes.
bool Reader::Sequence(int depth, std::size_t open, Counts& counts) {
    while (true) {
        if (i_ >= end_) {
            if (depth == 0)
                return true;
            return Fail(open, "Klammer " + Quoted(Utf8(c_[open].code)) + " wird nicht geschlossen");
        }
        const Char& c = c_[i_];
        switch (c.kind) {
        case Kind::Upper:
        case Kind::Lower:
            if (!Symbol(counts))
                return false;
            break;
        case Kind::Open: {
            if (depth >= kMaxDepth)
                return Fail(i_, "zu viele Klammern ineinander (h\u00F6chstens " +
                                    std::to_string(kMaxDepth) + ")");
            const std::size_t start = i_++;
            Counts inner{};
            const std::size_t innerStart = i_;
            if (!Sequence(depth + 1, start, inner))
                return false;
            if (i_ == innerStart + 1)
                return Fail(start, "leere Klammer");
            std::uint64_t count = 1;
            if (!Count(start, c.code == '[', count) || !AddTimes(counts, inner, count, start))
                return false;
            break;
        }
        case Kind::Close:
            if (depth == 0)
                return Fail(i_, "Klammer " + Quoted(Utf8(c.code)) + " wurde nicht ge\u00F6ffnet");
            if ((c.code == ')') != (c_[open].code == '('))
                return Fail(i_, Quoted(Utf8(c.code)) + " schlie\u00DFt die Klammer " +
                                    Quoted(Utf8(c_[open].code)) + " von Zeichen " +
                                    std::to_string(open + 1) + " nicht");
            ++i_;
            return true;
        default:
            if (depth == 0)
                return true;
            return NotAUnit(i_);
        }
    }
}

// Why the character at `at` cannot stand where a symbol or bracket is expected.
bool Reader::NotAUnit(std::size_t at) {
    switch (c_[at].kind) {
    case Kind::Digit:
        if (c_[at].code == '0' && ZeroMeantO(at))
            return false;
        return Fail(at, "eine Anzahl steht hinter dem Symbol oder der Klammer, die sie z\u00E4hlt, "
                        "und vor einem Teil nur nach \u201E\u00B7\u201C");
    case Kind::Subscript:
        return Fail(at, "eine tiefgestellte Anzahl steht hinter dem Symbol oder der Klammer, die "
                        "sie z\u00E4hlt");
    case Kind::Sign:
    case Kind::Superscript:
    case Kind::SuperscriptSign:
    case Kind::Caret:
        return Fail(at, "eine Ladung steht am Ende der Formel");
    case Kind::Joint:
        return Fail(at, Quoted(Utf8(c_[at].code)) + " steht zwischen zwei Teilen eines Hydrats");
    case Kind::Blank:
        return Fail(at, "Leerzeichen mitten in der Formel");
    default:
        return Fail(at, "unerwartetes Zeichen " + Quoted(Utf8(c_[at].code)));
    }
}

bool Reader::Symbol(Counts& counts) {
    const std::size_t start = i_;
    if (c_[i_].kind == Kind::Lower)
        return UnknownSymbol(start);
    std::size_t j = i_ + 1;
    while (j < end_ && c_[j].kind == Kind::Lower)
        ++j;
    const std::optional<int> z = ElementBySymbol(Bytes(start, j));
    if (!z)
        return UnknownSymbol(start);
    i_ = j;
    std::uint64_t count = 1;
    if (!Count(start, false, count))
        return false;
    Counts one{};
    one[std::size_t(*z - 1)] = 1;
    if (std::find(order_.begin(), order_.end(), *z) == order_.end())
        order_.push_back(*z);
    return AddTimes(counts, one, count, start);
}

// The symbol at `at` is none: a suggestion in other case where the letters around it read as
// symbols that way, else the unknown symbol named.
bool Reader::UnknownSymbol(std::size_t at) {
    if (suggest_)
        if (const std::optional<Candidate> mended = CapitalIForL();
            mended && ReadsPlainly(mended->text))
            return Fail(mended->first, std::string(kCapitalIForL) + Escaped(mended->text) + "?");
    std::size_t runStart = at;
    while (runStart > begin_ && IsLetter(c_[runStart - 1]))
        --runStart;
    std::string fewest(text_);
    std::string most(text_);
    bool repaired = false;
    std::optional<std::size_t> firstChange;
    // Every run of letters that does not read strictly is recased, so that the suggestion reads.
    for (std::size_t k = begin_; k < end_;) {
        if (!IsLetter(c_[k])) {
            ++k;
            continue;
        }
        std::size_t e = k;
        while (e < end_ && IsLetter(c_[e]))
            ++e;
        const std::string_view run = Bytes(k, e);
        if (!ReadsStrictly(run)) {
            const std::optional<std::string> a = Recased(run, true);
            const std::optional<std::string> b = Recased(run, false);
            if (a && b) {
                fewest.replace(c_[k].byte, run.size(), *a);
                most.replace(c_[k].byte, run.size(), *b);
                for (std::size_t m = 0; m < run.size() && !firstChange; ++m)
                    if ((*a)[m] != run[m])
                        firstChange = k + m;
                repaired = repaired || k == runStart;
            }
        }
        k = e;
    }
    if (repaired && firstChange) {
        const auto trimmed = [&](const std::string& s) {
            return s.substr(c_[begin_].byte,
                            s.size() - (text_.size() - At(end_).byteOffset) - c_[begin_].byte);
        };
        std::string message = "meinten Sie " + Escaped(trimmed(fewest));
        if (most != fewest)
            message += " oder " + Escaped(trimmed(most));
        return Fail(*firstChange, message + "?");
    }
    std::size_t j = at + 1;
    while (j < end_ && c_[j].kind == Kind::Lower)
        ++j;
    return Fail(at, "unbekanntes Elementsymbol " + Quoted(Bytes(at, j)));
}

// The count after a unit that began at `unitStart`, 1 when none is written. Digits before a
// final sign are the charge after a square bracket, left for Charge().
bool Reader::Count(std::size_t unitStart, bool squareBracket, std::uint64_t& count) {
    count = 1;
    if (i_ >= end_ || (c_[i_].kind != Kind::Digit && c_[i_].kind != Kind::Subscript))
        return true;
    const Kind kind = c_[i_].kind;
    std::size_t j = i_;
    while (j < end_ && c_[j].kind == kind)
        ++j;
    if (kind == Kind::Digit && j < end_ && IsFinalSign(j)) {
        if (squareBracket)
            return true;
        // One symbol or bracket and nothing before it ("Fe3+"), or more than one digit
        // ("SO42-"): the last digit may be the charge as well as part of the count. A last 0
        // is no charge.
        if ((unitStart == firstUnit_ || j - i_ > 1) && c_[j - 1].code != '0')
            return Fail(i_, Ambiguous(unitStart, j));
    }
    if (!Number(i_, j, kMaxCount, "Anzahl", count))
        return false;
    Mark(i_, j, count == 1 ? Role::Drop : Role::Count);
    i_ = j;
    return true;
}

// The digits from `from` to `to` as a number from 1 to `limit`.
bool Reader::Number(std::size_t from, std::size_t to, std::uint64_t limit, std::string_view what,
                    std::uint64_t& value) {
    value = 0;
    for (std::size_t k = from; k < to; ++k) {
        value = value * 10 + std::uint64_t(c_[k].digit);
        if (value > limit)
            return Fail(from, std::string(what) + " " + Quoted(Bytes(from, to)) +
                                  " ist zu gro\u00DF (h\u00F6chstens " + std::to_string(limit) +
                                  ")");
    }
    if (what == "Anzahl" && c_[from].code == '0' && ZeroMeantO(from))
        return false;
    if (value == 0)
        return Fail(from, std::string(what) + " 0 ist nicht m\u00F6glich");
    if (c_[from].digit == 0)
        return Fail(from,
                    std::string(what) + " " + Quoted(Bytes(from, to)) + " beginnt mit einer Null");
    return true;
}

bool Reader::AddTimes(Counts& into, const Counts& part, std::uint64_t times, std::size_t at) {
    for (std::size_t k = 0; k < into.size(); ++k) {
        // part[k] <= kMaxAtoms and times <= kMaxCount, so neither step can overflow.
        const std::uint64_t sum = into[k] + part[k] * times;
        if (sum > kMaxAtoms)
            return Fail(at, "zu viele Atome " + std::string(data::ElementSymbol(int(k) + 1)) +
                                " (h\u00F6chstens " + std::to_string(kMaxAtoms) + ")");
        into[k] = sum;
    }
    return true;
}

// A charge at the end: "^" or blanks before it, digits (or superscript digits) and a sign.
bool Reader::Charge(int& charge) {
    if (c_[i_].kind == Kind::Caret) {
        ++i_;
        if (i_ >= end_)
            return Fail(i_ - 1, "nach \u201E^\u201C fehlt die Ladung, etwa 2-");
    }
    const std::size_t digits = i_;
    while (i_ < end_ && (c_[i_].kind == Kind::Digit || c_[i_].kind == Kind::Superscript))
        ++i_;
    if (i_ >= end_ || (c_[i_].kind != Kind::Sign && c_[i_].kind != Kind::SuperscriptSign)) {
        if (i_ > digits)
            return Fail(digits, "eine Ladung endet mit + oder -, eine Anzahl steht direkt hinter "
                                "dem Symbol");
        return NotAUnit(i_);
    }
    std::uint64_t magnitude = 1;
    if (i_ > digits && !Number(digits, i_, kMaxCharge, "Ladung", magnitude))
        return false;
    charge = c_[i_].digit * int(magnitude);
    const std::size_t sign = i_++;
    if (i_ < end_) {
        // "NaCl+H2O", "H2 + O2": a sum of substances after the plus, not an ion.
        std::size_t next = i_;
        while (next < end_ && c_[next].kind == Kind::Blank)
            ++next;
        const Kind kind = next < end_ ? c_[next].kind : Kind::Other;
        if (c_[sign].code == '+' && (kind == Kind::Upper || kind == Kind::Lower ||
                                     kind == Kind::Digit || kind == Kind::Open))
            return Fail(sign, std::string(kEquation));
        return Fail(i_, "nach der Ladung darf nichts mehr folgen");
    }
    return true;
}

// "Fe³⁺, das Eisen(III)-Ion": the formula up to the digit before the final sign at `sign` as it
// is meant, with subscript counts and a superscript charge, and named where it is the ion of one
// element; then how to type it.
std::string Reader::Ambiguous(std::size_t unitStart, std::size_t sign) const {
    std::string meant;
    bool count = false; // digits after a symbol or bracket; a leading count stays as typed
    for (std::size_t k = begin_; k + 1 < sign; ++k) {
        const Kind kind = c_[k].kind;
        count = kind == Kind::Digit ? count : IsLetter(c_[k]) || kind == Kind::Close;
        meant += kind == Kind::Digit && count ? std::string(Subscript(c_[k].digit))
                                              : std::string(Bytes(k, k + 1));
    }
    const int magnitude = c_[sign - 1].digit;
    meant += ChargeSuperscript(c_[sign].digit * magnitude);
    std::string named = Escaped(meant);
    if (unitStart == begin_ && c_[unitStart].kind == Kind::Upper && i_ + 1 == sign &&
        c_[sign].digit > 0)
        if (const std::optional<int> z = ElementBySymbol(Bytes(unitStart, i_)))
            named += ", das " + std::string(data::GermanName(*z)) + "(" +
                     std::string(Roman(magnitude)) + ")-Ion";
    const std::string typed =
        std::string(Bytes(begin_, sign - 1)) + "^" + std::string(Bytes(sign - 1, sign + 1));
    return "mehrdeutig: meinten Sie " + named +
           "? Eine Ladung steht nach \u201E^\u201C, einem Leerzeichen oder hochgestellt: " +
           Escaped(typed);
}

// The formula up to its state symbol as chemists write it, by the roles the reading gave.
std::string Reader::Written(int charge) const {
    std::string written;
    for (std::size_t k = begin_; k < end_; ++k) {
        switch (roles_[k]) {
        case Role::Keep:
            written += Bytes(k, k + 1);
            break;
        case Role::Count:
            written += Subscript(c_[k].digit);
            break;
        case Role::Coefficient:
            written += char('0' + c_[k].digit);
            if (k + 1 == end_ || roles_[k + 1] != Role::Coefficient)
                written += ' ';
            break;
        case Role::Joint:
            written += " \u00B7 ";
            break;
        case Role::Drop:
            break;
        }
    }
    return written + ChargeSuperscript(charge);
}

// The formula up to its state symbol as a screen reader says it, by the roles the reading gave.
std::string Reader::Spoken(int charge) const {
    std::string spoken;
    const auto word = [&](std::string_view text) {
        spoken += spoken.empty() ? "" : " ";
        spoken += text;
    };
    for (std::size_t k = begin_; k < end_; ++k) {
        const Char& c = c_[k];
        switch (roles_[k]) {
        case Role::Keep:
            if (IsLetter(c))
                word(std::string(1, char(c.code)));
            else
                word(std::string(c.code == '[' || c.code == ']' ? "eckige " : "") + "Klammer " +
                     (c.kind == Kind::Open ? "auf" : "zu"));
            break;
        case Role::Count:
        case Role::Coefficient:
            // The digits of one count make one number.
            if (k == begin_ || roles_[k - 1] != roles_[k])
                word("");
            spoken += char('0' + c.digit);
            break;
        case Role::Joint:
            word("mal");
            break;
        case Role::Drop:
            break;
        }
    }
    if (charge != 0)
        spoken += ", " + SpokenCharge(charge);
    return spoken;
}

// "(aq)" at the end, taken off the formula.
std::optional<StateSymbol> Reader::TakeState() {
    struct Named {
        std::string_view symbol, meaning;
    };
    constexpr std::array<Named, 4> kStates{{
        {"(s)", "fest"},
        {"(l)", "fl\u00FCssig"},
        {"(g)", "gasf\u00F6rmig"},
        {"(aq)", "gel\u00F6st in Wasser"},
    }};
    for (const Named& state : kStates) {
        if (end_ - begin_ < state.symbol.size() ||
            Bytes(end_ - state.symbol.size(), end_) != state.symbol)
            continue;
        const std::size_t from = end_ - state.symbol.size();
        end_ = from;
        while (end_ > begin_ && c_[end_ - 1].kind == Kind::Blank)
            --end_;
        return StateSymbol{std::string(state.symbol), std::string(state.meaning), At(from)};
    }
    return std::nullopt;
}

// An arrow or an equals sign makes an equation of the input: refused wherever it stands.
bool Reader::NoEquation() {
    for (std::size_t k = begin_; k < end_; ++k) {
        const char32_t code = c_[k].code;
        if (code == '=' || code == 0x2192 || code == 0x27F6 || code == 0x21CC || code == 0x21C4 ||
            (code == '-' && k + 1 < end_ && c_[k + 1].code == '>'))
            return Fail(k, std::string(kEquation));
    }
    return true;
}

// A digit 0 at `at` where no count can begin ("C02", "Mg0", "Ca(0H)2", "02"): refused as the
// letter O when every such 0 after a symbol, an opening bracket or nothing, read as O, makes a
// formula. Whether it refused.
bool Reader::ZeroMeantO(std::size_t at) {
    if (!suggest_)
        return false;
    std::string mended;
    for (std::size_t k = begin_; k < whole_; ++k) {
        // Not after a bracket: "Ca(OH)0" is a count of 0 rather than an O.
        const bool startsDigits =
            k == begin_ || (c_[k - 1].kind != Kind::Digit && c_[k - 1].kind != Kind::Close);
        mended +=
            k < end_ && c_[k].code == '0' && startsDigits ? std::string_view("O") : Bytes(k, k + 1);
    }
    if (!ReadsPlainly(mended))
        return false;
    Fail(at, std::string(kZeroForO) + Escaped(mended) + "?");
    return true;
}

// Each capital I that may stand for a lower-case l, made an l: after a capital that is no symbol
// alone but one with l and none with i ("AI" for Al; "TI" may be Ti, "FI" is F and I), and after
// a carbon ("CI" for Cl). An I before a lower-case letter starts In or Ir.
std::optional<Candidate> Reader::CapitalIForL() const {
    Candidate mended;
    bool changed = false;
    for (std::size_t k = begin_; k < whole_; ++k) {
        bool meantL = false;
        if (k > begin_ && k < end_ && c_[k].code == 'I' && c_[k - 1].kind == Kind::Upper &&
            (k + 1 >= end_ || c_[k + 1].kind != Kind::Lower)) {
            const char letter = char(c_[k - 1].code);
            meantL = letter == 'C' || (!ElementBySymbol(std::string{letter}) &&
                                       ElementBySymbol(std::string{letter, 'l'}) &&
                                       !ElementBySymbol(std::string{letter, 'i'}));
        }
        if (meantL && !changed)
            mended.first = k;
        changed = changed || meantL;
        mended.text += meantL ? std::string_view("l") : Bytes(k, k + 1);
    }
    if (!changed)
        return std::nullopt;
    return mended;
}

// Each count after a symbol or bracket with a 0 inside that may stand for the letter O ("H20",
// "C6H1206"), made an O: its first 0, unless the digits before it would be a count of 1, which
// nobody writes ("C10H8"), or those after it would be 1 or begin with 0.
std::optional<Candidate> Reader::ZeroInsideCount() const {
    Candidate mended;
    bool changed = false;
    for (std::size_t k = begin_; k < whole_;) {
        if (k > begin_ && k < end_ && c_[k].kind == Kind::Digit &&
            (IsLetter(c_[k - 1]) || c_[k - 1].kind == Kind::Close)) {
            std::size_t e = k;
            while (e < end_ && c_[e].kind == Kind::Digit)
                ++e;
            std::string digits(Bytes(k, e));
            const std::size_t zero = digits.find('0');
            if (zero != std::string::npos && zero > 0) {
                const std::string_view before = std::string_view(digits).substr(0, zero);
                const std::string_view after = std::string_view(digits).substr(zero + 1);
                if (before != "1" && after != "1" && !after.starts_with('0')) {
                    if (!changed)
                        mended.first = k + zero;
                    changed = true;
                    digits[zero] = 'O';
                }
            }
            mended.text += digits;
            k = e;
            continue;
        }
        mended.text += Bytes(k, k + 1);
        ++k;
    }
    if (!changed)
        return std::nullopt;
    return mended;
}

// The look-alikes that read: an I for an l and a 0 for an O. Refused where the formula as typed
// is no substance, else a hint. Whether the formula stands.
bool Reader::LookAlikes(const Counts& total, std::vector<FormulaHint>& hints) {
    if (!suggest_)
        return true;
    const auto atoms = [&](int z) {
        return total[std::size_t(z - 1)];
    };
    if (const std::optional<Candidate> mended = CapitalIForL();
        mended && ReadsPlainly(mended->text)) {
        const std::string message = std::string(kCapitalIForL) + Escaped(mended->text) + "?";
        // One carbon atom whose other atoms bind once each and are fewer than its four bonds
        // ("HCI", "NaCI") is no substance.
        std::uint64_t partners = 0;
        bool onlyBindingOnce = true;
        for (int z : order_) {
            if (z == 6)
                continue;
            onlyBindingOnce = onlyBindingOnce && BindsOnce(z);
            partners += atoms(z);
        }
        if (atoms(6) == 1 && onlyBindingOnce && partners < 4)
            return Fail(mended->first, message);
        // One carbon with iodine alone is a substance: CI4, tetraiodomethane. Not so "CCI4",
        // which reads as C2I4 but is meant as CCl4.
        const bool onlyCarbonAndIodine =
            std::all_of(order_.begin(), order_.end(), [](int z) { return z == 6 || z == 53; });
        if (!onlyCarbonAndIodine || atoms(6) != 1)
            hints.push_back({message, At(mended->first)});
    }
    // Without oxygen, and with carbon only beyond the hydrogen of an alkane (CnH2n+2, one more
    // per nitrogen): "C10H20" is decene, "H20" and "CH30H" are no substances.
    if (atoms(8) == 0 && (atoms(6) == 0 || atoms(1) > 2 * atoms(6) + atoms(7) + 2))
        if (const std::optional<Candidate> mended = ZeroInsideCount();
            mended && ReadsPlainly(mended->text))
            hints.push_back(
                {std::string(kZeroForO) + Escaped(mended->text) + "?", At(mended->first)});
    return true;
}

// "Co ist Cobalt, CO ist Kohlenstoffmonoxid": a formula of two letters that reads as one symbol
// or as two, written one way.
std::vector<FormulaHint> Reader::Hints() const {
    if (end_ - begin_ != 2 || c_[begin_].kind != Kind::Upper || !IsLetter(c_[begin_ + 1]))
        return {};
    const char first = char(c_[begin_].code);
    const char second = char(c_[begin_ + 1].code);
    const char upper = second >= 'a' ? char(second - 'a' + 'A') : second;
    const char lower = Lower(second);
    const std::optional<int> one = ElementBySymbol(std::string{first, lower});
    const std::optional<int> a = ElementBySymbol(std::string(1, first));
    const std::optional<int> b = ElementBySymbol(std::string(1, upper));
    if (!one || !a || !b)
        return {};
    struct Named {
        std::string_view formula, name;
    };
    constexpr std::array<Named, 3> kCompounds{{
        {"CO", "Kohlenstoffmonoxid"},
        {"NO", "Stickstoffmonoxid"},
        {"HF", "Fluorwasserstoff"},
    }};
    const std::string pair{first, upper};
    std::string pairName =
        std::string(data::GermanName(*a)) + " und " + std::string(data::GermanName(*b));
    for (const Named& compound : kCompounds)
        if (compound.formula == pair)
            pairName = compound.name;
    const std::string symbolText =
        std::string(data::ElementSymbol(*one)) + " ist " + std::string(data::GermanName(*one));
    const std::string pairText = pair + " ist " + pairName;
    const bool asSymbol = second == lower;
    return {{asSymbol ? symbolText + ", " + pairText : pairText + ", " + symbolText, At(begin_)}};
}

FormulaReading Reader::Read() {
    begin_ = 0;
    end_ = c_.size();
    while (begin_ < end_ && c_[begin_].kind == Kind::Blank)
        ++begin_;
    while (end_ > begin_ && c_[end_ - 1].kind == Kind::Blank)
        --end_;
    if (begin_ == end_) {
        Fail(0, "die Formel ist leer");
        return {std::nullopt, error_};
    }
    whole_ = end_;
    std::optional<StateSymbol> state = TakeState();
    if (begin_ == end_) {
        Fail(begin_, "vor " + Quoted(state->symbol) + " fehlt die Formel");
        return {std::nullopt, error_};
    }
    if (!NoEquation())
        return {std::nullopt, error_};
    roles_.assign(c_.size(), Role::Keep);
    i_ = begin_;
    Counts total{};
    int charge = 0;
    std::size_t parts = 0;
    std::size_t coefficientEnd = begin_; // past the digits of a count before the first part
    std::uint64_t coefficient = 1;
    const bool ok = [&] {
        while (true) {
            const std::size_t partStart = i_;
            ++parts;
            std::uint64_t times = 1;
            if (c_[i_].kind == Kind::Digit) {
                std::size_t j = i_;
                while (j < end_ && c_[j].kind == Kind::Digit)
                    ++j;
                if (!Number(i_, j, kMaxCount, "Anzahl", times))
                    return false;
                if (partStart == begin_) {
                    coefficientEnd = j;
                    coefficient = times;
                }
                Mark(i_, j, times == 1 ? Role::Drop : Role::Coefficient);
                i_ = j;
                SkipBlanks();
                Mark(j, i_, Role::Drop);
            }
            Counts part{};
            const std::size_t unitsStart = i_;
            if (partStart == begin_)
                firstUnit_ = i_;
            if (!Sequence(0, 0, part))
                return false;
            if (i_ == unitsStart) {
                if (i_ >= end_)
                    return Fail(partStart,
                                "nach " + Quoted(Bytes(partStart, i_)) + " fehlt die Formel");
                return NotAUnit(i_);
            }
            if (!AddTimes(total, part, times, partStart))
                return false;
            const std::size_t blanks = i_;
            SkipBlanks();
            if (i_ < end_ && c_[i_].kind == Kind::Joint) {
                const std::size_t joint = i_++;
                SkipBlanks();
                Mark(blanks, i_, Role::Drop);
                Mark(joint, joint + 1, Role::Joint);
                if (i_ >= end_)
                    return Fail(joint, "nach " + Quoted(Utf8(c_[joint].code)) +
                                           " fehlt ein Teil der Formel");
                continue;
            }
            if (i_ >= end_)
                return true;
            const Kind next = c_[i_].kind;
            if (next == Kind::Sign || next == Kind::SuperscriptSign || next == Kind::Caret ||
                next == Kind::Superscript || next == Kind::Digit) {
                Mark(blanks, end_, Role::Drop);
                return Charge(charge);
            }
            return NotAUnit(i_ > blanks ? blanks : i_);
        }
    }();
    if (!ok)
        return {std::nullopt, error_};
    Formula formula;
    for (int z : order_)
        formula.elements.push_back({z, total[std::size_t(z - 1)]});
    formula.charge = charge;
    // A reading that only tells whether a guess reads needs no text of it.
    if (suggest_) {
        formula.written = Written(charge);
        formula.spoken = Spoken(charge);
    }
    formula.state = std::move(state);
    formula.hints = Hints();
    // "2HCI" is judged as HCI: the coefficient is refused below.
    Counts once = total;
    if (parts == 1)
        for (std::uint64_t& atoms : once)
            atoms /= coefficient;
    if (!LookAlikes(once, formula.hints))
        return {std::nullopt, error_};
    // "2H2O" is two molecules of water: a coefficient of an equation, not part of a formula. With
    // more parts it counts the first one ("2CaSO4·H2O"). A mended input may keep it: "2HCI" is
    // first told about its I.
    if (suggest_ && coefficientEnd > begin_ && parts == 1) {
        const std::string rest(
            text_.substr(c_[firstUnit_].byte, At(whole_).byteOffset - c_[firstUnit_].byte));
        Fail(begin_, Escaped(Bytes(begin_, coefficientEnd)) +
                         " ist ein Koeffizient: die Formel ist " + Escaped(rest));
        error_->withoutCoefficient = rest;
        return {std::nullopt, error_};
    }
    return {std::move(formula), std::nullopt};
}

bool ReadsPlainly(std::string_view text) {
    Decoded decoded = Decode(text);
    return !decoded.badByte && Reader(text, std::move(decoded.chars), false).Read().formula;
}

} // namespace

FormulaReading ReadFormula(std::string_view utf8) {
    if (utf8.size() > kMaxFormulaBytes) {
        const Decoded head = Decode(utf8.substr(0, kMaxFormulaBytes));
        return {std::nullopt, FormulaError{"die Formel ist zu lang (h\u00F6chstens " +
                                               std::to_string(kMaxFormulaBytes) + " Byte)",
                                           {kMaxFormulaBytes, head.chars.size()},
                                           std::nullopt}};
    }
    Decoded decoded = Decode(utf8);
    if (decoded.badByte)
        return {std::nullopt, FormulaError{"kein g\u00FCltiges UTF-8",
                                           {*decoded.badByte, decoded.chars.size()},
                                           std::nullopt}};
    return Reader(utf8, std::move(decoded.chars), true).Read();
}

std::optional<int> ElementBySymbol(std::string_view symbol) {
    for (int z = 1; z <= data::kElementCount; ++z)
        if (data::ElementSymbol(z) == symbol)
            return z;
    return std::nullopt;
}

std::string ErrorLine(std::string_view utf8, const FormulaError& error) {
    return Escaped(utf8) + ": " + error.message + " (Zeichen " +
           std::to_string(error.position.charOffset + 1) + ")";
}

std::string ShownFormula(std::string_view utf8) {
    std::string shown;
    while (!utf8.empty()) {
        const Utf8Char c = FirstUtf8Char(utf8);
        const std::size_t length = c.length == 0 ? 1 : c.length;
        if (c.length > 0 && Classify(c.code, 0).kind == Kind::Blank)
            shown += ' ';
        else
            shown += Escaped(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

std::string ChargeSuperscript(int charge) {
    if (charge == 0)
        return {};
    std::string text;
    if (const int size = std::abs(charge); size != 1)
        for (const char digit : std::to_string(size))
            text += Superscript(digit - '0');
    return text + (charge > 0 ? "\u207A" : "\u207B");
}

std::string SpokenFormula(std::string_view typed) {
    const FormulaReading reading = ReadFormula(typed);
    if (!reading.formula)
        return ShownFormula(typed);
    const Formula& formula = *reading.formula;
    return formula.state ? formula.spoken + ", " + formula.state->meaning : formula.spoken;
}

std::string WrittenFormula(std::string_view typed) {
    const FormulaReading reading = ReadFormula(typed);
    if (!reading.formula)
        return ShownFormula(typed);
    const Formula& formula = *reading.formula;
    return formula.state ? formula.written + formula.state->symbol : formula.written;
}

} // namespace pse::tools
