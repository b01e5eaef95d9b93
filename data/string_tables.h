#pragma once

// The three built-in text lists and the rules by which readers find an element's line in them.
// Lines are UTF-8 texts whose characters all lie in ISO 8859-1; numbers in them use a point.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pse::data {

using Lines = std::span<const std::string_view>;

Lines ElementNames();  // German names of 1..118, then their Latin names; 236 lines
Lines PropertyTable(); // 34 sections, each a "[Header]" line and then a line per element
Lines IsotopeLines();  // 302 pairs of a label ("U-*238") and an abundance line ("99.275")

std::string_view GermanName(int z);
std::string_view LatinName(int z);

// A section of the property table, found by its header. Element z's line lies z lines below the
// header; for a section shorter than z lines that is a line of the section after it.
class PropertySection {
public:
    PropertySection(Lines table, std::size_t headerIndex)
        : table_(table)
        , headerIndex_(headerIndex) {}

    // Index of element 1's line in the table.
    std::size_t Start() const { return headerIndex_ + 1; }
    // Element z's line; an empty text past the end of the table, which no reader takes as a value.
    std::string_view Line(int z) const;

private:
    Lines table_;
    std::size_t headerIndex_;
};

// The first section of `table` whose header line equals `header` ("[Neg]"), or no value when
// the table has none.
std::optional<PropertySection> SectionLookup(std::string_view header,
                                             Lines table = PropertyTable());

struct IsotopeEntry {
    int massNumber = 0;
    bool radioactive = false;        // the label has "*" before the mass number
    std::optional<double> abundance; // percent; no value when the line is no number or missing
};

// The entries of the element with this symbol, in stored order; empty when it has none. A label
// matches when its text before the first "-" equals the symbol exactly, so "S" finds neither
// "Sb-121" nor "Si-28".
std::vector<IsotopeEntry> IsotopesOf(std::string_view symbol, Lines list = IsotopeLines());

} // namespace pse::data
