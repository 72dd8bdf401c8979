"""usage: xvfb-run window_test.py BUILD_FOLDER

The real executable in a real window, worked with real mouse and key events.
"""

import contextlib
import json
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
PATIENCE = 120  # seconds; the machine may be busy with the other tests


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout


def centre_of(name, window):
    """Where a widget stands in the design space."""
    script = f"frames 200\nshow {window}\nlook\n"
    answers = subprocess.run([BUILD / "quillmarsh-drive"], input=script, capture_output=True, text=True, check=True)
    widgets = json.loads(answers.stdout.splitlines()[-1])["widgets"]
    x, y, width, height = next(w["box"] for w in widgets if (w["window"], w["name"]) == (window, name))
    return x + width / 2, y + height / 2


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.home / "log"
        self.environment = os.environ | {"XDG_DATA_HOME": str(self.home), "SDL_AUDIODRIVER": "dummy"}
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)
        # The graphics driver keeps memory to the end; the headless tests look for our own leaks.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def start(self, until="map"):
        log = self.enterContext(self.log.open("w"))
        game = self.enterContext(subprocess.Popen([BUILD / "quillmarsh"], cwd="/", env=self.environment, stderr=log))
        self.addCleanup(game.kill)
        self.wait_for(lambda: self.has_shown(until))
        self.window = xdotool("search", "--name", "Quillmarsh").split()[0]
        xdotool("windowfocus", "--sync", self.window)
        return game

    def wait_for(self, holds):
        deadline = time.monotonic() + PATIENCE
        while not holds():
            self.assertLess(time.monotonic(), deadline, self.log.read_text())
            time.sleep(0.05)

    def has_shown(self, window):
        return f"没有初始化：{window}\n" in self.log.read_text(errors="replace")

    def window_size(self):
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def point_at(self, point):
        """The mouse goes where a point of the design space shows in the window."""
        width, height = self.window_size()
        scale = min(width / 720, height / 1280)
        x, y = width / 2 + (point[0] - 360) * scale, height / 2 - (point[1] - 640) * scale
        xdotool("mousemove", "--window", self.window, round(x), round(y))

    def click(self, point):
        self.point_at(point)
        xdotool("click", 1)

    def drag(self, start, end, steps=10):
        self.point_at(start)
        xdotool("mousedown", 1)
        for step in range(1, steps + 1):
            time.sleep(0.02)
            self.point_at([a + (b - a) * step / steps for a, b in zip(start, end)])
        xdotool("mouseup", 1)

    def assert_refuses_to_start(self, reason, **changes):
        environment = {name: value for name, value in (self.environment | changes).items() if value}
        ended = subprocess.run([BUILD / "quillmarsh"], env=environment, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(ended.returncode, 1)
        self.assertIn(reason, ended.stderr)

    def test_drags_keys_and_clicks_reach_the_game_at_any_size(self):
        game = self.start()
        width, height = self.window_size()
        _, screen_height = map(int, xdotool("getdisplaygeometry").split())
        self.assertEqual(width * 16, height * 9)
        # The largest that leaves room for a title bar: one step of 16 more would not.
        self.assertGreater(height + 16 + 48, screen_height)
        self.assert_refuses_to_start("another running copy")

        # A swipe that starts on the chapter's button turns the page and opens no chapter.
        x, y = centre_of("map_btn", "map")
        self.drag((x + 150, y), (x - 150, y))
        self.wait_for(lambda: "page 2\n" in self.log.read_text())
        time.sleep(0.5)
        self.assertFalse(self.has_shown("mappoint"))

        xdotool("key", "Menu", "key", "Escape")
        self.wait_for(lambda: self.has_shown("isexit"))
        self.assertIn("MENU clicked!", self.log.read_text())
        xdotool("windowsize", "--sync", self.window, 1000, 500)
        self.click(centre_of("OKItem", "isexit"))
        self.assertEqual(game.wait(PATIENCE), 0)

        self.assertNotIn("quillmarsh: ", self.log.read_text())
        with contextlib.closing(sqlite3.connect(self.home / "quillmarsh" / "save.db")) as save:
            self.assertEqual(dict(save.execute("SELECT key, value FROM store"))["bubblegold"], 100)

    def test_no_time_passes_while_the_window_is_away(self):
        self.start(until="loading")
        xdotool("windowunmap", "--sync", self.window)
        time.sleep(5)  # longer than the logo
        self.assertFalse(self.has_shown("map"))
        xdotool("windowmap", self.window)
        self.wait_for(lambda: self.has_shown("map"))

    def test_being_asked_to_close_ends_it_cleanly(self):
        game = self.start()
        game.terminate()  # SDL makes of this the same event as of the window's close button
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_it_says_why_it_cannot_start(self):
        self.assert_refuses_to_start("no display", DISPLAY=None)
        self.assert_refuses_to_start("cannot write to the data folder", XDG_DATA_HOME="/dev/null")


if __name__ == "__main__":
    unittest.main()
