#pragma once

// The orbital occupation of an atom in its ground state as the property table's "[Schalen]"
// section holds it, decoded once for the detail list, the shell model and the ions.

#include <array>
#include <string_view>

namespace pse::data {

// The shells K..Q by their principal quantum number n = 1..7.
inline constexpr int kShellCount = 7;
inline constexpr std::array<std::string_view, kShellCount> kShellNames{"K", "L", "M", "N",
                                                                       "O", "P", "Q"};
// Electrons per shell, index n - 1: 0 for K to 6 for Q.
using ShellCounts = std::array<int, kShellCount>;

struct Orbital {
    int shell = 0;   // the principal quantum number, 1..7
    char kind = 's'; // 's', 'p', 'd' or 'f'
};

// The orbitals of the occupation text in its order, shell by shell: 1s 2s 2p 3s 3p 3d 4s 4p 4d 4f
// 5s 5p 5d 5f 6s 6p 6d 7s 7p.
inline constexpr int kOrbitalCount = 19;
inline constexpr std::array<Orbital, kOrbitalCount> kOrbitals{{
    {1, 's'}, {2, 's'}, {2, 'p'}, {3, 's'}, {3, 'p'}, {3, 'd'}, {4, 's'},
    {4, 'p'}, {4, 'd'}, {4, 'f'}, {5, 's'}, {5, 'p'}, {5, 'd'}, {5, 'f'},
    {6, 's'}, {6, 'p'}, {6, 'd'}, {7, 's'}, {7, 'p'},
}};

// Electrons per orbital, in the order of kOrbitals.
using Occupation = std::array<int, kOrbitalCount>;

// The counts of an occupation text: one character per orbital in the order of kOrbitals, "0".."9"
// for 0..9 and the characters after "9" for more (":" 10 .. ">" 14, "@" 16). Orbitals past the end
// of the text are empty, characters past the 19th are ignored, and a character outside "1".."@"
// counts as 0, so that no orbital holds a negative or absurd count.
Occupation ReadOccupation(std::string_view text);

// Element z's (1..118) occupation; all orbitals empty where the table lacks the section.
Occupation OccupationOf(int z);

// The electrons per shell, each orbital counted in its shell.
ShellCounts ShellsOfOccupation(const Occupation& occupation);

} // namespace pse::data
