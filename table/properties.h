#pragma once

// The twenty properties the table can be coloured by, each described in one row: what the
// selection list calls it, which section of the property table it reads and how a line becomes
// its value, how values fall into colour classes, what the legend says about each class, and how
// a value is written for people. Everything that differs between properties is here; the paint
// pass, the legend, the classifier and the export tool only read the rows.

#include "readings.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pse::table {

// In the order of the selection list.
enum class PropertyKind : std::uint8_t {
    OxideCharacter,     // "Oxideigenschaft"
    Groups,             // "Haupt-, Nebengruppen"
    MetalsAndNonmetals, // "Metalle, Nichtmetalle"
    Electronegativity,
    Discovery,
    Density,
    MeltingPoint,
    BoilingPoint,
    IonicRadius,
    IonisationEnergy,
    CrustalAbundance,
    AtomicRadius,
    FormationEnthalpy,
    PrincipalValence,
    SecondIonisation,
    ThirdIonisation,
    CrystalStructure,
    StateOfMatter,
    SpecificHeat,
    None, // "-": no section and no classes
};
inline constexpr int kPropertyCount = 20;

// The position in the selection list.
constexpr int Index(PropertyKind kind) {
    return static_cast<int>(kind);
}
// The property at a position of the selection list; no value outside 0..19.
constexpr std::optional<PropertyKind> PropertyAt(int index) {
    if (index < 0 || index >= kPropertyCount)
        return std::nullopt;
    return static_cast<PropertyKind>(index);
}

// How an element's line of the section becomes its value. Every reading yields a signed 32-bit
// integer, the melting-and-boiling reading two temperatures instead.
enum class Reading : std::uint8_t {
    Nothing,        // no line is read: the classes come from the element tables, or there are none
    Scaled,         // truncate(v x factor), exactly; a line that is no number counts as 0
    Truncated,      // truncate(v), or the fallback when the line is no number
    Density,        // -1 for a gas (stored negative), else truncate(v); the fallback for no number
    LeadingInteger, // the leading integer of the first `factor` characters
    AfterComma,     // the leading integer of the text after the first ',' (the whole line if none)
    MeltBoil,       // the numbers before and after the first '/'
};

// What decides an element's colour class.
enum class ClassesBy : std::uint8_t {
    Value,          // the value, by the ranges
    OxideClass,     // the element tables' codes
    GroupCode,      // main group n and subgroup n share class n - 1, lanthanides and actinides 0
    SubstanceClass, //
    StateOfMatter,  // the temperature against the melting and boiling points
    None,           // no classes: the cell keeps the brush it finds
};

inline constexpr int kClassCount = 10;

// Values low..high, both ends included, fall into class `klass`.
struct ClassRange {
    int klass = 0;
    std::int32_t low = 0, high = 0;
};

// At most one range per class, in a fixed-size array so a row can hold its own.
class ClassRanges {
public:
    constexpr ClassRanges() = default;
    constexpr ClassRanges(std::initializer_list<ClassRange> ranges) {
        assert(ranges.size() <= items_.size());
        for (const ClassRange& range : ranges)
            items_[count_++] = range;
    }
    constexpr const ClassRange* begin() const { return items_.data(); }
    constexpr const ClassRange* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    std::array<ClassRange, kClassCount> items_{};
    std::size_t count_ = 0;
};

// How a value is written for people, after the element's line.
enum class Writing : std::uint8_t {
    ClassCaption,      // the caption of the element's class ("basisch", "Gruppe VIII")
    Stored,            // the stored number, its point moved `shift` places left, then the unit
    Year,              // the year of discovery, "Altertum" for year 0
    Density,           // g/cm³, or g/l for a gas (stored negative)
    Temperature,       // the stored degrees Celsius, "1535 °C"
    Electronegativity, // on the property's scale, "2.83"
    Valence,           // the principal valence with its sign, "+5"
    Structure,         // the crystal structure, "kubisch flächenzentriert"
    State,             // the state of matter at the temperature
    Nothing,           // the property has no values
};

// Everything about one property.
struct Property {
    PropertyKind kind = PropertyKind::None;
    std::string_view caption = ""; // the selection item's text, also the legend title
    std::string_view section = ""; // the property table section it reads; empty for none

    Reading reading = Reading::Nothing;
    int factor = 1;            // Scaled: the factor; LeadingInteger: the characters read
    std::int32_t fallback = 0; // Truncated, Density: the value of a line that is no number
    int lastReading = 118;     // elements after this one read no line and take the value 0

    ClassesBy classesBy = ClassesBy::Value;
    ClassRanges ranges = ClassRanges(); // ClassesBy::Value
    int otherwise = 0;                  // the class of every value outside the ranges
    std::array<std::string_view, kClassCount> legend{}; // a caption per class; empty: no entry

    Writing writing = Writing::Stored;
    int shift = 0;              // Stored: decimal places the point moves left
    std::string_view unit = ""; // Stored: written after the number, with its blank
    bool zeroIsNone = false;    // the section writes 0 where it has no value
    // Electronegativity: the scale of the values, named beside the caption wherever they are
    // shown.
    const data::ElectronegativityScale* scale = nullptr;
};

// The caption with the scale its values are on, "Elektronegativität (Allred-Rochow)", for the
// legend's title, the trend plot and speech; the caption alone for a property without a scale
// and in the selection list.
inline std::string NamedCaption(const Property& property) {
    std::string caption(property.caption);
    if (property.scale)
        caption += " (" + std::string(property.scale->name) + ")";
    return caption;
}

namespace properties {

inline constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kNoValue = -10000; // a temperature, radius, enthalpy or heat missing
inline constexpr std::int32_t kNoDensity = -1000;

// Ionic and atomic radius, hundredths of an ångström: one rule for both.
inline constexpr ClassRanges kRadius{
    {0, -10000, 0}, {1, 1, 20},    {2, 21, 40},   {3, 41, 60},   {4, 61, 80},
    {5, 81, 100},   {6, 101, 150}, {7, 151, 200}, {8, 201, 250},
};
inline constexpr std::array<std::string_view, kClassCount> RadiusLegend(std::string_view none) {
    return {none,           "0.01 - 0.2 Å", "0.21 - 0.4 Å", "0.41 - 0.6 Å", "0.61 - 0.8 Å",
            "0.81 - 1.0 Å", "1.01 - 1.5 Å", "1.51 - 2.0 Å", "2.01 - 2.5 Å", "> 2.5 Å"};
}

} // namespace properties

// Each legend caption names the values of its class as they are written ("1342 °C" under
// "1000 - 1800 °C"), a bound read to the whole unit the class is decided on, so "1 - 100 °C" holds
// 100.5 °C; a class with elements that have no value says so ("-", "unbekannt"), alone or beside
// its numbers ("bis 100, -"). tests/tst_legend_truth.cpp holds every cell to its caption.
inline constexpr std::array<Property, kPropertyCount> kProperties{{
    {
        .kind = PropertyKind::OxideCharacter,
        .caption = "Oxideigenschaft",
        .classesBy = ClassesBy::OxideClass,
        .legend = {"Wasserstoff", "basisch", "basisch", "basisch/sauer", "basisch/sauer", "sauer",
                   "Edelgas"},
        .writing = Writing::ClassCaption,
    },
    {
        .kind = PropertyKind::Groups,
        .caption = "Haupt-, Nebengruppen",
        .classesBy = ClassesBy::GroupCode,
        .legend = {"Gruppe I", "Gruppe II", "Gruppe III", "Gruppe IV", "Gruppe V", "Gruppe VI",
                   "Gruppe VII", "Gruppe VIII"},
        .writing = Writing::ClassCaption,
    },
    {
        .kind = PropertyKind::MetalsAndNonmetals,
        .caption = "Metalle, Nichtmetalle",
        .classesBy = ClassesBy::SubstanceClass,
        .legend = {"Leichtmetalle", "Metalle", "Halogene", "Edelgase", "Nichtmetalle", "Lanthanide",
                   "Aktinide"},
        .writing = Writing::ClassCaption,
    },
    {
        // Allred and Rochow's scale, in tenths, from the stored two decimals. 0 is the noble
        // gases and the elements without a value. 1..6 fall to class 6 with the values above 3.2.
        .kind = PropertyKind::Electronegativity,
        .caption = "Elektronegativität",
        .section = data::kAllredRochow.section,
        .reading = Reading::Scaled,
        .factor = 10,
        .lastReading = data::kAllredRochow.lastElement,
        .ranges = {{0, 0, 0}, {1, 7, 9}, {2, 10, 14}, {3, 15, 19}, {4, 20, 24}, {5, 25, 32}},
        .otherwise = 6,
        .legend = {"-", "0.7 ... 0.9", "1.0 ... 1.4", "1.5 ... 1.9", "2.0 ... 2.4", "2.4 ... 3.2",
                   "über 3.2"},
        .writing = Writing::Electronegativity,
        .zeroIsNone = true, // the noble gases
        .scale = &data::kAllredRochow,
    },
    {
        // Years; 0 (antiquity) and every other value are class 0.
        .kind = PropertyKind::Discovery,
        .caption = "Entdeckungszeit",
        .section = "[Zeit]",
        .reading = Reading::LeadingInteger,
        .factor = 4,
        .ranges = {{1, 1, 1699},
                   {2, 1700, 1749},
                   {3, 1750, 1799},
                   {4, 1800, 1849},
                   {5, 1850, 1899},
                   {6, 1900, 1949},
                   {7, 1950, 2019}},
        .otherwise = 0,
        .legend = {"Altertum", "bis 1699", "1700 - 1749", "1750 - 1799", "1800 - 1849",
                   "1850 - 1899", "1900 - 1949", "ab 1950"},
        .writing = Writing::Year,
    },
    {
        // g/cm³; -1 is a gas. Class 1 "unbekannt" takes the fallback and the rest.
        .kind = PropertyKind::Density,
        .caption = "Dichte",
        .section = "[Dichte]",
        .reading = Reading::Density,
        .fallback = properties::kNoDensity,
        .ranges = {{0, -1, -1},
                   {2, 0, 0},
                   {3, 1, 2},
                   {4, 3, 4},
                   {5, 5, 7},
                   {6, 8, 9},
                   {7, 10, 14},
                   {8, 15, 30}},
        .otherwise = 1,
        .legend = {"Gas", "unbekannt", "0 - 1 g/cm³", "1 - 3 g/cm³", "3 - 5 g/cm³", "5 - 8 g/cm³",
                   "8 - 10 g/cm³", "10 - 15 g/cm³", "über 15 g/cm³"},
        .writing = Writing::Density,
    },
    {
        // °C. Class 9 "unbekannt" takes the fallback and the rest.
        .kind = PropertyKind::MeltingPoint,
        .caption = "Schmelztemperatur",
        .section = "[STEmp]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = {{0, -300, -100},
                   {1, -99, 0},
                   {2, 1, 100},
                   {3, 101, 400},
                   {4, 401, 800},
                   {5, 801, 1200},
                   {6, 1201, 2000},
                   {7, 2001, 3000},
                   {8, 3001, 6000}},
        .otherwise = 9,
        .legend = {"unter -100 °C", "-100 - 0 °C", "1 - 100 °C", "100 - 400 °C", "400 - 800 °C",
                   "800 - 1200 °C", "1200 - 2000 °C", "2000 - 3000 °C", "über 3000 °C",
                   "unbekannt"},
        .writing = Writing::Temperature,
    },
    {
        // °C. Class 9 "unbekannt" takes the fallback and the rest.
        .kind = PropertyKind::BoilingPoint,
        .caption = "Siedetemperatur",
        .section = "[SiTemp]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = {{0, -300, -100},
                   {1, -99, 200},
                   {2, 201, 1000},
                   {3, 1001, 1800},
                   {4, 1801, 2400},
                   {5, 2401, 3000},
                   {6, 3001, 4000},
                   {7, 4001, 5000},
                   {8, 5001, 6000}},
        .otherwise = 9,
        .legend = {"unter -100 °C", "-100 - 200 °C", "200 - 1000 °C", "1000 - 1800 °C",
                   "1800 - 2400 °C", "2400 - 3000 °C", "3000 - 4000 °C", "4000 - 5000 °C",
                   "über 5000 °C", "unbekannt"},
        .writing = Writing::Temperature,
    },
    {
        .kind = PropertyKind::IonicRadius,
        .caption = "Ionenradius",
        .section = "[IRadius]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = properties::kRadius,
        .otherwise = 9,
        .legend = properties::RadiusLegend("unbekannt"),
        .shift = 2,
        .unit = " Å",
    },
    {
        // Hundredths of a volt.
        .kind = PropertyKind::IonisationEnergy,
        .caption = "Ionisierungsspannung",
        .section = "[IVolt]",
        .reading = Reading::Scaled,
        .factor = 100,
        .ranges = {{0, -10000, 0},
                   {1, 1, 500},
                   {2, 501, 600},
                   {3, 601, 700},
                   {4, 701, 800},
                   {5, 801, 1000},
                   {6, 1001, 1200},
                   {7, 1201, 1500},
                   {8, 1501, 2000}},
        .otherwise = 9,
        .legend = {"-", "bis 5 V", "5 - 6 V", "6 - 7 V", "7 - 8 V", "8 - 10 V", "10 - 12 V",
                   "12 - 15 V", "15 - 20 V", "über 20 V"},
        .unit = " V",
    },
    {
        // Tenths of the stored ppm, so class 0 ends below 0.2; a line that is no number reads as
        // 0 and sits there too. Class 8 is never given and has no caption.
        .kind = PropertyKind::CrustalAbundance,
        .caption = "Vorkommen Erdrinde",
        .section = "[Erde]",
        .reading = Reading::Scaled,
        .factor = 10,
        .ranges = {{0, 0, 1},
                   {1, 2, 10},
                   {2, 11, 50},
                   {3, 51, 100},
                   {4, 101, 500},
                   {5, 501, 1000},
                   {6, 1001, 2000},
                   {7, 2001, 25000}},
        .otherwise = 9,
        .legend = {"unter 0.2, -", "0.2 - 1", "1 - 5", "5 - 10", "10 - 50", "50 - 100", "100 - 200",
                   "200 - 2500", "", "über 2500"},
        .unit = " ppm",
    },
    {
        .kind = PropertyKind::AtomicRadius,
        .caption = "Atomradius",
        .section = "[ARadius]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = properties::kRadius,
        .otherwise = 9,
        .legend = properties::RadiusLegend("-"),
        .shift = 2,
        .unit = " Å",
    },
    {
        // kJ/mol. Class 0 holds the values up to 100 and the 0 written where there is none;
        // class 9 "unbekannt" takes the fallback and the rest.
        .kind = PropertyKind::FormationEnthalpy,
        .caption = "Bildungsenthalpie",
        .section = "[Enthalpie]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = {{0, 0, 100},
                   {1, 101, 200},
                   {2, 201, 300},
                   {3, 301, 400},
                   {4, 401, 500},
                   {5, 501, 600},
                   {6, 601, 700},
                   {7, 701, 800},
                   {8, 801, 25000}},
        .otherwise = 9,
        .legend = {"bis 100, -", "101 - 200", "201 - 300", "301 - 400", "401 - 500", "501 - 600",
                   "601 - 700", "701 - 800", "über 800", "unbekannt"},
        .unit = " kJ/mol",
        .zeroIsNone = true, // the noble gases and the elements without a value
    },
    {
        // Class = valence + 3, and 9 from +6 on. The table holds -3..+7 and no 0: class 3 is the
        // elements without a valence, whose line reads as 0. A valence below -3 would give a
        // negative class, so it takes class 0 like -3.
        .kind = PropertyKind::PrincipalValence,
        .caption = "Hauptwertigkeit",
        .section = "[Wert]",
        .reading = Reading::LeadingInteger,
        .factor = 2,
        .ranges = {{0, -3, -3},
                   {1, -2, -2},
                   {2, -1, -1},
                   {3, 0, 0},
                   {4, 1, 1},
                   {5, 2, 2},
                   {6, 3, 3},
                   {7, 4, 4},
                   {8, 5, 5},
                   {9, 6, properties::kMax}},
        .otherwise = 0,
        .legend = {"-3", "-2", "-1", "-", "+1", "+2", "+3", "+4", "+5", "+6, +7"},
        .writing = Writing::Valence,
    },
    {
        // Hundredths of a volt.
        .kind = PropertyKind::SecondIonisation,
        .caption = "2.Ionisierungspotential",
        .section = "[IVolt2]",
        .reading = Reading::Scaled,
        .factor = 100,
        .ranges = {{0, 0, 0},
                   {1, 1, 800},
                   {2, 801, 1000},
                   {3, 1001, 1200},
                   {4, 1201, 1500},
                   {5, 1501, 2000},
                   {6, 2001, 2500},
                   {7, 2501, 3000},
                   {8, 3001, 3500}},
        .otherwise = 9,
        .legend = {"-", "bis 8 V", "8 - 10 V", "10 - 12 V", "12 - 15 V", "15 - 20 V", "20 - 25 V",
                   "25 - 30 V", "30 - 35 V", "über 35 V"},
        .unit = " V",
    },
    {
        // Hundredths of a volt. Class 9 has no caption: its elements are coloured without a
        // legend entry.
        .kind = PropertyKind::ThirdIonisation,
        .caption = "3.Ionisierungspotential",
        .section = "[IVolt3]",
        .reading = Reading::Scaled,
        .factor = 100,
        .ranges = {{0, 0, 0},
                   {1, 1, 800},
                   {2, 801, 1200},
                   {3, 1201, 1600},
                   {4, 1601, 2000},
                   {5, 2001, 2500},
                   {6, 2501, 3000},
                   {7, 3001, 4000},
                   {8, 4001, 10000}},
        .otherwise = 9,
        .legend = {"-", "bis 8 V", "8 - 12 V", "12 - 16 V", "16 - 20 V", "20 - 25 V", "25 - 30 V",
                   "30 - 40 V", "über 40 V"},
        .unit = " V",
    },
    {
        // Class = structure code. The table holds codes 0..8; a code outside 0..9 would name no
        // class, so it counts as unknown, class 0. Elements from 96 on are taken as unknown
        // without reading.
        .kind = PropertyKind::CrystalStructure,
        .caption = "Kristallstruktur",
        .section = "[ES]",
        .reading = Reading::AfterComma,
        .lastReading = 95,
        .ranges = {{0, 0, 0},
                   {1, 1, 1},
                   {2, 2, 2},
                   {3, 3, 3},
                   {4, 4, 4},
                   {5, 5, 5},
                   {6, 6, 6},
                   {7, 7, 7},
                   {8, 8, 8},
                   {9, 9, 9}},
        .otherwise = 0,
        .legend = {"unbekannt", "kubisch", "flächenzentriert", "raumzentriert", "orthorhombisch",
                   "rhombohedral", "hexagonal", "tetragonal", "monoklin"},
        .writing = Writing::Structure,
    },
    {
        // No cell is ever "künstlich": the classes go by the temperature alone.
        .kind = PropertyKind::StateOfMatter,
        .caption = "Aggregatzustand",
        .section = "[Agg2]",
        .reading = Reading::MeltBoil,
        .classesBy = ClassesBy::StateOfMatter,
        .legend = {"unbekannt", "fest", "flüssig", "gasförmig", "", "künstlich"},
        .writing = Writing::State,
    },
    {
        // J/(kg K) as stored, that is thousandths of J/(gK). Class 0 "unbekannt" takes the
        // fallback and the rest.
        .kind = PropertyKind::SpecificHeat,
        .caption = "Spezifische Wärme",
        .section = "[SHeat]",
        .reading = Reading::Truncated,
        .fallback = properties::kNoValue,
        .ranges = {{1, 1, 200},
                   {2, 201, 400},
                   {3, 401, 600},
                   {4, 601, 800},
                   {5, 801, 1000},
                   {6, 1001, 2000},
                   {7, 2001, 30000}},
        .otherwise = 0,
        .legend = {"unbekannt", "0 - 0.2 J/(gK)", "0.2 - 0.4 J/(gK)", "0.4 - 0.6 J/(gK)",
                   "0.6 - 0.8 J/(gK)", "0.8 - 1 J/(gK)", "1 - 2 J/(gK)", "> 2 J/(gK)"},
        .shift = 3,
        .unit = " J/(gK)",
    },
    {
        .kind = PropertyKind::None,
        .caption = "-",
        .classesBy = ClassesBy::None,
        .writing = Writing::Nothing,
    },
}};

// Pauling's electronegativity, which the trend plot offers beside the table's own scale. It is
// no item of the selection list and colours nothing. The section's line of an element without a
// value ("-") reads as 0.
inline constexpr Property kPaulingElectronegativity{
    .kind = PropertyKind::Electronegativity,
    .caption = "Elektronegativität",
    .section = data::kPauling.section,
    .reading = Reading::Truncated,
    .lastReading = data::kPauling.lastElement,
    .classesBy = ClassesBy::None,
    .writing = Writing::Electronegativity,
    .zeroIsNone = true,
    .scale = &data::kPauling,
};

constexpr bool InListOrder() {
    for (int index = 0; index < kPropertyCount; ++index)
        if (kProperties[std::size_t(index)].kind != PropertyAt(index))
            return false;
    return true;
}
static_assert(InListOrder(), "each row stands at its property's place in the selection list");

constexpr const Property& PropertyOf(PropertyKind kind) {
    return kProperties[static_cast<std::size_t>(kind)];
}

// Whether element z reads a line of its property's section.
constexpr bool ReadsLine(const Property& property, int z) {
    return property.reading != Reading::Nothing && z <= property.lastReading;
}

// Element z's value under `property` as a number, in the unit it is written in ("Å", "V", "°C",
// "g/cm³"): the stored number with its point moved by the property's scale in the decimal digits,
// so that 127.7 hundredths of an ångström are the double nearest 1.277, not 127.7 / 100 rounded
// twice; a gas's density, stored in g/l, in g/cm³. No value where the table holds none (where
// WrittenValue writes kNoValueText), and none under a property whose values are no numbers with a
// unit (classes, years, valences, crystal structures, states). The tools read numbers here, never
// from the written text.
std::optional<double> NumericValue(const Property& property, int z);
// The same from the element's line of the property's section as a cell holds it (Cell::line, empty
// where the element reads none), for a caller that walks every element and looks the section up
// once.
std::optional<double> NumericValueOfLine(const Property& property, std::string_view line);

} // namespace pse::table
