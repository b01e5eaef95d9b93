#!/usr/bin/env python3
"""Finds the "kontrast" class palette: ten fills for readers with a colour-vision deficiency.

Every pair of swatches that share a legend must differ by CIEDE2000 >= 20 under normal vision and
under simulated protanopia, deuteranopia and tritanopia (Machado, Oliveira, Fernandes 2009,
severity 1.0), and every fill must carry black or white text at a WCAG contrast of at least
5.5:1. One palette serves all twenty properties, so its lightness falls from class 0 to class 9:
the ordered properties (temperatures, radii, energies, years, ...) then read light to dark in
class order. A seeded annealing search maximises the smallest difference; the result is the same
on every run.

    scripts/palette/design_kontrast.py            # design, measure, print the C++ table
    scripts/palette/design_kontrast.py --measure  # measure the palette in table/palettes.h

The colour science here is the same as table/colour_vision.cpp; tests/tst_palette.cpp holds the
palette in the program to the bound.
"""

import argparse
import math
import pathlib
import random
import re
import sys

MIN_DIFFERENCE = 20.0  # CIEDE2000, in every vision
MIN_CONTRAST = 5.5  # WCAG 2, for the cell texts
MIN_LIGHTNESS_STEP = 4.0  # L* between neighbouring classes, so that the order reads
LIGHTEST = 95.0  # L* of class 0 at most: a swatch must still stand out from the white legend
DARKEST = 20.0  # L* of class 9 at least: darker cells would read as holes in the black outlines

# The legend captions of each property (the non-empty entries of its `legend` in
# table/properties.h), by class, and the classes that are ordered, in their order.
PROPERTIES = [
    ("Oxideigenschaft", [0, 1, 2, 3, 4, 5, 6], []),
    ("Haupt-, Nebengruppen", [0, 1, 2, 3, 4, 5, 6, 7], []),
    ("Metalle, Nichtmetalle", [0, 1, 2, 3, 4, 5, 6], []),
    ("Elektronegativität", [0, 1, 2, 3, 4, 5, 6], [1, 2, 3, 4, 5, 6]),
    ("Entdeckungszeit", [0, 1, 2, 3, 4, 5, 6, 7], [0, 1, 2, 3, 4, 5, 6, 7]),
    ("Dichte", [0, 1, 2, 3, 4, 5, 6, 7, 8], [0, 2, 3, 4, 5, 6, 7, 8]),
    ("Schmelztemperatur", list(range(10)), [0, 1, 2, 3, 4, 5, 6, 7, 8]),
    ("Siedetemperatur", list(range(10)), [0, 1, 2, 3, 4, 5, 6, 7, 8]),
    ("Ionenradius", list(range(10)), [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("Ionisierungsspannung", list(range(10)), [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("Vorkommen Erdrinde", [0, 1, 2, 3, 4, 5, 6, 7, 9], [0, 1, 2, 3, 4, 5, 6, 7, 9]),
    ("Atomradius", list(range(10)), [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("Bildungsenthalpie", list(range(10)), [0, 1, 2, 3, 4, 5, 6, 7, 8]),
    ("Hauptwertigkeit", list(range(10)), [0, 1, 2, 4, 5, 6, 7, 8, 9]),
    ("2.Ionisierungspotential", list(range(10)), [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("3.Ionisierungspotential", [0, 1, 2, 3, 4, 5, 6, 7, 8], [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    ("Kristallstruktur", [0, 1, 2, 3, 4, 5, 6, 7, 8], []),
    ("Aggregatzustand", [0, 1, 2, 3, 5], [1, 2, 3]),
    ("Spezifische Wärme", [0, 1, 2, 3, 4, 5, 6, 7], [1, 2, 3, 4, 5, 6, 7]),
    ("-", [], []),
]

# data::ClassPalette, entries 0..9, as 0x00BBGGRR.
CLASSIC = [0x00FF00, 0xFF0000, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x00FF80, 0xCCCCCC,
           0x808080, 0xFF0000]

# --- colour science ------------------------------------------------------------------------------

VISIONS = ["normal", "protanopia", "deuteranopia", "tritanopia"]

# Machado, Oliveira, Fernandes 2009, severity 1.0; on linear RGB.
SIMULATIONS = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def channels(colour):
    """0x00BBGGRR -> (r, g, b) in 0..255."""
    return colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF


def colour_of(r, g, b):
    return r | g << 8 | b << 16


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def simulate(vision, rgb):
    if vision == "normal":
        return rgb
    m = SIMULATIONS[vision]
    return tuple(min(1.0, max(0.0, m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2]))
                 for i in range(3))


def lab(rgb):
    """Linear sRGB -> CIE L*a*b*, D65."""
    r, g, b = rgb
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def ciede2000(lab1, lab2):
    """Sharma, Wu, Dalal 2005, with kL = kC = kH = 1."""
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25.0 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0

    dl = l2 - l1
    dc = c2p - c1p
    dh = 0.0
    if c1p * c2p:
        dh = h2p - h1p
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    dh_big = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))

    l_mean = (l1 + l2) / 2
    cp_mean = (c1p + c2p) / 2
    if not c1p * c2p:
        h_mean = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        h_mean = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        h_mean = (h1p + h2p + 360) / 2
    else:
        h_mean = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_mean - 30)) + 0.24 * math.cos(math.radians(2 * h_mean))
         + 0.32 * math.cos(math.radians(3 * h_mean + 6))
         - 0.20 * math.cos(math.radians(4 * h_mean - 63)))
    rotation = 30 * math.exp(-(((h_mean - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25.0 ** 7))
    sl = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    sc = 1 + 0.045 * cp_mean
    sh = 1 + 0.015 * cp_mean * t
    rt = -math.sin(math.radians(2 * rotation)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dh_big / sh) ** 2
                     + rt * (dc / sc) * (dh_big / sh))


def luminance(colour):
    r, g, b = (to_linear(c) for c in channels(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(c1, c2):
    y1, y2 = sorted((luminance(c1), luminance(c2)), reverse=True)
    return (y1 + 0.05) / (y2 + 0.05)


def text_colour(fill):
    """Black or white, whichever reads better on `fill`."""
    return 0x000000 if contrast(fill, 0x000000) >= contrast(fill, 0xFFFFFF) else 0xFFFFFF


_labs = {}


def labs(colour):
    """L*a*b* of `colour` in each vision, in the order of VISIONS."""
    if colour not in _labs:
        rgb = tuple(to_linear(c) for c in channels(colour))
        _labs[colour] = tuple(lab(simulate(v, rgb)) for v in VISIONS)
    return _labs[colour]


def differences(c1, c2):
    a, b = labs(c1), labs(c2)
    return [ciede2000(a[i], b[i]) for i in range(len(VISIONS))]


def lightness(colour):
    return labs(colour)[0][0]


# --- design --------------------------------------------------------------------------------------


def legend_pairs():
    pairs = set()
    for _, legend, _ in PROPERTIES:
        pairs.update((i, j) for i in legend for j in legend if i < j)
    return sorted(pairs)


def ordered_steps():
    """(earlier, later) neighbours of every ordered property."""
    steps = set()
    for _, _, order in PROPERTIES:
        steps.update(zip(order, order[1:]))
    return sorted(steps)


class Search:
    """Simulated annealing over 8-bit sRGB fills, keeping a matrix of pair differences."""

    def __init__(self, seed):
        self.rnd = random.Random(seed)
        self.pairs = legend_pairs()
        self.partners = {k: [p for p in self.pairs if k in p] for k in range(10)}
        self.steps = ordered_steps()

    def penalty(self, fills):
        """How far the fills are from the lightness order; 0 when they keep it."""
        over = max(0.0, lightness(fills[0]) - LIGHTEST) + max(0.0, DARKEST - lightness(fills[9]))
        return over + sum(max(0.0, MIN_LIGHTNESS_STEP - (lightness(fills[a]) - lightness(fills[b])))
                          for a, b in self.steps)

    def score(self, fills, worst):
        # The smallest difference counts, then the few next to it, so that the search still
        # climbs while one pair holds the minimum.
        ranked = sorted(worst.values())
        return ranked[0] + 0.02 * sum(ranked[:6]) - 5 * self.penalty(fills)

    def run(self, iterations):
        fills = sorted((colour_of(*(self.rnd.randrange(256) for _ in range(3))) for _ in range(10)),
                       key=lightness, reverse=True)
        worst = {p: min(differences(fills[p[0]], fills[p[1]])) for p in self.pairs}
        current = self.score(fills, worst)
        best = (current, list(fills))
        for i in range(iterations):
            cooling = 1 - i / iterations
            temperature = 2.0 * cooling + 0.01
            step = max(1, int(48 * cooling))
            k = self.rnd.randrange(10)
            r, g, b = channels(fills[k])
            moved = colour_of(*(min(255, max(0, c + self.rnd.randint(-step, step)))
                                for c in (r, g, b)))
            trial = list(fills)
            trial[k] = moved
            changed = {p: min(differences(trial[p[0]], trial[p[1]])) for p in self.partners[k]}
            trial_worst = {**worst, **changed}
            s = self.score(trial, trial_worst)
            if s >= current or self.rnd.random() < math.exp((s - current) / temperature):
                fills, worst, current = trial, trial_worst, s
                if s > best[0]:
                    best = (s, list(fills))
        return best


def design(restarts, iterations):
    best = None
    for seed in range(restarts):
        score, fills = Search(seed).run(iterations)
        if best is None or score > best[0]:
            best = (score, fills)
    return best[1]


# --- measurement ---------------------------------------------------------------------------------


def measure(name, fills):
    """Prints the smallest difference of each legend in each vision; returns the worst pair."""
    print(f"{name}: smallest CIEDE2000 within each legend")
    print(f"  {'property':26}" + "".join(f"{v:>14}" for v in VISIONS))
    overall = (math.inf,)
    for index, (caption, legend, _) in enumerate(PROPERTIES):
        if len(legend) < 2:
            continue
        row = []
        for v in range(len(VISIONS)):
            d, pair = min((differences(fills[i], fills[j])[v], (i, j))
                          for i in legend for j in legend if i < j)
            row.append(f"{d:8.2f} {pair[0]}/{pair[1]}")
            overall = min(overall, (d, index, v, pair))
        print(f"  {caption:26}" + "".join(f"{cell:>14}" for cell in row))
    d, index, v, pair = overall
    print(f"  worst pair: classes {pair[0]} and {pair[1]} (first in \"{PROPERTIES[index][0]}\") "
          f"under {VISIONS[v]}: {d:.2f}")
    return d


def measure_distinct(name, fills):
    """The worst pair of two different fills sharing a legend, over all visions."""
    d, index, v, i, j = min((differences(fills[i], fills[j])[v], index, v, i, j)
                            for index, (_, legend, _) in enumerate(PROPERTIES)
                            for i in legend for j in legend if i < j and fills[i] != fills[j]
                            for v in range(len(VISIONS)))
    print(f"  {name}, fills that differ: worst pair classes {i} and {j} "
          f"(first in \"{PROPERTIES[index][0]}\") under {VISIONS[v]}: {d:.2f}")


def read_palette(header):
    text = pathlib.Path(header).read_text(encoding="utf-8")
    block = re.search(r"kKontrast\{\{(.*?)\}\};", text, re.S)
    if not block:
        sys.exit(f"{header}: no kKontrast table")
    entries = re.findall(r"\{\s*(0x[0-9A-Fa-f]+)\s*,\s*(0x[0-9A-Fa-f]+)\s*\}", block.group(1))
    return [int(f, 16) for f, _ in entries], [int(t, 16) for _, t in entries]


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--measure", action="store_true",
                        help="measure the palette in table/palettes.h instead of designing one")
    parser.add_argument("--restarts", type=int, default=4)
    parser.add_argument("--iterations", type=int, default=60000)
    args = parser.parse_args()

    if args.measure:
        fills, texts = read_palette(root / "table" / "palettes.h")
    else:
        fills = design(args.restarts, args.iterations)
        texts = [text_colour(f) for f in fills]

    worst = measure("kontrast", fills)
    print("kontrast: class, fill, text, L*, text contrast")
    for k, (fill, text) in enumerate(zip(fills, texts)):
        print(f"  {k}  0x{fill:06X}  0x{text:06X}  {lightness(fill):5.1f}  "
              f"{contrast(fill, text):5.2f}")
    lowest_contrast = min(contrast(f, t) for f, t in zip(fills, texts))
    print(f"  lowest text contrast {lowest_contrast:.2f}")
    unordered = [caption for caption, _, order in PROPERTIES
                 if any(lightness(fills[a]) <= lightness(fills[b])
                        for a, b in zip(order, order[1:]))]
    print(f"  lightness out of class order: {', '.join(unordered) if unordered else 'none'}")

    measure("classic", CLASSIC)
    measure_distinct("classic", CLASSIC)

    if not args.measure:
        print("table/palettes.h:")
        print("inline constexpr std::array<ClassFill, 10> kKontrast{{")
        for fill, text in zip(fills, texts):
            print(f"    {{0x{fill:06X}, 0x{text:06X}}},")
        print("}};")

    ok = worst >= MIN_DIFFERENCE and lowest_contrast >= MIN_CONTRAST and not unordered
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
