#!/usr/bin/env python3
"""Prints the expected shell counts of tests/tst_shells.cpp as QtTest rows, from an electron
configuration source that is independent of the program's data: Debian's bodr (Blue Obelisk Data
Repository, /usr/share/bodr/elements.xml, package version 10-2).

bodr 10 holds configurations up to Db (105). It writes Nb as "Kr 4d4", 40 electrons; the 5s1 it
lacks is added, as the handbooks give Nb [Kr] 4d4 5s1. It writes Tc as "Kr 4d6 5s1"; the NIST
Atomic Spectra Database gives the ground level of Tc I as [Kr] 4d5 5s2 (6S5/2), which is taken.
Sg (106) to Og (118) have no measured configuration; they take the Aufbau (Madelung) order, which
for them is the configuration the predictions give ([Rn] 5f14 6d4..10 7s2, then 7p1..6).

Run: python3 scripts/shells/reference_shells.py > rows.txt, paste the rows into ShellsOfAllElements_data.
"""
import re
import sys
import xml.etree.ElementTree as ET

BODR = "/usr/share/bodr/elements.xml"
CORES = {"He": "1s2", "Ne": "He 2s2 2p6", "Ar": "Ne 3s2 3p6", "Kr": "Ar 3d10 4s2 4p6",
         "Xe": "Kr 4d10 5s2 5p6", "Rn": "Xe 4f14 5d10 6s2 6p6"}
CORRECTIONS = {41: "Kr 4d4 5s1", 43: "Kr 4d5 5s2"}
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}


def shells_of(configuration):
    shells = [0] * 7
    for token in configuration.split():
        if token in CORES:
            shells = [a + b for a, b in zip(shells, shells_of(CORES[token]))]
            continue
        match = re.fullmatch(r"(\d)([spdf])(\d+)", token)
        if not match:
            sys.exit(f"unreadable orbital {token!r} in {configuration!r}")
        shells[int(match[1]) - 1] += int(match[3])
    return shells


def madelung(z):
    orbitals = sorted(((n, l) for n in range(1, 8) for l in range(0, min(n, 4))),
                      key=lambda o: (o[0] + o[1], o[0]))
    shells = [0] * 7
    left = z
    for n, l in orbitals:
        take = min(left, CAPACITY["spdf"[l]])
        shells[n - 1] += take
        left -= take
    return shells


def main():
    source = {}
    symbols = {}
    for atom in ET.parse(BODR).getroot().iter():
        if not atom.tag.endswith("atom"):
            continue
        z = configuration = None
        for item in atom.iter():
            ref = item.get("dictRef")
            if ref == "bo:atomicNumber":
                z = int(item.text)
            elif ref == "bo:electronicConfiguration":
                configuration = item.text
            elif ref == "bo:symbol":
                symbols[z] = item.get("value")
        if z and configuration:
            source[z] = CORRECTIONS.get(z, configuration)
    for z in range(1, 119):
        shells = shells_of(source[z]) if z in source else madelung(z)
        if sum(shells) != z:
            sys.exit(f"element {z}: {source.get(z)!r} holds {sum(shells)} electrons")
        origin = "" if z in source else " // Aufbau order"
        values = ", ".join(str(count) for count in shells)
        print(f'    QTest::newRow("{z}") << {z} << Counts{{{values}}};{origin}')


if __name__ == "__main__":
    main()
