#pragma once

// An element's common simple ions and their shells. Metals give up electrons and form cations,
// non-metals take up electrons and form anions; a main-group ion usually reaches the shells of a
// noble gas (Edelgasregel: Na -> Na+ like neon, Cl -> Cl- like argon), and the result says where
// it does not: transition metals and f-elements, the pseudo-noble-gas ions with 18 outer
// electrons, the inert pair of Sn2+ and Pb2+. Hydrogen gets both ions, H+ without electrons and
// H- like helium. Where an element forms no simple ion the result says in German why.

#include "formula.h"
#include "shells.h"

#include <optional>
#include <string>
#include <vector>

namespace pse::tools {

struct Ion {
    int charge = 0;      // +1..+4 or -1..-3
    std::string formula; // "Na⁺", "Mg²⁺", "N³⁻": the symbol and ChargeSuperscript (formula.h)
    // The Stock name where the element forms cations of two charges: "Eisen(II)-Ion".
    std::string stockName;
    ShellCounts shells{};
    // The noble gas whose shells the ion has; no value where it has none: H+, most ions of the
    // transition metals and f-elements (but Sc3+, Ti4+, La3+, Ce4+, Th4+), Ga3+ and In3+ whose
    // outer shell keeps its 18 electrons (Pseudoedelgaskonfiguration), Sn2+ and Pb2+ which keep
    // their outer s pair.
    std::optional<int> nobleGas;
    // The formula in words, for speech, which skips superscripts: "Natrium-Ion, einfach positiv
    // geladen", "Chlorid-Ion, einfach negativ geladen", "Proton, einfach positiv geladen".
    std::string spoken;
};

struct IonResult {
    std::vector<Ion> ions;    // none, one or two
    std::string reason;       // why there is no ion, or a note on the ions; German
    std::string spokenReason; // the reason with its formulas in words
};

IonResult IonOf(int z);

// What the tool prints for element z, each line ended by "\n": "Na⁺: K 2, L 8 (wie Neon)",
// "Fe²⁺ (Eisen(II)-Ion): K 2, L 8, M 14", a line per ion and then the note, or "C: " and the
// reason why there is none.
std::string IonText(int z);

// IonText as a screen reader says it, its lines joined by "; ", ions and elements by name:
// "Natrium-Ion, einfach positiv geladen: K 2, L 8 (wie Neon)", "Kohlenstoff: Kohlenstoff hat ...".
std::string SpokenIonText(int z);

} // namespace pse::tools
