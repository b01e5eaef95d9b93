// Extracts values from arbitrary lines under every property kind and checks what each kind may
// yield: its fallback when the line is no number, its range, and the exactly truncated scaled
// value (against a long double product, which holds the product of a double and 100 exactly).
// The same text, cut into lines, is read as a property table for the discovery years, which must
// agree with the year the colouring reads.
#include "element_tables.h"
#include "numbers.h"
#include "properties.h"
#include "string_tables.h"
#include "value_extraction.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using pse::data::LeadingInteger;
using pse::data::ParseNumber;
using pse::table::ElementValue;
using pse::table::Property;
using pse::table::PropertyKind;
using pse::table::PropertyOf;
using P = pse::table::PropertyKind;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the oracle needs the 53-bit significand times 7 bits exactly");

void Check(bool ok, const char* what, PropertyKind kind) {
    if (ok)
        return;
    std::fprintf(stderr, "violated under %s: %s\n", PropertyOf(kind).caption.data(), what);
    std::abort();
}

ElementValue ExtractValue(PropertyKind kind, int z, std::string_view line) {
    return pse::table::ExtractValue(PropertyOf(kind), z, line);
}

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::int32_t OracleTruncate(double v, int factor) {
    const long double product = static_cast<long double>(v) * factor; // exact
    if (product >= kMax)
        return kMax;
    if (product <= kMin)
        return kMin;
    return static_cast<std::int32_t>(std::trunc(product));
}

// A number scaled and truncated, or `fallback` when the line is no number.
std::int32_t Expected(std::string_view line, int factor, std::int32_t fallback) {
    const std::optional<double> v = ParseNumber(line);
    return v ? OracleTruncate(*v, factor) : fallback;
}

// The rules are written out here by property, apart from the rows that drive the extraction.
void CheckKind(PropertyKind kind, int z, std::string_view line) {
    const ElementValue v = ExtractValue(kind, z, line);
    const std::int32_t p = v.propertyValue;
    const bool readsLine = kind != P::OxideCharacter && kind != P::Groups &&
                           kind != P::MetalsAndNonmetals && kind != P::None &&
                           !(kind == P::CrystalStructure && z >= 96);
    Check(readsLine == pse::table::ReadsLine(PropertyOf(kind), z), "which elements read a line",
          kind);
    if (!readsLine) {
        Check(p == 0 && SameDouble(v.melt, 0.0) && SameDouble(v.boil, 0.0) && v.stateMarker == '-',
              "a kind that reads no line leaves the value as it is", kind);
        return;
    }
    if (kind == P::StateOfMatter) {
        const std::size_t slash = line.find('/');
        const std::optional<double> melt = ParseNumber(line.substr(0, slash));
        const std::optional<double> boil =
            slash == std::string_view::npos ? std::nullopt : ParseNumber(line.substr(slash + 1));
        Check(p == 0, "the state of matter has no property value", kind);
        Check(SameDouble(v.melt, melt.value_or(0.0)), "melting point before the first slash", kind);
        Check(SameDouble(v.boil, boil.value_or(0.0)), "boiling point after the first slash", kind);
        Check(v.stateMarker == (boil ? '#' : '-'), "marker for a boiling point", kind);
        Check(!std::isnan(v.melt) && !std::isnan(v.boil), "no NaN temperature", kind);
        return;
    }
    Check(SameDouble(v.melt, 0.0) && SameDouble(v.boil, 0.0) && v.stateMarker == '-',
          "only the state of matter sets the temperatures", kind);
    switch (kind) {
    case P::Electronegativity: // in tenths
    case P::CrustalAbundance:  // in tenths
        Check(p == Expected(line, 10, 0), "tenths truncated, 0 for no number", kind);
        break;
    case P::Discovery: {
        Check(p >= -999 && p <= 9999, "a year of at most four characters", kind);
        Check(p == LeadingInteger(line.substr(0, 4)), "leading integer of four characters", kind);
        break;
    }
    case P::Density:
        // Gases are stored negative; their density class is -1, a missing one -1000.
        Check(p == -1000 || p == -1 || p >= 0, "density view range", kind);
        if (const std::optional<double> d = ParseNumber(line))
            Check(p == (*d < 0 ? -1 : OracleTruncate(*d, 1)), "density truncated", kind);
        else
            Check(p == -1000, "no density", kind);
        break;
    case P::IonisationEnergy:
    case P::SecondIonisation:
    case P::ThirdIonisation: // in hundredths
        Check(p == Expected(line, 100, 0), "hundredths truncated, 0 for no number", kind);
        break;
    case P::MeltingPoint:
    case P::BoilingPoint:
    case P::IonicRadius:
    case P::AtomicRadius:
    case P::FormationEnthalpy:
    case P::SpecificHeat:
        Check(p == Expected(line, 1, -10000), "truncated, -10000 for no number", kind);
        break;
    case P::PrincipalValence:
        Check(p >= -9 && p <= 99, "a valence of at most two characters", kind);
        Check(p == LeadingInteger(line.substr(0, 2)), "leading integer of two characters", kind);
        break;
    case P::CrystalStructure: {
        const std::size_t comma = line.find(',');
        Check(p == LeadingInteger(comma == std::string_view::npos ? line : line.substr(comma + 1)),
              "leading integer after the first comma", kind);
        break;
    }
    default:
        Check(false, "every kind that reads a line is checked", kind);
    }
}

void CheckDiscoveryYears(std::string_view text) {
    std::vector<std::string_view> table;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string_view::npos; begin = end + 1)
        table.push_back(text.substr(begin, end - begin));
    table.push_back(text.substr(begin));

    const pse::table::DiscoveryYears years = pse::table::BuildDiscoveryYears(table);
    std::size_t header = 0;
    while (header < table.size() && table[header] != "[Zeit]")
        ++header;
    for (int z = 1; z <= pse::data::kElementCount; ++z) {
        const std::size_t index = header + std::size_t(z);
        const std::string_view line = index < table.size() ? table[index] : std::string_view{};
        const std::int16_t year = years[std::size_t(z - 1)];
        const auto whole = pse::data::ParseInteger(line.substr(0, 4));
        if (header == table.size() || !whole) {
            Check(year == 1500, "unknown year", P::Discovery);
            continue;
        }
        Check(year == *whole, "the year as written", P::Discovery);
        Check(year == ExtractValue(P::Discovery, z, line).propertyValue,
              "the filter's year is the colour's", P::Discovery);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    const int z = 1 + data[0] % pse::data::kElementCount;
    const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (const Property& property : pse::table::kProperties)
        CheckKind(property.kind, z, line);
    CheckDiscoveryYears(line);
    return 0;
}
