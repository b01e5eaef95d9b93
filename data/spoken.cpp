#include "spoken.h"

#include "element_tables.h"
#include "numbers.h"
#include "string_tables.h"

#include <array>

namespace pse::data {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The end of the digits from `at` on.
std::size_t DigitsEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// A number in the exponent notation the isotope lines use ("1E-10") as it is said: "1 mal 10 hoch
// minus 10". espeak reads the "E" as a letter and drops the minus.
std::string SpokenExponents(std::string_view text) {
    std::string spoken;
    std::size_t at = 0;
    while (at < text.size()) {
        const bool starts =
            IsDigit(text[at]) && (at == 0 || (!IsDigit(text[at - 1]) && !IsLetter(text[at - 1]) &&
                                              text[at - 1] != '.' && text[at - 1] != ','));
        if (!starts) {
            spoken += text[at++];
            continue;
        }
        std::size_t end = DigitsEnd(text, at);
        if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') &&
            IsDigit(text[end + 1]))
            end = DigitsEnd(text, end + 1);
        const std::string_view mantissa = text.substr(at, end - at);
        std::size_t exponent = end + 1;
        const bool marked = end < text.size() && (text[end] == 'E' || text[end] == 'e');
        const bool negative = marked && exponent < text.size() && text[exponent] == '-';
        if (marked && exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        const std::size_t exponentEnd = DigitsEnd(text, exponent);
        if (!marked || exponentEnd == exponent ||
            (exponentEnd < text.size() && IsLetter(text[exponentEnd]))) {
            spoken += mantissa;
            at = end;
            continue;
        }
        spoken += std::string(mantissa) + " mal 10 hoch " + (negative ? "minus " : "") +
                  std::string(text.substr(exponent, exponentEnd - exponent));
        at = exponentEnd;
    }
    return spoken;
}

// Whether a number starts at `at`: a digit, or a minus before one.
bool NumberAt(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '-')
        ++at;
    return at < text.size() && IsDigit(text[at]);
}

// "1200 - 2000" and "1,5 ... 1,9" with "bis": espeak pauses at the dash and the dots and says
// nothing.
void SpokenRanges(std::string& text) {
    for (const std::string_view dash : {std::string_view(" - "), std::string_view(" ... ")}) {
        for (std::size_t at = text.find(dash); at != std::string::npos;
             at = text.find(dash, at + 1)) {
            if (at > 0 && IsDigit(text[at - 1]) && NumberAt(text, at + dash.size()))
                text.replace(at, dash.size(), " bis ");
        }
    }
}

// "> 2,5" as "über 2,5", "< 1" as "unter 1": espeak says nothing for either sign.
void SpokenBounds(std::string& text) {
    for (const auto& [sign, word] :
         {std::pair{std::string_view("> "), std::string_view("über ")},
          std::pair{std::string_view("< "), std::string_view("unter ")}}) {
        for (std::size_t at = text.find(sign); at != std::string::npos;
             at = text.find(sign, at + 1)) {
            if ((at == 0 || text[at - 1] == ' ') && NumberAt(text, at + sign.size()))
                text.replace(at, sign.size(), word);
        }
    }
}

// Every `sign` that is not part of a longer word by its name, a blank before it where it follows
// a digit directly ("1535°C").
void SpokenUnit(std::string& text, std::string_view sign, std::string_view name) {
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) {
        const std::size_t end = at + sign.size();
        if ((at > 0 && IsLetter(text[at - 1])) || (end < text.size() && IsLetter(text[end]))) {
            at = end;
            continue;
        }
        const std::string words = (at > 0 && IsDigit(text[at - 1]) ? " " : "") + std::string(name);
        text.replace(at, sign.size(), words);
        at += words.size();
    }
}

// The volt after a number: "7,902 V", "5 - 6 V". A "V" elsewhere is a Roman numeral or a letter.
void SpokenVolts(std::string& text) {
    for (std::size_t at = text.find(" V"); at != std::string::npos; at = text.find(" V", at + 1)) {
        const std::size_t end = at + 2;
        if (at > 0 && IsDigit(text[at - 1]) &&
            (end == text.size() || (!IsLetter(text[end]) && !IsDigit(text[end]))))
            text.replace(at, 2, " Volt");
    }
}

} // namespace

std::string SpokenNumbers(std::string_view text) {
    std::string spoken = DecimalComma(SpokenExponents(text));
    SpokenRanges(spoken);
    SpokenBounds(spoken);
    SpokenUnit(spoken, "°C", "Grad Celsius");
    SpokenUnit(spoken, "Å", "Angström"); // Duden's other spelling, without the Å
    SpokenUnit(spoken, "g/cm³", "Gramm pro Kubikzentimeter");
    SpokenUnit(spoken, "g/l", "Gramm pro Liter");
    SpokenUnit(spoken, "kJ/mol", "Kilojoule pro Mol");
    SpokenUnit(spoken, "J/(gK)", "Joule pro Gramm und Kelvin");
    SpokenVolts(spoken);
    return spoken;
}

std::string SpelledSymbol(std::string_view symbol) {
    std::string spelled;
    for (const char letter : symbol) {
        if (!spelled.empty())
            spelled += ' ';
        spelled += letter;
    }
    return spelled;
}

std::string SpokenElementName(int z) {
    return std::to_string(z) + " " + std::string(GermanName(z)) + ", Symbol " +
           SpelledSymbol(ElementSymbol(z));
}

std::string Ordinal(int n, Gender gender) {
    static constexpr std::array<std::string_view, 19> kStems{
        "erst",      "zweit",     "dritt",     "viert",     "fünft",    "sechst",    "siebt",
        "acht",      "neunt",     "zehnt",     "elft",      "zwölft",   "dreizehnt", "vierzehnt",
        "fünfzehnt", "sechzehnt", "siebzehnt", "achtzehnt", "neunzehnt"};
    if (n < 1 || n > int(kStems.size()))
        return std::to_string(n) + ".";
    return std::string(kStems[std::size_t(n - 1)]) + (gender == Gender::Neuter ? "es" : "e");
}

} // namespace pse::data
