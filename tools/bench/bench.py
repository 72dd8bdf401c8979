"""usage: xvfb-run bench.py BUILD_FOLDER

Holds the game against a bare SDL loop that draws a backdrop and as many sprites, with OpenGL and
with the software renderer. Each figure is the median of several runs. Use a quiet machine.
"""

import collections
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 5
DRIVERS = {
    "OpenGL": {"SDL_RENDER_DRIVER": "opengl"},
    "software": {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"},
}


def environment(driver, home):
    return os.environ | driver | {"SDL_RENDER_VSYNC": "0", "SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": home}


def figures(command, driver):
    found = collections.defaultdict(list)
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory() as home:
            start = time.monotonic()
            with subprocess.Popen(command, env=environment(driver, home), stdout=subprocess.PIPE, text=True) as run:
                for line in run.stdout:
                    name, value = line.split("\t")
                    found[name].append((time.monotonic() - start) * 1000 if name == "first frame" else float(value))
            if run.returncode != 0:
                sys.exit(f"{command[0]} failed")
    return {name: statistics.median(values) for name, values in found.items()}


def idle_percent(build, driver, seconds=15):
    """The share of a core that the real game uses on the level map, music included."""

    def used(process):
        threads = pathlib.Path(f"/proc/{process.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9

    with tempfile.TemporaryDirectory() as home:
        with subprocess.Popen([build / "quillmarsh"], env=environment(driver, home), stderr=subprocess.DEVNULL) as game:
            time.sleep(6)
            before = used(game)
            time.sleep(seconds)
            spent = used(game) - before
            game.terminate()
    return 100 * spent / seconds


def compare(build, title, driver):
    game = figures([build / "quillmarsh-bench"], driver)
    bare = figures([build / "quillmarsh-bare", build / "assets", f"{game['sprites']:.0f}"], driver)

    def row(name, value, yardstick, unit="ms"):
        print(f"  {name:<28}{value:8.2f} {unit}  {value / yardstick:6.3f} x {yardstick:.2f} {unit}")

    print(f"{title}: {game['sprites']:.0f} sprites, a win of {game['bubbles']:.0f} bubbles")
    print(" against the bare loop")
    row("frame", game["frame"], bare["frame"])
    row("step without drawing", game["step"], bare["frame"])
    row("start to first frame", game["first frame"], bare["first frame"])
    print(" against the game's ordinary frame")
    for name in ("win", "first sound", *(name for name in game if name.startswith("opening"))):
        row(name, game[name], game["frame"])
    print(f" peak memory: {game['peak memory'] - bare['peak memory']:.1f} MiB above {bare['peak memory']:.1f} MiB")
    for name in (name for name in game if name.startswith("memory after")):
        print(f" {name}: {game[name]:.1f} MiB")
    print(f" a still screen: {idle_percent(build, driver):.2f}% of a core")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for title, driver in DRIVERS.items():
        compare(pathlib.Path(sys.argv[1]).resolve(), title, driver)
