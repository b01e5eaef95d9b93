#!/usr/bin/env python3
"""Compares the property table with independent references and lists the values that differ by
more than the tolerance stated below, for a reviewer to look at. Each difference that stays in the
table is explained beside its value in the build_*.py scripts. The table is built from the
scripts in-process, so an edited value is compared before the table is regenerated.

References:
  bodr     Debian's bodr 10 (Blue Obelisk Data Repository, /usr/share/bodr/elements.xml): melting
           and boiling point (K), first ionisation energy (eV), Pauling electronegativity, year of
           discovery; its atomic masses for the gases' densities.
  CRC      densities of solids and liquids as Debian's python3-periodictable carries them (CRC
           Handbook of Chemistry and Physics, 80th ed., 1999; periodictable/density.py).
  ideal    densities of the gases at 0 degC and 101.325 kPa from the molar volume of an ideal gas,
           22.413969 l/mol (CODATA 2018), and bodr's atomic mass; H, N, O, F and Cl as diatomic
           molecules. The real gases lie within 2 % of it.

Tolerances:
  temperatures  2 % of the reference in kelvin, or 10 K, whichever is larger
  density       3 %
  ionisation    1 %
  electronegativity, year: as in the checks below.

Needs bodr; the densities of solids and liquids are compared where python3-periodictable is
installed. Run: python3 scripts/property_table/compare_references.py
"""
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True

import assemble
from sections import CheckFailed

BODR = "/usr/share/bodr/elements.xml"
MOLAR_VOLUME = 22.413969  # l/mol at 273.15 K and 101.325 kPa (CODATA 2018)
DIATOMIC = {1, 7, 8, 9, 17}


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


def crc_densities():
    """{Z: g/cm3} of the solids and liquids from python3-periodictable, or {} without it."""
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import periodictable
    except ImportError:
        print("python3-periodictable is not installed: densities of solids are not compared")
        return {}
    return {z: periodictable.elements[z].density for z in range(1, 119)
            if periodictable.elements[z].density is not None}


def within_temperature(ours, kelvin):
    return abs(ours + 273.15 - kelvin) <= max(10.0, 0.02 * kelvin)


def within(share):
    return lambda ours, theirs: abs(ours - theirs) <= share * abs(theirs)


def main():
    table = sections()
    ref = bodr()
    crc = crc_densities()

    def from_bodr(key, convert=float, unknown_zero=False):
        def look_up(z, ours):
            text = ref.get(z, {}).get(key)
            if text is None or (unknown_zero and float(text) == 0):
                return None  # bodr's 0 means unknown
            return convert(text)
        return look_up

    def density(z, ours):
        if ours is not None and ours < 0:  # a gas: g/l, stored negative
            mass = float(ref[z]["mass"]) * (2 if z in DIATOMIC else 1)
            return -mass / MOLAR_VOLUME
        return crc.get(z)

    def part(index):
        # A part of the melting/boiling pair that "[Agg2]" holds, "-" for none.
        return lambda text: number(text.split("/")[index])

    # section, how a line gives our value, reference name, reference look-up (Z and our value),
    # tolerance test, how a reference value is shown
    kelvin = ("bodr", from_bodr("meltingpoint"), within_temperature, lambda k: "%g K" % k)
    boiling = ("bodr", from_bodr("boilingpoint"), within_temperature, lambda k: "%g K" % k)
    checks = [
        ("[STEmp]", number) + kelvin,
        ("[SiTemp]", number) + boiling,
        ("[Agg2] melting", part(0)) + kelvin,
        ("[Agg2] boiling", part(1)) + boiling,
        ("[Dichte]", number, "CRC/ideal", density, within(0.03), lambda d: "%.4g" % d),
        ("[IVolt]", number, "bodr", from_bodr("ionization", unknown_zero=True), within(0.01),
         str),
        ("[EN2]", number, "bodr",
         from_bodr("electronegativityPauling", lambda p: float(p) * 100, unknown_zero=True),
         lambda a, b: abs(a - b) <= 10, str),
        ("[Zeit]", lambda text: number(text[:4]), "bodr", from_bodr("discoveryDate", int),
         lambda a, b: abs(a - b) <= 5, str),
    ]
    for name, ours_of, source, theirs_of, close, shown in checks:
        header = name.split()[0]
        outliers, unmatched = [], []
        for z in range(1, 119):
            text = table[header][z - 1]
            ours = ours_of(text)
            theirs = theirs_of(z, ours)
            if ours is None or theirs is None:
                if (ours is None) != (theirs is None):
                    unmatched.append("%d: %s vs %s" % (z, text, "-" if theirs is None
                                                        else shown(theirs)))
                continue
            if not close(ours, theirs):
                outliers.append("%d: %s vs %s" % (z, text, shown(theirs)))
        print("%-16s %3d outside tolerance of %s%s" % (name, len(outliers), source,
                                                      ": " + "; ".join(outliers) if outliers
                                                      else ""))
        if unmatched:
            print("%-16s %3d with a value on one side only: %s" % ("", len(unmatched),
                                                                  "; ".join(unmatched)))


if __name__ == "__main__":
    main()
