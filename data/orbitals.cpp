#include "orbitals.h"

#include "string_tables.h"

namespace pse::data {

Occupation ReadOccupation(std::string_view text) {
    Occupation occupation{};
    for (std::size_t i = 0; i < occupation.size() && i < text.size(); ++i) {
        const int electrons = text[i] - '0';
        occupation[i] = electrons > 0 && electrons <= 16 ? electrons : 0;
    }
    return occupation;
}

Occupation OccupationOf(int z) {
    const std::optional<PropertySection> section = SectionLookup("[Schalen]");
    return ReadOccupation(section ? section->Line(z) : std::string_view{});
}

ShellCounts ShellsOfOccupation(const Occupation& occupation) {
    ShellCounts shells{};
    for (std::size_t i = 0; i < occupation.size(); ++i)
        shells[std::size_t(kOrbitals[i].shell - 1)] += occupation[i];
    return shells;
}

} // namespace pse::data
