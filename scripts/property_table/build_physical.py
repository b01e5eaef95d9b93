#!/usr/bin/env python3
"""Builds and checks the "physical" sections of the property table.

Sections: 09 IRadius, 11 Erde, 12 ARadius, 13 Enthalpie, 19 KoRadius,
27 SHeat, 28 WLeit, 29 Bener, 30 Vener, each as its value lines only;
assemble.py writes them into the table.  Standard library only.
Run alone to check only: python3 scripts/property_table/build_physical.py
"""
import re
import sys

import sections

NUMBER = re.compile(r"^ *[+-]?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$")


def rng(a, b):
    return list(range(a, b + 1))


def table(text):
    """Parse 'Z value' pairs; whitespace separated, '#' starts a comment."""
    d = {}
    for line in text.strip().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        for i in range(0, len(parts), 2):
            z = int(parts[i])
            if z in d:
                raise SystemExit("duplicate Z %d" % z)
            d[z] = parts[i + 1]
    return d


# --- 09 [IRadius]: ionic radius, 1/100 A, Ahrens (1952) radii for the common
# ion; anions after Pauling; Kr, Xe Pauling univalent radii; Tc, Po, At and
# Cm..Cf, No after Shannon (CN 6) where Ahrens gives none; Es..Lr below.
IRADIUS = table("""
1 208   3 68    4 35    5 23    6 16    7 171   8 140   9 133
11 97   12 66   13 51   14 42   15 35   16 184  17 181
19 133  20 99   21 81   22 68   23 59   24 63   25 80   26 74   27 72
28 69   29 72   30 74   31 62   32 53   33 46   34 198  35 196  36 169
37 147  38 112  39 92   40 79   41 69   42 62   43 56   44 67   45 68
46 80   47 126  48 97   49 81   50 71   51 62   52 221  53 220  54 190
55 167  56 134  57 114  58 107  59 106  60 104  61 106  62 100  63 98
64 97   65 93   66 92   67 91   68 89   69 87   70 86   71 85
72 78   73 68   74 62   75 56   76 69   77 68   78 80   79 137  80 110
81 147  82 120  83 96   84 67   85 62
87 180  88 143  89 118  90 102  91 98   92 97   93 95   94 93   95 92
96 97   97 96   98 95   102 110
99 93    # Es3+ 0.925 A, David (1986), J. Less-Common Met. 121, 27 (CN 6)
100 91   # Fm3+ 0.911 A, David (1986), as Es
101 90   # Md3+ 0.896 A, Bruechle et al. (1988), Inorg. Chim. Acta 146, 267
103 88   # Lr3+ 0.881 A, Bruechle et al. (1988), as Md
""")

# --- 11 [Erde]: crustal abundance in ppm (mg/kg), CRC Handbook (Lide);
# O and He as in the older table this program follows; Fr, Np, Pu are
# order-of-magnitude estimates (about 30 g Fr in the crust; Np/U ~1e-12
# and Pu/U ~1e-11 in uranium ores with U 2.7 ppm).
ERDE = table("""
1 1400      2 0.004     3 20        4 2.8       5 10        6 200
7 19        8 466000    9 585       10 0.005    11 23600    12 23300
13 82300    14 282000   15 1050     16 350      17 145      18 3.5
19 20900    20 41500    21 22       22 5650     23 120      24 102
25 950      26 56300    27 25       28 84       29 60       30 70
31 19       32 1.5      33 1.8      34 0.05     35 2.4      36 1e-4
37 90       38 370      39 33       40 165      41 20       42 1.2
44 0.001    45 0.001    46 0.015    47 0.075    48 0.15
49 0.25     50 2.3      51 0.2      52 0.001    53 0.45     54 3e-5
55 3        56 425      57 39       58 66.5     59 9.2      60 41.5
62 7.05     63 2       64 6.2      65 1.2      66 5.2
67 1.3      68 3.5      69 0.52     70 3.2      71 0.8      72 3
73 2        74 1.25     75 7e-4     76 0.0015   77 0.001    78 0.005
79 0.004    80 0.085    81 0.85     82 14       83 0.0085   84 2e-10
86 4e-13    87 1e-18    88 9e-7     89 5.5e-10  90 9.6
91 1.4e-6   92 2.7      93 3e-12    94 3e-11
""")

# --- 12 [ARadius]: atomic radius in pm: metallic radius (CN 12) for metals,
# single-bond covalent radius (Blue Obelisk/bodr) for non-metals and noble
# gases; H fixed at 37.3; At and Fr (no value in either) Pyykkoe covalent.
ARADIUS = table("""
1 37.3    2 32      3 152     4 112     5 82      6 77      7 75      8 73
9 71      10 69     11 186    12 160    13 143    14 111    15 106    16 102
17 99     18 97     19 238.1  20 197.6  21 164.1  22 146.2  23 134.7  24 128.5
25 129.2  26 127.7  27 125    28 124.6  29 127.8  30 134    31 135    32 139
33 119    34 116    35 114    36 110    37 253.7  38 215.1  39 180    40 160.2
41 147.3  42 140.2  43 136.3  44 133.9  45 134.5  46 137.6  47 144.5  48 151
49 167    50 158    51 161    52 135    53 133    54 130    55 271.9  56 223.6
57 187.7  58 170.7  59 182.8  60 182.1  61 181.1  62 180.4  63 204.1  64 180.2
65 178.1  66 177.3  67 176.5  68 175.6  69 174.7  70 194    71 173.5  72 158
73 147    74 141    75 137.5  76 135.2  77 135.7  78 138.7  79 144.2  80 151
81 170    82 175    83 182    84 153    85 147    86 145    87 223    88 229.3
89 187.8  90 179.8  91 164.2  92 154.2  93 150.3  94 152.3  95 173
""")

# --- 13 [Enthalpie]: enthalpy of formation of the gaseous atom, kJ/mol,
# CRC Handbook; Po, Pa after WebElements (atomisation); Ra 159. For Fr no
# measured value is published (the CRC Handbook and the NBS tables list no
# gaseous Fr); like At and the noble gases it carries the section's
# placeholder "0" for "no value".
ENTHALPIE = table("""
1 218     3 159.3   4 324     5 565     6 716.7   7 472.7   8 249.2   9 79.4
11 107.5  12 147.1  13 330    14 450    15 316.5  16 277.2  17 121.3
19 89     20 177.8  21 377.8  22 473    23 514.2  24 396.6  25 280.7
26 416.3  27 424.7  28 429.7  29 337.4  30 130.4  31 272    32 372
33 302.5  34 227.1  35 111.9  37 80.9   38 164.4  39 421.3  40 608.8
41 725.9  42 658.1  43 678    44 650.6  45 556.9  46 378.2  47 284.9
48 111.8  49 243.3  50 301.2  51 262.3  52 196.7  53 106.8  55 76.5
56 180    57 431    58 423    59 355.6  60 327.6  62 206.7  63 175.3
64 397.5  65 388.7  66 290.4  67 300.8  68 317.1  69 232.2  70 152.3
71 427.6  72 619.2  73 782    74 849.4  75 769.9  76 791    77 665.3
78 565.3  79 366.1  80 61.4   81 182.2  82 195.2  83 207.1  84 146
88 159    89 406    90 602    91 607    92 533
""")

# --- 19 [KoRadius]: single-bond covalent radius in A, Pyykkoe & Atsumi 2009.
KORADIUS_PM = table("""
1 32    2 46    3 133   4 102   5 85    6 75    7 71    8 63    9 64    10 67
11 155  12 139  13 126  14 116  15 111  16 103  17 99   18 96   19 196  20 171
21 148  22 136  23 134  24 122  25 119  26 116  27 111  28 110  29 112  30 118
31 124  32 121  33 121  34 116  35 114  36 117  37 210  38 185  39 163  40 154
41 147  42 138  43 128  44 125  45 125  46 120  47 128  48 136  49 142  50 140
51 140  52 136  53 133  54 131  55 232  56 196  57 180  58 163  59 176  60 174
61 173  62 172  63 168  64 169  65 168  66 167  67 166  68 165  69 164  70 170
71 162  72 152  73 146  74 137  75 131  76 129  77 122  78 123  79 124  80 133
81 144  82 144  83 151  84 145  85 147  86 142  87 223  88 201  89 186  90 175
91 169  92 170  93 171  94 172  95 166  96 166  97 168  98 168  99 165  100 167
101 173 102 176 103 161 104 157 105 149 106 143 107 141 108 134 109 129 110 128
111 121 112 122 113 136 114 143 115 162 116 175 117 165 118 157
""")
KORADIUS = {z: "%.2f" % (v / 100) for z, v in
            ((z, int(s)) for z, s in KORADIUS_PM.items())}

# --- 27 [SHeat]: specific heat capacity at 25 C in J/(kg K), CRC Handbook;
# Tc, Po, Np, Pu, Am from the molar heat capacities 24.27, 26.4, 29.46, 35.5
# and 62.7 J/(mol K) divided by the molar mass.
SHEAT = table("""
1 14304  2 5193   3 3582   4 1825   5 1026   6 709    7 1040   8 918
9 824    10 1030  11 1228  12 1023  13 897   14 705   15 769   16 708
17 479   18 520   19 757   20 647   21 568   22 523   23 489   24 449
25 479   26 449   27 421   28 444   29 385   30 388   31 373   32 320
33 329   34 321   35 474   36 248   37 363   38 306   39 298   40 278
41 265   42 251   43 248   44 238   45 243   46 246   47 235   48 232
49 233   50 227   51 207   52 202   53 214   54 158   55 242   56 204
57 195   58 192   59 193   60 190   62 197   63 182   64 236
65 182   66 173   67 165   68 168   69 160   70 155   71 154   72 144
73 140   74 132   75 137   76 130   77 131   78 133   79 129   80 140
81 129   82 130   83 122   84 126   86 94    89 120   90 118
92 116   93 124   94 145   95 258
61 185   # Dizionario delle Scienze Fisiche (Treccani), 0.185 kJ/(kg K) at 25 C
88 94    # German element tables (de.wikipedia "Radium", 2005): 94 J/(kg K)
91 120   # German element tables (de.wikipedia "Protactinium"): 120 J/(kg K)
""")

# --- 28 [WLeit]: thermal conductivity at 300 K in W/(cm K), CRC Handbook
# (values marked as estimates there: Po, At, Fr, Am).
WLEIT = table("""
1 0.001815   2 0.00152    3 0.847      4 2.01       5 0.274      6 1.29
7 0.0002598  8 0.0002674  9 0.000279   10 0.000493  11 1.41      12 1.56
13 2.37      14 1.48      15 0.00235   16 0.00269   17 0.000089  18 0.0001772
19 1.024     20 2.01      21 0.158     22 0.219     23 0.307     24 0.937
25 0.0782    26 0.802     27 1         28 0.907     29 4.01      30 1.16
31 0.406     32 0.599     33 0.502     34 0.0204    35 0.00122   36 0.0000949
37 0.582     38 0.353     39 0.172     40 0.227     41 0.537     42 1.38
43 0.506     44 1.17      45 1.5       46 0.718     47 4.29      48 0.968
49 0.816     50 0.666     51 0.243     52 0.0235    53 0.00449   54 0.0000569
55 0.359     56 0.184     57 0.135     58 0.114     59 0.125     60 0.165
61 0.179     62 0.133     63 0.139     64 0.106     65 0.111     66 0.107
67 0.162     68 0.143     69 0.168     70 0.349     71 0.164     72 0.23
73 0.575     74 1.74      75 0.479     76 0.876     77 1.47      78 0.716
79 3.17      80 0.0834    81 0.461     82 0.353     83 0.0787    84 0.2
85 0.017     86 0.0000364 87 0.15      88 0.186     89 0.12      90 0.54
91 0.47      92 0.276     93 0.063     94 0.0674    95 0.1
""")

# --- 29 [Bener]: enthalpy of fusion, kJ per mol of atoms (CRC Handbook,
# diatomic molecules halved); H as WebElements per atom; C, Fr as commonly
# tabulated (C: WebElements; Fr: estimate).
BENER = table("""
1 0.05868  2 0.0138   3 3        4 7.895    5 50.2     6 117      7 0.36
8 0.222    9 0.255    10 0.335   11 2.6     12 8.48    13 10.71   14 50.21
15 0.66    16 1.72    17 3.203   18 1.18    19 2.33    20 8.54    21 14.1
22 14.15   23 21.5    24 21      25 12.91   26 13.81   27 16.06   28 17.48
29 13.26   30 7.068   31 5.585   32 36.94   33 24.44   34 6.69    35 5.286
36 1.64    37 2.19    38 7.43    39 11.42   40 21      41 30      42 37.48
43 33.29   44 38.59   45 26.59   46 16.74   47 11.28   48 6.21    49 3.281
50 7.173   51 19.79   52 17.49   53 7.76    54 2.27    55 2.09    56 7.12
57 6.2     58 5.46    59 6.89    60 7.14    61 7.13    62 8.62    63 9.21
64 10.05   65 10.15   66 11.06   67 17      68 19.9    69 16.84   70 7.66
71 22      72 27.2    73 36.57   74 52.31   75 60.43   76 57.85   77 41.12
78 22.17   79 12.55   80 2.29    81 4.14    82 4.774   83 11.3    84 13
86 3.247   87 2       88 8.5     89 14      90 13.81   91 12.34   92 9.14
93 3.2     94 2.82    95 14.39
""")

# --- 30 [Vener]: enthalpy of vaporisation, kJ per mol of atoms (CRC
# Handbook, diatomic molecules halved); H as WebElements per atom; C as
# sublimation value; Fr an estimate.
VENER = table("""
1 0.44936  2 0.0829   3 147.1    4 297      5 480      6 715      7 2.79
8 3.41     9 3.31     10 1.71    11 97.42   12 127.4   13 294     14 359
15 12.4    16 45      17 10.2    18 6.43    19 76.9    20 154.7   21 332.7
22 425     23 446.7   24 339.5   25 221     26 340     27 377     28 379
29 300.4   30 115.3   31 254     32 334     33 34.76   34 95.48   35 14.98
36 9.08    37 75.77   38 136.9   39 365     40 573     41 689.9   42 598
43 585.2   44 591.6   45 494     46 362     47 254     48 99.87   49 231.8
50 296.1   51 193.43  52 114.1   53 20.79   54 12.57   55 63.9    56 140.3
57 400     58 398     59 331     60 289     61 289     62 192     63 176
64 301.3   65 391     66 280     67 251     68 280     69 247     70 159
71 414     72 575     73 753     74 806.7   75 704     76 738     77 604
78 510     79 324     80 59.11   81 165     82 179.5   83 151     84 102.91
86 18.1    87 65      88 113     89 400     90 514     91 481     92 417.1
93 336     94 333.5   95 238.5
""")

# Section table: number, name, line count, data, missing-value text, and the
# elements that carry a placeholder, with the placeholder.
SECTIONS = [
    ("09", "IRadius", 118, IRADIUS, "-",
     {z: "-" for z in [2, 10, 18, 86] + rng(104, 118)}),
    ("11", "Erde", 118, ERDE, "-",
     {z: "-" for z in [43, 61, 85] + rng(95, 118)}),
    ("12", "ARadius", 118, ARADIUS, "-",
     {z: "-" for z in rng(96, 118)}),
    ("13", "Enthalpie", 118, ENTHALPIE, "0",
     {z: "0" for z in [2, 10, 18, 36, 54, 86, 61, 85, 87] + rng(93, 118)}),
    ("19", "KoRadius", 118, KORADIUS, "-", {}),
    ("27", "SHeat", 117, SHEAT, "-",
     {**{z: "-" for z in [85, 87] + rng(96, 115) + [117]}, 116: ""}),
    # "-" marks the elements that no source used here gives a value for.
    ("28", "WLeit", 118, WLEIT, "-", {z: "-" for z in rng(96, 118)}),
    ("29", "Bener", 118, BENER, "-", {z: "-" for z in [85] + rng(96, 118)}),
    ("30", "Vener", 118, VENER, "-", {z: "-" for z in [85] + rng(96, 118)}),
]

# Values the program's views are known to show; each must come out exactly.
FIXED = {
    "IRadius": {3: "68"},
    "ARadius": {1: "37.3"},
    "KoRadius": {1: "0.32"},
    "Erde": {8: "466000", 2: "0.004", 84: "2e-10"},
    "Enthalpie": {1: "218", 6: "716.7"},
    "SHeat": {1: "14304"},
    "WLeit": {47: "4.29"},
    "Bener": {1: "0.05868"},
    "Vener": {1: "0.44936"},
}

HEADERS = ["[EKonfig]", "[Enegativ]", "[Schalen]", "[Zeit]",
           "[Dichte]", "[STEmp]", "[SiTemp]", "[IRadius]", "[IVolt]",
           "[Erde]", "[ARadius]", "[Enthalpie]", "[Wert]", "[IVolt2]",
           "[IVolt3]", "[ES]", "[Flamme]", "[KoRadius]", "[EAffin]",
           "[Farbe]", "[EN2]", "[franz]", "[span]", "[engl]", "[Agg]",
           "[SHeat]", "[WLeit]", "[Bener]", "[Vener]", "[Neg]", "[Agg2]",
           "[]", "[OZ]", "[#]"]


def build(count, data, missing, fixed):
    lines = []
    for z in range(1, count + 1):
        if z in fixed:
            lines.append(fixed[z])
        elif z in data:
            lines.append(data[z])
        else:
            lines.append(missing)
    return lines


def trunc(text, scale=1):
    """Value as the table view derives it: exact product, cut toward zero."""
    from fractions import Fraction
    v = Fraction(float(text)) * scale
    return int(v)


def check(nn, name, count, data, missing, fixed, lines):
    errs = []
    if len(lines) != count:
        errs.append("%s: %d lines, want %d" % (name, len(lines), count))
    for z in data:
        if z in fixed:
            errs.append("%s: Z %d has data but is a placeholder" % (name, z))
        if not 1 <= z <= count:
            errs.append("%s: Z %d out of range" % (name, z))
    for z, line in enumerate(lines, 1):
        try:
            line.encode("latin-1")
        except UnicodeEncodeError:
            errs.append("%s: Z %d not Latin-1" % (name, z))
        if line != line.rstrip() and line != " ":
            errs.append("%s: Z %d trailing blank" % (name, z))
        if line.lower() in (h.lower() for h in HEADERS):
            errs.append("%s: Z %d equals a header" % (name, z))
        if z in fixed:
            if line != fixed[z]:
                errs.append("%s: Z %d placeholder %r" % (name, z, line))
            continue
        if not NUMBER.match(line):
            errs.append("%s: Z %d not a number: %r" % (name, z, line))
            continue
        if name == "Enthalpie" and line == "0":
            errs.append("%s: Z %d is 0 but not a placeholder" % (name, z))
    for z, want in FIXED.get(name, {}).items():
        if lines[z - 1] != want:
            errs.append("%s: Z %d is %r, expected %r" % (name, z,
                                                       lines[z - 1], want))
    # Class sanity: derived values must land in real classes, not fallbacks.
    for z, line in enumerate(lines, 1):
        if not NUMBER.match(line):
            continue
        if name in ("IRadius", "ARadius") and not 1 <= trunc(line) <= 300:
            errs.append("%s: Z %d radius %s implausible" % (name, z, line))
        if name == "SHeat" and not 1 <= trunc(line) <= 30000:
            errs.append("%s: Z %d outside classes 1..30000" % (name, z))
        if name == "Enthalpie" and not 0 <= trunc(line) <= 25000:
            errs.append("%s: Z %d outside 0..25000" % (name, z))
        if name == "Erde" and float(line) <= 0:
            errs.append("%s: Z %d not positive" % (name, z))
        if name in ("KoRadius", "WLeit", "Bener", "Vener") \
                and float(line) <= 0:
            errs.append("%s: Z %d not positive" % (name, z))
    return errs


def checked_sections():
    errs = []
    out = {}
    for nn, name, count, data, missing, fixed in SECTIONS:
        lines = build(count, data, missing, fixed)
        errs += check(nn, name, count, data, missing, fixed, lines)
        out["%s-%s" % (nn, name)] = lines
    # Spot checks of the table view's derived values for these kinds.
    if trunc("849.4") != 849 or trunc(ENTHALPIE[74]) != 849:
        errs.append("Enthalpie: tungsten does not give 849")
    if trunc("2e-10", 10) != 0 or trunc("466000", 10) != 4660000:
        errs.append("Erde: scaling examples fail")
    return sections.checked("build_physical.py", out, errs)


if __name__ == "__main__":
    sys.exit(sections.main(checked_sections))
