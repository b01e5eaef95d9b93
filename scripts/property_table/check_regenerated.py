#!/usr/bin/env python3
"""Rebuilds the property table into a temporary directory and compares it byte for byte with
data/property_table.txt, the file the program compiles in. Fails, naming the first differing
line, when a build script was changed without regenerating or the table was edited by hand.
Run: python3 scripts/property_table/check_regenerated.py [TABLE]
"""
import os
import sys
import tempfile

sys.dont_write_bytecode = True

import assemble

HEADERS = {"[%s]" % name for name, _ in assemble.SECTIONS}


def lines_with_ends(data):
    """The lines of data, each with its b"\\n" where it has one, so that a missing final newline
    or a "\\r" differs too."""
    pieces = data.split(b"\n")
    lines = [p + b"\n" for p in pieces[:-1]]
    return lines + [pieces[-1]] if pieces[-1] else lines


def first_difference(committed, rebuilt):
    """(line number from 1, committed line, rebuilt line) of the first differing line, a missing
    line as None; None when the two byte strings are equal."""
    a, b = lines_with_ends(committed), lines_with_ends(rebuilt)
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else None
        y = b[i] if i < len(b) else None
        if x != y:
            return i + 1, x, y
    return None


def where(lines, number):
    """"[Dichte] value line 3" for line number (from 1) of the rebuilt table's lines."""
    for i in range(min(number, len(lines)) - 1, -1, -1):
        header = lines[i].rstrip(b"\n").decode("utf-8", "replace")
        if header in HEADERS:
            return ("%s value line %d" % (header, number - 1 - i)) if i < number - 1 \
                else "header " + header
    return "before the first section"


def shown(line):
    if line is None:
        return "nothing (the file ends)"
    text = repr(line.rstrip(b"\n").decode("utf-8", "backslashreplace"))
    return text if line.endswith(b"\n") else text + " without a line end"


def main(argv):
    table = argv[1] if len(argv) > 1 else assemble.TARGET
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "property_table.txt")
        if assemble.main(["--output", out]) != 0:
            print("FAIL: the build scripts' checks do not pass (see above); nothing to compare",
                  file=sys.stderr)
            return 1
        with open(out, "rb") as f:
            rebuilt = f.read()
    with open(table, "rb") as f:
        committed = f.read()
    diff = first_difference(committed, rebuilt)
    if diff is None:
        print("ok: %s is what the build scripts give" % table)
        return 0
    number, mine, theirs = diff
    print("FAIL: %s line %d (%s) is %s, the build scripts give %s; values are edited in "
          "scripts/property_table/build_*.py, then scripts/property_table/assemble.py rewrites "
          "the table"
          % (table, number, where(lines_with_ends(rebuilt), number), shown(mine), shown(theirs)),
          file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
