#!/usr/bin/env python3
"""Builds the electronegativity, ionisation and electron-affinity sections.

Sections 03 [Enegativ], 10 [IVolt], 15 [IVolt2], 16 [IVolt3], 20 [EAffin],
22 [EN2] and 31 [Neg] (value lines only), checked; assemble.py writes them
into the table.
Run alone to check only: python3 scripts/property_table/build_electro.py
"""
from fractions import Fraction
import re
import sys

import sections

# Columns per element:
#   neg  Allred-Rochow electronegativity, two decimals (H keeps the older
#        Pauling 2.10); "0" where the scale has no value.
#   eneg older Pauling electronegativity x 10 (H 2.1, F 4.0).
#   en2  revised Pauling electronegativity x 100, three digits; "-" = none.
#   iv1, iv2, iv3  first, second, third ionisation energy in V.
# Ionisation energies: 3 decimals, fewer where the reference gives fewer.
DATA = [
    (1, "H", "2.10", "21", "220", "13.598", "-", "-"),
    (2, "He", "0", "0", "-", "24.587", "54.418", "-"),
    (3, "Li", "0.97", "10", "098", "5.390", "75.640", "122.451"),
    (4, "Be", "1.47", "15", "157", "9.323", "18.211", "153.896"),
    (5, "B", "2.01", "20", "204", "8.298", "25.155", "37.931"),
    (6, "C", "2.50", "25", "255", "11.260", "24.383", "47.888"),
    (7, "N", "3.07", "30", "304", "14.534", "29.601", "47.449"),
    (8, "O", "3.50", "35", "344", "13.618", "35.117", "54.936"),
    (9, "F", "4.10", "40", "398", "17.423", "34.971", "62.708"),
    (10, "Ne", "0", "0", "-", "21.565", "40.963", "63.45"),
    (11, "Na", "1.01", "9", "093", "5.139", "47.286", "71.620"),
    (12, "Mg", "1.23", "12", "131", "7.646", "15.035", "80.144"),
    (13, "Al", "1.47", "15", "161", "5.986", "18.829", "28.448"),
    (14, "Si", "1.74", "18", "190", "8.152", "16.346", "33.493"),
    (15, "P", "2.06", "21", "219", "10.487", "19.769", "30.203"),
    (16, "S", "2.44", "25", "258", "10.360", "23.338", "34.79"),
    (17, "Cl", "2.83", "30", "316", "12.968", "23.814", "39.61"),
    (18, "Ar", "0", "0", "-", "15.760", "27.630", "40.74"),
    (19, "K", "0.91", "8", "082", "4.341", "31.63", "45.806"),
    (20, "Ca", "1.04", "10", "100", "6.113", "11.872", "50.913"),
    (21, "Sc", "1.20", "13", "136", "6.562", "12.800", "24.757"),
    (22, "Ti", "1.32", "15", "154", "6.828", "13.576", "27.492"),
    (23, "V", "1.45", "16", "163", "6.746", "14.66", "29.311"),
    (24, "Cr", "1.56", "16", "166", "6.767", "16.486", "30.96"),
    (25, "Mn", "1.60", "15", "155", "7.434", "15.640", "33.668"),
    (26, "Fe", "1.64", "18", "183", "7.902", "16.188", "30.652"),
    (27, "Co", "1.70", "18", "188", "7.881", "17.083", "33.50"),
    (28, "Ni", "1.75", "18", "191", "7.640", "18.169", "35.19"),
    (29, "Cu", "1.75", "19", "190", "7.726", "20.292", "36.841"),
    (30, "Zn", "1.66", "16", "165", "9.394", "17.964", "39.723"),
    (31, "Ga", "1.82", "16", "181", "5.999", "20.514", "30.71"),
    (32, "Ge", "2.02", "18", "201", "7.899", "15.935", "34.224"),
    (33, "As", "2.20", "20", "218", "9.789", "18.633", "28.351"),
    (34, "Se", "2.48", "24", "255", "9.752", "21.19", "30.820"),
    (35, "Br", "2.74", "28", "296", "11.814", "21.8", "36"),
    (36, "Kr", "0", "0", "300", "14.000", "24.360", "36.950"),
    (37, "Rb", "0.89", "8", "082", "4.177", "27.285", "40"),
    (38, "Sr", "0.99", "10", "095", "5.695", "11.030", "42.89"),
    (39, "Y", "1.11", "12", "122", "6.217", "12.24", "20.52"),
    (40, "Zr", "1.22", "14", "133", "6.634", "13.13", "22.99"),
    (41, "Nb", "1.23", "16", "160", "6.759", "14.32", "25.04"),
    (42, "Mo", "1.30", "18", "216", "7.092", "16.16", "27.13"),
    (43, "Tc", "1.36", "19", "190", "7.28", "15.26", "29.54"),
    (44, "Ru", "1.42", "22", "220", "7.361", "16.76", "28.47"),
    (45, "Rh", "1.45", "22", "228", "7.459", "18.08", "31.06"),
    (46, "Pd", "1.35", "22", "220", "8.337", "19.43", "32.93"),
    (47, "Ag", "1.42", "19", "193", "7.576", "21.49", "34.83"),
    (48, "Cd", "1.46", "17", "169", "8.994", "16.908", "37.48"),
    (49, "In", "1.49", "17", "178", "5.786", "18.870", "28.03"),
    (50, "Sn", "1.72", "18", "196", "7.344", "14.632", "30.503"),
    (51, "Sb", "1.82", "19", "205", "8.608", "16.53", "25.3"),
    (52, "Te", "2.01", "21", "210", "9.010", "18.6", "27.96"),
    (53, "I", "2.21", "25", "266", "10.451", "19.131", "33"),
    (54, "Xe", "0", "0", "260", "12.130", "20.975", "32.123"),
    (55, "Cs", "0.86", "7", "079", "3.894", "23.157", "-"),
    (56, "Ba", "0.97", "9", "089", "5.212", "10.004", "-"),
    (57, "La", "1.08", "11", "110", "5.577", "11.060", "19.177"),
    (58, "Ce", "1.06", "11", "112", "5.539", "10.85", "20.198"),
    (59, "Pr", "1.07", "11", "113", "5.473", "10.55", "21.624"),
    (60, "Nd", "1.07", "11", "114", "5.525", "10.73", "22.1"),
    (61, "Pm", "1.07", "11", "-", "5.582", "10.90", "22.3"),
    (62, "Sm", "1.07", "12", "117", "5.644", "11.07", "23.4"),
    (63, "Eu", "1.01", "12", "-", "5.670", "11.241", "24.92"),
    (64, "Gd", "1.11", "12", "120", "6.150", "12.09", "20.63"),
    (65, "Tb", "1.10", "12", "-", "5.864", "11.52", "21.91"),
    (66, "Dy", "1.10", "12", "122", "5.939", "11.67", "22.8"),
    (67, "Ho", "1.10", "12", "123", "6.022", "11.80", "22.84"),
    (68, "Er", "1.11", "12", "124", "6.108", "11.93", "22.74"),
    (69, "Tm", "1.11", "12", "125", "6.184", "12.05", "23.68"),
    (70, "Yb", "1.06", "11", "-", "6.254", "12.176", "25.05"),
    (71, "Lu", "1.14", "12", "127", "5.426", "13.9", "20.959"),
    (72, "Hf", "1.23", "13", "130", "6.825", "14.9", "23.3"),
    (73, "Ta", "1.33", "15", "150", "7.550", "-", "-"),
    (74, "W", "1.40", "17", "236", "7.864", "-", "-"),
    (75, "Re", "1.46", "19", "190", "7.834", "-", "-"),
    (76, "Os", "1.52", "22", "220", "8.438", "-", "-"),
    (77, "Ir", "1.55", "22", "220", "8.967", "-", "-"),
    (78, "Pt", "1.44", "22", "228", "8.959", "18.563", "-"),
    (79, "Au", "1.42", "24", "254", "9.226", "20.5", "-"),
    (80, "Hg", "1.44", "19", "200", "10.438", "18.757", "34.2"),
    (81, "Tl", "1.44", "18", "162", "6.108", "20.428", "29.83"),
    (82, "Pb", "1.55", "18", "233", "7.417", "15.032", "31.937"),
    (83, "Bi", "1.67", "19", "202", "7.286", "16.69", "25.56"),
    (84, "Po", "1.76", "20", "200", "8.414", "-", "-"),
    # At: 9.31751 eV, measured by laser spectroscopy (Rothe et al., Nat. Commun. 4 (2013) 1835);
    # bodr has none.
    (85, "At", "1.90", "22", "220", "9.318", "-", "-"),
    (86, "Rn", "0", "0", "-", "10.749", "-", "-"),
    (87, "Fr", "0.86", "7", "070", "4.073", "-", "-"),
    (88, "Ra", "0.97", "9", "090", "5.278", "10.147", "-"),
    (89, "Ac", "1.00", "11", "110", "5.17", "12.1", "-"),
    (90, "Th", "1.11", "13", "130", "6.307", "11.9", "20.0"),
    (91, "Pa", "1.14", "15", "150", "5.89", "-", "-"),
    (92, "U", "1.22", "17", "138", "6.194", "-", "-"),
    (93, "Np", "1.22", "13", "136", "6.266", "-", "-"),
    (94, "Pu", "1.22", "13", "128", "6.026", "-", "-"),
    # Am..No: Allred-Rochow known to one decimal only (1.2).
    (95, "Am", "1.20", "13", "130", "5.974", "-", "-"),
    (96, "Cm", "1.20", "13", "130", "5.991", "-", "-"),
    (97, "Bk", "1.20", "13", "130", "6.198", "-", "-"),
    (98, "Cf", "1.20", "13", "130", "6.282", "-", "-"),
    (99, "Es", "1.20", "13", "130", "6.42", "-", "-"),
    (100, "Fm", "1.20", "13", "130", "6.50", "-", "-"),
    (101, "Md", "1.20", "13", "130", "6.58", "-", "-"),
    (102, "No", "1.20", "13", "130", "6.65", "-", "-"),
    (103, "Lr", "0", "13", "-", "4.9", "-", "-"),
]
# 104..118 have no values (Ts, 117, like its neighbours), and [EN2] ends
# at 116 (None marks the missing lines of 117 and 118). bodr's 6.0 eV for Rf is a calculated
# estimate, not a measurement, and is not taken.
for _z in range(104, 119):
    DATA.append((_z, "", "0", "0", None if _z >= 117 else "-", "-", "-", "-"))

# Electron affinity in eV for H..C, negative = energy released. He and Be
# form no stable anion (0). Lines for 7..109 hold the element number.
EAFFIN = ["-0.79", "0", "-0.62", "0", "-0.28", "-1.26"]

NUMBER = re.compile(r"^ *[+-]?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$")
HEADERS = {
    "[atommasse]", "[ekonfig]", "[enegativ]", "[schalen]", "[zeit]",
    "[dichte]", "[stemp]", "[sitemp]", "[iradius]", "[ivolt]", "[erde]",
    "[aradius]", "[enthalpie]", "[wert]", "[ivolt2]", "[ivolt3]", "[es]",
    "[flamme]", "[koradius]", "[eaffin]", "[farbe]", "[en2]", "[franz]",
    "[span]", "[engl]", "[agg]", "[sheat]", "[wleit]", "[bener]",
    "[vener]", "[neg]", "[agg2]", "[]", "[oz]", "[#]",
}
LINES = {"03-Enegativ": 118, "10-IVolt": 118, "15-IVolt2": 118,
         "16-IVolt3": 118, "20-EAffin": 109, "22-EN2": 116, "31-Neg": 119}


def zset(*parts):
    out = set()
    for p in parts:
        out |= set(p) if isinstance(p, (range, set)) else {p}
    return out


def build():
    assert [row[0] for row in DATA] == list(range(1, 119)), "rows out of order"
    col = lambda i: [row[i] for row in DATA]
    return {
        "03-Enegativ": col(3),
        "10-IVolt": col(5),
        "15-IVolt2": col(6),
        "16-IVolt3": col(7),
        "20-EAffin": EAFFIN + [str(z) for z in range(7, 110)],
        "22-EN2": col(4)[:116],
        "31-Neg": col(2) + ["0"],  # one extra line after element 118
    }


def scaled(text, factor):
    # The table view multiplies the double exactly and cuts toward zero.
    v = Fraction(float(text)) * factor
    return int(v)


def check(sec):
    errors = []
    err = errors.append

    def placeholders(name, expected, free=()):
        # expected: {Z: placeholder}; other lines must not be a placeholder
        for z, v in enumerate(sec[name], 1):
            if z in expected:
                if v != expected[z]:
                    err(f"{name} Z={z}: want placeholder {expected[z]!r}, got {v!r}")
            elif z not in free and v in ("-", "", " ", "0"):
                err(f"{name} Z={z}: placeholder {v!r} where a value belongs")

    noble = zset(2, 10, 18, 36, 54, 86)
    p = {z: "0" for z in zset(noble, range(103, 119), 119)}
    placeholders("31-Neg", p)
    p = {z: "0" for z in zset(noble, range(104, 119))}
    placeholders("03-Enegativ", p)
    p = {z: "-" for z in zset(2, 10, 18, 86, range(103, 117))}
    # Pm, Eu, Tb, Yb: no revised Pauling value in the references used.
    placeholders("22-EN2", p, free=zset(61, 63, 65, 70))
    p = {z: "-" for z in zset(range(104, 119))}
    placeholders("10-IVolt", p)
    p = {z: "-" for z in zset(1, range(73, 78), range(84, 88), range(91, 119))}
    placeholders("15-IVolt2", p)
    p = {z: "-" for z in zset(1, 2, 55, 56, range(73, 80), range(84, 90),
                             range(91, 119))}
    placeholders("16-IVolt3", p)
    placeholders("20-EAffin", {}, free=zset(2, 4))

    for name, lines in sec.items():
        if len(lines) != LINES[name]:
            err(f"{name}: {len(lines)} lines, want {LINES[name]}")
        for z, v in enumerate(lines, 1):
            if v.lower() in HEADERS or (v.startswith("[") and v.endswith("]")):
                err(f"{name} Z={z}: looks like a header {v!r}")
            if v != " " and v != v.strip():
                err(f"{name} Z={z}: stray blanks {v!r}")
            if v not in ("-", "", " ") and not NUMBER.match(v):
                err(f"{name} Z={z}: not a number {v!r}")
            try:
                v.encode("ascii")
            except UnicodeEncodeError:
                err(f"{name} Z={z}: not ASCII {v!r}")

    for z, v in enumerate(sec["31-Neg"], 1):
        if v != "0" and not re.fullmatch(r"[0-9]\.[0-9]{2}", v):
            err(f"Neg Z={z}: want two decimals, got {v!r}")
    for z, v in enumerate(sec["03-Enegativ"], 1):
        if v != " " and not re.fullmatch(r"[1-9][0-9]?|0", v):
            err(f"Enegativ Z={z}: want a whole number, got {v!r}")
    for z, v in enumerate(sec["22-EN2"], 1):
        if v != "-" and not re.fullmatch(r"[0-9]{3}", v):
            err(f"EN2 Z={z}: want three digits, got {v!r}")
    for z in range(7, 110):
        if sec["20-EAffin"][z - 1] != str(z):
            err(f"EAffin Z={z}: want its own number")
    # Ionisation energies rise from the first to the third.
    for z in range(1, 119):
        vals = [sec[n][z - 1] for n in ("10-IVolt", "15-IVolt2", "16-IVolt3")]
        nums = [float(v) for v in vals if NUMBER.match(v)]
        if nums != sorted(nums) or len(set(nums)) != len(nums):
            err(f"IVolt Z={z}: energies not rising {vals}")
    # The older Pauling value and the revised one differ by < 0.35, except
    # Mo, W, Pb, which the revision rates for their high oxidation states.
    for z in sorted(set(range(1, 117)) - {42, 74, 82}):
        a, b = sec["03-Enegativ"][z - 1], sec["22-EN2"][z - 1]
        if a not in ("0", " ") and b != "-" and abs(int(a) * 10 - int(b)) > 35:
            err(f"Enegativ/EN2 Z={z}: {a} vs {b} too far apart")

    fixed = [
        ("31-Neg", 1, "2.10"), ("31-Neg", 2, "0"), ("31-Neg", 3, "0.97"),
        ("31-Neg", 6, "2.50"), ("31-Neg", 8, "3.50"), ("31-Neg", 9, "4.10"),
        ("31-Neg", 21, "1.20"), ("31-Neg", 74, "1.40"),
        ("03-Enegativ", 1, "21"), ("03-Enegativ", 3, "10"),
        ("03-Enegativ", 8, "35"), ("03-Enegativ", 9, "40"),
        ("22-EN2", 1, "220"), ("22-EN2", 3, "098"),
        ("10-IVolt", 1, "13.598"), ("10-IVolt", 3, "5.390"),
        ("16-IVolt3", 3, "122.451"), ("16-IVolt3", 4, "153.896"),
        ("20-EAffin", 1, "-0.79"),
    ]
    for name, z, want in fixed:
        if sec[name][z - 1] != want:
            err(f"{name} Z={z}: want {want!r}, got {sec[name][z - 1]!r}")
    products = [
        ("31-Neg", 10, {21: 11, 74: 13, 6: 25, 2: 0, 8: 35, 9: 40, 1: 21,
                        3: 9}),
        ("10-IVolt", 100, {1: 1359, 3: 538}),
        ("16-IVolt3", 100, {3: 12245, 4: 15389}),
    ]
    for name, factor, cases in products:
        for z, want in cases.items():
            got = scaled(sec[name][z - 1], factor)
            if got != want:
                err(f"{name} Z={z}: x{factor} truncates to {got}, want {want}")
    return errors


def checked_sections():
    sec = build()
    return sections.checked("build_electro.py", sec, check(sec))


if __name__ == "__main__":
    sys.exit(sections.main(checked_sections))
