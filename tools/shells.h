#pragma once

// The shell model of an atom in its ground state: the electrons per shell K..Q, counted by the
// principal quantum number from the orbital occupation the property table holds ("[Schalen]"),
// and the valence electrons a school shell model marks.

#include "orbitals.h"

#include <string>

namespace pse::tools {

using data::kShellCount;
using data::kShellNames;
using data::ShellCounts;

struct ShellModel {
    int z = 0;
    ShellCounts shells{};
    int occupied = 0; // shells up to the outermost that holds an electron
    // The electrons of the outermost shell where it holds s and p electrons only: a main group's
    // valence electrons (the group number, He 2), a transition metal's or f-element's outer s
    // electrons (1 or 2; Lr 7s2 7p1 3). Palladium, 4d10 without a 5s electron, has none: its
    // outermost shell N is a closed inner shell.
    int valence = 0;
};

// Element z's (1..118) shells from the orbital occupation.
ShellModel ShellsOf(int z);

// "Fe: K 2, L 8, M 14, N 2": the symbol and the occupied shells.
std::string ShellLine(int z);
// ShellLine as a screen reader says it, the element by name: "Eisen: K 2, L 8, M 14, N 2".
std::string SpokenShellLine(int z);
// "K 2, L 8, M 14, N 2" for any counts, the shells up to the outermost occupied one.
std::string ShellList(const ShellCounts& shells);

// What the picture shows, for a screen reader: "Eisen: 26 Protonen; Schalen K 2, L 8, M 14, N 2;
// 2 Valenzelektronen", "1 Valenzelektron"; for palladium, whose valence count is 0, why.
std::string ShellDescription(int z);

} // namespace pse::tools
