#include "classify.h"

#include "element_tables.h"

#include <algorithm>
#include <cstdint>

namespace pse::table {
namespace {

constexpr bool IsClass(int klass) {
    return klass >= 0 && klass < kClassCount;
}

// Every class lies in 0..9 and no value falls into two ranges, so each value has exactly one class.
constexpr bool IsSound(const Property& property) {
    if (!IsClass(property.otherwise))
        return false;
    const ClassRanges& ranges = property.ranges;
    for (const ClassRange* a = ranges.begin(); a != ranges.end(); ++a) {
        if (!IsClass(a->klass) || a->low > a->high)
            return false;
        for (const ClassRange* b = a + 1; b != ranges.end(); ++b)
            if (a->low <= b->high && b->low <= a->high)
                return false;
    }
    return true;
}
static_assert(std::ranges::all_of(kProperties, IsSound),
              "each value has exactly one class in 0..9");

constexpr int Classify(const Property& property, std::int32_t value) {
    for (const ClassRange& range : property.ranges)
        if (value >= range.low && value <= range.high)
            return range.klass;
    return property.otherwise;
}

// Main group n and subgroup n share class n - 1; the lanthanides and actinides take class 0.
constexpr int GroupClass(int z) {
    return data::GroupNumber(z) > 0 ? data::GroupNumber(z) - 1 : 0;
}

static_assert(
    [] {
        for (int z = 1; z <= data::kElementCount; ++z)
            if (!IsClass(data::OxideClass(z)) || !IsClass(GroupClass(z)) ||
                !IsClass(data::SubstanceClass(z)))
                return false;
        return true;
    }(),
    "every element's codes name a class");

// Solid below both temperatures, liquid from the melting point, gaseous from the boiling point.
// The boiling point is tested first, so an element that boils below its melting point (arsenic,
// "817/613") is never liquid. Without a boiling point the state is unknown.
constexpr int StateOfMatter(const ElementValue& value, double temperature) {
    if (value.stateMarker == '-')
        return 0;
    if (temperature >= value.boil)
        return 3;
    if (temperature >= value.melt)
        return 2;
    return 1;
}

} // namespace

std::optional<int> ClassIndex(const Property& property, int z, const ElementValue& value,
                              double temperature) {
    switch (property.classesBy) {
    case ClassesBy::Value:
        return Classify(property, value.propertyValue);
    case ClassesBy::OxideClass:
        return data::OxideClass(z);
    case ClassesBy::GroupCode:
        return GroupClass(z);
    case ClassesBy::SubstanceClass:
        return data::SubstanceClass(z);
    case ClassesBy::StateOfMatter:
        return StateOfMatter(value, temperature);
    case ClassesBy::None:
        break;
    }
    return std::nullopt;
}

void SetClassBrush(platform::Canvas& canvas, std::optional<int> klass, Palette palette) {
    if (klass)
        canvas.SetBrushColour(ClassColour(palette, *klass));
}

} // namespace pse::table
