#!/usr/bin/env python3
"""Compares the property table with Debian's bodr (Blue Obelisk) element data and lists the
values that differ by more than an ordinary tolerance, for a reviewer to look at. Differences are
expected where the table follows an older German reference; see the notes in the build_*.py
scripts. The table is built from the scripts in-process, so an edited value is compared before
the table is regenerated. Needs the bodr package (/usr/share/bodr/elements.xml).
Run: python3 scripts/property_table/compare_references.py
"""
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True

import assemble
from sections import CheckFailed

BODR = "/usr/share/bodr/elements.xml"


def sections():
    try:
        lines = assemble.build_table()
    except CheckFailed as failed:
        sys.exit("\n".join(failed.errors))
    out = {}
    for i, line in enumerate(lines):
        if line.startswith("[") and line.endswith("]") and "," not in line:
            out[line] = lines[i + 1:i + 119]
    return out


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def bodr():
    ns = {"": "http://www.xml-cml.org/schema"}
    data = {}
    for atom in ET.parse(BODR).getroot().iter("{http://www.xml-cml.org/schema}atom"):
        values = {}
        for el in atom:
            ref = el.get("dictRef", "")
            if el.text and ref.startswith("bo:"):
                values[ref[3:]] = el.text.strip()
        z = int(values.get("atomicNumber", 0))
        if 1 <= z <= 118:
            data[z] = values
    return data


# section, bodr key, conversion of the bodr value, tolerance test (ours, theirs)
CHECKS = [
    ("[STEmp]", "meltingpoint", lambda k: float(k) - 273.15, lambda a, b: abs(a - b) <= 30),
    ("[SiTemp]", "boilingpoint", lambda k: float(k) - 273.15, lambda a, b: abs(a - b) <= 60),
    ("[IVolt]", "ionization", float, lambda a, b: abs(a - b) <= 0.1),
    ("[EN2]", "electronegativityPauling", lambda p: float(p) * 100, lambda a, b: abs(a - b) <= 10),
    ("[Zeit]", "discoveryDate", int, lambda a, b: abs(a - b) <= 5),
]


def main():
    table = sections()
    ref = bodr()
    for header, key, convert, close in CHECKS:
        outliers = []
        for z in range(1, 119):
            text = table[header][z - 1]
            ours = number(text[:4] if header == "[Zeit]" else text)
            theirs = ref.get(z, {}).get(key)
            if ours is None or theirs is None:
                continue
            theirs = convert(theirs)
            if theirs == 0 and key in ("ionization", "electronegativityPauling"):
                continue  # bodr's 0 means unknown
            if not close(ours, theirs):
                outliers.append("%d: %s vs %.6g" % (z, text, theirs))
        print("%-12s %3d outside tolerance%s" % (header, len(outliers),
                                                ": " + "; ".join(outliers) if outliers else ""))


if __name__ == "__main__":
    main()
