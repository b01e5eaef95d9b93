"""The real window as a screen reader finds it over the accessibility bus (AT-SPI).

Run inside a private D-Bus session with the program started with accessibility on; the window's
X id comes as the first argument, so that keys can be sent to it. Prints PASS/FAIL lines and the
tally; exits 1 if anything failed.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
passed = 0
failed = 0


def check(what, ok, detail=""):
    global passed, failed
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail else ""))
    passed += 1 if ok else 0
    failed += 0 if ok else 1


def find(node, wanted, depth=0):
    if node is None or depth > 15:
        return None
    if wanted(node):
        return node
    for child in node:
        found = find(child, wanted, depth + 1)
        if found:
            return found
    return None


def program():
    deadline = time.time() + 15
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "periodensystem":
                return app
        time.sleep(0.2)
    return None


app = program()
check("the program on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)

table = find(app, lambda n: n.getRoleName() == "list" and n.name == "Periodensystem")
check("the table is a list", table is not None)
if table is None:
    sys.exit(1)
check("one item per cell on the table", table.childCount == 118, str(table.childCount))
iron = table.getChildAtIndex(25)
check("iron's name", iron.name == "26 Eisen, Fe", iron.name)
check("iron's description: the colouring's value",
      iron.description == "Oxideigenschaft basisch/sauer", iron.description)
check("a cell is a list item", iron.getRoleName() == "list item", iron.getRoleName())

# A key moves the keyboard's cell: a focus event names the cell reached.
focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
subprocess.run(["xdotool", "key", "--window", window, "Right"], check=False, timeout=10)
GLib.timeout_add(3000, pyatspi.Registry.stop)
pyatspi.Registry.start()
check("a focus event names the cell reached", "2 Helium, He" in focused, ", ".join(focused))

heading = find(app, lambda n: n.getRoleName() == "label" and "Helium : He" in (n.name or ""))
check("the heading is readable", heading is not None)
chart = find(app, lambda n: (n.name or "").startswith("Stabile Isotope:"))
check("the chart names the isotopes", chart is not None and "Isotop 4" in chart.name,
      chart.name if chart else "none")
listing = find(app, lambda n: n.getRoleName() == "list item" and n.name.startswith("lateinischer"))
check("the listing is readable", listing is not None)

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
