"""What the build_*.py scripts share: the element symbols and the checked building of sections.

A section is the list of its value lines, without the header, one string per line; empty and
blank lines are values and are kept. Each build_*.py offers checked_sections(), which returns
{"06-Dichte": lines, ...} for its sections or raises CheckFailed; assemble.py joins them all.
"""
import sys

# Symbols of 113, 115, 117 and 118 as IUPAC named them in 2016 (Koppenol et al., Pure Appl. Chem.
# 88 (2016) 401; names approved 28 November 2016).
SYMBOLS = (
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni "
    "Cu Zn Ga Ge As Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I "
    "Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt "
    "Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr "
    "Rf Db Sg Bh Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og"
).split()
assert len(SYMBOLS) == 118


class CheckFailed(Exception):
    """A script's checks found errors; .errors lists them, one message each."""

    def __init__(self, script, errors):
        super().__init__("%s: %d errors" % (script, len(errors)))
        self.script = script
        self.errors = list(errors)


def checked(script, sections, errors):
    """Returns sections unless errors lists any; then raises CheckFailed, so that no table is
    written from values that failed a check."""
    if errors:
        raise CheckFailed(script, errors)
    return sections


def main(checked_sections):
    """Runs one script's build and checks on their own; the exit status says whether they pass.
    Writing the table is assemble.py's work."""
    try:
        sections = checked_sections()
    except CheckFailed as failed:
        for msg in failed.errors:
            print("ERROR:", msg, file=sys.stderr)
        print("%s: %d errors" % (failed.script, len(failed.errors)), file=sys.stderr)
        return 1
    print("ok:", ", ".join(sorted(sections)))
    return 0
