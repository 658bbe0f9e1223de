"""Prints the benchmark table: the game's figures, their baselines and ratios.

Usage: table.py MICRO_JSON STARTUP_PROBE HINT_PROBE PICTURE SMALL_PICTURE [TRANSLATIONS]

The probes run on the platform TESSIVO_PROBE_PLATFORM names (xcb on a
virtual display, as bench/run starts it; offscreen without one).
TRANSLATIONS is the folder of compiled translations the build puts beside
the program; the start-up probe gets a copy beside it, where the game looks.
TESSIVO_HINT_DEALS sets the number of deals of the hint row (200),
TESSIVO_STARTUP_RUNS the number of starts of each start-up row (15).
TESSIVO_BENCH_ONLY=startup prints the start-up rows alone (MICRO_JSON is
then not read).
"""
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

micro_path, probe, hint_probe, picture, small_picture = sys.argv[1:6]
translations = sys.argv[6] if len(sys.argv) > 6 else ""
probe_platform = os.environ.get("TESSIVO_PROBE_PLATFORM", "offscreen")
hint_deals = int(os.environ.get("TESSIVO_HINT_DEALS", "200"))
only_startup = os.environ.get("TESSIVO_BENCH_ONLY") == "startup"
report = {"benchmarks": []}
if not only_startup:
    with open(micro_path) as f:
        report = json.load(f)

load_before = os.getloadavg()

# The median of the repetitions of each benchmark, in milliseconds.
medians = {}
for row in report["benchmarks"]:
    if row.get("aggregate_name") == "median":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
        medians[row["run_name"].split("/")[0]] = row["real_time"] * scale

# The game reads the settings file beside the program, named after it, so
# each probe runs as a copy of its own, named as the program, in a folder
# with the settings it needs: a 5 x 5 grid, whose solver needs no tables, for
# start-up and memory (fitted to the screen, which the 1680 x 1050 photo is
# at 100 %), and the 4 x 4 grid, the game's first, whose tables it builds
# after its first paint. The translations are beside it, as in a build.
work = tempfile.mkdtemp(prefix="tessivo-bench-")


def probe_folder(name, program, columns, rows, fit=True):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    shutil.copy2(program, os.path.join(folder, "tessivo2"))
    with open(os.path.join(folder, "tessivo2.ini"), "w") as settings:
        settings.write(f"[puzzle]\nxgrid={columns}\nygrid={rows}\n" + ("\n[view]\nfit=1\n" if fit else ""))
    if translations and os.path.isdir(translations):
        shutil.copytree(translations, os.path.join(folder, "translations"))
    return os.path.join(folder, "tessivo2")


start5 = probe_folder("start-5x5", probe, 5, 5)
# The same at 100 % whatever the picture's size (a window larger than the
# screen).
start5_whole = probe_folder("start-5x5-100", probe, 5, 5, fit=False)
start4 = probe_folder("start-4x4", probe, 4, 4)
hint4 = probe_folder("hint-4x4", hint_probe, 4, 4)
empty_cache = os.path.join(work, "cache-empty")
os.makedirs(empty_cache)
base_env = dict(os.environ, QT_QPA_PLATFORM=probe_platform, XDG_CONFIG_HOME=os.path.join(work, "config"),
                XDG_CACHE_HOME=empty_cache)
# English unless a row asks for another language: the game takes the
# player's language from LANGUAGE, else from LC_ALL, LC_MESSAGES and LANG.
for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
    base_env.pop(variable, None)
base_env["LANG"] = "C.UTF-8"
startup_runs = int(os.environ.get("TESSIVO_STARTUP_RUNS", "15"))


def run_probe(program, *arguments, env=None):
    """Starts a start-up probe once: milliseconds to its first paint, its
    window's size, the shown image's size and bytes, the kilobytes it has
    written itself, its peak resident kilobytes and the language loaded."""
    env = dict(env or base_env, TESSIVO_LAUNCHED_NS=str(time.monotonic_ns()))
    out = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, check=True)
    elapsed, width, height, board_width, board_height, board, written, peak, language = out.stdout.split()
    return {"ms": int(elapsed) / 1e6, "window": f"{width} x {height}", "board": (board_width, board_height),
            "board_bytes": int(board), "written_kb": int(written), "peak_kb": int(peak), "language": language}


def run_decode(picture, env=None):
    """The floor's decode of the picture in a process of its own, as djpeg
    makes it: milliseconds."""
    out = subprocess.run([start5, "decode", picture], env=env or base_env, capture_output=True, text=True,
                         check=True)
    return int(out.stdout) / 1e6


def compare_startup(picture, pixels, env=None, runs=startup_runs, game=None):
    """The game with the picture (5 x 5) against its floor: the plain window
    showing a picture of its board image's size, and the plain decode of the
    same file, each started in turn (the order turned every round, so that
    the machine's load falls on all alike): the start-up times, the medians
    of the peak memories and of the memory written."""
    game = game or start5
    first = run_probe(game, "game", picture, env=env)
    window_args = ("window", *first["board"])
    for _ in range(3):  # warm the caches
        run_probe(start5, *window_args, env=env)
        run_probe(game, "game", picture, env=env)
        run_decode(picture, env)
    games, windows, decodes = [], [], []
    for round_ in range(runs):
        starts = [lambda: windows.append(run_probe(start5, *window_args, env=env)),
                  lambda: games.append(run_probe(game, "game", picture, env=env)),
                  lambda: decodes.append(run_decode(picture, env))]
        turn = round_ % len(starts)
        for start in starts[turn:] + starts[:turn]:
            start()

    def median(runs, key):
        return statistics.median(run[key] for run in runs)

    game_times = sorted(run["ms"] for run in games)
    return {
        "window": first["window"],
        "plain_window": windows[0]["window"],
        "board": " x ".join(first["board"]),
        "window_ms": median(windows, "ms"),
        "decode_ms": statistics.median(decodes),
        "floor_ms": median(windows, "ms") + statistics.median(decodes),
        "game_ms": median(games, "ms"),
        "game_times": game_times,
        "spread": game_times[-1] / game_times[0],
        "window_times": sorted(run["ms"] for run in windows),
        "decode_times": sorted(decodes),
        "extra_mb": (median(games, "peak_kb") - median(windows, "peak_kb")) / 1024,
        "extra_written_mb": (median(games, "written_kb") - median(windows, "written_kb")) / 1024,
        "window_mb": median(windows, "peak_kb") / 1024,
        "game_mb": median(games, "peak_kb") / 1024,
        # The picture as the game keeps it (32-bit pixels) and the board image
        # at the size the window shows it.
        "picture_board_mb": (pixels * 4 + first["board_bytes"]) / 2**20,
        "board_mb": first["board_bytes"] / 2**20,
        "language": games[0]["language"],
    }


def paints_after_start(picture, ms=600):
    """The game's paints of its board in the first ms after its first paint:
    (milliseconds after the first, window size, board image size) each."""
    out = subprocess.run([start5, "paints", picture, str(ms)], env=base_env, capture_output=True, text=True,
                         check=True)
    paints = []
    for line in out.stdout.splitlines():
        at, width, height, board_width, board_height = line.split()
        paints.append((int(at), f"{width} x {height}", f"{board_width} x {board_height}"))
    return paints


def tables_run(program, limit_ms, cache):
    """The game on the picture kept running after its first paint until its
    solver's tables are ready, or limit_ms: milliseconds from the first paint
    to the tables (None when the time ran out), peak and current resident
    kilobytes, the tables' bytes and their shapes."""
    env = dict(base_env, XDG_CACHE_HOME=cache)
    out = subprocess.run([program, "tables", small_picture, str(limit_ms)], env=env, capture_output=True,
                         text=True, check=True)
    ready, peak, resident, tables, shapes, at_first_paint = out.stdout.split()
    return {"ms": None if int(ready) < 0 else int(ready), "peak_kb": int(peak), "resident_kb": int(resident),
            "tables_mb": int(tables) / 2**20, "shapes": shapes, "at_first_paint_mb": int(at_first_paint) / 2**20}


def compare_tables(runs=3):
    """The 4 x 4 start that builds its tables, each time in an empty cache
    folder, against the 5 x 5 start kept running as long after its first
    paint: the peak memory the build adds, the memory the tables keep."""
    built, plain, caches = [], [], []
    for index in range(runs):
        cache = os.path.join(work, f"cache-4x4-{index}")
        os.makedirs(cache)
        caches.append(cache)
        four = tables_run(start4, 300000, cache)
        built.append(four)
        five_cache = os.path.join(work, f"cache-5x5-{index}")
        os.makedirs(five_cache)
        plain.append(tables_run(start5, four["ms"] or 1000, five_cache))
        plain[-1]["cache_files"] = os.listdir(five_cache)
    peaks = [a["peak_kb"] - b["peak_kb"] for a, b in zip(built, plain)]
    kept = [a["resident_kb"] - b["resident_kb"] for a, b in zip(built, plain)]
    files = [os.path.getsize(os.path.join(root, name)) for root, _, names in os.walk(caches[0]) for name in names]
    return {
        "peak_mb": statistics.median(peaks) / 1024,
        "kept_mb": statistics.median(kept) / 1024,
        "build_ms": [a["ms"] for a in built],
        "tables_mb": built[0]["tables_mb"],
        "shapes": built[0]["shapes"],
        "files_mb": sum(files) / 2**20,
        "peak_4x4_mb": statistics.median(a["peak_kb"] for a in built) / 1024,
        "peak_5x5_mb": statistics.median(b["peak_kb"] for b in plain) / 1024,
        "tables_5x5": sorted(({b["shapes"] for b in plain} - {"-"}) | {f for b in plain for f in b["cache_files"]}),
        "warm_cache": caches[0],
        "at_first_paint_mb": max(a["at_first_paint_mb"] for a in built),
    }


def percentile(values, fraction):
    """The nearest-rank percentile."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def hint_times(cache, deals, pause_ms=500):
    """The hint probe on the 1680 x 1050 photo, 4 x 4, with the tables in the
    cache already: one time per deal in milliseconds (None: no slide within
    ten seconds), and how H was pressed."""
    env = dict(base_env, XDG_CACHE_HOME=cache)
    out = subprocess.run([hint4, small_picture, str(deals), str(pause_ms)], env=env, capture_output=True,
                         text=True, check=True)
    times, way = [], ""
    for line in out.stdout.splitlines():
        if line.startswith("# "):
            way = line[2:]
        elif line.strip():
            value = float(line)
            times.append(None if value < 0 else value)
    return times, way


# A 24-megapixel photo, as a camera of today takes, beside the others.
huge_picture = os.path.join(os.path.dirname(os.path.abspath(picture)), "photo-24mp.jpg")


def startup_table():
    """Measures the start-ups and prints their rows with the notes."""
    if not os.path.exists(huge_picture):
        subprocess.run([start5, "photo", "6000", "4000", huge_picture], env=dict(base_env, QT_QPA_PLATFORM="offscreen"),
                       check=True)
    small = compare_startup(small_picture, 1680 * 1050)
    german = compare_startup(small_picture, 1680 * 1050, env=dict(base_env, LANGUAGE="de"))
    whole = compare_startup(picture, 4000 * 3000, game=start5_whole)
    large = compare_startup(picture, 4000 * 3000)
    huge = compare_startup(huge_picture, 6000 * 4000)
    paints = paints_after_start(huge_picture)
    german_note = ("German loaded" if german["language"].startswith("de")
                   else "no German translation in this build: the English start")
    floor = "window with menus + plain decode"
    spread = "fastest of the same starts"
    memory = "picture + board image"
    startup_rows = [
        ("Start-up, 1680 x 1050 JPEG at 100 %", small["game_ms"], floor, small["floor_ms"], 1.1, "ms"),
        ("Start-up, 1680 x 1050 JPEG, LANGUAGE=de", german["game_ms"], floor, german["floor_ms"], 1.1, "ms"),
        ("Start-up, 12 MP JPEG at 100 %", whole["game_ms"], floor, whole["floor_ms"], 1.2, "ms"),
        ("  the slowest of its starts", whole["game_times"][-1], spread, whole["game_times"][0], 1.3, "ms"),
        ("Start-up, 12 MP JPEG fitted", large["game_ms"], floor, large["floor_ms"], 1.2, "ms"),
        ("Start-up, 24 MP JPEG fitted", huge["game_ms"], floor, huge["floor_ms"], 1.2, "ms"),
        ("  the slowest of its starts", huge["game_times"][-1], spread, huge["game_times"][0], 1.3, "ms"),
        ("Peak memory above the window, 1680 x 1050", small["extra_mb"], memory, small["picture_board_mb"], 1.3,
         "MB"),
        ("Peak memory above the window, 12 MP 100 %", whole["extra_mb"], memory, whole["picture_board_mb"], 1.3,
         "MB"),
        ("Peak memory above the window, 12 MP fitted", large["extra_mb"], memory, large["picture_board_mb"], 1.3,
         "MB"),
        ("Peak memory above the window, 24 MP fitted", huge["extra_mb"], memory, huge["picture_board_mb"], 1.3,
         "MB"),
    ]
    sizes = sorted({(window, board) for _, window, board in paints})
    print(f"{'start-up (' + probe_platform + ')':44} {'figure':>12} {'baseline':34} {'value':>12} {'ratio':>7}"
          f" {'goal':>6}")
    print("-" * 122)
    for name, figure, base_name, base, goal, unit in startup_rows:
        ratio = figure / base
        mark = "ok" if ratio <= goal else "MISSED"
        print(f"{name:44} {figure:9.2f} {unit:2} {base_name:34} {base:9.2f} {unit:2} {ratio:6.2f}x {goal:5.2f}x"
              f" {mark}")
    print(f"{'Paints of a fitted 24 MP start, first 0.6 s':44} {len(paints):9d}    {'sizes painted':34}"
          f" {len(sizes):9d}    {'':7} {'1 size':>6} {'ok' if len(sizes) == 1 else 'MISSED'}")
    print()
    print(f"Start-up ({probe_platform}), {startup_runs} starts of each, the game, the plain window and the plain decode"
          f" in turn, medians; the game on a 5 x 5 grid: the 1680 x 1050 photo at 100 % in a {small['window']}"
          f" window; the 4000 x 3000 photo at 100 % in a {whole['window']} window; fitted to the screen in a"
          f" {large['window']} window (board image {large['board']}, {large['board_mb']:.1f} MB); the 6000 x 4000"
          f" photo fitted in a {huge['window']} window (board image {huge['board']}). The plain window: the same"
          f" three menus, a text label over a picture of the board image's size; the plain decode: libjpeg at its"
          f" defaults into a buffer of its own, as djpeg decodes, in a process of its own")
    print(f"  LANGUAGE=de: {german_note} (language loaded: {german['language']})")
    for name, figures in (("1680 x 1050", small), ("1680 x 1050, LANGUAGE=de", german), ("12 MP at 100 %", whole),
                          ("12 MP fitted", large), ("24 MP fitted", huge)):
        print(f"  {name}: game {figures['game_ms']:.1f} ms, plain window {figures['window_ms']:.1f} ms,"
              f" plain decode {figures['decode_ms']:.1f} ms; peak memory game {figures['game_mb']:.1f} MB,"
              f" window {figures['window_mb']:.1f} MB")
        print(f"    game's starts {', '.join(f'{t:.0f}' for t in figures['game_times'])} ms"
              f" (min / median / max {figures['game_times'][0]:.0f} / {figures['game_ms']:.0f}"
              f" / {figures['game_times'][-1]:.0f})")
        print(f"    window's starts {', '.join(f'{t:.0f}' for t in figures['window_times'])} ms")
        print(f"    decodes {', '.join(f'{t:.0f}' for t in figures['decode_times'])} ms")
        print(f"    of the peak above the window, written by the game itself {figures['extra_written_mb']:.1f} MB"
              f" ({figures['extra_written_mb'] / figures['picture_board_mb']:.2f}x the picture and board image)")
    print("  paints of the fitted 24 MP start (ms after the first: window, board image): "
          + "; ".join(f"{at}: {window}, {board}" for at, window, board in paints))
    print()


try:
    startup_table()
    if only_startup:
        sys.exit(0)
    tables = compare_tables()
    hints, hint_way = hint_times(tables["warm_cache"], hint_deals)
finally:
    shutil.rmtree(work, ignore_errors=True)

answered = [t for t in hints if t is not None]
hint_p95 = percentile([t if t is not None else math.inf for t in hints], 0.95)

rows = [
    ("LoadPicture, 12 MP JPEG (4 x 4, deal and draw)", medians["LoadPictureJpeg"],
     "plain libjpeg decode", medians["PlainDecodeJpeg"], 1.15, "ms"),
    ("LoadPicture, 12 MP BMP", medians["LoadPictureBmp"],
     "reading the file into memory", medians["ReadBmpFile"], 2.5, "ms"),
    ("DrawBoard, 15 x 15, frames and numbers", medians["DrawBoard15"],
     "one Draw of the whole picture", medians["DrawWholePicture"], 3.0, "ms"),
    ("Peak memory of the 4 x 4 tables' build", tables["peak_mb"],
     "the solver's budget for its build", 64.0, 1.0, "MB"),
    ("Hint on a paused 4 x 4 position, p95", hint_p95,
     "the time a hint may take", 20.0, 1.0, "ms"),
]

load_after = os.getloadavg()
print(f"{'operation':44} {'figure':>12} {'baseline':34} {'value':>12} {'ratio':>7} {'goal':>6}")
print("-" * 122)
for name, figure, base_name, base, goal, unit in rows:
    ratio = figure / base
    mark = "ok" if ratio <= goal else "MISSED"
    print(f"{name:44} {figure:9.2f} {unit:2} {base_name:34} {base:9.2f} {unit:2} {ratio:6.2f}x {goal:5.2f}x {mark}")
print()
print(f"Load average (1, 5, 15 min) on {os.cpu_count()} cores: {load_before[0]:.2f} {load_before[1]:.2f}"
      f" {load_before[2]:.2f} at the start of the table, {load_after[0]:.2f} {load_after[1]:.2f}"
      f" {load_after[2]:.2f} at its end")
print()
warm_decode = medians["PlainDecodeJpegWarm"]
warm_read = medians["ReadBmpFileWarm"]
print("Fresh memory is expensive on some machines (each 4 KB page is faulted in when first")
print("touched). Against baselines")
print("writing into memory that is already touched:")
print(f"  LoadPicture JPEG {medians['LoadPictureJpeg']:.2f} ms / libjpeg decode alone {warm_decode:.2f} ms"
      f" = {medians['LoadPictureJpeg'] / warm_decode:.2f}x")
print(f"  LoadPicture BMP {medians['LoadPictureBmp']:.2f} ms / copying the file from the page cache {warm_read:.2f} ms"
      f" = {medians['LoadPictureBmp'] / warm_read:.2f}x")
print()
print(f"SlideTile without drawing, 15 x 15:   {medians['SlideTileWithoutDrawing'] * 1e6:.0f} ns")
print(f"NewGame without a picture, 15 x 15:   {medians['NewGameWithoutPicture'] * 1e3:.1f} us")
print(f"DrawMove, 15 x 15 (a figure, no goal): {medians['DrawMove15'] * 1e3:.2f} us, against one CopyRect of one cell"
      f" {medians['CopyRectCell'] * 1e3:.2f} us = {medians['DrawMove15'] / medians['CopyRectCell']:.2f}x")
build_ms = ", ".join("ran out" if ms is None else f"{ms}" for ms in tables["build_ms"])
print(f"4 x 4 tables ({tables['shapes']}): three starts on the 1680 x 1050 photo, each with an empty cache folder,"
      f" kept running until the tables were ready ({build_ms} ms after the first paint), against the 5 x 5 start"
      f" kept running as long; medians of the differences")
print(f"  peak {tables['peak_4x4_mb']:.1f} MB (4 x 4) against {tables['peak_5x5_mb']:.1f} MB (5 x 5); resident once"
      f" built {tables['kept_mb']:.1f} MB above the 5 x 5 start; the tables {tables['tables_mb']:.1f} MB in memory,"
      f" {tables['files_mb']:.1f} MB in the cache; the 5 x 5 start built {', '.join(tables['tables_5x5']) or 'none'}")
print(f"  tables in memory at the first paint: {tables['at_first_paint_mb']:.1f} MB (the most of the three starts)")
if answered:
    print(f"Hint on {len(hints)} random 4 x 4 deals of the real window ({probe_platform}; {hint_way}), H pressed"
          f" after the board stood still 0.5 s, tables read from the cache: median / p95 / max"
          f" {statistics.median(answered):.2f} / {hint_p95:.2f} / {max(answered):.2f} ms from the key to the slide"
          f" painted; {len(hints) - len(answered)} without a slide within 10 s")
    print(f"  answered within 5 ms, as a hint worked out ahead is: {sum(1 for t in answered if t <= 5)};"
          f" over 20 ms: {sum(1 for t in answered if t > 20)}; over 100 ms: {sum(1 for t in answered if t > 100)};"
          f" the slowest: {', '.join(f'{t:.0f}' for t in sorted(answered)[-5:])} ms")
