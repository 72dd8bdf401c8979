"""usage: install_test.py CMAKE BUILD_FOLDER

The game installed into a fresh prefix has an entry in the desktop's application menu, which starts
the installed game and shows the window's icon. The build keeps its record of the player's own
install.
"""

import configparser
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops, ImageStat

CMAKE = sys.argv.pop(1)
BUILD = pathlib.Path(sys.argv.pop(1)).resolve()

# The prefix may be any folder, also one that the entry's command line has to quote, and may be given
# relative to the folder that the install runs in.
PREFIX = "a player's 100% games $HOME"

# What the icon theme looks for.
ICON_SIZES = {"48x48", "128x128", "256x256"}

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


def difference(picture, other):
    """How far apart two pictures are at the least size: the mean of the channel that differs most, of 255."""
    small = [image.convert("RGBA").resize((48, 48), Image.BOX) for image in (picture, other)]
    return max(ImageStat.Stat(ImageChops.difference(*small)).mean)


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(folder.cleanup)
        cls.prefix = pathlib.Path(folder.name) / PREFIX
        cls.manifest = BUILD / "install_manifest.txt"
        cls.players_manifest = cls.manifest.read_bytes() if cls.manifest.exists() else None
        install = [CMAKE, "--install", BUILD, "--prefix", PREFIX]
        try:
            subprocess.run(install, cwd=folder.name, stdout=subprocess.DEVNULL, check=True)
        finally:
            if cls.players_manifest is None:
                cls.manifest.unlink(missing_ok=True)
            else:
                cls.manifest.write_bytes(cls.players_manifest)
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

    def test_its_icon_is_the_windows_in_each_size_of_the_theme(self):
        name = read_entry(self.entry_path)["Icon"]
        icons = {icon.parts[-3]: icon for icon in (self.prefix / "share/icons/hicolor").glob(f"*/apps/{name}.png")}
        self.assertEqual(icons.keys(), ICON_SIZES)
        window_icon = self.prefix / "share/quillmarsh/images/icon.png"
        with Image.open(window_icon) as window_picture:
            self.assertEqual(icons["{}x{}".format(*window_picture.size)].read_bytes(), window_icon.read_bytes())
            for size, icon in icons.items():
                with self.subTest(size=size), Image.open(icon) as picture:
                    self.assertEqual(f"{picture.width}x{picture.height}", size)
                    self.assertLess(difference(picture, window_picture), 10)

    def test_the_build_keeps_its_record_of_the_players_own_install(self):
        after = self.manifest.read_bytes() if self.manifest.exists() else None
        self.assertEqual(after, self.players_manifest)


if __name__ == "__main__":
    unittest.main()
