#include "string_tables.h"

#include "element_tables.h"
#include "numbers.h"

#include <array>
#include <cassert>

namespace pse::data {
namespace {

// Cuts a compiled-in text into its lines at compile time; the build fails unless the text holds
// exactly N lines, each ended by "\n".
template <std::size_t N>
consteval std::array<std::string_view, N> SplitLines(std::string_view text) {
    std::array<std::string_view, N> lines{};
    std::size_t count = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        if (count == N)
            throw "the text has more lines than expected";
        lines[count++] = text.substr(begin, i - begin);
        begin = i + 1;
    }
    if (count != N || begin != text.size())
        throw "the text has fewer lines than expected, or no line end after its last line";
    return lines;
}

constexpr char kElementNamesText[] = {
#include "element_names.inc"
};
constexpr char kPropertyTableText[] = {
#include "property_table.inc"
};
constexpr char kIsotopesText[] = {
#include "isotopes.inc"
};

template <std::size_t Size> constexpr std::string_view View(const char (&text)[Size]) {
    return {text, Size};
}

constexpr auto kElementNames = SplitLines<2 * kElementCount>(View(kElementNamesText));
constexpr auto kPropertyTable = SplitLines<3899>(View(kPropertyTableText));
constexpr auto kIsotopes = SplitLines<604>(View(kIsotopesText));

} // namespace

Lines ElementNames() {
    return kElementNames;
}
Lines PropertyTable() {
    return kPropertyTable;
}
Lines IsotopeLines() {
    return kIsotopes;
}

std::string_view GermanName(int z) {
    assert(z >= 1 && z <= kElementCount);
    return kElementNames[static_cast<std::size_t>(z - 1)];
}

std::string_view LatinName(int z) {
    assert(z >= 1 && z <= kElementCount);
    return kElementNames[static_cast<std::size_t>(z + kElementCount - 1)];
}

std::string_view PropertySection::Line(int z) const {
    assert(z >= 1);
    const std::size_t index = headerIndex_ + static_cast<std::size_t>(z);
    return index < table_.size() ? table_[index] : std::string_view{};
}

std::optional<PropertySection> SectionLookup(std::string_view header, Lines table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] == header)
            return PropertySection(table, i);
    return std::nullopt;
}

std::vector<IsotopeEntry> IsotopesOf(std::string_view symbol, Lines list) {
    std::vector<IsotopeEntry> entries;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string_view label = list[i];
        const std::size_t dash = label.find('-');
        if (dash == std::string_view::npos || label.substr(0, dash) != symbol)
            continue;
        std::string_view rest = label.substr(dash + 1);
        IsotopeEntry entry;
        entry.radioactive = rest.starts_with('*');
        if (entry.radioactive)
            rest.remove_prefix(1);
        entry.massNumber = LeadingInteger(rest);
        if (i + 1 < list.size())
            entry.abundance = ParseNumber(list[++i]); // the abundance line is no label
        entries.push_back(entry);
    }
    return entries;
}

} // namespace pse::data
