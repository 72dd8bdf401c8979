"""usage: names_test.py ASSETS

Every file that the game's code or a layout names in full has been cooked, and every cooked picture
can be read. A name that is put together from pieces is caught when a test asks for it.
"""

import pathlib
import re
import sys
import unittest

from PIL import Image

ASSETS = pathlib.Path(sys.argv.pop(1))
ROOT = pathlib.Path(__file__).resolve().parents[2]

# The actors and the older kit are left out: their pictures belong to other games.
SOURCES = ("src/app", "src/battle", "src/core", "src/online", "src/screens", "src/ui", "content/layouts")
FILE_NAME = re.compile(r'"((?:[\w-]+/)+[\w-]+\.(?:png|jpg|fnt|plist|json|mp3|wav))"')


class NamesTest(unittest.TestCase):
    def test_every_named_file_is_cooked(self):
        sources = [path for folder in SOURCES for path in (ROOT / folder).rglob("*.*")]
        names = {name for path in sources for name in FILE_NAME.findall(path.read_text())}
        self.assertLessEqual({"sounds/shoot.mp3", "CUI/quillmarsh/GameWin.json"}, names)
        self.assertEqual(sorted(name for name in names if not (ASSETS / name).exists()), [])

    def test_every_picture_can_be_read_and_shows_something(self):
        for path in [*ASSETS.rglob("*.png"), *ASSETS.rglob("*.jpg")]:
            with self.subTest(path=path), Image.open(path) as picture:
                self.assertIsNotNone(picture.convert("RGBA").getchannel("A").getbbox())


if __name__ == "__main__":
    unittest.main()
