#!/usr/bin/env python3
"""Builds the property-table sections [Zeit], [franz], [span] and [engl]
(value lines only, one per element 1..118) and checks them; assemble.py
writes them into the table.
Run alone to check only: python3 scripts/property_table/build_history_names.py
"""

import re
import sys

import sections
from sections import SYMBOLS



# One row per element: (Zeit, franz, span, engl).
# Zeit: year of isolation or recognition as German references give it; the
# heavy elements carry the year of their first reported synthesis.
# English names: IUPAC, Nomenclature of Inorganic Chemistry (Red Book 2005), Table I, with the
# names of 2016 below; He, Th and Rf have theirs there too. French: "hydrogène" with a grave
# accent, as the Société chimique de France's periodic table and the Larousse write it; Th and Rf
# are "thorium" and "rutherfordium" there. Spanish Rf: "rutherfordio" (Real Academia Española,
# Diccionario de la lengua española).
TABLE = [
    ("1766, Cavendish", "Hydrogène", "Hidrógeno", "Hydrogen"),
    ("1895, Ramsay, Cleve, Langlet", "Hélium", "Helio", "Helium"),
    ("1817, Arfvedson", "Lithium", "Litio", "Lithium"),
    ("1798, Vauquelin", "Béryllium", "Berilio", "Beryllium"),
    ("1808, Gay-Lussac, Thénard, Davy", "Bore", "Boro", "Boron"),
    ("0000, Altertum", "Carbone", "Carbono", "Carbon"),
    ("1772, Rutherford", "Azote", "Nitrógeno", "Nitrogen"),
    ("1774, Priestley, Scheele", "Oxygène", "Oxígeno", "Oxygen"),
    ("1886, Moissan", "Fluor", "Flúor", "Fluorine"),
    ("1898, Ramsay, Travers", "Néon", "Neón", "Neon"),
    ("1807, Davy", "Sodium", "Sodio", "Sodium"),
    ("1808, Davy", "Magnésium", "Magnesio", "Magnesium"),
    ("1825, Oersted, Wöhler", "Aluminium", "Aluminio", "Aluminium"),
    ("1824, Berzelius", "Silicium", "Silicio", "Silicon"),
    ("1669, Brand", "Phosphore", "Fósforo", "Phosphorus"),
    ("0000, Altertum", "Soufre", "Azufre", "Sulfur"),
    ("1774, Scheele", "Chlore", "Cloro", "Chlorine"),
    ("1894, Rayleigh, Ramsay", "Argon", "Argón", "Argon"),
    ("1807, Davy", "Potassium", "Potasio", "Potassium"),
    ("1808, Davy", "Calcium", "Calcio", "Calcium"),
    ("1879, Nilson", "Scandium", "Escandio", "Scandium"),
    ("1791, Gregor, Klaproth", "Titane", "Titanio", "Titanium"),
    ("1830, Sefström", "Vanadium", "Vanadio", "Vanadium"),
    ("1797, Vauquelin", "Chrome", "Cromo", "Chromium"),
    ("1774, Scheele, Gahn", "Manganèse", "Manganeso", "Manganese"),
    ("0000, Altertum", "Fer", "Hierro", "Iron"),
    ("1735, Brandt", "Cobalt", "Cobalto", "Cobalt"),
    ("1751, Cronstedt", "Nickel", "Níquel", "Nickel"),
    ("0000, Altertum", "Cuivre", "Cobre", "Copper"),
    ("1250, unbekannt (Erstgewinnung in Indien)", "Zinc", "Cinc", "Zinc"),
    ("1875, Lecoq de Boisbaudran", "Gallium", "Galio", "Gallium"),
    ("1886, Winkler", "Germanium", "Germanio", "Germanium"),
    ("1250, Albertus Magnus", "Arsenic", "Arsénico", "Arsenic"),
    ("1817, Berzelius", "Sélénium", "Selenio", "Selenium"),
    ("1826, Balard, Löwig", "Brome", "Bromo", "Bromine"),
    ("1898, Ramsay, Travers", "Krypton", "Kriptón", "Krypton"),
    ("1861, Bunsen, Kirchhoff", "Rubidium", "Rubidio", "Rubidium"),
    ("1790, Crawford", "Strontium", "Estroncio", "Strontium"),
    ("1794, Gadolin", "Yttrium", "Itrio", "Yttrium"),
    ("1789, Klaproth", "Zirconium", "Circonio", "Zirconium"),
    ("1801, Hatchett (1844 Rose)", "Niobium", "Niobio", "Niobium"),
    ("1778, Scheele", "Molybdène", "Molibdeno", "Molybdenum"),
    ("1937, Perrier, Segrè", "Technétium", "Tecnecio", "Technetium"),
    ("1844, Claus", "Ruthénium", "Rutenio", "Ruthenium"),
    ("1803, Wollaston", "Rhodium", "Rodio", "Rhodium"),
    ("1803, Wollaston", "Palladium", "Paladio", "Palladium"),
    ("0000, Altertum", "Argent", "Plata", "Silver"),
    ("1817, Stromeyer", "Cadmium", "Cadmio", "Cadmium"),
    ("1863, Reich, Richter", "Indium", "Indio", "Indium"),
    ("0000, Altertum", "Étain", "Estaño", "Tin"),
    ("0000, Altertum", "Antimoine", "Antimonio", "Antimony"),
    ("1782, Müller von Reichenstein", "Tellure", "Telurio", "Tellurium"),
    ("1811, Courtois", "Iode", "Yodo", "Iodine"),
    ("1898, Ramsay, Travers", "Xénon", "Xenón", "Xenon"),
    ("1860, Bunsen, Kirchhoff", "Césium", "Cesio", "Caesium"),
    ("1808, Davy", "Baryum", "Bario", "Barium"),
    ("1839, Mosander", "Lanthane", "Lantano", "Lanthanum"),
    ("1803, Klaproth, Berzelius, Hisinger", "Cérium", "Cerio", "Cerium"),
    ("1885, Auer von Welsbach", "Praséodyme", "Praseodimio", "Praseodymium"),
    ("1885, Auer von Welsbach", "Néodyme", "Neodimio", "Neodymium"),
    ("1945, Marinsky, Glendenin, Coryell", "Prométhium", "Prometio", "Promethium"),
    ("1879, Lecoq de Boisbaudran", "Samarium", "Samario", "Samarium"),
    ("1901, Demarçay", "Europium", "Europio", "Europium"),
    ("1880, Marignac", "Gadolinium", "Gadolinio", "Gadolinium"),
    ("1843, Mosander", "Terbium", "Terbio", "Terbium"),
    ("1886, Lecoq de Boisbaudran", "Dysprosium", "Disprosio", "Dysprosium"),
    ("1878, Soret, Cleve", "Holmium", "Holmio", "Holmium"),
    ("1843, Mosander", "Erbium", "Erbio", "Erbium"),
    ("1879, Cleve", "Thulium", "Tulio", "Thulium"),
    ("1878, Marignac", "Ytterbium", "Iterbio", "Ytterbium"),
    ("1907, Urbain, Auer von Welsbach", "Lutécium", "Lutecio", "Lutetium"),
    ("1923, Coster, Hevesy", "Hafnium", "Hafnio", "Hafnium"),
    ("1802, Ekeberg", "Tantale", "Tantalio", "Tantalum"),
    ("1783, Gebrüder Elhuyar", "Tungstène", "Wolframio", "Tungsten"),
    ("1925, Noddack, Tacke, Berg", "Rhénium", "Renio", "Rhenium"),
    ("1804, Tennant", "Osmium", "Osmio", "Osmium"),
    ("1804, Tennant", "Iridium", "Iridio", "Iridium"),
    ("1748, Ulloa", "Platine", "Platino", "Platinum"),
    ("0000, Altertum", "Or", "Oro", "Gold"),
    ("0000, Altertum", "Mercure", "Mercurio", "Mercury"),
    ("1861, Crookes", "Thallium", "Talio", "Thallium"),
    ("0000, Altertum", "Plomb", "Plomo", "Lead"),
    ("1814, Berzelius (als Element aufgenommen, Metall seit dem 15. Jh. bekannt)",
     "Bismuth", "Bismuto", "Bismuth"),
    ("1898, Ehepaar Curie", "Polonium", "Polonio", "Polonium"),
    ("1940, Corson, MacKenzie, Segrè", "Astate", "Astato", "Astatine"),
    ("1900, Dorn", "Radon", "Radón", "Radon"),
    ("1939, Perey", "Francium", "Francio", "Francium"),
    ("1898, Ehepaar Curie", "Radium", "Radio", "Radium"),
    ("1899, Debierne", "Actinium", "Actinio", "Actinium"),
    ("1828, Berzelius", "Thorium", "Torio", "Thorium"),
    ("1917, Hahn, Meitner", "Protactinium", "Protactinio", "Protactinium"),
    ("1789, Klaproth", "Uranium", "Uranio", "Uranium"),
    ("1940, McMillan, Abelson", "Neptunium", "Neptunio", "Neptunium"),
    ("1940, Seaborg, McMillan, Kennedy, Wahl", "Plutonium", "Plutonio", "Plutonium"),
    ("1944, Seaborg, James, Morgan, Ghiorso", "Américium", "Americio", "Americium"),
    ("1944, Seaborg, James, Ghiorso", "Curium", "Curio", "Curium"),
    ("1949, Thompson, Ghiorso, Seaborg", "Berkélium", "Berkelio", "Berkelium"),
    ("1950, Thompson, Street, Ghiorso, Seaborg", "Californium", "Californio", "Californium"),
    ("1952, Ghiorso, Thompson, Seaborg", "Einsteinium", "Einstenio", "Einsteinium"),
    ("1952, Ghiorso, Thompson, Seaborg", "Fermium", "Fermio", "Fermium"),
    ("1955, Ghiorso, Harvey, Choppin, Thompson, Seaborg", "Mendélévium", "Mendelevio", "Mendelevium"),
    ("1958, Ghiorso, Sikkeland, Walton, Seaborg", "Nobélium", "Nobelio", "Nobelium"),
    ("1961, Ghiorso, Sikkeland, Larsh, Latimer", "Lawrencium", "Laurencio", "Lawrencium"),
    # Rf: named by IUPAC in 1997 (Pure Appl. Chem. 69 (1997) 2471).
    ("1964, UdSSR-Gruppe", "Rutherfordium", "Rutherfordio", "Rutherfordium"),
    ("1967, UdSSR-Gruppe", "Dubnium", "Dubnio", "Dubnium"),
    ("1974, Berkeley-Gruppe", "Seaborgium", "Seaborgio", "Seaborgium"),
    ("1981, GSI Darmstadt", "Bohrium", "Bohrio", "Bohrium"),
    ("1984, GSI Darmstadt", "Hassium", "Hasio", "Hassium"),
    ("1982, GSI Darmstadt", "Meitnérium", "Meitnerio", "Meitnerium"),
    # 110..118: the year of the first synthesis among the experiments that the IUPAC/IUPAP Joint
    # Working Party credited with the discovery, and the laboratories it credited.
    # Ds: 269Ds, GSI, November 1994 (Karol et al., Pure Appl. Chem. 73 (2001) 959).
    ("1994, GSI Darmstadt", "Darmstadtium", "Darmstadtio", "Darmstadtium"),
    # Rg: 272Rg, GSI, December 1994 (Karol et al., Pure Appl. Chem. 75 (2003) 1601).
    ("1994, GSI Darmstadt", "Roentgenium", "Roentgenio", "Roentgenium"),
    # Cn: 277Cn, GSI, February 1996 (Barber et al., Pure Appl. Chem. 81 (2009) 1331).
    ("1996, GSI Darmstadt", "Copernicium", "Copernicio", "Copernicium"),
    # Nh: 278Nh, RIKEN, July 2004; credited to RIKEN (Karol et al., Pure Appl. Chem. 88 (2016)
    # 139). Names of 113, 115, 117, 118: IUPAC 2016 (Koppenol et al., Pure Appl. Chem. 88 (2016)
    # 401); French and Spanish as the national bodies adopted them (nihonium, moscovium,
    # tennesse, oganesson; nihonio, moscovio, teneso, oganesón).
    ("2004, RIKEN", "Nihonium", "Nihonio", "Nihonium"),
    # Fl: Dubna-Livermore, 244Pu + 48Ca, 1999, the earliest events among those the JWP accepted
    # (Barber et al., Pure Appl. Chem. 83 (2011) 1485); the single chain of December 1998 was
    # never confirmed.
    ("1999, Dubna-Gruppe, Livermore-Gruppe", "Flérovium", "Flerovio", "Flerovium"),
    # Mc: Dubna-Livermore, 243Am + 48Ca, July/August 2003 (Karol et al., Pure Appl. Chem. 88
    # (2016) 155).
    ("2003, Dubna-Gruppe, Livermore-Gruppe", "Moscovium", "Moscovio", "Moscovium"),
    # Lv: Dubna-Livermore, 248Cm + 48Ca, July 2000 (Barber et al. 2011, as Fl).
    ("2000, Dubna-Gruppe, Livermore-Gruppe", "Livermorium", "Livermorio", "Livermorium"),
    # Ts: 249Bk + 48Ca, Dubna 2009/2010 with Oak Ridge, Livermore and Vanderbilt, published 2010
    # (Karol et al. 2016, as Mc).
    ("2010, Dubna-Gruppe, Oak Ridge, Livermore-Gruppe, Vanderbilt", "Tennesse", "Teneso",
     "Tennessine"),
    # Og: Dubna-Livermore, 249Cf + 48Ca, first event 2002 (Karol et al. 2016, as Mc).
    ("2002, Dubna-Gruppe, Livermore-Gruppe", "Oganesson", "Oganesón", "Oganesson"),
]

SECTIONS = [("05-Zeit", 0), ("23-franz", 1), ("24-span", 2), ("25-engl", 3)]


def year(line):
    return int(line[:4])


def shown(at):
    return {SYMBOLS[i] for i, row in enumerate(TABLE) if year(row[0]) <= at}


def check():
    errors = []

    def expect(cond, msg):
        if not cond:
            errors.append(msg)

    expect(len(TABLE) == 118 and len(SYMBOLS) == 118, "118 rows and symbols")
    sym = {s: i + 1 for i, s in enumerate(SYMBOLS)}
    col = lambda z, k: TABLE[z - 1][k]

    # Every line: Latin-1, no trailing blanks, not a header.
    for z, row in enumerate(TABLE, 1):
        for k, v in enumerate(row):
            try:
                v.encode("latin-1")
            except UnicodeEncodeError:
                errors.append("not Latin-1: %d/%d %r" % (z, k, v))
            expect(v == v.rstrip(), "trailing blank %d/%d" % (z, k))
            expect(not v.startswith("["), "header-like %d/%d" % (z, k))

    # [Zeit] format and fixed lines.
    # Every line names its discoverers, 110..112 included.
    for z in range(1, 119):
        v = col(z, 0)
        expect(re.fullmatch(r"\d{4}, [^,()]+(, [^,()]+)*( \([^()]+\))?", v) is not None,
               "Zeit format %d: %r" % (z, v))
        rem = re.search(r"\(([^()]*)\)", v)
        expect(rem is None or re.search(r"\d{4}", rem.group(1)) is None or z == 41,
               "only element 41 names a second year: %d" % z)
        if year(v) == 0:
            expect(v == "0000, Altertum", "antiquity line %d" % z)
    expect(col(104, 0) == "1964, UdSSR-Gruppe", "Zeit 104")
    expect(col(6, 0) == "0000, Altertum", "Zeit C")
    expect(col(1, 0).startswith("1766, "), "Zeit H")
    expect(re.fullmatch(r"1801, .*\(.*\d{4}.*\)", col(41, 0)) is not None, "Zeit Nb second year")

    # History filter sets.
    s1500 = set("C S Fe Cu Zn As Ag Sn Sb Au Hg Pb".split())
    expect(shown(1500) == s1500, "at 1500: %s" % sorted(shown(1500) ^ s1500))
    expect(shown(1700) == s1500 | {"P"}, "at 1700")
    expect(year(col(sym["P"], 0)) == 1669, "P 1669")
    s1766 = s1500 | set("P H Co Ni Pt".split())
    expect(shown(1766) == s1766, "at 1766: %s" % sorted(shown(1766) ^ s1766))
    # The history filter reaches 2010, the year of the latest discovery (Ts).
    expect(shown(1995) == set(SYMBOLS) - set("Cn Nh Fl Mc Lv Ts Og".split()), "at 1995")
    expect(shown(2009) == set(SYMBOLS) - {"Ts"}, "at 2009")
    expect(shown(2010) == set(SYMBOLS), "at 2010")
    for z, y in ((110, 1994), (111, 1994), (112, 1996), (113, 2004), (117, 2010)):
        expect(year(col(z, 0)) == y, "Zeit %d must be %d" % (z, y))
    for z in range(1, 119):
        expect(0 <= year(col(z, 0)) <= 2010, "year range %d" % z)

    # Name sections.
    expect(col(1, 1) == "Hydrogène" and col(26, 1) == "Fer", "franz H/Fe")
    expect(col(90, 1) == "Thorium" and col(104, 1) == "Rutherfordium", "franz Th/Rf")
    expect(col(3, 2) == "Litio", "span Li")
    expect(col(1, 3) == "Hydrogen" and col(50, 3) == "Tin", "engl H/Sn")
    for z, name in ((2, "Helium"), (90, "Thorium"), (104, "Rutherfordium")):
        expect(col(z, 3) == name, "engl %d must be %s" % (z, name))
    for k in (1, 2, 3):
        for z in range(1, 119):
            expect(col(z, k) != "", "empty name %d/%d" % (z, k))
    expect(col(118, 3) == "Oganesson" and col(117, 3) == "Tennessine", "engl 117/118")
    expect(not any(v.startswith("Unun") for row in TABLE for v in row), "systematic name left")
    # Every element has its name in every language; "-" and "+" would leave a name out.
    for k, section in ((1, "franz"), (2, "span"), (3, "engl")):
        for z in range(1, 119):
            expect(col(z, k) not in ("-", "+"), "%s %d has no name" % (section, z))
    return errors


def checked_sections():
    errors = check()
    if errors:
        raise sections.CheckFailed("build_history_names.py", errors)
    return {name: [row[k] for row in TABLE] for name, k in SECTIONS}


if __name__ == "__main__":
    sys.exit(sections.main(checked_sections))
