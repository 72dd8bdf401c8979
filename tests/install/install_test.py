"""usage: install_test.py CMAKE BUILD_FOLDER

The game installed into a fresh prefix has an entry in the desktop's application menu, which starts
the installed game and shows the window's icon.
"""

import configparser
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

CMAKE = sys.argv.pop(1)
BUILD = pathlib.Path(sys.argv.pop(1)).resolve()

# The prefix may be any folder, also one that the entry's command line has to quote.
PREFIX = "a player's 100% games $HOME"

# The escapes of a value; any other backslash makes it unreadable.
UNESCAPED = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def read_entry(path):
    entry = configparser.ConfigParser(delimiters=("=",), interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def command_line(value):
    """The arguments that a desktop makes of an Exec value without field codes."""
    value = re.sub(r"\\(.)", lambda escape: UNESCAPED[escape[1]], value)
    arguments = re.findall(r'"((?:[^"\\]|\\.)*)"|([^\s"]+)', value)
    return [(re.sub(r"\\(.)", r"\1", quoted) or bare).replace("%%", "%") for quoted, bare in arguments]


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(folder.cleanup)
        cls.prefix = pathlib.Path(folder.name) / PREFIX
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], stdout=subprocess.DEVNULL, check=True)
        cls.entry_path = cls.prefix / "share/applications/quillmarsh.desktop"

    def test_the_entry_is_valid(self):
        result = subprocess.run(["desktop-file-validate", self.entry_path], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))

    def test_it_is_the_game_among_the_games(self):
        entry = read_entry(self.entry_path)
        self.assertEqual((entry["Name"], entry["Name[zh_CN]"]), ("Quillmarsh", "羽泽泡泡"))
        self.assertIn("Game", entry["Categories"].split(";"))

    def test_it_starts_the_installed_game(self):
        game = self.prefix / "bin/quillmarsh"
        self.assertEqual(command_line(read_entry(self.entry_path)["Exec"]), [str(game)])
        self.assertTrue(os.access(game, os.X_OK))

    def test_its_icon_is_the_windows(self):
        name = read_entry(self.entry_path)["Icon"]
        hicolor = self.prefix / "share/icons/hicolor"
        for icon in hicolor.glob(f"*/apps/{name}.png"):
            with self.subTest(icon=icon.relative_to(hicolor)), Image.open(icon) as picture:
                self.assertEqual(f"{picture.width}x{picture.height}", icon.parts[-3])
        window_icon = self.prefix / "share/quillmarsh/images/icon.png"
        with Image.open(window_icon) as picture:
            size = "{}x{}".format(*picture.size)
        self.assertEqual((hicolor / size / "apps" / f"{name}.png").read_bytes(), window_icon.read_bytes())


if __name__ == "__main__":
    unittest.main()
