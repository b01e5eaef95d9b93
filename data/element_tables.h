#pragma once

// The built-in facts about the 118 elements that every view needs: symbol, place in the grid
// and three classification codes, plus the class colours and the main-group family texts.
// Everything here is immutable; the grid pitch that the views scale the grid with is view
// state and lives with the window (see kInitialCellWidth).

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace pse::data {

inline constexpr int kElementCount = 118;

// 24-bit RGB colour as 0x00BBGGRR: 0xFFFFFF white, 0x0000FF red, 0xFF0000 blue.
using Colour = std::uint32_t;

struct ElementRecord {
    std::string_view symbol;     // 1 to 3 Latin letters
    int gridColumn;              // 0..17, in the order of the roman group headings
    int cellCentreY;             // pixels from the top of the table; the cell spans +-20 of it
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
    {"H", 0, 50, 1, 4, 0},     // 1
    {"He", 17, 50, 8, 3, 6},   // 2
    {"Li", 0, 90, 1, 0, 1},    // 3
    {"Be", 1, 90, 2, 0, 2},    // 4
    {"B", 12, 90, 3, 4, 5},    // 5
    {"C", 13, 90, 4, 4, 5},    // 6
    {"N", 14, 90, 5, 4, 5},    // 7
    {"O", 15, 90, 6, 4, 5},    // 8
    {"F", 16, 90, 7, 2, 5},    // 9
    {"Ne", 17, 90, 8, 3, 6},   // 10
    {"Na", 0, 130, 1, 0, 1},   // 11
    {"Mg", 1, 130, 2, 0, 1},   // 12
    {"Al", 12, 130, 3, 0, 2},  // 13
    {"Si", 13, 130, 4, 4, 5},  // 14
    {"P", 14, 130, 5, 4, 5},   // 15
    {"S", 15, 130, 6, 4, 5},   // 16
    {"Cl", 16, 130, 7, 2, 5},  // 17
    {"Ar", 17, 130, 8, 3, 6},  // 18
    {"K", 0, 170, 1, 0, 1},    // 19
    {"Ca", 1, 170, 2, 0, 1},   // 20
    {"Sc", 2, 170, 13, 1, 3},  // 21
    {"Ti", 3, 170, 14, 0, 4},  // 22
    {"V", 4, 170, 15, 1, 4},   // 23
    {"Cr", 5, 170, 16, 1, 4},  // 24
    {"Mn", 6, 170, 17, 1, 4},  // 25
    {"Fe", 7, 170, 18, 1, 4},  // 26
    {"Co", 8, 170, 18, 1, 4},  // 27
    {"Ni", 9, 170, 18, 1, 3},  // 28
    {"Cu", 10, 170, 11, 1, 3}, // 29
    {"Zn", 11, 170, 12, 1, 4}, // 30
    {"Ga", 12, 170, 3, 1, 2},  // 31
    {"Ge", 13, 170, 4, 4, 2},  // 32
    {"As", 14, 170, 5, 4, 2},  // 33
    {"Se", 15, 170, 6, 4, 5},  // 34
    {"Br", 16, 170, 7, 2, 5},  // 35
    {"Kr", 17, 170, 8, 3, 6},  // 36
    {"Rb", 0, 210, 1, 0, 1},   // 37
    {"Sr", 1, 210, 2, 0, 1},   // 38
    {"Y", 2, 210, 13, 1, 3},   // 39
    {"Zr", 3, 210, 14, 1, 4},  // 40
    {"Nb", 4, 210, 15, 1, 4},  // 41
    {"Mo", 5, 210, 16, 1, 4},  // 42
    {"Tc", 6, 210, 17, 1, 4},  // 43
    {"Ru", 7, 210, 18, 1, 4},  // 44
    {"Rh", 8, 210, 18, 1, 3},  // 45
    {"Pd", 9, 210, 18, 1, 3},  // 46
    {"Ag", 10, 210, 11, 1, 3}, // 47
    {"Cd", 11, 210, 12, 1, 3}, // 48
    {"In", 12, 210, 3, 1, 2},  // 49
    {"Sn", 13, 210, 4, 1, 2},  // 50
    {"Sb", 14, 210, 5, 4, 2},  // 51
    {"Te", 15, 210, 6, 4, 2},  // 52
    {"I", 16, 210, 7, 2, 5},   // 53
    {"Xe", 17, 210, 8, 3, 6},  // 54
    {"Cs", 0, 250, 1, 0, 1},   // 55
    {"Ba", 1, 250, 2, 0, 1},   // 56
    {"La", 2, 250, 13, 1, 3},  // 57
    {"Ce", 3, 332, 20, 5, 3},  // 58
    {"Pr", 4, 332, 20, 5, 3},  // 59
    {"Nd", 5, 332, 20, 5, 3},  // 60
    {"Pm", 6, 332, 20, 5, 3},  // 61
    {"Sm", 7, 332, 20, 5, 3},  // 62
    {"Eu", 8, 332, 20, 5, 3},  // 63
    {"Gd", 9, 332, 20, 5, 3},  // 64
    {"Tb", 10, 332, 20, 5, 3}, // 65
    {"Dy", 11, 332, 20, 5, 3}, // 66
    {"Ho", 12, 332, 20, 5, 3}, // 67
    {"Er", 13, 332, 20, 5, 3}, // 68
    {"Tm", 14, 332, 20, 5, 3}, // 69
    {"Yb", 15, 332, 20, 5, 3}, // 70
    {"Lu", 16, 332, 20, 5, 3}, // 71
    {"Hf", 3, 250, 14, 1, 4},  // 72
    {"Ta", 4, 250, 15, 1, 4},  // 73
    {"W", 5, 250, 16, 1, 4},   // 74
    {"Re", 6, 250, 17, 1, 4},  // 75
    {"Os", 7, 250, 18, 1, 4},  // 76
    {"Ir", 8, 250, 18, 1, 3},  // 77
    {"Pt", 9, 250, 18, 1, 3},  // 78
    {"Au", 10, 250, 11, 1, 3}, // 79
    {"Hg", 11, 250, 12, 1, 3}, // 80
    {"Tl", 12, 250, 3, 1, 2},  // 81
    {"Pb", 13, 250, 4, 1, 2},  // 82
    {"Bi", 14, 250, 5, 1, 1},  // 83
    {"Po", 15, 250, 6, 1, 2},  // 84
    {"At", 16, 250, 7, 2, 5},  // 85
    {"Rn", 17, 250, 8, 3, 6},  // 86
    {"Fr", 0, 290, 1, 0, 1},   // 87
    {"Ra", 1, 290, 2, 0, 1},   // 88
    {"Ac", 2, 290, 13, 1, 3},  // 89
    {"Th", 3, 374, 30, 6, 3},  // 90
    {"Pa", 4, 374, 30, 6, 3},  // 91
    {"U", 5, 374, 30, 6, 3},   // 92
    {"Np", 6, 374, 30, 6, 3},  // 93
    {"Pu", 7, 374, 30, 6, 3},  // 94
    {"Am", 8, 374, 30, 6, 3},  // 95
    {"Cm", 9, 374, 30, 6, 3},  // 96
    {"Bk", 10, 374, 30, 6, 3}, // 97
    {"Cf", 11, 374, 30, 6, 3}, // 98
    {"Es", 12, 374, 30, 6, 3}, // 99
    {"Fm", 13, 374, 30, 6, 3}, // 100
    {"Md", 14, 374, 30, 6, 3}, // 101
    {"No", 15, 374, 30, 6, 3}, // 102
    {"Lr", 16, 374, 30, 6, 3}, // 103
    {"Rf", 3, 290, 14, 1, 4},  // 104
    {"Db", 4, 290, 15, 1, 4},  // 105
    {"Sg", 5, 290, 16, 1, 4},  // 106
    {"Bh", 6, 290, 17, 1, 4},  // 107
    {"Hs", 7, 290, 18, 1, 4},  // 108
    {"Mt", 8, 290, 18, 1, 4},  // 109
    {"Ds", 9, 290, 18, 1, 4},  // 110
    {"Rg", 10, 290, 11, 1, 4}, // 111
    {"Cn", 11, 290, 12, 1, 4}, // 112
    {"Nh", 12, 290, 3, 1, 4},  // 113
    {"Fl", 13, 290, 4, 1, 4},  // 114
    {"Mc", 14, 290, 5, 1, 4},  // 115
    {"Lv", 15, 290, 6, 1, 4},  // 116
    {"Ts", 16, 290, 7, 2, 5},  // 117
    {"Og", 17, 290, 8, 3, 6},  // 118
}};
static_assert(
    [] {
        for (const ElementRecord& e : kElements)
            if (e.symbol.empty())
                return false;
        return true;
    }(),
    "every element has its row");

// The grid pitch before the window is first shown, and the pitch it is given then. Readers
// choose the wide layout of cell texts, headings and legend for a pitch above 50.
inline constexpr int kInitialCellWidth = 52;
inline constexpr int kShownCellWidth = 40;
constexpr bool IsWideLayout(int cellWidth) {
    return cellWidth > 50;
}

// Fill colours of the legend classes 0..9 (entries 0..9) and of the isotope pie slices
// (entry 2 + slice). Entries 9 and 11 repeat entries 1 and 5 on purpose.
inline constexpr std::array<Colour, 27> ClassPalette{
    0x0000FF00, 0x00FF0000, 0x000000FF, 0x00FF00FF, 0x0000FFFF, 0x00FFFF00, 0x0000FF80,
    0x00CCCCCC, 0x00808080, 0x00FF0000, 0x00000080, 0x00FFFF00, 0x00008080, 0x00C0C0C0,
    0x00808000, 0x000000C0, 0x0000C000, 0x00C00000, 0x0000C0C0, 0x00C000C0, 0x00C0C000,
    0x00FFFFCC, 0x00CCFFFF, 0x00CCFFCC, 0x00CCCCFF, 0x00FFFFFF, 0x00CCCC99,
};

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
constexpr int CellCentreY(int z) {
    return Element(z).cellCentreY;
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
