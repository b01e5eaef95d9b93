#include "filters.h"

#include "element_tables.h"

namespace pse::table {
namespace {

// Which filter items cover an element: substance items 0..4, group items 5..8.
bool Covers(int item, int z) {
    using data::Substance;
    switch (item) {
    case 0:
        return data::SubstanceOf(z) == Substance::LightMetal;
    case 1:
        return data::IsMetal(z) && data::SubstanceOf(z) != Substance::LightMetal; // with Ln and An
    case 2:
        return data::SubstanceOf(z) == Substance::Nonmetal;
    case 3:
        return data::SubstanceOf(z) == Substance::Halogen;
    case 4:
        return data::IsNobleGas(z);
    case 5:
        return data::IsMainGroup(z);
    case 6:
        return data::IsSubgroup(z);
    case 7:
        return data::IsLanthanide(z);
    case 8:
        return data::IsActinide(z);
    default:
        return false;
    }
}

bool AnyCovers(const DisplayFilter& filter, int first, int last, int z) {
    for (int item = first; item <= last; ++item)
        if (filter[std::size_t(item)] && Covers(item, z))
            return true;
    return false;
}

} // namespace

bool IsElementShown(int z, const DisplayFilter& filter, int year, const DiscoveryYears& years) {
    if (filter[kHistoryItem] && year < years[std::size_t(z - 1)])
        return false;
    return AnyCovers(filter, 0, 4, z) && AnyCovers(filter, 5, 8, z);
}

} // namespace pse::table
