#!/usr/bin/env python3
"""Builds data/property_table.txt from the literal tables of the build_*.py scripts.

Each build_*.py builds the value lines of its sections (no header) and checks them. This script
runs them all in-process, adds the two numbering sections "[]" and "[OZ]" and the end header
"[#]", checks the joined table and writes it; nothing is written unless every check passes. The
program's build reads only data/property_table.txt, so a value is edited in its script and the
table regenerated with
    python3 scripts/property_table/assemble.py [--output PATH]
"""
import argparse
import os
import sys

# The build scripts are imported from the source tree, which must stay free of __pycache__.
sys.dont_write_bytecode = True

import build_chem
import build_electro
import build_history_names
import build_physical
import build_structure
import build_thermo
import sections

HERE = os.path.dirname(os.path.abspath(__file__))
TARGET = os.path.normpath(os.path.join(HERE, "..", "..", "data", "property_table.txt"))

BUILD_SCRIPTS = [build_structure, build_history_names, build_electro, build_thermo,
                 build_physical, build_chem]

# Header text and line count of every section, in stored order. The atomic masses are no section:
# the program holds them once, in data/atomic_masses.h.
SECTIONS = [
    ("EKonfig", 118), ("Enegativ", 118), ("Schalen", 118),
    ("Zeit", 118), ("Dichte", 118), ("STEmp", 118), ("SiTemp", 118), ("IRadius", 118),
    ("IVolt", 118), ("Erde", 118), ("ARadius", 118), ("Enthalpie", 118), ("Wert", 122),
    ("IVolt2", 118), ("IVolt3", 118), ("ES", 121), ("Flamme", 111), ("KoRadius", 118),
    ("EAffin", 109), ("Farbe", 118), ("EN2", 116), ("franz", 118), ("span", 118),
    ("engl", 118), ("Agg", 118), ("SHeat", 117), ("WLeit", 118), ("Bener", 118),
    ("Vener", 118), ("Neg", 119), ("Agg2", 118), ("", 109), ("OZ", 109), ("#", 0),
]
GENERATED = {"": [str(n) for n in range(1, 110)], "OZ": [str(n) for n in range(1, 110)], "#": []}
TABLE_LINES = 3899
# The scripts key a section by its place and header ("02-EKonfig"); the places count from 2, as
# they did while the atomic masses stood first, so that every script's keys stay as they are.
FIRST_KEY = 2


def built_sections():
    """{"06-Dichte": lines, ...} from every build script; raises sections.CheckFailed listing the
    errors of all scripts at once."""
    built, errors = {}, []
    for script in BUILD_SCRIPTS:
        try:
            part = script.checked_sections()
        except sections.CheckFailed as failed:
            errors += ["%s: %s" % (failed.script, msg) for msg in failed.errors]
            continue
        for key, lines in part.items():
            if key in built:
                errors.append("%s: section %s is built twice" % (script.__name__, key))
            built[key] = lines
    if errors:
        raise sections.CheckFailed("build scripts", errors)
    return built


def build_table():
    """The lines of the whole table, headers included, without their "\\n"; raises
    sections.CheckFailed."""
    built = built_sections()
    errors = []
    keys = {"%02d-%s" % (number, name) for number, (name, _) in enumerate(SECTIONS, FIRST_KEY)}
    for key in sorted(set(built) - keys):
        errors.append("section %s is not part of the table" % key)
    out = []
    for number, (name, count) in enumerate(SECTIONS, FIRST_KEY):
        key = "%02d-%s" % (number, name)
        if name in GENERATED:
            lines = GENERATED[name]
        elif key in built:
            lines = built[key]
        else:
            errors.append("no build script makes section %s" % key)
            continue
        if len(lines) != count:
            errors.append("[%s]: %d lines, expected %d" % (name, len(lines), count))
        for z, line in enumerate(lines, 1):
            # A line break inside a value would shift every later line of the section.
            if not isinstance(line, str) or "\n" in line or "\r" in line:
                errors.append("[%s] line %d: %r is not one line of text" % (name, z, line))
                continue
            try:
                line.encode("latin-1")
            except UnicodeEncodeError:
                errors.append("[%s] line %d: %r lies outside ISO 8859-1" % (name, z, line))
        out.append("[%s]" % name)
        out.extend(lines)
    if not errors:
        headers = {"[%s]" % name.lower() for name, _ in SECTIONS}
        if sum(1 for line in out if line.lower() in headers) != len(SECTIONS):
            errors.append("a value line equals a section header")
        if len(out) != TABLE_LINES:
            errors.append("%d lines in all, expected %d" % (len(out), TABLE_LINES))
    if errors:
        raise sections.CheckFailed("assemble.py", errors)
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description="Builds the property table from the build "
                                     "scripts' literal tables and writes it.")
    parser.add_argument("--output", default=TARGET,
                        help="file to write (default: data/property_table.txt)")
    args = parser.parse_args(argv)
    try:
        lines = build_table()
    except sections.CheckFailed as failed:
        for msg in failed.errors:
            print("ERROR:", msg, file=sys.stderr)
        print("%d errors, %s not written" % (len(failed.errors), args.output), file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %d lines to %s" % (len(lines), args.output))
    return 0


if __name__ == "__main__":
    sys.exit(main())
