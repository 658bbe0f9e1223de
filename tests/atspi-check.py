#!/usr/bin/env python3
"""Plays the game as a player who cannot see the screen: through the keys
alone, and what the accessibility tree and its events say after each key,
as a screen reader would hear it.

    atspi-check.py PROGRAM TRANSCRIPT

Run on a private session bus, on an X display, in a scratch folder whose
settings file asks for a 3 x 3 board (atspi-check.sh does all that). Starts
the accessibility bus and its registry, then the game, and checks: the board
is a table of named cells, a slide renames the cells it changed and is told
through the board's description, the reading focus and the gap key tell
what they should, and the settings, about and best times dialogs name their
controls; then plays the game to the end from what it reads. What was read
after each key goes to TRANSCRIPT. Exits 1 on any failure."""

import collections
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program, transcript_path = sys.argv[1], sys.argv[2]
failures = []
transcript = []


def fail(message):
    print("FAIL (atspi_check): " + message, flush=True)
    failures.append(message)


def say(line):
    transcript.append(line)


def run(*command):
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode


# The accessibility bus, announced on the private session bus.
launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(100):
    if run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
           "org.a11y.Bus.GetAddress") == 0:
        break
    time.sleep(0.1)
Atspi.init()

events = []


def on_event(event):
    try:
        name = event.source.get_name()
    except GLib.Error:
        name = ""
    events.append((event.type, name, event.source))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:property-change:accessible-description", "object:property-change:accessible-name",
             "focus:", "object:announcement"):
    listener.register(kind)

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANGUAGE="en")
game = subprocess.Popen([program], env=environment, cwd=os.path.dirname(program))


def pump(seconds, until=None):
    """Lets events arrive for a while, or until one satisfies until."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        if until and any(until(e) for e in events):
            return True
        time.sleep(0.02)
    return False


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        try:
            if node.get_role() == role and (name is None or node.get_name() == name):
                return node
        except GLib.Error:
            pass
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == game.pid:
            return app
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


app = None
# A busy machine may take a while to start the game and its bridge.
for _ in range(300):
    app = application()
    if app is not None and find(app, Atspi.Role.TABLE, "Board") is not None:
        break
    pump(0.1)
if app is None:
    fail("the game never appeared on the accessibility bus")
    sys.exit(1)
app.set_cache_mask(Atspi.Cache.NONE)
frame = find(app, Atspi.Role.FRAME)
board = find(app, Atspi.Role.TABLE, "Board")
window = subprocess.run(["xdotool", "search", "--pid", str(game.pid), "--name", "^Tessivo 2.0$"],
                        capture_output=True, text=True).stdout.split()


def focus_game():
    # With no window manager, a closed dialog leaves the keyboard to no one.
    if window:
        run("xdotool", "windowfocus", "--sync", window[0])


focus_game()
pump(0.5)


def cells():
    rows, columns = board.get_n_rows(), board.get_n_columns()
    return [[board.get_accessible_at(r, c).get_name() for c in range(columns)] for r in range(rows)]


NAME = re.compile(r"^(gap|(\d+), (in place|belongs in row (\d+), column (\d+)))$")


def numbers(names):
    """The board as numbers, the gap the highest, from the cells' names."""
    columns = len(names[0])
    result = []
    for r, row in enumerate(names):
        for c, name in enumerate(row):
            m = NAME.match(name)
            if not m:
                fail(f"cell ({r + 1}, {c + 1}) is named {name!r}")
                return None
            if m.group(1) == "gap":
                result.append(len(names) * columns)
                continue
            n = int(m.group(2))
            home = ((n - 1) // columns, (n - 1) % columns)
            told = (r, c) if m.group(3) == "in place" else (int(m.group(4)) - 1, int(m.group(5)) - 1)
            if told != home:
                fail(f"cell ({r + 1}, {c + 1}) says {n} belongs in {told}")
            result.append(n)
    return tuple(result)


def told_after(action, timeout=2.0):
    """Presses keys, then what the board's description told, as a screen
    reader hears a description change of the object it follows."""
    del events[:]
    key(*action)
    pump(timeout, lambda e: e[0] == "object:property-change:accessible-description")
    pump(0.15)
    said = [e for e in events if e[0] == "object:property-change:accessible-description"]
    if not said:
        return None
    return said[-1][2].get_description()


# The board as a table.
names = cells()
if (board.get_n_rows(), board.get_n_columns(), board.get_child_count()) != (3, 3, 9):
    fail(f"the board is {board.get_n_rows()} x {board.get_n_columns()} with {board.get_child_count()} cells")
say(f"Board, table of {board.get_n_rows()} rows and {board.get_n_columns()} columns: {board.get_description()}")
for r, row in enumerate(names):
    say(f"  row {r + 1}: " + " | ".join(row))
if not re.match(r"^\d of 8 tiles in place$", board.get_description()) and "New game" not in board.get_description():
    fail(f"the board's description is {board.get_description()!r}")

# The time and moves, read as text.
statuses = [n for n in walk(frame) if n.get_role() in (Atspi.Role.LABEL, Atspi.Role.STATIC)
            and n.get_name().startswith("Time:")]
if not statuses:
    fail("no text of the time and moves")
else:
    say("Status text: " + statuses[0].get_name())

# The reading focus: the first key puts it on the top-left cell, the next
# moves it; nothing slides.
before = cells()
del events[:]
key("l")
pump(1.0, lambda e: e[0] == "focus:")
key("l")
pump(1.0, lambda e: e[0] == "focus:" and e[1] == before[0][1])
focused = [e[1] for e in events if e[0] == "focus:"]
say(f"l, l: focus on {focused}")
if not focused or focused[-1] != before[0][1]:
    fail(f"the reading focus told {focused}, not the cell at row 1, column 2 ({before[0][1]!r})")
if cells() != before:
    fail("moving the reading focus changed the board")
gap = told_after(["g"])
say(f"g: {gap}")
if not gap or not re.match(r"^Gap in row \d, column \d, ", gap):
    fail(f"the gap key told {gap!r}")
told = told_after(["t"])
say(f"t: {told}")
if not told or not re.match(r"^Time: \d\d:\d\d, moves: 0\.$", told):
    fail(f"the time key told {told!r}")
key("Escape")
pump(0.3)


def dialog_names(open_keys, title):
    focus_game()
    key(*open_keys)
    dialog = None
    for _ in range(50):
        pump(0.1)
        dialog = find(app, Atspi.Role.DIALOG, title)
        if dialog:
            break
    if not dialog:
        fail(f"the {title} dialog did not come")
        return None, []
    found = [(n.get_role_name(), n.get_name(), n.get_description()) for n in walk(dialog)]
    return dialog, found


# The settings dialog's controls, named as their labels say.
dialog, found = dialog_names(["alt+g", "s"], "Settings")
named = {(role, name) for role, name, _ in found}
for expected in [("text", "Grid size, columns"), ("text", "Grid size, rows"), ("slider", "Border size")]:
    if expected not in named:
        fail(f"the settings dialog has no {expected[0]} named {expected[1]!r}: {sorted(named)}")
say("Settings: " + ", ".join(f"{n} ({r})" for r, n, _ in found if r in ("text", "slider", "check box", "push button")))
key("Escape")
pump(0.5)

# The about box: Tab reaches the link.
dialog, found = dialog_names(["alt+h", "a"], "Info")
del events[:]
key("Tab")
pump(1.0, lambda e: e[0] == "focus:")
focus = [e for e in events if e[0] == "focus:"]
link = focus[-1][1] if focus else None
say(f"About, Tab: focus on {link!r}")
if link != "https://tessivo.example.org/":
    fail(f"Tab in the about box focused {link!r}")
key("Escape")
pump(0.5)

# The best times, empty, say so.
dialog, found = dialog_names(["ctrl+h"], "Best times")
tables = [(n, d) for r, n, d in found if r == "table"]
say(f"Best times: {tables}")
if ("Best times", "No game completed yet") not in tables:
    fail(f"the empty best times table says {tables}")
key("Escape")
pump(0.5)

# The game, played from what the board says.
focus_game()
GOAL = tuple(range(1, 10))
MOVES = {"Up": 3, "Down": -3, "Left": 1, "Right": -1}  # where the gap goes: the tile beyond it slides in


def neighbours(state):
    g = state.index(9)
    for name, step in MOVES.items():
        to = g + step
        if to < 0 or to > 8 or (abs(step) == 1 and to // 3 != g // 3):
            continue
        s = list(state)
        s[g], s[to] = s[to], s[g]
        yield name, tuple(s)


distance = {GOAL: 0}
queue = collections.deque([GOAL])
while queue:
    state = queue.popleft()
    for _, nxt in neighbours(state):
        if nxt not in distance:
            distance[nxt] = distance[state] + 1
            queue.append(nxt)

state = numbers(cells())
say(f"Solving: {distance.get(state, '?')} slides to go")
done = False
for _ in range(40):
    if state is None or state == GOAL:
        break
    move, expected = min(neighbours(state), key=lambda m: distance[m[1]])
    told = told_after([move])
    now = numbers(cells())
    say(f"{move}: {told}")
    if now != expected:
        fail(f"after {move} the cells read {now}, not {expected}")
    if told is None or not re.match(r"^\d slid (up|down|left|right)\. ", told):
        fail(f"{move} was told as {told!r}")
    renamed = {e[1] for e in events if e[0] == "object:property-change:accessible-name"}
    if "gap" not in renamed or len(renamed) < 2:
        fail(f"{move} renamed the cells {renamed}, not the gap and the tile")
    state = now
    if told and "Well done!" in told:
        done = True

if state != GOAL or not done:
    fail(f"the game did not end: {state}, told {done}")
box = None
for _ in range(30):
    pump(0.1)
    box = next((n for n in walk(app) if n.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG)
                and n.get_name() == "Well done!"), None)
    if box:
        break
if box:
    texts = [n.get_name() for n in walk(box) if n.get_role() == Atspi.Role.LABEL and n.get_name()]
    say(f"{box.get_role_name()} \"Well done!\": " + " ".join(texts))
    key("Return")
    pump(0.5)
    say("Return: " + board.get_description())
else:
    fail("no \"Well done!\" box to read")

# Ended as a logout ends it: the game closes its window and ends well.
game.terminate()
try:
    if game.wait(10) != 0:
        fail(f"the game ended with {game.returncode}")
except subprocess.TimeoutExpired:
    game.kill()
    fail("the game did not end")
launcher.terminate()
with open(transcript_path, "w") as out:
    out.write("\n".join(transcript) + "\n")
print("\n".join(transcript))
sys.exit(1 if failures else 0)
