#!/usr/bin/env python3
"""Builds and checks the chemistry sections of the property table:
14 [Wert], 17 [ES], 18 [Flamme], 21 [Farbe].

Each section holds only its value lines, one per element Z = 1, 2, ...
(plus the extra lines of [Wert] and [ES]); assemble.py writes them into the
table.

Usage: python3 build_chem.py            (check only)
       python3 build_chem.py --bodr     (list where bodr's structures differ)
"""
import re
import sys

import sections
from sections import SYMBOLS


Z_OF = {s: i + 1 for i, s in enumerate(SYMBOLS)}
NOBLE = ("He", "Ne", "Ar", "Kr", "Xe", "Rn")

# ---------------------------------------------------------------------------
# 14 [Wert]: oxidation states. The table view reads only the first two
# characters, so the first entry is the characteristic valence:
#  - H and the nonmetals N, P, O, S, Se, Te, F, Br, I, At: the valence
#    toward hydrogen (as N "-3"); their main positive states follow in a
#    trailing bracket group, as in N "-3,+4,[+3,+5]";
#  - every other element: its most common oxidation state in compounds;
#    a second state of about equal rank is put in a trailing bracket group.
# The other states follow the first entry in ascending order.
# C, N, Cl, H, Na, Tc, Ta are fixed lines and keep their own order.
# "-": noble gases, Fm (100) and 105..118, and the four extra lines.
WERT = {
    "H": "-1,+1", "He": "-", "Li": "+1", "Be": "+2", "B": "+3",
    "C": "+2,+3,[+4]", "N": "-3,+4,[+3,+5]", "O": "-2,-1", "F": "-1",
    "Ne": "-", "Na": "+1", "Mg": "+2", "Al": "+3", "Si": "+4,-4",
    "P": "-3,+1,[+3,+5]", "S": "-2,+2,[+4,+6]", "Cl": "+1,[-1],+3,+6",
    "Ar": "-", "K": "+1", "Ca": "+2", "Sc": "+3", "Ti": "+4,+2,+3",
    "V": "+5,+2,+3,+4", "Cr": "+3,+2,[+6]", "Mn": "+2,+3,+6,[+4,+7]",
    "Fe": "+3,[+2]", "Co": "+2,[+3]", "Ni": "+2,+3", "Cu": "+2,[+1]",
    "Zn": "+2", "Ga": "+3,+1", "Ge": "+4,+2", "As": "+3,-3,[+5]",
    "Se": "-2,+6,[+4]", "Br": "-1,+1,+3,+7,[+5]", "Kr": "-", "Rb": "+1",
    "Sr": "+2", "Y": "+3", "Zr": "+4", "Nb": "+5,+3", "Mo": "+6,+2,+3,+4,+5",
    "Tc": "+7", "Ru": "+3,+2,+6,+8,[+4]", "Rh": "+3,+1,+2,+4", "Pd": "+2,+4",
    "Ag": "+1,+2", "Cd": "+2", "In": "+3,+1", "Sn": "+4,[+2]",
    "Sb": "+3,-3,[+5]", "Te": "-2,+6,[+4]", "I": "-1,+1,+3,[+5,+7]",
    "Xe": "-", "Cs": "+1", "Ba": "+2", "La": "+3", "Ce": "+3,[+4]",
    "Pr": "+3,+4", "Nd": "+3", "Pm": "+3", "Sm": "+3,+2", "Eu": "+3,[+2]",
    "Gd": "+3", "Tb": "+3,+4", "Dy": "+3", "Ho": "+3", "Er": "+3",
    "Tm": "+3,+2", "Yb": "+3,+2", "Lu": "+3", "Hf": "+4", "Ta": "+5,+6",
    "W": "+6,+2,+3,+4,+5", "Re": "+7,+4,+6", "Os": "+4,+2,+3,+6,[+8]",
    "Ir": "+3,+1,+6,[+4]", "Pt": "+2,[+4]", "Au": "+3,[+1]", "Hg": "+2,[+1]",
    "Tl": "+1,[+3]", "Pb": "+2,[+4]", "Bi": "+3,+5", "Po": "+4,-2,+2,+6",
    "At": "-1,+1,+3,+5,+7", "Rn": "-", "Fr": "+1", "Ra": "+2", "Ac": "+3",
    "Th": "+4", "Pa": "+5,+4", "U": "+6,+3,+4,+5", "Np": "+5,+3,+4,+6,+7",
    "Pu": "+4,+3,+5,+6", "Am": "+3,+2,+4,+5,+6", "Cm": "+3,+4",
    "Bk": "+3,+4", "Cf": "+3,+2,+4", "Es": "+3,+2", "Fm": "-",
    "Md": "+3,+2", "No": "+2,+3", "Lr": "+3", "Rf": "+4",
}
WERT_EXTRA = ["-"] * 4

# ---------------------------------------------------------------------------
# 17 [ES]: "a,b".
# b = crystal structure of the element in its stable form at room
#     temperature (for gases: the solid near the melting point):
#     0 unbekannt, 1 kubisch (other than fcc/bcc: diamond, simple cubic,
#     alpha-Mn, white P), 2 kubisch flaechenzentriert, 3 kubisch
#     raumzentriert, 4 orthorhombisch, 5 rhomboedrisch (trigonal R),
#     6 hexagonal (also trigonal P, as Se, Te), 7 tetragonal, 8 monoklin.
# a = lattice type of the solid element (Gittertyp), chosen so that the
#     fixed lines (H 6, Li 1, noble gases 7, At 3, 96..118 1) fit:
#     1 Metallgitter (metals; for 96..118 the expected metals),
#     2 kovalentes Raumnetz (B, Si, Ge),
#     3 Halbmetall mit Ketten- oder Schichtgitter (As, Sb, Se, Te, At),
#     4 kovalentes Schichtgitter eines Nichtmetalls (C, graphite),
#     5 Molekuelgitter aus mehratomigen Molekuelen (P4, S8),
#     6 Molekuelgitter aus zweiatomigen Molekuelen (H, N, O, halogens),
#     7 Edelgasgitter aus Einzelatomen.
LATTICE_TYPE = {
    2: "B Si Ge", 3: "As Sb Se Te At", 4: "C", 5: "P S",
    6: "H N O F Cl Br I", 7: " ".join(NOBLE),
}
STRUCTURE = {  # b for elements 1..95
    0: "At Fr",
    1: "Si P Mn Ge Po",
    2: "He Ne Al Ar Ca Ni Cu Kr Sr Rh Pd Ag Xe Ce Yb Ir Pt Au Pb Rn Ac Th",
    3: "Li Na K V Cr Fe Rb Nb Mo Cs Ba Eu Ta W Ra",
    4: "S Cl Ga Br I U Np",
    5: "B As Sb Sm Hg Bi",
    6: "H Be C N Mg Sc Ti Co Zn Se Y Zr Tc Ru Cd Te La Pr Nd Pm Gd Tb Dy "
       "Ho Er Tm Lu Hf Re Os Tl Am",
    7: "In Sn Pa",
    8: "O F Pu",
}
ES_EXTRA = ["1,6"] * 3


def es_lines():
    a_of = {}
    for a, syms in LATTICE_TYPE.items():
        for s in syms.split():
            a_of[s] = a
    b_of = {}
    for b, syms in STRUCTURE.items():
        for s in syms.split():
            assert s not in b_of, s
            b_of[s] = b
    lines = []
    for z, s in enumerate(SYMBOLS, 1):
        if z >= 96:
            lines.append("1,6")  # no data; fixed filler that no view reads
        else:
            lines.append("%d,%d" % (a_of.get(s, 1), b_of[s]))
    return lines + ES_EXTRA


# ---------------------------------------------------------------------------
# 18 [Flamme], elements 1..111: colour a compound of the element gives to a
# non-luminous flame. "-": no characteristic colour; He, F, Ne hold their
# element number; "": flame colour not documented (radioactive elements
# without classical flame test: Tc, Pm, Po, At, Fr, Ac, Pa, 93..111).
FLAMME = {
    "Li": "karminrot", "B": "grün", "Na": "gelb", "K": "violett",
    "Ca": "orangerot", "Cu": "grün", "Ga": "violett", "As": "fahlblau",
    "Se": "blau", "Rb": "rot", "Sr": "karminrot", "Mo": "gelbgrün",
    "In": "blau", "Sn": "fahlblau", "Sb": "fahlblau", "Te": "fahlgrün",
    "Cs": "blau", "Ba": "grün", "Tl": "grün", "Pb": "fahlblau",
    "Ra": "karminrot",
    "He": "2", "F": "9", "Ne": "10",
}
FLAMME_UNKNOWN = {"Tc", "Pm", "Po", "At", "Fr", "Ac", "Pa"}


def flamme_lines():
    lines = []
    for z, s in enumerate(SYMBOLS[:111], 1):
        if s in FLAMME:
            lines.append(FLAMME[s])
        elif s in FLAMME_UNKNOWN or z >= 93:
            lines.append("")
        else:
            lines.append("-")
    return lines


# ---------------------------------------------------------------------------
# 21 [Farbe]: appearance of the element in its usual form at room
# temperature. "-": not seen in weighable amounts (At, Fr, 100..118).
FARBE = {
    "H": "farblos", "He": "farblos", "Li": "silber-weiß", "Be": "stahlgrau",
    "B": "schwarz", "C": "schwarz", "N": "farblos", "O": "farblos",
    "F": "hellgelb", "Ne": "farblos", "Na": "silber-weiß",
    "Mg": "silber-weiß", "Al": "silber-weiß", "Si": "dunkelgrau",
    "P": "weiß", "S": "gelb", "Cl": "gelbgrün", "Ar": "farblos",
    "K": "silber-weiß", "Ca": "silber-weiß", "Sc": "silber-weiß",
    "Ti": "silbergrau", "V": "stahlgrau", "Cr": "silber-weiß",
    "Mn": "silbergrau", "Fe": "silbergrau", "Co": "stahlgrau",
    "Ni": "silber-weiß", "Cu": "kupferrot", "Zn": "bläulich-weiß",
    "Ga": "silber-weiß", "Ge": "grau-weiß", "As": "grau", "Se": "grau",
    "Br": "rotbraun", "Kr": "farblos", "Rb": "silber-weiß",
    "Sr": "silber-weiß", "Y": "silber-weiß", "Zr": "silber-weiß",
    "Nb": "grau", "Mo": "silber-weiß", "Tc": "silbergrau",
    "Ru": "silber-weiß", "Rh": "silber-weiß", "Pd": "silber-weiß",
    "Ag": "silber-weiß", "Cd": "silber-weiß", "In": "silber-weiß",
    "Sn": "silber-weiß", "Sb": "silber-weiß", "Te": "silber-weiß",
    "I": "grauschwarz", "Xe": "farblos", "Cs": "goldgelb",
    "Ba": "silber-weiß", "La": "silber-weiß", "Ce": "silber-weiß",
    "Pr": "silber-weiß", "Nd": "silber-weiß", "Pm": "silbrig",
    "Sm": "silber-weiß", "Eu": "silber-weiß", "Gd": "silber-weiß",
    "Tb": "silber-weiß", "Dy": "silber-weiß", "Ho": "silber-weiß",
    "Er": "silber-weiß", "Tm": "silber-weiß", "Yb": "silber-weiß",
    "Lu": "silber-weiß", "Hf": "stahlgrau", "Ta": "grau",
    "W": "grau-weiß", "Re": "silber-weiß", "Os": "bläulich-weiß",
    "Ir": "silber-weiß", "Pt": "grau-weiß", "Au": "goldgelb",
    "Hg": "silber-weiß", "Tl": "bläulich-weiß", "Pb": "bläulich-grau",
    "Bi": "rötlich-weiß", "Po": "silbrig", "At": "-", "Rn": "farblos",
    "Fr": "-", "Ra": "silber-weiß", "Ac": "silber-weiß",
    "Th": "silber-weiß", "Pa": "silbrig", "U": "silber-weiß",
    "Np": "silbrig", "Pu": "silber-weiß", "Am": "silber-weiß",
    "Cm": "silbrig", "Bk": "silbrig", "Cf": "silbrig", "Es": "silbrig",
}


def farbe_lines():
    lines = []
    for z, s in enumerate(SYMBOLS, 1):
        lines.append(FARBE.get(s, "-" if z >= 100 else None))
    return lines


def wert_lines():
    return [WERT.get(s, "-" if z >= 105 else None)
            for z, s in enumerate(SYMBOLS, 1)] + WERT_EXTRA


SECTIONS = [
    ("14-Wert", 122, wert_lines),
    ("17-ES", 121, es_lines),
    ("18-Flamme", 111, flamme_lines),
    ("21-Farbe", 118, farbe_lines),
]


def build():
    return {name: lines() for name, _, lines in SECTIONS}


# ---------------------------------------------------------------------------
# Checks
HEADERS = (
    "[EKonfig] [Enegativ] [Schalen] [Zeit] [Dichte] [STEmp] "
    "[SiTemp] [IRadius] [IVolt] [Erde] [ARadius] [Enthalpie] [Wert] "
    "[IVolt2] [IVolt3] [ES] [Flamme] [KoRadius] [EAffin] [Farbe] [EN2] "
    "[franz] [span] [engl] [Agg] [SHeat] [WLeit] [Bener] [Vener] [Neg] "
    "[Agg2] [] [OZ] [#]"
).lower().split()

WERT_ITEM = r"[+-][0-9]"
WERT_RE = re.compile(r"^%s(,(%s|\[%s(,%s)*\]))*$"
                     % ((WERT_ITEM,) * 4))


def check(files):
    errors = []

    def need(cond, msg):
        if not cond:
            errors.append(msg)

    for name, count, _ in SECTIONS:
        lines = files[name]
        if None in lines:
            # An element the literal tables leave out: nothing below can be checked.
            return ["%s:%d no value" % (name, lines.index(None) + 1)]
        need(len(lines) == count,
             "%s: %d lines, want %d" % (name, len(lines), count))
        for i, ln in enumerate(lines, 1):
            need("\r" not in ln, "%s:%d CR" % (name, i))
            need(all(ord(c) < 256 for c in ln), "%s:%d not Latin-1" % (name, i))
            need(ln == " " or ln == ln.rstrip(),
                 "%s:%d trailing blank" % (name, i))
            need(ln.lower() not in HEADERS, "%s:%d equals a header" % (name, i))

    # [Wert]
    w = files["14-Wert"]
    dash = {Z_OF[s] for s in NOBLE} | {100} | set(range(105, 123))
    for z, ln in enumerate(w, 1):
        if z in dash:
            need(ln == "-", "Wert %d: want '-'" % z)
            continue
        need(WERT_RE.match(ln) is not None, "Wert %d: bad syntax %r" % (z, ln))
        first = int(ln[:2])
        need(-3 <= first <= 7, "Wert %d: first entry %d out of -3..7"
             % (z, first))
        vals = re.findall(WERT_ITEM, ln)
        need(len(vals) == len(set(vals)), "Wert %d: repeated entry" % z)
        need("+0" not in vals and "-0" not in vals, "Wert %d: zero" % z)
    for s, v in (("H", "-1,+1"), ("C", "+2,+3,[+4]"), ("N", "-3,+4,[+3,+5]"),
                 ("Cl", "+1,[-1],+3,+6"), ("Na", "+1"), ("Tc", "+7"),
                 ("Ta", "+5,+6")):
        need(w[Z_OF[s] - 1] == v, "Wert %s: want %r" % (s, v))

    # [ES]
    e = files["17-ES"]
    for z, ln in enumerate(e, 1):
        m = re.match(r"^([1-7]),([0-8])$", ln)
        need(m is not None, "ES %d: bad syntax %r" % (z, ln))
    fixed = {1: "6,6", 3: "1,3", 85: "3,0"}
    fixed.update({Z_OF[s]: "7,2" for s in NOBLE})
    fixed.update({z: "1,6" for z in range(96, 122)})
    for z, v in fixed.items():
        need(e[z - 1] == v, "ES %d: want %r" % (z, v))

    # [Flamme]
    f = files["18-Flamme"]
    for z, ln in enumerate(f, 1):
        if z in (2, 9, 10):
            need(ln == str(z), "Flamme %d: want element number" % z)
        else:
            need(ln in ("", "-") or re.match(r"^[a-zäöü]+$", ln),
                 "Flamme %d: %r" % (z, ln))
    for s, v in (("Li", "karminrot"), ("Na", "gelb"), ("K", "violett")):
        need(f[Z_OF[s] - 1] == v, "Flamme %s: want %r" % (s, v))
    need("rot" in f, "Flamme: 'rot' missing")

    # [Farbe]
    c = files["21-Farbe"]
    for z, ln in enumerate(c, 1):
        need(ln == "-" or re.match(r"^[a-zäöüß]+(-[a-zäöüß]+)?$", ln),
             "Farbe %d: %r" % (z, ln))
    for word in ("farblos", "silber-weiß", "gelb"):
        need(word in c, "Farbe: %r missing" % word)

    return errors


def checked_sections():
    files = build()
    return sections.checked("build_chem.py", files, check(files))


# Space group -> b, to compare [ES] with Debian's bodr package (optional).
def sg_class(sg, alpha):
    if sg in (225,):
        return 2
    if sg in (229,):
        return 3
    if 195 <= sg <= 230:
        return 1
    if 168 <= sg <= 194:
        return 6
    if 143 <= sg <= 167:
        return 5 if alpha != 90.0 or sg in (146, 148, 155, 160, 161, 166, 167) else 6
    if 75 <= sg <= 142:
        return 7
    if 16 <= sg <= 74:
        return 4
    if 3 <= sg <= 15:
        return 8
    return None  # triclinic: no class


def compare_bodr(path="/usr/share/bodr/crystalstructures.xml"):
    import xml.etree.ElementTree as ET
    ns = {"c": "http://www.xml-cml.org/schema"}
    mine = es_lines()
    for m in ET.parse(path).getroot().findall("c:molecule", ns):
        z = int(re.sub(r"^[A-Za-z]+", "", m.get("id")))
        if z > 95:
            continue
        sg = int(m.find(".//c:symmetry", ns).get("spaceGroup"))
        sc = {x.get("title"): float(x.text) for x in m.findall(".//c:scalar", ns)}
        b = sg_class(sg, sc.get("alpha"))
        ours = int(mine[z - 1].split(",")[1])
        if b != ours:
            print("bodr differs: %s space group %d -> %s, table %d"
                  % (SYMBOLS[z - 1], sg, b, ours))


if __name__ == "__main__":
    if "--bodr" in sys.argv:
        compare_bodr()
        sys.exit(0)
    sys.exit(sections.main(checked_sections))
