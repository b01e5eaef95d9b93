#!/usr/bin/env python3
"""Builds the thermal property sections of the property table.

Sections 06 [Dichte], 07 [STEmp], 08 [SiTemp], 26 [Agg] and 32 [Agg2]
(value lines only, one per element 1..118), checked; assemble.py writes them
into the table.
Run alone to check only: python3 scripts/property_table/build_thermo.py
"""
import re
import sys

import sections

# Z, symbol, density, melting point, boiling point, state at 20 degC.
# Density: g/cm3 for solids and liquids; gases negative, magnitude in g/l
# at 0 degC and 1013 hPa. Temperatures in whole degC.
# State: f solid, l liquid, g gas, k artificial (Tc, Pm, 93..118).
# The values agree with bodr's melting and boiling points (within 2 % in kelvin or 10 K), with the
# CRC Handbook's densities (within 3 %) and, for the gases, with the ideal gas at 0 degC; see
# compare_references.py. Where they do not, or where only one side has a value, the note beside
# the value says why.
DATA = [
    (1, "H", "-0.089", "-259", "-253", "g"),
    (2, "He", "-0.1785", "-272", "-269", "g"),
    (3, "Li", "0.53", "181", "1342", "f"),
    (4, "Be", "1.85", "1287", "2970", "f"),
    (5, "B", "2.34", "2092", "4002", "f"),
    (6, "C", "2.26", "3552", "4827", "f"),
    (7, "N", "-1.251", "-210", "-196", "g"),
    (8, "O", "-1.429", "-218", "-183", "g"),
    (9, "F", "-1.696", "-220", "-188", "g"),
    (10, "Ne", "-0.900", "-249", "-246", "g"),
    (11, "Na", "0.97", "98", "883", "f"),
    (12, "Mg", "1.74", "649", "1107", "f"),
    (13, "Al", "2.70", "660", "2467", "f"),
    (14, "Si", "2.33", "1410", "2357", "f"),
    (15, "P", "1.82", "44", "280", "f"),
    (16, "S", "2.07", "119", "445", "f"),
    (17, "Cl", "-3.214", "-101", "-34", "g"),
    (18, "Ar", "-1.784", "-189", "-186", "g"),
    (19, "K", "0.86", "64", "760", "f"),
    (20, "Ca", "1.55", "839", "1484", "f"),
    (21, "Sc", "2.99", "1541", "2836", "f"),
    (22, "Ti", "4.54", "1662", "3287", "f"),
    (23, "V", "6.11", "1890", "3377", "f"),
    (24, "Cr", "7.19", "1857", "2672", "f"),
    (25, "Mn", "7.43", "1245", "1962", "f"),
    (26, "Fe", "7.86", "1535", "2750", "f"),
    (27, "Co", "8.90", "1495", "2870", "f"),
    (28, "Ni", "8.90", "1453", "2732", "f"),
    (29, "Cu", "8.96", "1083", "2595", "f"),
    (30, "Zn", "7.13", "420", "907", "f"),
    # Ga boils at 2478 K (bodr), 2205 degC; the CRC Handbook gives 2229 degC. The 2400 degC
    # of older tables lies 200 K above both.
    (31, "Ga", "5.90", "30", "2205", "f"),
    (32, "Ge", "5.32", "938", "2834", "f"),
    (33, "As", "5.73", "817", "613", "f"),  # sublimes at 613 degC
    (34, "Se", "4.79", "221", "685", "f"),
    (35, "Br", "3.12", "-7", "58", "l"),
    (36, "Kr", "-3.749", "-157", "-152", "g"),
    (37, "Rb", "1.53", "39", "688", "f"),
    (38, "Sr", "2.54", "769", "1382", "f"),
    (39, "Y", "4.47", "1522", "3338", "f"),
    (40, "Zr", "6.51", "1855", "4409", "f"),
    (41, "Nb", "8.57", "2469", "4742", "f"),
    (42, "Mo", "10.22", "2623", "4639", "f"),
    (43, "Tc", "11.5", "2204", "4265", "k"),
    (44, "Ru", "12.41", "2337", "4152", "f"),
    (45, "Rh", "12.41", "1963", "3697", "f"),
    (46, "Pd", "12.02", "1552", "2967", "f"),
    (47, "Ag", "10.5", "962", "2163", "f"),
    (48, "Cd", "8.65", "321", "767", "f"),
    (49, "In", "7.31", "157", "2077", "f"),
    (50, "Sn", "7.31", "232", "2603", "f"),
    (51, "Sb", "6.69", "631", "1587", "f"),
    (52, "Te", "6.24", "450", "988", "f"),
    (53, "I", "4.93", "114", "184", "f"),
    (54, "Xe", "-5.894", "-112", "-108", "g"),
    (55, "Cs", "1.87", "28", "671", "f"),
    (56, "Ba", "3.5", "729", "1805", "f"),
    (57, "La", "6.15", "918", "3464", "f"),
    (58, "Ce", "6.77", "798", "3442", "f"),
    (59, "Pr", "6.77", "931", "3512", "f"),
    (60, "Nd", "7.01", "1021", "3074", "f"),
    (61, "Pm", "7.26", "1042", "3000", "k"),
    (62, "Sm", "7.52", "1074", "1794", "f"),
    (63, "Eu", "5.24", "822", "1527", "f"),
    (64, "Gd", "7.90", "1312", "3272", "f"),
    (65, "Tb", "8.23", "1356", "3227", "f"),
    (66, "Dy", "8.55", "1412", "2567", "f"),
    (67, "Ho", "8.80", "1474", "2695", "f"),
    (68, "Er", "9.07", "1529", "2867", "f"),
    (69, "Tm", "9.32", "1545", "1950", "f"),
    (70, "Yb", "6.97", "819", "1196", "f"),
    (71, "Lu", "9.84", "1663", "3395", "f"),
    (72, "Hf", "13.31", "2231", "4602", "f"),
    (73, "Ta", "16.65", "3020", "5457", "f"),
    (74, "W", "19.3", "3422", "5552", "f"),
    (75, "Re", "21.02", "3182", "5597", "f"),
    (76, "Os", "22.5", "3027", "5027", "f"),
    (77, "Ir", "22.42", "2447", "4427", "f"),
    (78, "Pt", "21.45", "1769", "3827", "f"),
    (79, "Au", "19.3", "1064", "2857", "f"),
    (80, "Hg", "13.55", "-39", "357", "l"),
    (81, "Tl", "11.85", "304", "1473", "f"),
    (82, "Pb", "11.35", "327", "1750", "f"),
    (83, "Bi", "9.75", "271", "1564", "f"),
    (84, "Po", "9.32", "254", "962", "f"),  # boiling point: CRC Handbook; bodr has none
    # At: no density was ever measured; 6.35 g/cm3 is the predicted density of the metal
    # (Hermann, Hoffmann, Ashcroft, Phys. Rev. Lett. 111 (2013) 116404).
    (85, "At", "6.35", "302", "337", "f"),
    (86, "Rn", "-9.73", "-71", "-62", "g"),
    (87, "Fr", "-", "27", "677", "f"),
    # Ra, Ac and Cf: densities as the CRC Handbook's later editions and WebElements give them;
    # the 80th edition that python3-periodictable carries has none.
    (88, "Ra", "5", "700", "1140", "f"),
    (89, "Ac", "10.07", "1051", "3197", "f"),
    (90, "Th", "11.72", "1755", "4787", "f"),
    # Pa melts at 1568 degC (CRC Handbook of Chemistry and Physics, melting points of the
    # elements; bodr: 1845 K, 1572 degC); the 1230 degC of older tables is far off.
    (91, "Pa", "15.37", "1568", "-", "f"),
    (92, "U", "18.95", "1135", "4134", "f"),
    (93, "Np", "20.25", "639", "3902", "k"),
    (94, "Pu", "19.84", "640", "3232", "k"),
    (95, "Am", "13.67", "1176", "2607", "k"),
    (96, "Cm", "13.51", "1347", "3110", "k"),
    # Bk, Cf: no boiling point is known; bodr's 983 K and 1173 K lie at or below their melting
    # points and are not taken.
    (97, "Bk", "14", "986", "-", "k"),
    (98, "Cf", "15.1", "899", "-", "k"),
    (99, "Es", "-", "857", "-", "k"),
]
# 100..118 have no measured values (Ts, 117, like its neighbours); bodr's melting points of
# Fm..Lr (1800, 1100, 1100 and 1900 K) are estimates and are not taken.
for _z in range(100, 119):
    DATA.append((_z, "", "-", "-", "-", "k"))

# Element 91 keeps a boiling point in [Agg2] although [SiTemp] has none: 4000 degC, within 1 %
# of bodr's 4300 K (4027 degC). Its melting point is [STEmp]'s, as for every element.
AGG2_BOILING = {91: "4000"}

NUMBER = re.compile(r"^ *[+-]?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$")
INTEGER = re.compile(r"^-?[0-9]+$")
HEADERS = {
    "[atommasse]", "[ekonfig]", "[enegativ]", "[schalen]", "[zeit]",
    "[dichte]", "[stemp]", "[sitemp]", "[iradius]", "[ivolt]", "[erde]",
    "[aradius]", "[enthalpie]", "[wert]", "[ivolt2]", "[ivolt3]", "[es]",
    "[flamme]", "[koradius]", "[eaffin]", "[farbe]", "[en2]", "[franz]",
    "[span]", "[engl]", "[agg]", "[sheat]", "[wleit]", "[bener]",
    "[vener]", "[neg]", "[agg2]", "[]", "[oz]", "[#]",
}


def zset(*parts):
    out = set()
    for p in parts:
        out |= set(p) if isinstance(p, range) else {p}
    return out


def build():
    assert [row[0] for row in DATA] == list(range(1, 119)), "rows out of order"
    dens = [row[2] for row in DATA]
    melt = [row[3] for row in DATA]
    boil = [row[4] for row in DATA]
    agg = [row[5] for row in DATA]
    agg2 = [f"{m}/{AGG2_BOILING.get(z, b)}"
            for z, m, b in zip(range(1, 119), melt, boil)]
    return {"06-Dichte": dens, "07-STEmp": melt, "08-SiTemp": boil,
            "26-Agg": agg, "32-Agg2": agg2}


def check(sec):
    errors = []

    def err(msg):
        errors.append(msg)

    def placeholders(name, expected):
        # expected: {Z: placeholder}; every other line must be a real value
        for z, v in enumerate(sec[name], 1):
            if z in expected:
                if v != expected[z]:
                    err(f"{name} Z={z}: want placeholder {expected[z]!r}, got {v!r}")
            elif v in ("-", "", " "):
                err(f"{name} Z={z}: placeholder {v!r} where a value belongs")

    placeholders("06-Dichte", {z: "-" for z in zset(87, range(99, 119))})
    placeholders("07-STEmp", {z: "-" for z in zset(range(100, 119))})
    placeholders("08-SiTemp", {z: "-" for z in zset(91, range(97, 119))})
    placeholders("26-Agg", {})

    for name, lines in sec.items():
        if len(lines) != 118:
            err(f"{name}: {len(lines)} lines")
        for z, v in enumerate(lines, 1):
            if v.lower() in HEADERS or (v.startswith("[") and v.endswith("]")):
                err(f"{name} Z={z}: looks like a header {v!r}")
            if v != " " and v != v.strip():
                err(f"{name} Z={z}: stray blanks {v!r}")
            try:
                v.encode("latin-1")
            except UnicodeEncodeError:
                err(f"{name} Z={z}: not Latin-1 {v!r}")

    for z, v in enumerate(sec["06-Dichte"], 1):
        if v not in ("-", " ") and (not NUMBER.match(v) or float(v) == 0):
            err(f"Dichte Z={z}: bad number {v!r}")
    for name in ("07-STEmp", "08-SiTemp"):
        for z, v in enumerate(sec[name], 1):
            if v in ("-", ""):
                continue
            if not INTEGER.match(v) or int(v) == 0:
                err(f"{name} Z={z}: not a non-zero whole number {v!r}")
    for z, v in enumerate(sec["26-Agg"], 1):
        if v not in ("f", "l", "g", "k"):
            err(f"Agg Z={z}: bad letter {v!r}")
    for z, v in enumerate(sec["32-Agg2"], 1):
        parts = v.split("/")
        if len(parts) != 2 or any(not (x == "-" or INTEGER.match(x)) for x in parts):
            err(f"Agg2 Z={z}: bad format {v!r}")

    # State letter must follow from the temperatures at 20 degC, using the
    # table view's rule (boiling point decides first).
    for z in range(1, 119):
        a = sec["26-Agg"][z - 1]
        if a == "k":
            continue
        m, b = sec["07-STEmp"][z - 1], sec["08-SiTemp"][z - 1]
        if b != "-" and 20 >= int(b):
            want = "g"
        elif m != "-" and 20 >= int(m):
            want = "l" if b != "-" else None
        else:
            want = "f"
        if want is None or a != want:
            err(f"Agg Z={z}: {a!r} disagrees with {m}/{b}")
        # gases carry a negative density, everything else a positive one
        d = sec["06-Dichte"][z - 1]
        if NUMBER.match(d) and ((float(d) < 0) != (a == "g")):
            err(f"Dichte Z={z}: sign of {d!r} disagrees with state {a!r}")
    for z in zset(43, 61, range(93, 119)):
        if sec["26-Agg"][z - 1] != "k":
            err(f"Agg Z={z}: artificial element not 'k'")

    fixed = [
        ("06-Dichte", 1, "-0.089"), ("06-Dichte", 3, "0.53"),
        ("06-Dichte", 26, "7.86"), ("06-Dichte", 87, "-"),
        ("06-Dichte", 117, "-"),
        ("07-STEmp", 1, "-259"), ("07-STEmp", 29, "1083"),
        ("07-STEmp", 80, "-39"), ("07-STEmp", 91, "1568"),
        ("08-SiTemp", 1, "-253"), ("08-SiTemp", 29, "2595"),
        ("32-Agg2", 1, "-259/-253"), ("32-Agg2", 80, "-39/357"),
        ("32-Agg2", 31, "30/2205"), ("32-Agg2", 35, "-7/58"),
        ("32-Agg2", 33, "817/613"), ("32-Agg2", 97, "986/-"),
        ("32-Agg2", 100, "-/-"), ("32-Agg2", 91, "1568/4000"),
        ("32-Agg2", 117, "-/-"),
    ]
    for name, z, want in fixed:
        if sec[name][z - 1] != want:
            err(f"{name} Z={z}: want {want!r}, got {sec[name][z - 1]!r}")
    for z in zset(range(100, 119)):
        if sec["32-Agg2"][z - 1] != "-/-":
            err(f"Agg2 Z={z}: want '-/-'")
    # Osmium must land in the density class over 15 g/cm3 (truncated 22).
    if int(float(sec["06-Dichte"][75])) != 22:
        err("Dichte Os must truncate to 22")
    return errors


def checked_sections():
    sec = build()
    return sections.checked("build_thermo.py", sec, check(sec))


if __name__ == "__main__":
    sys.exit(sections.main(checked_sections))
