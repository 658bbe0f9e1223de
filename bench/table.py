"""Prints the benchmark table: the game's figures, their baselines and ratios.

Usage: table.py MICRO_JSON STARTUP_PROBE PICTURE SMALL_PICTURE

The start-up probe runs on the platform TESSIVO_PROBE_PLATFORM names (xcb on
a virtual display, as bench/run starts it; offscreen without one).
"""
import json
import os
import statistics
import subprocess
import sys
import time

micro_path, probe, picture, small_picture = sys.argv[1:5]
probe_platform = os.environ.get("TESSIVO_PROBE_PLATFORM", "offscreen")
with open(micro_path) as f:
    report = json.load(f)

# The median of the repetitions of each benchmark, in milliseconds.
medians = {}
for row in report["benchmarks"]:
    if row.get("aggregate_name") == "median":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
        medians[row["run_name"].split("/")[0]] = row["real_time"] * scale


def run_probe(*arguments):
    """Starts the probe once: milliseconds to its first paint, its window's
    width and height, the bytes of the game's board image and the kilobytes
    of memory it has written itself."""
    env = dict(os.environ, TESSIVO_LAUNCHED_NS=str(time.monotonic_ns()), QT_QPA_PLATFORM=probe_platform)
    out = subprocess.run([probe, *arguments], env=env, capture_output=True, text=True, check=True)
    elapsed, width, height, board, written = out.stdout.split()
    return int(elapsed) / 1e6, width, height, int(board), int(written)


def peak_memory_kb(*arguments):
    env = dict(os.environ, QT_QPA_PLATFORM=probe_platform)
    out = subprocess.run(["/usr/bin/time", "-f", "%M", probe, *arguments],
                         env=env, capture_output=True, text=True, check=True)
    return int(out.stderr.strip().splitlines()[-1])


def compare_startup(picture, pixels, runs=15):
    """The game with the picture against a minimal Qt program with an empty
    window of the same size (both pay the same for the window itself), started
    in turn: medians of the start-up times and of three peak memories."""
    _, width, height, board_bytes, _ = run_probe("game", picture)
    minimal_args = ("minimal", width, height)
    for _ in range(3):  # warm the caches
        run_probe(*minimal_args)
        run_probe("game", picture)
    minimal, game, minimal_written, game_written = [], [], [], []
    for _ in range(runs):
        minimal_run, game_run = run_probe(*minimal_args), run_probe("game", picture)
        minimal.append(minimal_run[0])
        game.append(game_run[0])
        minimal_written.append(minimal_run[4])
        game_written.append(game_run[4])
    minimal_kb = statistics.median(peak_memory_kb(*minimal_args) for _ in range(3))
    game_kb = statistics.median(peak_memory_kb("game", picture) for _ in range(3))
    return {
        "window": f"{width} x {height}",
        "minimal": statistics.median(minimal),
        "game": statistics.median(game),
        "extra_mb": (game_kb - minimal_kb) / 1024,
        "extra_written_mb": (statistics.median(game_written) - statistics.median(minimal_written)) / 1024,
        "minimal_mb": minimal_kb / 1024,
        "game_mb": game_kb / 1024,
        # The picture as the game keeps it (32-bit pixels) and the board image
        # at the size the window shows it.
        "picture_board_mb": (pixels * 4 + board_bytes) / 2**20,
        "board_mb": board_bytes / 2**20,
    }


small = compare_startup(small_picture, 1680 * 1050)
large = compare_startup(picture, 4000 * 3000)

rows = [
    ("LoadPicture, 12 MP JPEG (4 x 4, deal and draw)", medians["LoadPictureJpeg"],
     "plain libjpeg decode", medians["PlainDecodeJpeg"], 1.15, "ms"),
    ("LoadPicture, 12 MP BMP", medians["LoadPictureBmp"],
     "reading the file into memory", medians["ReadBmpFile"], 2.5, "ms"),
    ("DrawBoard, 15 x 15, frames and numbers", medians["DrawBoard15"],
     "one Draw of the whole picture", medians["DrawWholePicture"], 3.0, "ms"),
    ("DrawMove, 15 x 15", medians["DrawMove15"] * 1000,
     "one CopyRect of one cell", medians["CopyRectCell"] * 1000, 1.5, "us"),
    ("Start-up to the first paint, 1.8 MP JPEG", small["game"],
     "minimal Qt program + plain decode", small["minimal"] + medians["PlainDecodeSmallJpeg"], 1.2, "ms"),
    ("Start-up to the first paint, 12 MP JPEG", large["game"],
     "minimal Qt program + plain decode", large["minimal"] + medians["PlainDecodeJpeg"], 1.2, "ms"),
    ("Peak memory above minimal Qt, 1.8 MP JPEG", small["extra_mb"],
     "picture + board image", small["picture_board_mb"], 1.3, "MB"),
    ("Peak memory above minimal Qt, 12 MP JPEG", large["extra_mb"],
     "picture + board image", large["picture_board_mb"], 1.3, "MB"),
]

print(f"{'operation':44} {'figure':>12} {'baseline':34} {'value':>12} {'ratio':>7} {'goal':>6}")
print("-" * 122)
for name, figure, base_name, base, goal, unit in rows:
    ratio = figure / base
    mark = "ok" if ratio <= goal else "MISSED"
    print(f"{name:44} {figure:9.2f} {unit:2} {base_name:34} {base:9.2f} {unit:2} {ratio:6.2f}x {goal:5.2f}x {mark}")
print()
warm_decode = medians["PlainDecodeJpegWarm"]
warm_read = medians["ReadBmpFileWarm"]
print("Fresh memory is expensive on some machines (each 4 KB page is faulted in when first")
print("touched); the loader takes large pictures' memory in huge pages. Against baselines")
print("writing into memory that is already touched:")
print(f"  LoadPicture JPEG {medians['LoadPictureJpeg']:.2f} ms / libjpeg decode alone {warm_decode:.2f} ms"
      f" = {medians['LoadPictureJpeg'] / warm_decode:.2f}x")
print(f"  LoadPicture BMP {medians['LoadPictureBmp']:.2f} ms / copying the file from the page cache {warm_read:.2f} ms"
      f" = {medians['LoadPictureBmp'] / warm_read:.2f}x")
print()
print(f"SlideTile without drawing, 15 x 15:   {medians['SlideTileWithoutDrawing'] * 1e6:.0f} ns")
print(f"NewGame without a picture, 15 x 15:   {medians['NewGameWithoutPicture'] * 1e3:.1f} us")
print(f"DrawMove median:                      {medians['DrawMove15'] * 1e3:.2f} us")
print(f"Start-up ({probe_platform}): the 1680 x 1050 photo at 100 % in a {small['window']} window,"
      f" the 4000 x 3000 photo fitted to the screen in a {large['window']} window (board image {large['board_mb']:.1f} MB)")
for name, figures, decode in (("1.8 MP", small, medians["PlainDecodeSmallJpeg"]),
                              ("12 MP", large, medians["PlainDecodeJpeg"])):
    print(f"  {name}: game {figures['game']:.1f} ms, minimal Qt program {figures['minimal']:.1f} ms,"
          f" plain decode {decode:.1f} ms; peak memory game {figures['game_mb']:.0f} MB,"
          f" minimal {figures['minimal_mb']:.0f} MB")
    print(f"    of the peak above the minimal program, written by the game itself {figures['extra_written_mb']:.1f} MB"
          f" ({figures['extra_written_mb'] / figures['picture_board_mb']:.2f}x the picture and board image);"
          f" the rest is pages of libraries and fonts read from disk (text, menus, JPEG decoding)")
