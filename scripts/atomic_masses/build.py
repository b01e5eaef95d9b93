#!/usr/bin/env python3
"""Builds data/atomic_masses.h, the atomic masses the molar-mass calculator adds up.

Source: Debian's bodr 10 (Blue Obelisk Data Repository, /usr/share/bodr/elements.xml, "bo:mass"
with its "errorValue"), transcribed below as BODR, updated to the IUPAC standard atomic weights
of CIAAW 2021 (Prohaska et al., Pure Appl. Chem. 94 (2022) 573) where those changed since bodr's
release (CIAAW_2021 below), and abridged as school tables print them: five significant figures,
or fewer where the value is given to fewer (Zn 65.38, Pb 207.2), a 5 in the sixth figure rounding
up as in CIAAW's published table of abridged standard atomic weights (Yb 173.045 gives 173.05,
V 50.9415 gives 50.942; no other value has a 5 there); the interval elements take their
conventional values (H 1.008, C 12.011, O 15.999, Cl 35.45). Elements without a standard
atomic weight take the mass number of their longest-lived known isotope (NUBASE2020 where it
differs from bodr, LONGEST_LIVED below) and are marked as such.

    python3 scripts/atomic_masses/build.py            writes data/atomic_masses.h
    python3 scripts/atomic_masses/build.py --check    fails unless the file is what it writes
    python3 scripts/atomic_masses/build.py --bodr     compares BODR with the installed bodr
"""
from decimal import ROUND_HALF_UP, Decimal
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.normpath(os.path.join(HERE, "..", "..", "data", "atomic_masses.h"))
BODR_FILE = "/usr/share/bodr/elements.xml"

# The symbols as the property table's scripts hold them (IUPAC 2016 for 113, 115, 117 and 118,
# where bodr still has Uut, Uup, Uus, Uuo).
sys.path.insert(0, os.path.join(HERE, "..", "property_table"))
from sections import SYMBOLS  # noqa: E402

# bodr 10 "bo:mass" of elements 1..118 as the file gives it; a whole number is a mass number
# (bodr gives no errorValue there).
BODR = (
    "1.008 4.002602 6.94 9.012182 10.81 12.011 14.007 15.999 18.9984032 20.1797 "
    "22.98976928 24.305 26.9815386 28.085 30.973762 32.06 35.45 39.948 39.0983 40.078 "
    "44.955912 47.867 50.9415 51.9961 54.938045 55.845 58.933195 58.6934 63.546 65.38 "
    "69.723 72.630 74.92160 78.96 79.904 83.798 85.4678 87.62 88.90585 91.224 "
    "92.90638 95.96 97 101.07 102.90550 106.42 107.8682 112.411 114.818 118.710 "
    "121.760 127.60 126.90447 131.293 132.9054519 137.327 138.90547 140.116 140.90765 144.242 "
    "145 150.36 151.964 157.25 158.92535 162.500 164.93032 167.259 168.93421 173.054 "
    "174.9668 178.49 180.94788 183.84 186.207 190.23 192.217 195.084 196.966569 200.592 "
    "204.38 207.2 208.98040 209 210 222 223 226 227 232.03806 "
    "231.03588 238.02891 237 244 243 247 247 251 252 257 "
    "258 259 262 267 270 271 270 277 276 281 "
    "282 285 285 289 289 293 294 294"
).split()
assert len(BODR) == 118

# Elements whose standard atomic weight CIAAW changed after bodr 10 (reports 2013 to 2021), with
# the 2021 value (a conventional value for an interval). Only Ar, Se and Mo change in the abridged
# value; the others are listed all the same, so that the list is the whole difference.
CIAAW_2021 = {
    "Ar": "39.95",  # an interval [39.792, 39.963] since 2017; conventional value
    "Se": "78.971",
    "Mo": "95.95",
    "Cd": "112.414",
    "Yb": "173.045",
    "Hf": "178.486",
    "Th": "232.0377",
    "Pb": "207.2",  # an interval [206.14, 207.94] since 2021; conventional value
    "Be": "9.0121831",
    "F": "18.998403163",
    "Al": "26.9815384",
    "P": "30.973761998",
    "Sc": "44.955908",
    "Mn": "54.938043",
    "Co": "58.933194",
    "As": "74.921595",
    "Y": "88.90584",
    "Nb": "92.90637",
    "Rh": "102.90549",
    "Cs": "132.90545196",
    "Pr": "140.90766",
    "Tb": "158.925354",
    "Ho": "164.930329",
    "Tm": "168.934219",
    "Au": "196.966570",
}

# Mass numbers of the longest-lived isotope where NUBASE2020 (Kondev et al., Chin. Phys. C 45
# (2021) 030001) names another than bodr does: isotopes found or measured since, and isomers
# whose half-life rests on a single decay event, which NUBASE2020 does not count. Every other mass
# number of bodr was held against NUBASE2020 and is its longest-lived isotope (Tc 97, Pm 145,
# Po 209, At 210, Rn 222, Fr 223, Ra 226, Ac 227, Np 237, Pu 244, Am 243, Cm 247, Bk 247,
# Cf 251, Es 252, Fm 257, Md 258, No 259, Rf 267, Bh 270, Ds 281, Rg 282, Cn 285, Fl 289,
# Lv 293, Ts 294, Og 294).
LONGEST_LIVED = {
    "Lr": 266,  # 11 h; bodr 262
    "Db": 268,  # 16 h; bodr 270
    "Sg": 269,  # 14 min; bodr 271
    "Hs": 269,  # some 10 s (ENSDF: 9.7 s); bodr 277, from the single event of the isomer 277mHs
    "Mt": 278,  # 4.5 s; bodr 276
    "Nh": 286,  # 9.5 s; bodr 285
    "Mc": 290,  # 0.65 s; bodr 289
}

# The abridged values school tables print, written down independently of the rule above, as a
# check of the rule and of the transcription.
SCHOOL = {
    "H": "1.008", "He": "4.0026", "C": "12.011", "N": "14.007", "O": "15.999", "Na": "22.990",
    "Mg": "24.305", "Al": "26.982", "S": "32.06", "Cl": "35.45", "Ar": "39.95", "K": "39.098",
    "Ca": "40.078", "Fe": "55.845", "Cu": "63.546", "Zn": "65.38", "Br": "79.904",
    "Ag": "107.87", "I": "126.90", "Ba": "137.33", "Au": "196.97", "Hg": "200.59",
    "Pb": "207.2", "U": "238.03", "Se": "78.971", "Mo": "95.95", "Tc": "97", "Po": "209",
    "V": "50.942", "Yb": "173.05", "Hs": "269",
}


def abridged(text):
    """The value to five significant figures, or as given where it has fewer; half up, as the
    published abridged table rounds."""
    value = Decimal(text)
    digits = len(value.as_tuple().digits)
    if digits <= 5:
        return text
    exponent = value.adjusted() - 4  # the place of the fifth significant figure
    return str(value.quantize(Decimal(1).scaleb(exponent), rounding=ROUND_HALF_UP))


def build():
    """[(symbol, mass text, is a mass number)] for elements 1..118, and the list of errors."""
    rows, errors = [], []
    for z, (symbol, bodr) in enumerate(zip(SYMBOLS, BODR), start=1):
        mass_number = "." not in bodr
        if mass_number:
            text = str(LONGEST_LIVED.get(symbol, int(bodr)))
        else:
            text = abridged(CIAAW_2021.get(symbol, bodr))
        rows.append((symbol, text, mass_number))
        if symbol in SCHOOL and SCHOOL[symbol] != text:
            errors.append("%s: built %s, school tables print %s" % (symbol, text, SCHOOL[symbol]))
        if symbol in LONGEST_LIVED and not mass_number:
            errors.append("%s has a standard atomic weight and no mass number" % symbol)
        if z > 1 and not mass_number and float(text) <= float(rows[0][1]):
            errors.append("%s: %s is not above hydrogen's mass" % (symbol, text))
    for symbol in list(CIAAW_2021) + list(LONGEST_LIVED):
        if symbol not in SYMBOLS:
            errors.append("unknown symbol %s" % symbol)
    return rows, errors


def header(rows):
    out = [
        "#pragma once",
        "",
        "// Generated by scripts/atomic_masses/build.py, which names the sources; edit the values",
        "// there and run it again.",
        "",
        "#include <array>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace pse::data {",
        "",
        "struct AtomicMass {",
        "    std::string_view text;           // as printed, with a decimal point: \"1.008\", \"97\"",
        "    std::int64_t hundredThousandths; // the same value in units of 0.00001 g/mol",
        "    bool massNumber;                 // no standard atomic weight: the mass number of the",
        "                                     // longest-lived isotope",
        "};",
        "",
        "// Indexed by Z - 1: IUPAC standard atomic weights (CIAAW 2021), abridged as school tables",
        "// print them.",
        "inline constexpr std::array<AtomicMass, 118> kAtomicMasses{{",
    ]
    entries = []
    for text, _, mass_number in ((t, s, m) for s, t, m in rows):
        units = Decimal(text) * 100000
        assert units == int(units), text
        entries.append('    {"%s", %d, %s},' % (text, int(units), "true" if mass_number else "false"))
    width = max(len(entry) for entry in entries)
    for z, entry in enumerate(entries, start=1):
        out.append("%s // %d %s" % (entry.ljust(width), z, SYMBOLS[z - 1]))
    out += ["}};", "", "} // namespace pse::data", ""]
    return "\n".join(out).encode("utf-8")


def compare_bodr(path=BODR_FILE):
    """Lists where BODR differs from the installed bodr file; 1 when it does."""
    import xml.etree.ElementTree as ET

    found = {}
    for atom in ET.parse(path).getroot():
        z = mass = None
        for child in atom:
            if child.get("dictRef") == "bo:atomicNumber":
                z = int(child.text)
            elif child.get("dictRef") == "bo:mass":
                mass = child.text.strip()
        if z:
            found[z] = mass
    status = 0
    for z, mass in enumerate(BODR, start=1):
        if found.get(z) != mass:
            print("bodr differs: %d %s is %s there, %s here" % (z, SYMBOLS[z - 1], found.get(z),
                                                                 mass))
            status = 1
    if status == 0:
        print("ok: the transcription is bodr's %s" % path)
    return status


def main(argv):
    rows, errors = build()
    if errors:
        for message in errors:
            print("ERROR:", message, file=sys.stderr)
        return 1
    built = header(rows)
    if "--bodr" in argv:
        return compare_bodr()
    if "--check" in argv:
        with open(TARGET, "rb") as f:
            if f.read() != built:
                print("FAIL: %s is not what scripts/atomic_masses/build.py writes; run it"
                      % TARGET, file=sys.stderr)
                return 1
        status = 0
        if os.path.exists(BODR_FILE):
            status = compare_bodr()
        print("ok: %s is what the script writes" % TARGET)
        return status
    with open(TARGET, "wb") as f:
        f.write(built)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
