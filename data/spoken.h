#pragma once

// The program's written signs in the words a German speech engine reads right. espeak-ng's German
// voice, which Orca uses on Linux, skips superscripts, reads "Å" as the Czech "A kroužek", "°C" as
// "Grad C", "g/cm³" and "kJ/mol" letter by letter, drops the minus of "1E-10", the "-" and "..."
// of a range and the ">" of a bound, and reads a two-letter symbol as a word ("Be" like the letter
// B, "In" like the preposition). The visible texts keep their signs; speech takes these words.

#include <string>
#include <string_view>

namespace pse::data {

// `text` with its numbers and units in words: the decimal point between two digits as the comma
// ("1.277" "1,277"), an exponent said out ("1E-10" "1 mal 10 hoch minus 10"), a range of two
// numbers with "bis" ("1200 - 2000", "1.5 ... 1.9"), a bound's ">" and "<" as "über" and "unter"
// before a number, the units "°C", "Å", "g/cm³", "g/l", "kJ/mol", "J/(gK)" by their names
// anywhere and "V" after a number as "Volt". Words, signs (+3, -39) and everything else stay.
std::string SpokenNumbers(std::string_view text);

// An element symbol spelled letter by letter, "Fe" "F e", so that it is neither read as a word
// ("In", "As") nor taken for a letter ("Be" as B).
std::string SpelledSymbol(std::string_view symbol);

// Element z (1..118) as a screen reader names it, for a cell of the table and the detail heading:
// "26 Eisen, Symbol F e".
std::string SpokenElementName(int z);

// The gender of the noun an ordinal stands before; the program's ordinals count groups, periods
// and ionisation potentials.
enum class Gender { Feminine, Neuter };

// The ordinal number `n` (1..19) as a word before a noun of `gender` without an article:
// "dritte Periode", "zweites Ionisierungspotential"; other numbers as digits with a point.
std::string Ordinal(int n, Gender gender);

} // namespace pse::data
