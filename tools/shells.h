#pragma once

// The shell model of an atom in its ground state: the electrons per shell K..Q, counted by the
// principal quantum number from the orbital occupation the property table holds ("[Schalen]"),
// and the valence electrons a school shell model marks.

#include <array>
#include <string>
#include <string_view>

namespace pse::tools {

inline constexpr int kShellCount = 7;
inline constexpr std::array<std::string_view, kShellCount> kShellNames{"K", "L", "M", "N",
                                                                       "O", "P", "Q"};

// Electrons per shell, index 0 for K (n = 1) to 6 for Q (n = 7).
using ShellCounts = std::array<int, kShellCount>;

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

// The counts of an orbital occupation text: one character per orbital in the order 1s 2s 2p 3s
// 3p 3d 4s 4p 4d 4f 5s 5p 5d 5f 6s 6p 6d 7s 7p, "0".."9" and ":" to ">" for 10..14. Characters
// outside "0".."@" count as 0.
ShellCounts CountsOfOccupation(std::string_view occupation);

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
