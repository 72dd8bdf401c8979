#!/usr/bin/python3
"""usage: contact_sheet.py ASSETS OUTPUT.png

Draws every cooked picture under ASSETS on one page, with its name and size, to be looked over.
"""

import math
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

import copies

COLUMNS = 12
CELL = 200
MARGIN = 6
CAPTION = 44  # three lines: folder, name and size

# Of middle brightness, so that both pale and dark edges show.
GROUND = "#59608a"


def draw_cell(path, name, font):
    cell = Image.new("RGB", (CELL, CELL + CAPTION), GROUND)
    picture = Image.open(path).convert("RGBA")
    caption = f"{name.parent}/\n{name.name}\n{picture.width} x {picture.height}"
    picture.thumbnail((CELL - 2 * MARGIN, CELL - 2 * MARGIN))
    cell.paste(picture, ((CELL - picture.width) // 2, (CELL - picture.height) // 2), picture)
    ImageDraw.Draw(cell).text((CELL / 2, CELL), caption, font=font, anchor="ma", align="center", spacing=1)
    return cell


def contact_sheet(assets):
    paths = sorted(path for path in assets.rglob("*") if path.suffix in (".png", ".jpg"))
    if not paths:
        sys.exit(f"contact_sheet: no pictures under {assets}")
    font = ImageFont.truetype(str(copies.FONT), 12)
    page = Image.new("RGB", (COLUMNS * CELL, math.ceil(len(paths) / COLUMNS) * (CELL + CAPTION)), GROUND)
    for index, path in enumerate(paths):
        row, column = divmod(index, COLUMNS)
        page.paste(draw_cell(path, path.relative_to(assets), font), (column * CELL, row * (CELL + CAPTION)))
    return page


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    contact_sheet(pathlib.Path(sys.argv[1])).save(sys.argv[2])
