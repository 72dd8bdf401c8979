#!/usr/bin/python3
"""usage: battle_art_test.py ASSETS

Checks what the battle relies on in its cooked pictures, effects and fonts.
"""

import json
import pathlib
import re
import sys
import unittest

from PIL import Image

# Name: its action, the sheet of each frame, and the least and greatest width and height of a frame.
EFFECTS = {
    "angerfireff": ("angerfire", [1] * 3, (90, 96), (140, 146)),
    "bubblebigbombeff": ("bubblebigbomb", [1] * 7, (92, 128), (92, 128)),
    "waveff": ("waveff", [1, 1, 1, 2, 2, 2], (440, 720), (218, 404)),
    "catmoveeff": ("shoot", [1] * 4, (174, 210), (344, 346)),
    "cathandeff": ("shoot", [1] * 4, (84, 102), (32, 74)),
    "scatmoveeff": ("shoot", [1] * 2, (114, 144), (278, 280)),
    "scathandeff": ("shoot", [1] * 2, (46, 144), (34, 38)),
    "blackcateff": ("run", [1] * 16, (156, 200), (92, 132)),
}

# Pictures whose size the battle's geometry fixes: a bubble is as wide as a grid step, the field and
# its ceiling as wide as the screen, and the ground stays under the screen while a blast shakes it 6
# points to either side (it has 8, so that the part on screen starts four-pixel aligned, which the
# software renderer copies several times faster). None means any size.
BUBBLE = (75, 75)
FACES = [*range(13), *range(21, 28)]
SIZES = {
    **{f"images/{face}.png": BUBBLE for face in FACES},
    **{f"images/{tool}.png": BUBBLE for tool in ("bomb", "ice", "dyer", "wave", "iron", "freeze")},
    "images/top.png": (720, None),
    "uiimages/fightUI/deadline.png": (720, None),
    "uiimages/fightUI/battleBg.jpg": (736, 1280),
    "map.jpg": (720, 1280),
}

STILLS = {"cat": "catmoveeff", "cathand": "cathandeff", "scat": "scatmoveeff", "scathand": "scathandeff"}


class BattleArtTest(unittest.TestCase):
    assets: pathlib.Path

    def picture(self, name):
        with Image.open(self.assets / name) as picture:
            return picture.convert("RGBA")

    def cut(self, name, x, y, width, height):
        return self.picture(name).crop((x, y, x + width, y + height))

    def frames(self, effect, action):
        """The sheet number and the picture of each frame that the action shows."""
        data = json.loads((self.assets / f"models/{effect}.json").read_text())
        shown = (data["frames"][number - 1] for number in data["action_map"][action])
        return [(sheet, self.cut(f"models/{effect}_{sheet}.png", *box)) for sheet, *box, _, _ in shown]

    def assert_all_drawn_and_different(self, pictures):
        self.assertTrue(all(picture.getchannel("A").getbbox() for picture in pictures), "one is empty")
        self.assertEqual(len({picture.tobytes() for picture in pictures}), len(pictures), "two are the same")

    def test_effects_have_their_frames(self):
        for name, (action, sheets, widths, heights) in EFFECTS.items():
            with self.subTest(name):
                on_sheets, pictures = zip(*self.frames(name, action))
                self.assertEqual(list(on_sheets), sheets)
                self.assert_all_drawn_and_different(pictures)
                for picture in pictures:
                    self.assertTrue(widths[0] <= picture.width <= widths[1], picture.size)
                    self.assertTrue(heights[0] <= picture.height <= heights[1], picture.size)

    def test_a_throw_starts_from_the_still_picture(self):
        for still, effect in STILLS.items():
            for action in ("shoot", "stand"):
                with self.subTest(effect, action=action):
                    _, first = self.frames(effect, action)[0]
                    self.assertEqual(first, self.picture(f"uiimages/fightUI/{still}.png"))

    def test_fonts_draw_every_digit(self):
        for font in [self.assets / "images/shuzi.fnt", *self.assets.glob("uiimages/fightUI/*.fnt")]:
            with self.subTest(font.name):
                text = font.read_text()
                page = font.with_name(re.search(r'page file="(.+)"', text)[1])
                rows = re.findall(r"char id=(\d+) x=(\d+) y=(\d+) width=(\d+) height=(\d+)", text)
                boxes = {chr(int(code)): map(int, box) for code, *box in rows}
                self.assert_all_drawn_and_different([self.cut(page, *boxes[digit]) for digit in "0123456789"])

    def test_the_battle_geometry_fixes_these_sizes(self):
        for name, size in SIZES.items():
            with self.subTest(name):
                for length, wanted in zip(self.picture(name).size, size):
                    if wanted is not None:
                        self.assertEqual(length, wanted)

    def test_swap_spot_covers_the_next_bubble(self):
        spot_centre, spot_scale, bubble_centre, radius = (235, 155), 2.5, (130, 180), 37.5
        size = self.picture("uiimages/fightUI/changeBtn.jpg").size
        for length, spot, bubble in zip(size, spot_centre, bubble_centre):
            self.assertGreaterEqual(length * spot_scale / 2, abs(bubble - spot) + radius)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    BattleArtTest.assets = pathlib.Path(sys.argv.pop()).resolve()
    unittest.main()
