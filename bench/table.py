"""Prints the benchmark table: the game's figures, their baselines and ratios.

Usage: table.py MICRO_JSON STARTUP_PROBE PICTURE
"""
import json
import os
import statistics
import subprocess
import sys
import time

micro_path, probe, picture = sys.argv[1:4]
with open(micro_path) as f:
    report = json.load(f)

# The median of the repetitions of each benchmark, in milliseconds.
medians = {}
for row in report["benchmarks"]:
    if row.get("aggregate_name") == "median":
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
        medians[row["run_name"].split("/")[0]] = row["real_time"] * scale


def run_probe(*arguments):
    """Starts the probe once: milliseconds to its first paint, and its window's size."""
    env = dict(os.environ, TESSIVO_LAUNCHED_NS=str(time.monotonic_ns()))
    out = subprocess.run([probe, *arguments], env=env, capture_output=True, text=True, check=True)
    elapsed, width, height = out.stdout.split()
    return int(elapsed) / 1e6, width, height


def startup(*arguments, runs=15):
    return statistics.median(run_probe(*arguments)[0] for _ in range(runs))


def peak_memory_kb(*arguments):
    out = subprocess.run(["/usr/bin/time", "-f", "%M", probe, *arguments],
                         capture_output=True, text=True, check=True)
    return int(out.stderr.strip().splitlines()[-1])


# The minimal program shows an empty window as large as the game's, so that
# both pay the same for the window itself (the toolkit's back buffer).
_, window_width, window_height = run_probe("game", picture)
minimal_args = ("minimal", window_width, window_height)
startup(*minimal_args, runs=3)  # warm the caches
minimal = startup(*minimal_args)
game = startup("game", picture)
decode = medians["PlainDecodeJpeg"]

minimal_kb = peak_memory_kb(*minimal_args)
game_kb = peak_memory_kb("game", picture)
width, height = 4000, 3000
decoded_mb = width * height * 3 / 2**20      # libjpeg's 24-bit output
board_mb = width * height * 4 / 2**20        # the board image at 100 %
game_extra_mb = (game_kb - minimal_kb) / 1024

rows = [
    ("LoadPicture, 12 MP JPEG (4 x 4, deal and draw)", medians["LoadPictureJpeg"],
     "plain libjpeg decode", decode, 1.15, "ms"),
    ("LoadPicture, 12 MP BMP", medians["LoadPictureBmp"],
     "reading the file into memory", medians["ReadBmpFile"], 2.5, "ms"),
    ("DrawBoard, 15 x 15, frames and numbers", medians["DrawBoard15"],
     "one Draw of the whole picture", medians["DrawWholePicture"], 3.0, "ms"),
    ("DrawMove, 15 x 15", medians["DrawMove15"] * 1000,
     "one CopyRect of one cell", medians["CopyRectCell"] * 1000, 1.5, "us"),
    ("Start-up to the first paint, 12 MP JPEG", game,
     "minimal Qt program + plain decode", minimal + decode, 1.25, "ms"),
    ("Peak memory above a minimal Qt program", game_extra_mb,
     "decoded picture + board image", decoded_mb + board_mb, 1.5, "MB"),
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
print(f"Peak memory: game {game_kb / 1024:.0f} MB, minimal Qt program {minimal_kb / 1024:.0f} MB"
      f" (both with a {window_width} x {window_height} window)")
print(f"Start-up: game {game:.1f} ms, minimal Qt program {minimal:.1f} ms, plain decode {decode:.1f} ms")
