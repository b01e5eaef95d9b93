#pragma once

// The picture of an element's atom as a German chemistry lesson draws it: the shell model
// (nucleus with its charge, shells K..Q as circles, electrons as dots, the valence electrons
// marked), the electron-dot symbol of a main-group element (Elektronenschreibweise: a dot per
// single electron, a line per pair), and the ion of the noble-gas rule with its shells in square
// brackets, its charge at the top right and the electrons it took up or gave away marked, or why
// there is none; below, a legend of the electrons' colours. Drawn through the canvas in logical
// pixels, so that screen, print, SVG and PDF come from one pass.

#include "canvas.h"
#include "ions.h"
#include "palettes.h"
#include "shells.h"

#include <string_view>
#include <vector>

namespace pse::tools {

struct ShellPictureOptions {
    table::Palette palette = table::Palette::Classic;
    // A worksheet: shells without electrons, the electron-dot symbol bare, each ion named by its
    // element only ("Ion von Chlor") without charge, noble gas or emptied shells.
    bool blank = false;
};

// One panel holds a shell model: its centre and the radii below. A panel is wide enough for the
// Q shell's electrons and, around an ion's seven shells, its brackets and charge.
inline constexpr int kPanelWidth = 480;
inline constexpr int kPictureHeight = 500;
inline constexpr int kLegendY = 478; // the top of the colours' legend, under the captions
inline constexpr int kLewisWidth = 190;
inline constexpr int kModelCentreY = 240;
inline constexpr int kNucleusRadius = 20;
inline constexpr int kShellSpacing = 25;
inline constexpr int kCoreDotRadius = 4;
inline constexpr int kValenceDotRadius = 5;

// The radius of shell n (1 for K .. 7 for Q) in logical pixels.
constexpr int ShellRadius(int n) {
    return kNucleusRadius + kShellSpacing * n;
}

// How an ion's electron came to be where it is drawn: an anion's taken up electrons are drawn
// hollow in the valence colour, a cation's given away ones as dashed circles where they were.
enum class Transfer { None, Gained, Removed };

struct ElectronDot {
    platform::Point centre;
    int shell = 0; // 1..7
    bool valence = false;
    Transfer transfer = Transfer::None;
};

// The electrons of `shells` around `centre`: each shell's dots evenly spaced clockwise, the
// first half a step after straight up, so that the top of every circle stays free for its
// letter. `markOuter` marks the outermost shell's electrons as valence electrons.
std::vector<ElectronDot> ElectronDots(const ShellCounts& shells, platform::Point centre,
                                      bool markOuter);

// The electrons of `ion` of an atom with `atom` shells, drawn on the atom's places: each shell
// holds as many places as the atom or the ion has electrons there, the ion's electrons first, then
// the given away ones (Removed), or after the atom's own the taken up ones (Gained, anions only).
// `markOuter` marks the ion's electrons on the atom's outermost shell as valence electrons.
std::vector<ElectronDot> IonDots(const ShellCounts& atom, const Ion& ion, platform::Point centre,
                                 bool markOuter);

// A mark of the electron-dot symbol: a dot for a single electron, a line for a pair, centred
// at `at`; `vertical` for the lines left and right of the symbol.
struct LewisMark {
    platform::Point at;
    bool pair = false;
    bool vertical = false;
};

// The marks around element z's symbol in the panel from `left`: none but for the main groups,
// one for each valence electron up to four on the sides top, right, bottom, left, then pairs in
// that order (oxygen: two lines, two dots); helium's two electrons as a pair.
std::vector<LewisMark> LewisMarks(int z, int left);

// The picture's size in logical pixels: the atom's panel, the electron-dot symbol's, and a panel
// per ion or one for the reason why there is none.
int ShellPictureWidth(int z);

// Draws the picture of element z (1..118) onto `canvas`, which the caller has created white and
// at least ShellPictureWidth(z) x kPictureHeight.
void DrawShellPicture(platform::Canvas& canvas, int z, const ShellPictureOptions& options = {});

// The colours of a shell model in a palette: the classic colours of the window, grey levels for
// black-and-white print, and for the kontrast palette hollow core electrons beside filled
// valence ones, so that the two differ in shape as well as colour.
struct ShellColours {
    platform::Colour nucleus;
    platform::Colour core;
    platform::Colour valence;
};
ShellColours ShellColoursOf(table::Palette palette);

// About the width of `utf8` in Verdana at `points`, for centring: the canvas measures no text.
int ApproxTextWidth(std::string_view utf8, int points);

} // namespace pse::tools
