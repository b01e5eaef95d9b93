/*
 * Works out the kind of bond between two elements, given by atomic number, and writes German text
 * that explains it. ClassifyBond reads Pauling electronegativities as whole hundredths and takes
 * their absolute difference when both values exist. It then applies both the schoolbook rule,
 * which goes by the kinds of the two elements, and the ΔEN-only rule, keeping the chosen result in
 * kind and the other in otherKind. BondLines and SpokenBondLines turn a finished Bond into display
 * lines: one set with symbols and ΔEN, one with names and full words for reading aloud.
 * ElementIgnoringCase maps a typed symbol back to its atomic number.
 */
#include "bond_type.h"

#include "element_tables.h"
#include "german_number.h"
#include "properties.h"
#include "string_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace pse::tools {

namespace {

std::string Symbol(int z) {
    return std::string(data::ElementSymbol(z));
}

std::string Name(int z) {
    return std::string(data::GermanName(z));
}

// Used by Lines to name the element whose missing value left ΔEN empty.
std::string NoValue(int z) {
    return Name(z) + " hat keinen Elektronegativit\u00E4tswert";
}

} // namespace

// Returns the value in hundredths, so 3.98 becomes 398. lround rather than truncation keeps a
// stored 2.1999… at 220. An out-of-range z, or a table entry without a value, yields nullopt, and
// ClassifyBond then leaves delta empty.
std::optional<int> Electronegativity(int z) {
    if (z < 1 || z > data::kElementCount)
        return std::nullopt;
    // Pauling's values have two decimals: the hundredths are whole.
    const std::optional<double> value = table::NumericValue(table::kPaulingElectronegativity, z);
    return value ? std::optional<int>(int(std::lround(*value * 100))) : std::nullopt;
}

// The checks run in order, so the first predicate that holds wins; an element matching none of
// them counts as NonMetal.
ElementKind KindOf(int z) {
    // The "Metalle, Nichtmetalle" class counts the semimetals among the non-metals and polonium a
    // heavy metal, astatine a halogen; the semimetals are told apart here.
    if (data::IsNobleGas(z))
        return ElementKind::NobleGas;
    if (data::IsMetal(z))
        return ElementKind::Metal;
    if (data::IsSemimetal(z))
        return ElementKind::Semimetal;
    return ElementKind::NonMetal;
}

namespace {

// The ΔEN rule: two metals form a metallic bond whatever ΔEN is; otherwise ΔEN alone decides.
BondKind ByDelta(int first, int second, std::optional<int> delta, BondThresholds thresholds) {
    if (data::IsMetal(first) && data::IsMetal(second))
        return BondKind::Metallic;
    // Reached only after the metal check, so two metals stay Metallic even without values, while
    // any other pair missing a value is Unknown.
    if (!delta)
        return BondKind::Unknown;
    // Thresholds are in hundredths like delta. With polarFrom 50 and ionicAbove 170, a delta of 49
    // is NonPolar, 50 and 170 are Polar, and 171 is Ionic.
    if (*delta < thresholds.polarFrom)
        return BondKind::NonPolar;
    if (*delta <= thresholds.ionicAbove)
        return BondKind::Polar;
    return BondKind::Ionic;
}

// The schoolbook rule, as German secondary-school textbooks teach it (Elemente Chemie, Klett;
// Chemie heute, Westermann) and general chemistry texts present it (C. E. Mortimer, U. Müller,
// Chemie, Thieme, chapters on the ionic, covalent and metallic bond): metal and metal form a
// metallic bond, metal and non-metal an ionic bond, two non-metals a covalent bond (Elektronen-
// paarbindung), which ΔEN grades as non-polar, polar or, above the ionic threshold, strongly
// polar (H-F). Noble gases form no bonds under school conditions. Hydrogen is a non-metal (NaH is
// a salt of H-). A semimetal bonds with a non-metal covalently (SiO2, BF3); with a metal the kind
// of the elements does not decide (GaAs is covalent, Mg2Si salt-like), so ΔEN does.
BondKind BySchoolbook(int first, int second, std::optional<int> delta, BondThresholds thresholds) {
    const ElementKind a = KindOf(first);
    const ElementKind b = KindOf(second);
    if (a == ElementKind::NobleGas || b == ElementKind::NobleGas)
        return BondKind::None;
    const bool metalA = a == ElementKind::Metal;
    const bool metalB = b == ElementKind::Metal;
    if (metalA && metalB)
        return BondKind::Metallic;
    // Exactly one element is a metal; the partner is a non-metal or a semimetal, since noble gases
    // were handled above.
    if (metalA || metalB) {
        // Metal with non-metal is Ionic whatever ΔEN is. Metal with semimetal falls to ByDelta,
        // which can return Unknown when a value is missing.
        if ((metalA ? b : a) == ElementKind::NonMetal)
            return BondKind::Ionic;
        return ByDelta(first, second, delta, thresholds);
    }
    // Two non-metals, two semimetals or a mix reach this point. Without ΔEN the bond is still
    // known to be covalent; only its polarity stays open.
    if (!delta)
        return BondKind::Covalent;
    if (*delta < thresholds.polarFrom)
        return BondKind::NonPolar;
    if (*delta <= thresholds.ionicAbove)
        return BondKind::Polar;
    // The band above ionicAbove is named StronglyPolar here, where ByDelta would say Ionic, so the
    // two rules can disagree on such pairs.
    return BondKind::StronglyPolar;
}

bool MetalAndSemimetal(int first, int second) {
    const ElementKind a = KindOf(first);
    const ElementKind b = KindOf(second);
    return (a == ElementKind::Metal && b == ElementKind::Semimetal) ||
           (a == ElementKind::Semimetal && b == ElementKind::Metal);
}

} // namespace

// delta is set only when both values exist, e.g. 220 and 398 give 178; otherwise it stays empty.
// Both rules are always evaluated so that Lines can report where they disagree.
Bond ClassifyBond(int first, int second, BondRule rule, BondThresholds thresholds) {
    Bond bond;
    bond.first = first;
    bond.second = second;
    bond.firstEn = Electronegativity(first);
    bond.secondEn = Electronegativity(second);
    bond.rule = rule;
    bond.thresholds = thresholds;
    if (bond.firstEn && bond.secondEn)
        bond.delta = std::abs(*bond.firstEn - *bond.secondEn);
    const BondKind school = BySchoolbook(first, second, bond.delta, thresholds);
    const BondKind delta = ByDelta(first, second, bond.delta, thresholds);
    bond.kind = rule == BondRule::Schoolbook ? school : delta;
    bond.otherKind = rule == BondRule::Schoolbook ? delta : school;
    return bond;
}

// Unknown, and any value not listed, both give "keine Angabe".
std::string BondKindName(BondKind kind) {
    switch (kind) {
    case BondKind::NonPolar:
        return "unpolare Elektronenpaarbindung";
    case BondKind::Polar:
        return "polare Elektronenpaarbindung";
    case BondKind::StronglyPolar:
        return "stark polare Elektronenpaarbindung";
    case BondKind::Covalent:
        return "Elektronenpaarbindung";
    case BondKind::Ionic:
        return "Ionenbindung";
    case BondKind::Metallic:
        return "Metallbindung";
    case BondKind::None:
        return "keine Bindung";
    case BondKind::Unknown:
        break;
    }
    return "keine Angabe";
}

// Case is folded for ASCII letters only, so "cl" and "CL" both match "Cl". Elements are scanned in
// z order and the first match is returned. The size check skips symbols of the wrong length before
// comparing characters.
std::optional<int> ElementIgnoringCase(std::string_view typed) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    for (int z = 1; z <= data::kElementCount; ++z) {
        const std::string_view symbol = data::ElementSymbol(z);
        if (symbol.size() == typed.size() && std::ranges::equal(symbol, typed, {}, lower, lower))
            return z;
    }
    return std::nullopt;
}

namespace {

// NobleGas and any value not listed give "Edelgas".
std::string KindWord(ElementKind kind) {
    switch (kind) {
    case ElementKind::Metal:
        return "Metall";
    case ElementKind::Semimetal:
        return "Halbmetall";
    case ElementKind::NonMetal:
        return "Nichtmetall";
    case ElementKind::NobleGas:
        break;
    }
    return "Edelgas";
}

// "(Metall und Nichtmetall)", "(zwei Metalle)".
std::string PairKinds(int first, int second) {
    const ElementKind a = KindOf(first);
    const ElementKind b = KindOf(second);
    // The plural is formed by appending "e": "Metall" becomes "zwei Metalle".
    if (a == b)
        return "(zwei " + KindWord(a) + "e)";
    return "(" + KindWord(a) + " und " + KindWord(b) + ")";
}

// Why the schoolbook rule decides as it does.
std::string Reason(const Bond& bond, bool spoken) {
    const std::string delta = spoken ? "die Elektronegativit\u00E4tsdifferenz" : "\u0394EN";
    switch (bond.kind) {
    case BondKind::None:
        return spoken ? "Edelgase haben schon eine volle Au\u00DFenschale und gehen unter "
                        "Schulbedingungen keine Bindungen ein; nur wenige Verbindungen wie "
                        "Xenondifluorid entstehen unter besonderen Bedingungen."
                      : "Edelgase haben schon eine volle Au\u00DFenschale und gehen unter "
                        "Schulbedingungen keine Bindungen ein; nur wenige Verbindungen wie "
                        "XeF\u2082 entstehen unter besonderen Bedingungen.";
    case BondKind::Metallic:
        return "Metallatome geben ihre Au\u00DFenelektronen ab; die frei beweglichen Elektronen "
               "(Elektronengas) halten die Atomr\u00FCmpfe zusammen.";
    default:
        break;
    }
    // Checked before the Ionic case, so a metal-semimetal pair that ΔEN rates Ionic, polar or
    // Unknown gets the ΔEN explanation rather than the metal/non-metal one.
    if (MetalAndSemimetal(bond.first, bond.second))
        return "Ein Metall und ein Halbmetall: die Art der Elemente entscheidet hier nicht, "
               "darum gibt " +
               delta + " den Ausschlag.";
    if (bond.kind == BondKind::Ionic)
        return "Das Metall gibt Elektronen ab, das Nichtmetall nimmt sie auf: es entstehen "
               "Ionen, die sich gegenseitig anziehen.";
    std::string reason = "Nichtmetallatome teilen sich Elektronenpaare; " + delta +
                         " sagt, wie ungleich sie geteilt werden.";
    // Covalent arises only when the schoolbook rule had two non-metals but no ΔEN.
    if (bond.kind == BondKind::Covalent)
        reason += " Ohne Elektronegativit\u00E4tswert bleibt offen, wie polar die Bindung ist.";
    return reason;
}

// The lines of BondLines, shown with symbols or spoken with names.
std::vector<std::string> Lines(const Bond& bond, bool spoken) {
    const std::string delta = spoken ? "Elektronegativit\u00E4tsdifferenz" : "\u0394EN";
    const std::string pair =
        spoken ? delta + " von " + Name(bond.first) + " und " + Name(bond.second)
               : delta + "(" + Symbol(bond.first) + ", " + Symbol(bond.second) + ")";
    std::string deltaLine;
    if (bond.delta) {
        deltaLine = pair + " = " + FormatScaled(*bond.delta, 2, 2) + " nach Pauling";
    } else {
        // Names the element that lacks a value; when both lack one, the first is named.
        const int without = bond.firstEn ? bond.second : bond.first;
        deltaLine = pair + ": keine Angabe, " + NoValue(without);
    }
    const std::string polar = FormatScaled(bond.thresholds.polarFrom, 2, 1);
    const std::string ionic = FormatScaled(bond.thresholds.ionicAbove, 2, 1);
    const std::string limits = polar + (spoken ? " und " : "/") + ionic;
    // The schoolbook layout leads with the kind and element kinds, then ΔEN. The ΔEN layout leads
    // with ΔEN and its verdict.
    const bool school = bond.rule == BondRule::Schoolbook;
    const std::string deltaAlone = spoken ? "der " + delta : delta;

    std::vector<std::string> lines;
    if (school) {
        lines.push_back((spoken ? Name(bond.first) : Symbol(bond.first)) + " und " +
                        (spoken ? Name(bond.second) : Symbol(bond.second)) + ": " +
                        BondKindName(bond.kind) + " " + PairKinds(bond.first, bond.second));
        lines.push_back(deltaLine);
    } else {
        std::string first = deltaLine;
        // Under the ΔEN rule a missing delta means kind is Unknown unless both are metals, so the
        // verdict is appended only for a known delta or Metallic. The separator is ": " after a
        // number and "; " after the missing-value text.
        if (bond.delta || bond.kind == BondKind::Metallic)
            first += (bond.delta ? ": " : "; ") + BondKindName(bond.kind);
        if (bond.kind == BondKind::Metallic)
            first += " (zwei Metalle)";
        lines.push_back(first);
    }
    // Adds exactly two lines, one per element, with its value or "kein Wert" and its kind.
    for (const auto& [z, en] :
         {std::pair{bond.first, bond.firstEn}, {bond.second, bond.secondEn}}) {
        const std::string value = en ? FormatScaled(*en, 2, 2) : "kein Wert";
        const std::string kind = "ein " + KindWord(KindOf(z));
        if (spoken)
            lines.push_back("Elektronegativit\u00E4t von " + Name(z) + " = " + value + " (" + kind +
                            ")");
        else
            lines.push_back("EN(" + Symbol(z) + ") = " + value + " (" + Name(z) + ", " + kind +
                            ")");
    }
    if (school)
        lines.push_back(Reason(bond, spoken));
    // Under the schoolbook rule, an Unknown ΔEN result means a missing value rather than a real
    // disagreement, so that case is explained instead of listed as "dagegen". Otherwise any
    // difference is reported, including an Unknown kind under the ΔEN rule, which then shows the
    // schoolbook verdict.
    if (school && bond.otherKind == BondKind::Unknown && bond.kind != BondKind::Unknown)
        lines.push_back("Nach " + deltaAlone +
                        " allein bliebe der Typ offen, weil ein "
                        "Elektronegativit\u00E4tswert fehlt.");
    else if (bond.otherKind != bond.kind)
        lines.push_back(school ? "Nach " + deltaAlone + " allein (Grenzen " + limits +
                                     ") dagegen: " + BondKindName(bond.otherKind) + "."
                               : "Nach der Schulbuchregel (Art der Elemente) dagegen: " +
                                     BondKindName(bond.otherKind) + ".");
    const std::string fluid = " Die Grenzen sind eine Konvention, die \u00DCberg\u00E4nge "
                              "flie\u00DFend.";
    // States the active rule with the thresholds formatted above; the ΔEN rule spells out all
    // three bands and the two-metal case.
    if (school)
        lines.push_back("Regel: nach der Art der Elemente (Schulbuchregel); " + delta +
                        " unterscheidet bei zwei Nichtmetallen unpolar (unter " + polar +
                        "), polar und stark polar (\u00FCber " + ionic + ")." + fluid);
    else
        lines.push_back("Regel: nur " + delta + "; Grenzen: unter " + polar +
                        " unpolare Elektronenpaarbindung, " + polar + " bis " + ionic +
                        " polare Elektronenpaarbindung, \u00FCber " + ionic +
                        " Ionenbindung; zwei Metalle: Metallbindung." + fluid);
    lines.push_back("Elektronegativit\u00E4ten nach Pauling (revidierte Werte)");
    return lines;
}

} // namespace

// Written form, with element symbols and ΔEN.
std::vector<std::string> BondLines(const Bond& bond) {
    return Lines(bond, false);
}

// Spoken form: element names and full words in place of symbols, ΔEN and formulas such as XeF₂.
std::vector<std::string> SpokenBondLines(const Bond& bond) {
    return Lines(bond, true);
}

} // namespace pse::tools
