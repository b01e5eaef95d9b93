#pragma once

// The built-in facts about the 118 elements that every view needs: symbol, place in the grid
// and three classification codes, plus the main-group family texts. Everything here is
// immutable; where the grid's places lie in pixels is the table's business (table/grid_geometry.h).

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace pse::data {

inline constexpr int kElementCount = 118;

struct ElementRecord {
    std::string_view symbol;     // 1 to 3 Latin letters
    int gridColumn;              // 0..17, in the order of the roman group headings
    int gridRow;                 // 0..6 the periods, 7 the lanthanides, 8 the actinides
    std::uint8_t groupCode;      // 1..8 main group, 11..18 subgroup (10 + group), 20 Ln, 30 An
    std::uint8_t substanceClass; // 0 light metal .. 6 actinide; the "Metalle, Nichtmetalle" class
    std::uint8_t oxideClass;     // 0 hydrogen .. 6 noble gas; the "Oxideigenschaft" class
};

// Indexed by Z - 1. Symbols of 113, 115, 117 and 118 as IUPAC named the elements in 2016
// (Koppenol et al., Pure Appl. Chem. 88 (2016) 401). Ts and Og take the classes of their groups,
// as school tables do and as the IUPAC names say (the 2016 recommendation gives group 17 the
// halogens' "-ine" and group 18 the noble gases' "-on"; Debian's bodr data, too, counts Ts a
// halogen and Og a noble gas): Ts halogen with an acidic oxide, Og noble gas. Og is predicted to
// differ from the noble gases, a reactive solid semiconductor rather than an inert gas; as nothing
// of that is measured, it stays with its group.
inline constexpr std::array<ElementRecord, kElementCount> kElements{{
    {"H", 0, 0, 1, 4, 0},    // 1
    {"He", 17, 0, 8, 3, 6},  // 2
    {"Li", 0, 1, 1, 0, 1},   // 3
    {"Be", 1, 1, 2, 0, 2},   // 4
    {"B", 12, 1, 3, 4, 5},   // 5
    {"C", 13, 1, 4, 4, 5},   // 6
    {"N", 14, 1, 5, 4, 5},   // 7
    {"O", 15, 1, 6, 4, 5},   // 8
    {"F", 16, 1, 7, 2, 5},   // 9
    {"Ne", 17, 1, 8, 3, 6},  // 10
    {"Na", 0, 2, 1, 0, 1},   // 11
    {"Mg", 1, 2, 2, 0, 1},   // 12
    {"Al", 12, 2, 3, 0, 2},  // 13
    {"Si", 13, 2, 4, 4, 5},  // 14
    {"P", 14, 2, 5, 4, 5},   // 15
    {"S", 15, 2, 6, 4, 5},   // 16
    {"Cl", 16, 2, 7, 2, 5},  // 17
    {"Ar", 17, 2, 8, 3, 6},  // 18
    {"K", 0, 3, 1, 0, 1},    // 19
    {"Ca", 1, 3, 2, 0, 1},   // 20
    {"Sc", 2, 3, 13, 1, 3},  // 21
    {"Ti", 3, 3, 14, 0, 4},  // 22
    {"V", 4, 3, 15, 1, 4},   // 23
    {"Cr", 5, 3, 16, 1, 4},  // 24
    {"Mn", 6, 3, 17, 1, 4},  // 25
    {"Fe", 7, 3, 18, 1, 4},  // 26
    {"Co", 8, 3, 18, 1, 4},  // 27
    {"Ni", 9, 3, 18, 1, 3},  // 28
    {"Cu", 10, 3, 11, 1, 3}, // 29
    {"Zn", 11, 3, 12, 1, 4}, // 30
    {"Ga", 12, 3, 3, 1, 2},  // 31
    {"Ge", 13, 3, 4, 4, 2},  // 32
    {"As", 14, 3, 5, 4, 2},  // 33
    {"Se", 15, 3, 6, 4, 5},  // 34
    {"Br", 16, 3, 7, 2, 5},  // 35
    {"Kr", 17, 3, 8, 3, 6},  // 36
    {"Rb", 0, 4, 1, 0, 1},   // 37
    {"Sr", 1, 4, 2, 0, 1},   // 38
    {"Y", 2, 4, 13, 1, 3},   // 39
    {"Zr", 3, 4, 14, 1, 4},  // 40
    {"Nb", 4, 4, 15, 1, 4},  // 41
    {"Mo", 5, 4, 16, 1, 4},  // 42
    {"Tc", 6, 4, 17, 1, 4},  // 43
    {"Ru", 7, 4, 18, 1, 4},  // 44
    {"Rh", 8, 4, 18, 1, 3},  // 45
    {"Pd", 9, 4, 18, 1, 3},  // 46
    {"Ag", 10, 4, 11, 1, 3}, // 47
    {"Cd", 11, 4, 12, 1, 3}, // 48
    {"In", 12, 4, 3, 1, 2},  // 49
    {"Sn", 13, 4, 4, 1, 2},  // 50
    {"Sb", 14, 4, 5, 4, 2},  // 51
    {"Te", 15, 4, 6, 4, 2},  // 52
    {"I", 16, 4, 7, 2, 5},   // 53
    {"Xe", 17, 4, 8, 3, 6},  // 54
    {"Cs", 0, 5, 1, 0, 1},   // 55
    {"Ba", 1, 5, 2, 0, 1},   // 56
    {"La", 2, 5, 13, 1, 3},  // 57
    {"Ce", 3, 7, 20, 5, 3},  // 58
    {"Pr", 4, 7, 20, 5, 3},  // 59
    {"Nd", 5, 7, 20, 5, 3},  // 60
    {"Pm", 6, 7, 20, 5, 3},  // 61
    {"Sm", 7, 7, 20, 5, 3},  // 62
    {"Eu", 8, 7, 20, 5, 3},  // 63
    {"Gd", 9, 7, 20, 5, 3},  // 64
    {"Tb", 10, 7, 20, 5, 3}, // 65
    {"Dy", 11, 7, 20, 5, 3}, // 66
    {"Ho", 12, 7, 20, 5, 3}, // 67
    {"Er", 13, 7, 20, 5, 3}, // 68
    {"Tm", 14, 7, 20, 5, 3}, // 69
    {"Yb", 15, 7, 20, 5, 3}, // 70
    {"Lu", 16, 7, 20, 5, 3}, // 71
    {"Hf", 3, 5, 14, 1, 4},  // 72
    {"Ta", 4, 5, 15, 1, 4},  // 73
    {"W", 5, 5, 16, 1, 4},   // 74
    {"Re", 6, 5, 17, 1, 4},  // 75
    {"Os", 7, 5, 18, 1, 4},  // 76
    {"Ir", 8, 5, 18, 1, 3},  // 77
    {"Pt", 9, 5, 18, 1, 3},  // 78
    {"Au", 10, 5, 11, 1, 3}, // 79
    {"Hg", 11, 5, 12, 1, 3}, // 80
    {"Tl", 12, 5, 3, 1, 2},  // 81
    {"Pb", 13, 5, 4, 1, 2},  // 82
    {"Bi", 14, 5, 5, 1, 1},  // 83
    {"Po", 15, 5, 6, 1, 2},  // 84
    {"At", 16, 5, 7, 2, 5},  // 85
    {"Rn", 17, 5, 8, 3, 6},  // 86
    {"Fr", 0, 6, 1, 0, 1},   // 87
    {"Ra", 1, 6, 2, 0, 1},   // 88
    {"Ac", 2, 6, 13, 1, 3},  // 89
    {"Th", 3, 8, 30, 6, 3},  // 90
    {"Pa", 4, 8, 30, 6, 3},  // 91
    {"U", 5, 8, 30, 6, 3},   // 92
    {"Np", 6, 8, 30, 6, 3},  // 93
    {"Pu", 7, 8, 30, 6, 3},  // 94
    {"Am", 8, 8, 30, 6, 3},  // 95
    {"Cm", 9, 8, 30, 6, 3},  // 96
    {"Bk", 10, 8, 30, 6, 3}, // 97
    {"Cf", 11, 8, 30, 6, 3}, // 98
    {"Es", 12, 8, 30, 6, 3}, // 99
    {"Fm", 13, 8, 30, 6, 3}, // 100
    {"Md", 14, 8, 30, 6, 3}, // 101
    {"No", 15, 8, 30, 6, 3}, // 102
    {"Lr", 16, 8, 30, 6, 3}, // 103
    {"Rf", 3, 6, 14, 1, 4},  // 104
    {"Db", 4, 6, 15, 1, 4},  // 105
    {"Sg", 5, 6, 16, 1, 4},  // 106
    {"Bh", 6, 6, 17, 1, 4},  // 107
    {"Hs", 7, 6, 18, 1, 4},  // 108
    {"Mt", 8, 6, 18, 1, 4},  // 109
    {"Ds", 9, 6, 18, 1, 4},  // 110
    {"Rg", 10, 6, 11, 1, 4}, // 111
    {"Cn", 11, 6, 12, 1, 4}, // 112
    {"Nh", 12, 6, 3, 1, 4},  // 113
    {"Fl", 13, 6, 4, 1, 4},  // 114
    {"Mc", 14, 6, 5, 1, 4},  // 115
    {"Lv", 15, 6, 6, 1, 4},  // 116
    {"Ts", 16, 6, 7, 2, 5},  // 117
    {"Og", 17, 6, 8, 3, 6},  // 118
}};
static_assert(
    [] {
        for (const ElementRecord& e : kElements)
            if (e.symbol.empty())
                return false;
        return true;
    }(),
    "every element has its row");

// Lookups by atomic number. Callers pass 1..118: they iterate over the elements or pass what the
// hit test found.
constexpr const ElementRecord& Element(int z) {
    assert(z >= 1 && z <= kElementCount);
    return kElements[static_cast<std::size_t>(z - 1)];
}
constexpr std::string_view ElementSymbol(int z) {
    return Element(z).symbol;
}
constexpr int GridColumn(int z) {
    return Element(z).gridColumn;
}
constexpr int GridRow(int z) {
    return Element(z).gridRow;
}
constexpr std::uint8_t GroupCode(int z) {
    return Element(z).groupCode;
}
constexpr std::uint8_t SubstanceClass(int z) {
    return Element(z).substanceClass;
}
constexpr std::uint8_t OxideClass(int z) {
    return Element(z).oxideClass;
}

// What the codes mean, asked in one place.

// The "Metalle, Nichtmetalle" class, as SubstanceClass numbers it.
enum class Substance : std::uint8_t {
    LightMetal, // "Leichtmetalle": the alkali and alkaline-earth metals, Al and Ti
    Metal,      // "Metalle": the other metals outside the lanthanides and actinides
    Halogen,
    NobleGas,
    Nonmetal, // "Nichtmetalle": H, C, N, O, P, S, Se and the semimetals B, Si, Ge, As, Sb, Te
    Lanthanide,
    Actinide,
};
constexpr Substance SubstanceOf(int z) {
    return static_cast<Substance>(SubstanceClass(z));
}

// Light and heavy metals, lanthanides and actinides.
constexpr bool IsMetal(int z) {
    const Substance substance = SubstanceOf(z);
    return substance != Substance::Halogen && substance != Substance::NobleGas &&
           substance != Substance::Nonmetal;
}
constexpr bool IsNobleGas(int z) {
    return SubstanceOf(z) == Substance::NobleGas;
}

// The semimetals (Halbmetalle) are the six that R. E. Vernon, "Which Elements Are Metalloids?",
// J. Chem. Educ. 90 (2013) 1703, finds commonly recognised: B, Si, Ge, As, Sb and Te, all in the
// class "Nichtmetalle". Po and At, only sometimes counted with them, keep their classes (a metal,
// a halogen), as in the table.
constexpr bool IsSemimetal(int z) {
    return z == 5 || z == 14 || z == 32 || z == 33 || z == 51 || z == 52;
}

// The group codes: main groups 1..8, subgroups 11..18, and the bands below the table, the
// lanthanides Ce..Lu (20) and the actinides Th..Lr (30); La and Ac stand in subgroup 3.
constexpr bool IsMainGroup(int z) {
    return GroupCode(z) < 10;
}
constexpr bool IsSubgroup(int z) {
    return GroupCode(z) > 10 && GroupCode(z) < 20;
}
constexpr bool IsLanthanide(int z) {
    return GroupCode(z) == 20;
}
constexpr bool IsActinide(int z) {
    return GroupCode(z) == 30;
}
// The number of a main group or subgroup as the roman headings count, 1..8; 0 in the bands.
constexpr int GroupNumber(int z) {
    return IsLanthanide(z) || IsActinide(z) ? 0 : GroupCode(z) % 10;
}

static_assert(
    [] {
        for (int z = 1; z <= kElementCount; ++z) {
            const bool eighthMainGroup = IsMainGroup(z) && GroupNumber(z) == 8;
            if (IsNobleGas(z) != eighthMainGroup ||
                (SubstanceOf(z) == Substance::Lanthanide) != IsLanthanide(z) ||
                (SubstanceOf(z) == Substance::Actinide) != IsActinide(z) ||
                (IsSemimetal(z) && SubstanceOf(z) != Substance::Nonmetal))
                return false;
        }
        return true;
    }(),
    "the two codes agree on the noble gases, lanthanides and actinides, and the semimetals stand "
    "among the non-metals");

// The family text appended to a main group's heading in the details; only main groups
// (GroupCode 1..8) have one. Each begins with "; " so it follows ".Hauptgruppe" directly.
constexpr std::string_view MainGroupFamily(int groupCode) {
    constexpr std::array<std::string_view, 8> kFamilies{
        "; Alkaligruppe",     "; Erdalkaligruppe", "; Borgruppe",     "; Kohlenstoffgruppe",
        "; Stickstoffgruppe", "; Chalkogengruppe", "; Halogengruppe", "; Edelgase",
    };
    assert(groupCode >= 1 && groupCode <= 8);
    return kFamilies[static_cast<std::size_t>(groupCode - 1)];
}

} // namespace pse::data
