#!/usr/bin/python3
"""usage: level_sheet.py ASSETS OUTPUT.png [ID...]

Draws the grids of those levels, or of all, on one page with the cooked bubble pictures.
"""

import functools
import json
import pathlib
import re
import sys

from PIL import Image, ImageDraw, ImageFont

import copies
from contact_sheet import GROUND

COLUMNS = 11
BUBBLE = 20
ROW_PITCH = BUBBLE * 65 / 75
WIDTH = 11 * BUBBLE
CAPTION = 24

CODES = {"$": 10, "#": 11, "?": 0} | {dye: 21 + index for index, dye in enumerate("abcdefg")}


def read_levels(assets):
    texts = (path.read_text() for path in (assets / "levels").glob("*.json"))
    records = (json.loads(re.sub(r"//.*", "", text)) for text in texts)
    return {record["id"]: record for record in records}


def rows_of(level, levels):
    grid = level["ballControl"]
    if "sameAs" in grid:
        return rows_of(levels[grid["sameAs"]], levels)
    return [row.replace(" ", "") for row in grid]


@functools.cache
def bubble(path):
    return Image.open(path).convert("RGBA").resize((BUBBLE, BUBBLE), Image.LANCZOS)


def draw_level(level, rows, assets, font):
    cell = Image.new("RGB", (WIDTH, CAPTION + round((len(rows) + 1) * ROW_PITCH)), GROUND)
    ImageDraw.Draw(cell).text((WIDTH / 2, 4), str(level["id"]), font=font, anchor="ma")
    for row, signs in enumerate(rows):
        for column, sign in enumerate(signs):
            if sign == ".":
                continue
            name = f"boss{level['boss']['index']}.jpg" if sign == "B" else f"{CODES.get(sign, sign)}.png"
            picture = bubble(assets / "images" / name)
            x = (column + 1) * BUBBLE + row % 2 * BUBBLE // 2
            cell.paste(picture, (x, CAPTION + round(row * ROW_PITCH)), picture)
    return cell


def level_sheet(assets, ids):
    levels = read_levels(assets)
    font = ImageFont.truetype(str(copies.FONT), 16)
    chosen = [levels[level_id] for level_id in ids or sorted(levels)]
    cells = [draw_level(level, rows_of(level, levels), assets, font) for level in chosen]
    lines = [cells[first : first + COLUMNS] for first in range(0, len(cells), COLUMNS)]
    heights = [max(cell.height for cell in line) for line in lines]
    page = Image.new("RGB", (len(lines[0]) * WIDTH, sum(heights)), GROUND)
    for index, line in enumerate(lines):
        for column, cell in enumerate(line):
            page.paste(cell, (column * WIDTH, sum(heights[:index])))
    return page


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    level_sheet(pathlib.Path(sys.argv[1]), [int(word) for word in sys.argv[3:]]).save(sys.argv[2])
