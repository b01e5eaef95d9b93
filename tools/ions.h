#pragma once

// The ion the noble-gas rule (Edelgasregel) gives a main-group element: groups I-III give up
// their outer electrons (Na -> Na+), groups V-VII take up electrons to eight (Cl -> Cl-), and the
// ion's shells are compared with the noble gas before or after the element. Hydrogen gets both
// ions, H+ without electrons and H- like helium. Elsewhere the result says in German why the rule
// gives no ion.

#include "shells.h"

#include <optional>
#include <string>
#include <vector>

namespace pse::tools {

struct Ion {
    int charge = 0;      // +1..+3 or -1..-3
    std::string formula; // "Na⁺", "Mg²⁺", "N³⁻"
    ShellCounts shells{};
    // The noble gas whose shells the ion has; no value where it has none: the ion of H+, and
    // Ga3+, In3+ and Tl3+, whose outer shell keeps its 18 electrons (Pseudoedelgaskonfiguration).
    std::optional<int> nobleGas;
    // The formula in words, for speech, which skips superscripts: "Natrium-Ion, einfach positiv
    // geladen", "Chlorid-Ion, einfach negativ geladen", "Proton, einfach positiv geladen".
    std::string spoken;
};

struct IonResult {
    std::vector<Ion> ions;    // none, one, or two for hydrogen
    std::string reason;       // why there is no ion, or a note on the ions; German
    std::string spokenReason; // the reason with its formulas in words
};

IonResult IonOf(int z);

// The charge written as a superscript after the symbol: "⁺", "²⁺", "³⁻".
std::string ChargeSuperscript(int charge);

// What the tool prints for element z, each line ended by "\n": "Na⁺: K 2, L 8 (wie Neon)", a
// line per ion and then the note, or "Fe: " and the reason why there is none.
std::string IonText(int z);

// IonText as a screen reader says it, its lines joined by "; ", ions and elements by name:
// "Natrium-Ion, einfach positiv geladen: K 2, L 8 (wie Neon)", "Eisen: Die Edelgasregel ...".
std::string SpokenIonText(int z);

} // namespace pse::tools
