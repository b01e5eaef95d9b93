"""Drives the program under Orca and turns Orca's debug log into the speech of each step.

  orca_walk.py run BINARY WORKDIR     inside a private D-Bus session on a running X display:
                                      starts speech-dispatcher, Orca and the program, walks the
                                      steps; writes WORKDIR/steps.tsv, orca-debug.log,
                                      speech-dispatcher.log and the programs' output
  orca_walk.py extract WORKDIR OUT    writes the spoken lines, grouped per step, to OUT

Keys go through XTEST to whichever window has the focus, as a person's keys do. Orca logs each
utterance as "SPEECH OUTPUT" with a time stamp, so the step it belongs to follows from the times
the steps began; speech-dispatcher's log tells what of it reached espeak-ng, and in what words.
"""
import datetime
import difflib
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unicodedata

MAIN_TITLE = "Periodensystem der Elemente"
LOCUS = re.compile(r"Changing locusOfFocus from .*? to (\[.*?\]|None)\. Notify")
# The table's cells: "[list item | 11 Natrium, Na]".
CELL = re.compile(r"^\[list item \| \d+ ")
# Orca needs a moment to take the focus event from AT-SPI and generate its speech.
PAUSE = float(os.environ.get("ORCA_WALK_PAUSE", "1.5"))


def now():
    # The same clock and format as Orca's debug time stamps.
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def seconds(stamp, start=None):
    """A time stamp in seconds; past midnight when earlier than the walk's start."""
    h, m, s = stamp.split(":")
    value = int(h) * 3600 + int(m) * 60 + float(s)
    if start is not None and value < start - 3600:
        value += 86400
    return value


def xdotool(*args):
    """xdotool's output; "" if it failed or hung (a window manager's grab can hold it)."""
    try:
        result = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        print(f"orca-walk: xdotool {' '.join(args)} hung", file=sys.stderr)
        return ""
    return result.stdout.strip() if result.returncode == 0 else ""


def activate(window):
    """Raises and focuses a window; twm knows no _NET_ACTIVE_WINDOW, so there only the focus."""
    if not xdotool("windowactivate", "--sync", window, "getactivewindow"):
        xdotool("windowraise", window, "windowfocus", "--sync", window)


def press(chord):
    """Presses a key or chord ("alt+w") with a hand's timing. Qt holds every key back until
    AT-SPI has asked Orca about it, and aims it at the widget that had the focus when it came: a
    chord sent all at once ends with an Alt release aimed at the table, which closes the menu
    Alt+W has just opened. A hand is slower than that."""
    keys = chord.split("+")
    args = []
    for k in keys:
        args += ["keydown", k, "sleep", "0.2"]
    for k in reversed(keys):
        args += ["keyup", k, "sleep", "0.2"]
    xdotool(*args)


class Walk:
    def __init__(self, workdir):
        self.pid = None
        self.debug_log = os.path.join(workdir, "orca-debug.log")
        self.count = 0
        self.shots = None
        if os.environ.get("ORCA_WALK_SHOTS") and shutil.which("import"):
            self.shots = os.path.join(workdir, "shots")
            os.makedirs(self.shots, exist_ok=True)
        self.steps = open(os.path.join(workdir, "steps.tsv"), "w", encoding="utf-8")

    def step(self, title):
        self.count += 1
        if self.shots:
            # What the screen showed when the step began.
            subprocess.run(["import", "-window", "root",
                            os.path.join(self.shots, f"{self.count:03d}.png")])
        print(f"orca-walk: {title}", flush=True)
        self.steps.write(f"{now()}\tstep\t{title}\n")
        self.steps.flush()

    def note(self, text):
        print(f"orca-walk:   {text}", flush=True)
        self.steps.write(f"{now()}\tnote\t{text}\n")
        self.steps.flush()

    def key(self, *keys, pause=PAUSE):
        for k in keys:
            self.steps.write(f"{now()}\tkey\t{k}\n")
            press(k)
            time.sleep(pause)

    def type(self, text, pause=PAUSE):
        """Types text a character at a time, pause seconds apart (a word for the table's search
        must come within Qt's 400 ms between keys)."""
        for ch in text:
            self.steps.write(f"{now()}\tkey\t{ch}\n")
            xdotool("type", "--delay", "0", ch)
            time.sleep(pause)

    def said_since(self, stamp):
        """What Orca has said since the time stamp, key echo left out."""
        start = seconds(stamp)
        return [text for when, text, echo, _ in utterances(self.debug_log)
                if seconds(when, start) >= start and not echo]

    def key_until(self, key, heard, most, title):
        """Presses the key, each time a step of its own, until Orca says a line that matches
        heard; True if it did."""
        for n in range(1, most + 1):
            self.step(f"{title} {n}" if most > 1 else title)
            stamp = now()
            self.key(key)
            if any(re.search(heard, line) for line in self.said_since(stamp)):
                return True
        return False

    def windows(self):
        """The program's mapped top-level windows, by title (menus and popups have none)."""
        ids = xdotool("search", "--onlyvisible", "--pid", str(self.pid), "--name", ".").split()
        titles = {}
        for wid in ids:
            name = xdotool("getwindowname", wid)
            if name:
                titles[wid] = name
        return titles

    def others(self):
        return {w: n for w, n in self.windows().items() if n != MAIN_TITLE}

    def active(self):
        return (xdotool("getactivewindow", "getwindowname")
                or xdotool("getwindowfocus", "-f", "getwindowname"))

    def locus(self):
        """Where Orca last put its focus: "[role | name]"."""
        try:
            with open(self.debug_log, encoding="utf-8", errors="replace") as f:
                found = LOCUS.findall(f.read())
        except FileNotFoundError:
            return ""
        return found[-1] if found else ""

    def ensure_table(self):
        """Brings the focus back to a cell of the table when Orca is elsewhere, as a pupil
        does: Escape, then Tab until Orca names a cell."""
        if CELL.match(self.locus()):
            return
        self.step("Back to the table")
        self.note(f"Orca is on {self.locus() or 'nothing'}; Escape")
        self.key("Escape")
        for _ in range(10):
            if CELL.match(self.locus()):
                return
            self.key("Tab")
        self.note(f"the table not reached; Orca is on {self.locus()}")

    def open_tool(self, letter, what):
        """Werkzeuge (Alt+W), then the item's letter; once more if no window came, since a
        slow answer from Orca can still cost Qt the menu."""
        for attempt in (1, 2):
            self.key("alt+w")
            self.key(letter, pause=3)
            if self.others() or attempt == 2:
                break
            self.note(f"no window after Alt+W, {letter}; Escape and once more")
            self.key("Escape")
            self.back_to_table()
        return self.opened(what)

    def opened(self, what):
        """Notes which window came up after a menu command, or that none did."""
        extra = self.others()
        if extra:
            self.note(f"open: {', '.join(sorted(extra.values()))}")
        else:
            self.note(f"{what}: no window opened (active: {self.active()!r})")
        return bool(extra)

    def close_with_escape(self):
        """Escape, as a pupil closes a tool window; Alt+F4 if it stays, so the next step starts
        from the table."""
        before = self.others()
        self.key("Escape")
        left = {w: n for w, n in self.others().items() if w in before}
        if not before:
            return
        if not left:
            self.note("closed with Escape")
            return
        self.note(f"still open after Escape: {', '.join(sorted(left.values()))}; Alt+F4")
        self.back_to_table()

    def back_to_table(self):
        closed = False
        for _ in range(4):
            extra = self.others()
            if not extra:
                break
            wid = next(iter(extra))
            activate(wid)
            time.sleep(0.3)
            self.key("alt+F4")
            closed = True
        if closed:
            # Alt+F4's Alt, released in the main window, can leave its menu bar in keyboard
            # mode, where typed letters open menus; Escape ends it and is idle in the table.
            self.note("Escape in the main window after Alt+F4")
            self.key("Escape")
        extra = self.others()
        if extra:
            self.note(f"could not close: {', '.join(sorted(extra.values()))}")
        if self.active() != MAIN_TITLE:
            self.note(f"focus was on {self.active()!r}; main window activated")
            main = [w for w, n in self.windows().items() if n == MAIN_TITLE]
            if main:
                activate(main[0])
                time.sleep(PAUSE)


def walk(w):
    time.sleep(3)

    # 1. A cell's baseline speech.
    w.step("Right in the table")
    w.key("Right")
    w.step("Down in the table")
    w.key("Down")

    # 2. Trends: through its controls, in and out of the value table, a new property.
    w.step("Open Trends (Alt+W, t)")
    if w.open_tool("t", "Trends"):
        if w.key_until("Tab", r"^Tabelle\b|^Werte\b", 6, "Trends: Tab"):
            w.note("the value table has the focus")
        else:
            w.note("no value table heard after 6 Tabs")
        for n in range(1, 4):
            w.step(f"Trends, value table: Tab {n} (does the focus leave the table?)")
            w.key("Tab")
        for n in range(1, 4):
            w.step(f"Trends, value table: Shift+Tab {n}")
            w.key("shift+Tab")
        if w.key_until("shift+Tab", r"^Eigenschaft\b", 8, "Trends: Shift+Tab back to the property box"):
            w.note("back in the property box")
        else:
            w.note("property box not reached with Shift+Tab; Alt+E (its label's shortcut)")
            w.step("Trends: Alt+E (the property box)")
            w.key("alt+e")
        w.step("Trends: Down in the property box (a new property)")
        w.key("Down", pause=3)
        w.step("Trends: Tab, Tab to the plot")
        w.key("Tab", "Tab")
        w.step("Trends: Right in the plot (the next point)")
        w.key("Right")
        w.step("Trends: Alt+D (its menu Datei)")
        w.key("alt+d")
        w.step("Trends: Escape (the menu closes)")
        w.key("Escape")

    # 3. Back in the table: the cell, not the closed window, must be read.
    w.step("Close Trends (Escape)")
    w.close_with_escape()
    w.back_to_table()
    w.ensure_table()
    w.step("Left in the table after Trends")
    w.key("Left")
    w.step("Right in the table after Trends")
    w.key("Right")

    # 4. The menus.
    w.step("F10")
    w.key("F10")
    w.step("Right, Right")
    w.key("Right", "Right")
    w.step("Escape, Escape")
    w.key("Escape", "Escape")
    w.step("Alt+D (menu Datei)")
    w.key("alt+d")
    w.step("Escape")
    w.key("Escape")
    w.step("Alt+H (menu Hilfe)")
    w.key("alt+h")
    w.step("Escape, Escape")
    w.key("Escape", "Escape")
    w.step("Down in the table after the menus")
    w.key("Down")
    w.back_to_table()

    # 5. Atombau.
    w.step("Open Atombau (Alt+W, a)")
    if w.open_tool("a", "Atombau"):
        for n in range(1, 6):
            w.step(f"Atombau: Tab {n}")
            w.key("Tab")
    w.step("Close Atombau (Escape)")
    w.close_with_escape()
    w.back_to_table()

    # 6. Molare Masse: a formula typed as a pupil types, then a mistake.
    w.step("Open Molare Masse (Alt+W, m)")
    if w.open_tool("m", "Molare Masse"):
        w.step("Molare Masse: type NaCl slowly, wait 2 s")
        w.type("NaCl")
        time.sleep(2)
        w.step("Molare Masse: type L (an error), wait 2 s")
        w.type("L")
        time.sleep(2)
        w.step("Molare Masse: Tab")
        w.key("Tab")
        w.step("Molare Masse: BackSpace, wait 2 s (the result)")
        w.key("shift+Tab")
        w.key("End", "BackSpace")
        time.sleep(2)
    w.step("Close Molare Masse (Escape)")
    w.close_with_escape()
    w.back_to_table()

    # 7. Bindungstyp.
    w.step("Open Bindungstyp (Alt+W, b)")
    w.open_tool("b", "Bindungstyp")
    w.step("Close Bindungstyp (Escape)")
    w.close_with_escape()
    w.back_to_table()

    # 8. The sodium ion in Atombau.
    w.ensure_table()
    w.step("Sodium in the table (type Na)")
    stamp = now()
    # Typed as a word: the table's search starts afresh after a pause.
    w.type("Na", pause=0.15)
    time.sleep(PAUSE)
    if not any("Natrium" in line for line in w.said_since(stamp)):
        w.note("Natrium not heard")
    w.step("Open Atombau for sodium (Alt+W, a)")
    if w.open_tool("a", "Atombau"):
        for n in range(1, 6):
            w.step(f"Atombau (sodium): Tab {n}")
            w.key("Tab")
    w.step("Close Atombau (Escape)")
    w.close_with_escape()
    w.back_to_table()

    w.step("Quit (Ctrl+Q)")
    w.key("ctrl+q", pause=2)


def wait_for(predicate, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    return None


def speech_dispatcher_config(workdir):
    """Debian's configuration with a null audio output, German espeak-ng and a log of its own.
    The machine may have no sound device; the speech only needs to reach the synthesiser."""
    conf = os.path.join(workdir, "speechd")
    shutil.rmtree(conf, ignore_errors=True)
    shutil.copytree("/etc/speech-dispatcher", conf)
    with open(os.path.join(conf, "speechd.conf"), "a", encoding="utf-8") as f:
        f.write('\nAudioOutputMethod "libao"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n'
                'DefaultLanguage "de"\n'
                'LogLevel 5\n')
    # libao reads its driver from ~/.libao: "null" swallows the samples.
    with open(os.path.join(os.environ["HOME"], ".libao"), "w", encoding="utf-8") as f:
        f.write("default_driver=null\n")
    return conf


def run(binary, workdir):
    procs = []
    logs = []

    def start(name, argv, env=None):
        log = open(os.path.join(workdir, f"{name}.out"), "w")
        logs.append(log)
        p = subprocess.Popen(argv, stdout=log, stderr=subprocess.STDOUT, env=env,
                             start_new_session=True)
        procs.append((name, p))
        return p

    def stop(signum, frame):
        raise SystemExit(1)

    # A time-out's TERM still ends Orca, speech-dispatcher and the program.
    signal.signal(signal.SIGTERM, stop)
    status = 0
    try:
        conf = speech_dispatcher_config(workdir)
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                    "--config-dir", conf, "--log-dir", workdir,
                                    "--communication-method", "unix_socket",
                                    "--socket-path", socket])
        if not wait_for(lambda: os.path.exists(socket), 15):
            print("orca-walk: speech-dispatcher did not open its socket", file=sys.stderr)
            return 1

        debug_log = os.path.join(workdir, "orca-debug.log")
        prefs = os.path.join(workdir, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Orca runs this file with the user's settings. A line-buffered debug log lets the walk
        # hear what was said after each key.
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as f:
            f.write("from orca import debug\n"
                    "debug.debugFile.reconfigure(line_buffering=True)\n")
        # No braille display here: Orca's tries to reach one only slow it down.
        orca = start("orca", ["orca", "--replace", "--user-prefs", prefs, "--disable", "braille",
                              "--debug-file", debug_log])

        def orca_speaks():
            try:
                with open(debug_log, encoding="utf-8", errors="replace") as f:
                    return "SPEECH OUTPUT" in f.read()
            except FileNotFoundError:
                return False

        # Orca greets with "Bildschirmleser an" once it listens to the accessibility bus.
        if not wait_for(orca_speaks, 40):
            print(f"orca-walk: Orca said nothing within 40 s (exit {orca.poll()})",
                  file=sys.stderr)
            return 1
        time.sleep(2)

        w = Walk(workdir)
        w.step("Start: the window opens")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        app = start("program", [binary], env=env)
        w.pid = app.pid

        def main_window():
            ids = xdotool("search", "--onlyvisible", "--pid", str(app.pid),
                          "--name", f"^{MAIN_TITLE}$").split()
            return ids[0] if ids else None

        window = wait_for(main_window, 30)
        if not window:
            print("orca-walk: the program's window did not appear", file=sys.stderr)
            return 1
        activate(window)

        walk(w)
        if wait_for(lambda: app.poll() is not None, 10) is None:
            print("orca-walk: the program did not quit on Ctrl+Q", file=sys.stderr)
            status = 1
        time.sleep(1)
    finally:
        for name, p in reversed(procs):
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
        for log in logs:
            log.close()
    return status


STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d{6}) - (.*)$")
# The text between quotes, then the voice: "'text' voice=uppercase {...}".
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*?)' ?(?:voice=\S+ ?)?(\{.*\})?$", re.S)
# What Orca then sends to speech-dispatcher, after its own pronunciation rules ("cm³" becomes
# "cm hochgestellt 3").
SENT = re.compile(r"^SPEECH DISPATCHER: Speaking '(.*)'", re.S)


def utterances(path):
    """(time, text, key echo?, text sent) per SPEECH OUTPUT entry of Orca's debug log."""
    entries = []
    current = None
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.rstrip("\n")
                m = STAMP.match(line)
                if m:
                    current = [m.group(1), m.group(2)]
                    entries.append(current)
                elif current is not None and line.startswith(" " * 18):
                    current[1] += "\n" + line[18:]
                else:
                    current = None
    except FileNotFoundError:
        return []
    found = []
    before = ""
    for i, (stamp, body) in enumerate(entries):
        m = SPOKEN.match(body)
        if m:
            sent = ""
            for _, later in entries[i + 1:i + 3]:
                s = SENT.match(later)
                if s:
                    sent = s.group(1).split("\n")[0]
                    break
            echo = before == "DEFAULT: Presenting keyboard event"
            found.append((stamp, m.group(1).strip(), echo, sent))
        elif not body.startswith(("SPEECH GENERATOR:", "SPEECH DISPATCHER:")):
            before = body
    return found


# speech-dispatcher at its log level 5: each message as it goes to the synthesiser, before and
# after its symbol dictionaries ("Na+" becomes "Na hoch Pluszeichen").
SPEECHD = re.compile(r"^\[\w+ \w+ +\d+ (\d\d:\d\d:\d\d) \d+ : (\d+)\] speechd:\s+"
                     r"(before|after): \|(.*?)\|$", re.M | re.S)


def plain(text):
    return " ".join(html.unescape(re.sub(r"<[^>]+>", "", text)).split())


def synthesised(path):
    """(time, text received, text passed to espeak-ng) per message speech-dispatcher spoke."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            log = f.read()
    except FileNotFoundError:
        return []
    found = []
    received = None
    for m in SPEECHD.finditer(log):
        stamp = f"{m.group(1)}.{int(m.group(2)):06d}"
        if m.group(3) == "before":
            received = (stamp, plain(m.group(4)))
        elif received:
            found.append((received[0], received[1], plain(m.group(4))))
            received = None
    return found


def alnum(text):
    return "".join(ch for ch in unicodedata.normalize("NFKC", text).lower() if ch.isalnum())


def spoken_as(spoken, synth, start):
    """For each of Orca's lines (not key echo) the text espeak-ng got, or None where
    speech-dispatcher never passed it on: cancelled, since Orca cut it short for newer speech.
    Pairs in order, each with the first unused message of the same words from the next 20 s."""
    used = set()
    result = {}
    times = [seconds(t, start) for t, _, _ in synth]
    for index, (stamp, text, echo, sent) in enumerate(spoken):
        if echo:
            continue
        t = seconds(stamp, start)
        want = alnum(plain(sent) if sent else text)
        result[index] = None
        for j, (_, received, passed) in enumerate(synth):
            if j in used or times[j] < t - 0.05:
                continue
            if times[j] > t + 20:
                break
            if difflib.SequenceMatcher(None, want, alnum(received)).ratio() >= 0.9:
                used.add(j)
                result[index] = passed
                break
    return result


def extract(workdir, out):
    lines = []
    with open(os.path.join(workdir, "steps.tsv"), encoding="utf-8") as f:
        for line in f:
            stamp, kind, text = line.rstrip("\n").split("\t", 2)
            lines.append((stamp, kind, text))
    spoken = utterances(os.path.join(workdir, "orca-debug.log"))
    # Orca starts some seconds before the first step.
    first = spoken[0][0] if spoken else lines[0][0]
    start = seconds(first)
    lines.insert(0, (first, "step", "Orca starts"))
    synth = synthesised(os.path.join(workdir, "speech-dispatcher.log"))
    passed = spoken_as(spoken, synth, start) if synth else {}
    for index, (stamp, text, echo, _) in enumerate(spoken):
        if echo:
            lines.append((stamp, "echo", text))
            continue
        lines.append((stamp, "speech", text))
        if index in passed:
            if passed[index] is None:
                lines.append((stamp, "cut", ""))
            elif passed[index] != " ".join(text.split()):
                lines.append((stamp, "synth", passed[index]))
    # Stable: a step's mark stays before what was said after it at the same microsecond.
    lines.sort(key=lambda entry: seconds(entry[0], start))

    with open(out, "w", encoding="utf-8") as f:
        f.write("# What Orca said, step by step, from its debug log.\n"
                "# (key: ...)            Orca naming the key pressed\n"
                "# (to espeak-ng: ...)   the line as the synthesiser got it, where Orca's or\n"
                "#                       speech-dispatcher's pronunciation rules changed it\n"
                "# (cut off)             never reached the synthesiser: newer speech cancelled it\n"
                "# [...]                 what the walk did or saw besides\n")
        for stamp, kind, text in lines:
            if kind == "step":
                f.write(f"\n### {text}\n")
            elif kind == "note":
                f.write(f"[{text}]\n")
            elif kind == "echo":
                f.write(f"(key: {text})\n")
            elif kind == "speech":
                f.write(f"{text}\n")
            elif kind == "synth":
                f.write(f"    (to espeak-ng: {text})\n")
            elif kind == "cut":
                f.write("    (cut off)\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "run":
        sys.exit(run(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])))
    if len(sys.argv) == 4 and sys.argv[1] == "extract":
        extract(sys.argv[2], sys.argv[3])
        return
    print(__doc__, file=sys.stderr)
    sys.exit(2)


if __name__ == "__main__":
    main()
