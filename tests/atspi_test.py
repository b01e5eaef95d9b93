"""The real window as a screen reader finds it over the accessibility bus (AT-SPI).

Run inside a private D-Bus session with the program started with accessibility on; the window's
X id comes as the first argument, so that keys can be sent to it. Prints PASS/FAIL lines and the
tally; exits 1 if anything failed.
"""
import re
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
cells = [child for child in table if child.getRoleName() == "list item"]
check("one item per cell on the table", len(cells) == 118, str(len(cells)))
iron = table.getChildAtIndex(25)
check("iron's name, its symbol spelt", iron.name == "26 Eisen, Symbol F e", iron.name)
check("iron's description: the colouring's value",
      iron.description == "Oxideigenschaft basisch/sauer", iron.description)
check("a cell is a list item", iron.getRoleName() == "list item", iron.getRoleName())

# The legend after the cells: its title and each caption with its number of shown cells.
legend = [child.name for child in table if child.getRoleName() == "label"]
check("the legend's title", legend[:1] == ["Legende: Oxideigenschaft"], ", ".join(legend))
check("a caption with its cells", "Wasserstoff, 1 Element" in legend, ", ".join(legend))
check("every caption counted", len(legend) == 8 and all(
    name.endswith(" Element") or name.endswith(" Elemente") for name in legend[1:]),
    ", ".join(legend))

filters = find(app, lambda n: n.getRoleName() == "list" and n.name == "Darstellungsoptionen")
check("the filter list is named", filters is not None)
if filters is not None:
    marks = [(item.name, item.getRoleName(), item.getState().contains(pyatspi.STATE_CHECKED))
             for item in filters]
    check("the filters are check boxes", len(marks) == 10 and
          all(role == "check box" for _, role, _ in marks), str(marks))
    check("the marks: every family on, history off",
          [checked for _, _, checked in marks] == [True] * 9 + [False], str(marks))


def spin(name):
    node = find(app, lambda n: n.getRoleName() == "spin button" and n.name == name)
    if node is None:
        return None
    value = node.queryValue()
    return (value.currentValue, value.minimumValue, value.maximumValue)


check("the year: its name, value and range", spin("Jahr") == (1700, 1500, 2010),
      str(spin("Jahr")))
check("the temperature: its name, value and range",
      spin("Temperatur in °C") == (20, -273, 1000), str(spin("Temperatur in °C")))
details = find(app, lambda n: n.getRoleName() == "list" and n.name.startswith("Details"))
check("the detail list is named before a selection",
      details is not None and details.name == "Details, noch kein Element gewählt",
      details.name if details else "none")

# Keys as a keyboard user presses them; what the program tells meanwhile is collected.
focused = []
checked = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focused.append(event.source.name)


def on_checked(event):
    if event.source is not None:
        checked.append((event.source.name, event.detail1))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_checked, "object:state-changed:checked")


def press(*keys, wait=1500):
    focused.clear()
    checked.clear()
    for key in keys:
        subprocess.run(["xdotool", "key", "--window", window, key], check=False, timeout=10)
        time.sleep(0.2)
    GLib.timeout_add(wait, pyatspi.Registry.stop)
    pyatspi.Registry.start()


# The window takes the keyboard as when the user brings it to the front.
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
time.sleep(0.5)
press("Right", wait=3000)
check("a focus event names the cell reached", "2 Helium, Symbol H e" in focused, ", ".join(focused))

heading = find(app, lambda n: n.getRoleName() == "label" and n.name == "2 Helium, Symbol H e")
check("the heading is readable", heading is not None)
chart = find(app, lambda n: (n.name or "").startswith("Stabile Isotope:"))
check("the chart names the isotopes", chart is not None and "Isotop 4" in chart.name,
      chart.name if chart else "none")
listing = find(app, lambda n: n.getRoleName() == "list item" and n.name.startswith("lateinischer"))
check("the listing is readable", listing is not None)
if details is None:  # unnamed: the list that holds the lines
    details = listing.parent if listing is not None else None
check("the detail list is named after the element",
      details is not None and details.name == "Details zu Helium",
      details.name if details else "none")
mass = [item.name for item in details or [] if item.name.startswith("relative Atommasse")]
check("the listing is read with the decimal comma",
      len(mass) == 1 and re.fullmatch(r"relative Atommasse: 4,\d+", mass[0]) is not None,
      str(mass))

def stops(names):
    """The controls in the order the focus reached them, without their items."""
    controls = ("Periodensystem", "Oxideigenschaft", "Darstellungsoptionen", "Jahr",
                "Details zu Helium")
    reached = []
    for name in names:
        if name in controls and (not reached or reached[-1] != name):
            reached.append(name)
    return reached


press("Tab", "Tab", "Tab", "Tab", "Tab")
check("Tab goes round the table, properties, filters, year and list",
      stops(focused) == ["Oxideigenschaft", "Darstellungsoptionen", "Jahr", "Details zu Helium",
                         "Periodensystem"], ", ".join(focused))
check("back on the table, the cell is named", focused[-1:] == ["2 Helium, Symbol H e"],
      ", ".join(focused))
press("shift+Tab")
check("Shift+Tab from the table goes to the detail list",
      focused[-1:] == ["Details zu Helium"], ", ".join(focused))
press("Tab")
check("coming back to the table names its cell", focused[-1:] == ["2 Helium, Symbol H e"],
      ", ".join(focused))

# Space on a filter applies it at once: carbon, a non-metal, is hidden.
carbon = table.getChildAtIndex(5)
press("Tab", "Tab", "Down", "Down")
check("the filter reached", focused[-1:] == ["Nichtmetalle"], ", ".join(focused))
press("space")
check("Space is told as a change of the mark", ("Nichtmetalle", 0) in checked, str(checked))
check("Space hides the family at once", carbon.description.endswith(", ausgeblendet"),
      carbon.description)
press("space")
check("Space again shows it", not carbon.description.endswith(", ausgeblendet"),
      carbon.description)

# Another property, chosen by a screen reader's action: the values read with the decimal comma,
# and Tab still goes to the property selected.
energy = find(app, lambda n: n.getRoleName() == "radio button" and
              n.name == "Ionisierungsspannung")
if energy is not None:
    energy.queryAction().doAction(0)
time.sleep(0.5)
check("a value with the decimal comma and its class",
      iron.description == "Ionisierungsspannung 7,902 Volt, 7 bis 8 Volt", iron.description)
press("shift+Tab")
check("after a property change the filters follow the property selected",
      focused[-1:] == ["Ionisierungsspannung"], ", ".join(focused))
press("shift+Tab", "Tab")
check("and the table is followed by it", focused[-2:] == ["2 Helium, Symbol H e", "Ionisierungsspannung"]
      or focused[-3:] == ["2 Helium, Symbol H e", "Eigenschaften", "Ionisierungsspannung"],
      ", ".join(focused))

bar = find(app, lambda n: n.getRoleName() == "menu bar")
menus = [child.name for child in bar] if bar else []
check("the menu bar names its menus, the mnemonics' marks left out",
      menus == ["Datei", "Bearbeiten", "Ansicht", "Werkzeuge", "Hilfe"], ", ".join(menus))

# --- Menus and tool windows. Keys from here on go where the keyboard focus is, as a person's do.
described = []


def on_description(event):
    if event.source is not None:
        described.append((event.source.name, event.source.getRoleName(), str(event.any_data)))


announced = []


def on_showing(event):
    if event.detail1 == 1 and event.source is not None and \
            event.source.getRoleName() == "notification":
        announced.append(event.source.name)


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")


def type_keys(*keys, wait=1500):
    focused.clear()
    described.clear()
    announced.clear()
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=False, timeout=10)
        time.sleep(0.3)
    GLib.timeout_add(wait, pyatspi.Registry.stop)
    pyatspi.Registry.start()


def showing_frames():
    return [frame.name for frame in app
            if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING)]


def settle(done, most=10.0):
    """Goes on collecting events until done() holds, or `most` seconds have passed: on a loaded
    machine a window may take longer to open than the usual pause."""
    deadline = time.time() + most
    while not done() and time.time() < deadline:
        GLib.timeout_add(500, pyatspi.Registry.stop)
        pyatspi.Registry.start()
    return done()


def tool_showing(title, state=pyatspi.STATE_SHOWING):
    return any(frame is not None and frame.name.startswith(title) and
               frame.getState().contains(state) for frame in app)


def open_tool(letter, title):
    """Werkzeuge, the item's letter, and the wait until the tool's window is the active one and
    its first control has had the time to take the focus."""
    type_keys("alt+w", letter, wait=1000)
    opened = settle(lambda: tool_showing(title, pyatspi.STATE_ACTIVE))
    settle(lambda: False, most=0.5)
    return opened


def close_tool(title):
    """Escape in the tool's window, and the wait until it is gone and the table has the focus."""
    type_keys("Escape", wait=1000)
    return settle(lambda: not tool_showing(title) and focused and is_cell(focused[-1]))


def is_cell(name):
    return re.fullmatch(r"\d+ \w+, Symbol( \w)+", name or "") is not None


subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
time.sleep(0.5)
type_keys("shift+Tab")
check("back on the table before the menus", focused and is_cell(focused[-1]), ", ".join(focused))

# The menu items tell their mnemonic, their keys from the menu bar and their shortcut.
edit = next((child for child in bar if child.name == "Bearbeiten"), None) if bar else None
copy = find(edit, lambda n: n.getRoleName() == "menu item" and n.name == "Kopieren")
check("a menu tells its mnemonic",
      edit is not None and edit.queryAction().getKeyBinding(0).startswith("<Alt>b;"),
      edit.queryAction().getKeyBinding(0) if edit else "none")
check("an item tells its mnemonic, path and shortcut",
      copy is not None and copy.queryAction().getKeyBinding(0) == "k;<Alt>b:k;<Control>c",
      copy.queryAction().getKeyBinding(0) if copy else "none")

type_keys("F10")
check("F10 opens the first menu", focused[-1:] == ["Speichern unter…"], ", ".join(focused))
type_keys("Right")
check("Right from there goes to the next menu, by its name",
      "Bearbeiten" in focused and focused[-1:] == ["Kopieren"] and
      not any(is_cell(name) or name == "Periodensystem" for name in focused), ", ".join(focused))
type_keys("Escape")
check("Escape from the menu returns to the table", focused and is_cell(focused[-1]),
      ", ".join(focused))
type_keys("alt+d", "Escape", "alt+h", "Escape")
check("Escape from a second menu returns to the table too", focused and is_cell(focused[-1]),
      ", ".join(focused))

# Each tool window: opened from the Werkzeuge menu, closed by Escape, the table back in focus.
for letter, title in (("m", "Molare Masse"), ("b", "Bindungstyp"), ("a", "Atombau"),
                      ("t", "Trends")):
    open_tool(letter, title)
    opened = [name for name in showing_frames() if name.startswith(title)]
    check(f"{title} opens from the menu", len(opened) == 1, ", ".join(showing_frames()))
    close_tool(title)
    check(f"Escape closes {title}",
          not any(name.startswith(title) for name in showing_frames()),
          ", ".join(showing_frames()))
    check(f"after {title} the table has the focus again", focused and is_cell(focused[-1]),
          ", ".join(focused))

# Trends opened and closed: the table's keys are told by the table alone.
type_keys("Right", "Left", wait=2000)
check("after Trends only the table's cells are told",
      len(focused) >= 2 and all(is_cell(name) for name in focused), ", ".join(focused))

# In Trends: a changed choice is told with its value, Alt+B is the window's own "Bereich", and
# Tab leaves the table of values.
open_tool("t", "Trends")
trends = next((frame for frame in app if frame.name.startswith("Trends")), None)
property_box = find(trends, lambda n: n.getRoleName() == "combo box")
before = property_box.name if property_box else ""
type_keys("Down", wait=2000)
check("a new property is told with its value",
      property_box is not None and property_box.name != before and
      announced == [property_box.name], f"{before} -> {announced}")
label = find(trends, lambda n: n.getRoleName() == "label" and n.name.startswith("Eigenschaft"))
check("the box's label, read before the box, tells the value too",
      label is not None and property_box is not None and
      label.name == "Eigenschaft: " + property_box.name, label.name if label else "none")
type_keys("alt+b", wait=2000)
check("Alt+B in Trends reaches its own range box",
      focused[-1:] == ["alle Elemente"] and "Bearbeiten" not in focused, ", ".join(focused))
values = find(trends, lambda n: n.name == "Werte")
plot = find(trends, lambda n: n.getRoleName() == "list" and n.name.startswith(property_box.name))


type_keys("Tab", "Tab", wait=2000)
check("Tab reaches the table of values",
      any(name == "Werte" or name.isdigit() for name in focused), ", ".join(focused))
type_keys("Tab", wait=2000)
check("Tab leaves the table of values for the first control",
      focused[-1:] == [property_box.name], ", ".join(focused))
type_keys("shift+Tab", "shift+Tab", wait=2000)
check("Shift+Tab leaves it for the plot",
      plot is not None and plot.name in focused[-2:] and
      not any(name.isdigit() for name in focused[-2:]), ", ".join(focused))
# The point chosen goes to the table, which tells the plot again: the plot says it once.
type_keys("Right", wait=2000)
check("a key in the plot is told once", len(focused) == 1, ", ".join(focused))
type_keys("ctrl+p", wait=2000)
check("Ctrl+P in Trends prints the trend, not the table",
      "Tabelle drucken" not in showing_frames() and
      any(name.startswith("Trends") and name.endswith("drucken") for name in showing_frames()),
      ", ".join(showing_frames()))
type_keys("Escape", wait=2000)
check("Escape closes the print dialog",
      not any(name.endswith("drucken") for name in showing_frames()), ", ".join(showing_frames()))
close_tool("Trends")

# Molare Masse: the result is told after a pause in typing, the focus stays in the field.
open_tool("m", "Molare Masse")
type_keys("N", "a", "C", "l", wait=2500)
check("the molar mass is told after typing",
      announced[-1:] == ["Molare Masse 58,44 Gramm pro Mol"], str(announced))
check("the focus stays in the formula", not focused, ", ".join(focused))
type_keys("alt+w", wait=1500)
formula = find(app, lambda n: n.getRoleName() == "text" and n.name == "Formel")
text = formula.queryText().getText(0, -1) if formula else ""
check("a key that is no mnemonic types nothing", text == "NaCl", text)
close_tool("Molare Masse")

# Ions and the electronegativity difference in words a German voice reads right.
type_keys("N", "a", wait=1000)
open_tool("a", "Atombau")
ion = find(app, lambda n: n.getRoleName() == "label" and n.name.startswith("Natrium-Ion"))
check("the ion in words", ion is not None and
      ion.name == "Natrium-Ion, einfach positiv geladen: K 2, L 8 (wie Neon)",
      ion.name if ion else "none")
close_tool("Atombau")
open_tool("b", "Bindungstyp")
type_keys("Tab", "C", "l", wait=2500)
check("the bond told in words",
      announced[-1:] == ["Natrium und Chlor: Ionenbindung (Metall und Nichtmetall)"],
      str(announced))
type_keys("Escape", wait=2000)

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
