#!/usr/bin/env python3
"""Build the sections [EKonfig] and [Schalen] of the property table.

[Schalen] is derived from [EKonfig] so that the two cannot disagree.
Each is built as its value lines and checked here; assemble.py writes them into the table.
Run alone to check only: python3 scripts/property_table/build_structure.py
"""
import re
import sys

import sections

# Ground-state configurations: noble-gas core, then the terms ordered by n, then l.
# Tc: [Kr] 4d5 5s2, ground term 6S5/2 (NIST Atomic Spectra Database, ground levels of the neutral
# atoms); bodr 10 writes "Kr 4d6 5s1", which no spectroscopic analysis supports.
CONFIG = [
    "1s1", "1s2",
    "He 2s1", "He 2s2", "He 2s2 2p1", "He 2s2 2p2", "He 2s2 2p3", "He 2s2 2p4",
    "He 2s2 2p5", "He 2s2 2p6",
    "Ne 3s1", "Ne 3s2", "Ne 3s2 3p1", "Ne 3s2 3p2", "Ne 3s2 3p3", "Ne 3s2 3p4",
    "Ne 3s2 3p5", "Ne 3s2 3p6",
    "Ar 4s1", "Ar 4s2", "Ar 3d1 4s2", "Ar 3d2 4s2", "Ar 3d3 4s2", "Ar 3d5 4s1",
    "Ar 3d5 4s2", "Ar 3d6 4s2", "Ar 3d7 4s2", "Ar 3d8 4s2", "Ar 3d10 4s1",
    "Ar 3d10 4s2", "Ar 3d10 4s2 4p1", "Ar 3d10 4s2 4p2", "Ar 3d10 4s2 4p3",
    "Ar 3d10 4s2 4p4", "Ar 3d10 4s2 4p5", "Ar 3d10 4s2 4p6",
    "Kr 5s1", "Kr 5s2", "Kr 4d1 5s2", "Kr 4d2 5s2", "Kr 4d4 5s1", "Kr 4d5 5s1",
    "Kr 4d5 5s2", "Kr 4d7 5s1", "Kr 4d8 5s1", "Kr 4d10", "Kr 4d10 5s1",
    "Kr 4d10 5s2", "Kr 4d10 5s2 5p1", "Kr 4d10 5s2 5p2", "Kr 4d10 5s2 5p3",
    "Kr 4d10 5s2 5p4", "Kr 4d10 5s2 5p5", "Kr 4d10 5s2 5p6",
    "Xe 6s1", "Xe 6s2", "Xe 5d1 6s2", "Xe 4f1 5d1 6s2", "Xe 4f3 6s2",
    "Xe 4f4 6s2", "Xe 4f5 6s2", "Xe 4f6 6s2", "Xe 4f7 6s2", "Xe 4f7 5d1 6s2",
    "Xe 4f9 6s2", "Xe 4f10 6s2", "Xe 4f11 6s2", "Xe 4f12 6s2", "Xe 4f13 6s2",
    "Xe 4f14 6s2", "Xe 4f14 5d1 6s2", "Xe 4f14 5d2 6s2", "Xe 4f14 5d3 6s2",
    "Xe 4f14 5d4 6s2", "Xe 4f14 5d5 6s2", "Xe 4f14 5d6 6s2", "Xe 4f14 5d7 6s2",
    "Xe 4f14 5d9 6s1", "Xe 4f14 5d10 6s1", "Xe 4f14 5d10 6s2",
    "Xe 4f14 5d10 6s2 6p1", "Xe 4f14 5d10 6s2 6p2", "Xe 4f14 5d10 6s2 6p3",
    "Xe 4f14 5d10 6s2 6p4", "Xe 4f14 5d10 6s2 6p5", "Xe 4f14 5d10 6s2 6p6",
    "Rn 7s1", "Rn 7s2", "Rn 6d1 7s2", "Rn 6d2 7s2", "Rn 5f2 6d1 7s2",
    "Rn 5f3 6d1 7s2", "Rn 5f4 6d1 7s2", "Rn 5f6 7s2", "Rn 5f7 7s2",
    "Rn 5f7 6d1 7s2", "Rn 5f9 7s2", "Rn 5f10 7s2", "Rn 5f11 7s2", "Rn 5f12 7s2",
    "Rn 5f13 7s2", "Rn 5f14 7s2", "Rn 5f14 7s2 7p1",
    # 104..118: predicted ground states (Ts: the halogens' ns2 np5 over the filled 6d shell)
    "Rn 5f14 6d2 7s2", "Rn 5f14 6d3 7s2", "Rn 5f14 6d4 7s2", "Rn 5f14 6d5 7s2",
    "Rn 5f14 6d6 7s2", "Rn 5f14 6d7 7s2", "Rn 5f14 6d8 7s2", "Rn 5f14 6d9 7s2",
    "Rn 5f14 6d10 7s2", "Rn 5f14 6d10 7s2 7p1", "Rn 5f14 6d10 7s2 7p2",
    "Rn 5f14 6d10 7s2 7p3", "Rn 5f14 6d10 7s2 7p4", "Rn 5f14 6d10 7s2 7p5",
    "Rn 5f14 6d10 7s2 7p6",
]

# Elements whose configuration line carries the leading "*" mark.
STARRED = {43, 58, 61, 78} | set(range(86, 119))

ORBITALS = ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f",
            "5s", "5p", "5d", "5f", "6s", "6p", "6d", "7s", "7p"]
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}
CORES = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}
CORE_BELOW = [(86, "Rn"), (54, "Xe"), (36, "Kr"), (18, "Ar"), (10, "Ne"), (2, "He")]
TERM = re.compile(r"^([1-7])([spdf])([0-9]+)$")
L_ORDER = "spdf"


def config_text(z):
    text = CONFIG[z - 1]
    return ("*" + text) if z in STARRED else text


def occupation(z):
    """Electrons per orbital (dict) of element z, noble-gas core expanded."""
    terms = CONFIG[z - 1].split()
    occ = {}
    if terms and terms[0] in CORES:
        core_z = CORES[terms.pop(0)]
        occ = occupation(core_z)
    for t in terms:
        m = TERM.match(t)
        if not m:
            raise ValueError("bad term %r for Z=%d" % (t, z))
        orb = m.group(1) + m.group(2)
        if orb in occ:
            raise ValueError("orbital %s twice for Z=%d" % (orb, z))
        occ[orb] = int(m.group(3))
    return occ


def orbital_code(z):
    occ = occupation(z)
    counts = [occ.get(o, 0) for o in ORBITALS]
    while counts and counts[-1] == 0:
        counts.pop()
    return "".join(chr(48 + n) for n in counts)


def build():
    conf, shells = [], []
    for z in range(1, 119):
        conf.append(config_text(z))
        shells.append(orbital_code(z))
    return {"02-EKonfig": conf, "04-Schalen": shells}


def check(lines):
    errors = []

    def err(msg):
        errors.append(msg)

    for name, body in lines.items():
        if len(body) != 118:
            err("%s: %d lines, expected 118" % (name, len(body)))
        for i, line in enumerate(body, 1):
            if "\r" in line:
                err("%s:%d CR" % (name, i))
            if any(ord(c) > 255 for c in line):
                err("%s:%d non-Latin-1 char" % (name, i))
            if line != line.rstrip():
                err("%s:%d trailing blank" % (name, i))
            if re.fullmatch(r"\[[^\]]*\]", line):
                err("%s:%d looks like a header" % (name, i))
    if errors:
        return errors
    conf, shells = lines["02-EKonfig"], lines["04-Schalen"]

    # [EKonfig]: stars exactly at the listed elements; core, order, capacities
    for z in range(1, 119):
        v = conf[z - 1]
        if v.startswith("*") != (z in STARRED):
            err("EKonfig %d: star mark wrong" % z)
        terms = v.lstrip("*").split(" ")
        if "" in terms:
            err("EKonfig %d: double blank" % z)
        want_core = next((s for cz, s in CORE_BELOW if cz < z), None)
        if want_core:
            if terms[0] != want_core:
                err("EKonfig %d: core %r, expected %r" % (z, terms[0], want_core))
            terms = terms[1:]
        keys = []
        for t in terms:
            m = TERM.match(t)
            if not m:
                err("EKonfig %d: bad term %r" % (z, t))
                continue
            n, l, c = int(m.group(1)), m.group(2), int(m.group(3))
            if not 1 <= c <= CAPACITY[l]:
                err("EKonfig %d: count out of range in %r" % (z, t))
            keys.append((n, L_ORDER.index(l)))
        if keys != sorted(keys) or len(set(keys)) != len(keys):
            err("EKonfig %d: terms not in n, l order" % z)

    # [Schalen]: length, sum, agreement with [EKonfig]
    for z in range(1, 119):
        v = shells[z - 1]
        if not 1 <= len(v) <= 19 or v.endswith("0"):
            err("Schalen %d: bad length or trailing 0: %r" % (z, v))
        if any(not 0 <= ord(c) - 48 <= 14 for c in v):
            err("Schalen %d: bad character in %r" % (z, v))
        if sum(ord(c) - 48 for c in v) != z:
            err("Schalen %d: counts do not sum to Z" % z)
        for k, c in enumerate(v):
            if ord(c) - 48 > CAPACITY[ORBITALS[k][1]]:
                err("Schalen %d: orbital %s over capacity" % (z, ORBITALS[k]))
        occ = occupation(z)
        expect = [occ.get(o, 0) for o in ORBITALS]
        got = [ord(c) - 48 for c in v] + [0] * (19 - len(v))
        if expect != got:
            err("Schalen %d: disagrees with EKonfig" % z)

    fixed = [
        ("02-EKonfig", 1, "1s1"), ("02-EKonfig", 5, "He 2s2 2p1"),
        ("02-EKonfig", 46, "Kr 4d10"), ("02-EKonfig", 43, "*Kr 4d5 5s2"),
        ("02-EKonfig", 117, "*Rn 5f14 6d10 7s2 7p5"),
        ("04-Schalen", 1, "1"), ("04-Schalen", 11, "2261"),
        ("04-Schalen", 26, "2262662"), ("04-Schalen", 30, "22626:2"),
        ("04-Schalen", 43, "22626:26502"),
        ("04-Schalen", 57, "22626:26:026102"),
        ("04-Schalen", 71, "22626:26:>26102"),
        ("04-Schalen", 80, "22626:26:>26:02"),
        ("04-Schalen", 118, "22626:26:>26:>26:26"),
        ("04-Schalen", 117, "22626:26:>26:>26:25"),
    ]
    for name, z, want in fixed:
        if lines[name][z - 1] != want:
            err("%s Z=%d: %r, expected %r" % (name, z, lines[name][z - 1], want))
    return errors


def checked_sections():
    files = build()
    return sections.checked("build_structure.py", files, check(files))


if __name__ == "__main__":
    sys.exit(sections.main(checked_sections))
