#include "shells.h"

#include "element_tables.h"
#include "orbitals.h"
#include "string_tables.h"

namespace pse::tools {

ShellModel ShellsOf(int z) {
    ShellModel model;
    model.z = z;
    const data::Occupation occupation = data::OccupationOf(z);
    model.shells = data::ShellsOfOccupation(occupation);
    for (int n = kShellCount; n > 0; --n)
        if (model.shells[std::size_t(n - 1)] > 0) {
            model.occupied = n;
            break;
        }
    if (model.occupied == 0)
        return model;
    bool innerKind = false; // a d or f electron in the outermost shell
    for (std::size_t i = 0; i < occupation.size(); ++i) {
        const data::Orbital orbital = data::kOrbitals[i];
        innerKind |= orbital.shell == model.occupied &&
                     (orbital.kind == 'd' || orbital.kind == 'f') && occupation[i] > 0;
    }
    if (!innerKind)
        model.valence = model.shells[std::size_t(model.occupied - 1)];
    return model;
}

std::string ShellList(const ShellCounts& shells) {
    int last = 0;
    for (int n = 1; n <= kShellCount; ++n)
        if (shells[std::size_t(n - 1)] > 0)
            last = n;
    std::string list;
    for (int n = 1; n <= last; ++n) {
        if (n > 1)
            list += ", ";
        list += std::string(kShellNames[std::size_t(n - 1)]) + " " +
                std::to_string(shells[std::size_t(n - 1)]);
    }
    return list;
}

std::string ShellLine(int z) {
    return std::string(data::ElementSymbol(z)) + ": " + ShellList(ShellsOf(z).shells);
}

std::string SpokenShellLine(int z) {
    return std::string(data::GermanName(z)) + ": " + ShellList(ShellsOf(z).shells);
}

std::string ShellDescription(int z) {
    const ShellModel model = ShellsOf(z);
    const std::string name(data::GermanName(z));
    std::string text = name + ": " + std::to_string(z) +
                       (z == 1 ? " Proton; Schalen " : " Protonen; Schalen ") +
                       ShellList(model.shells) + "; ";
    if (model.valence > 0 || model.occupied == 0)
        return text + std::to_string(model.valence) +
               (model.valence == 1 ? " Valenzelektron" : " Valenzelektronen");
    // Palladium: its outermost shell is a closed one of s, p and d electrons, no shell begun.
    const int outer = model.shells[std::size_t(model.occupied - 1)];
    return text + "keine Valenzelektronen in einer neu begonnenen Schale: die \u00E4u\u00DFere " +
           "Schale " + std::string(kShellNames[std::size_t(model.occupied - 1)]) + " ist mit " +
           std::to_string(outer) + " Elektronen abgeschlossen; in Verbindungen gibt " + name +
           " Elektronen aus ihr ab";
}

} // namespace pse::tools
