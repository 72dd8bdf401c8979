#!/usr/bin/python3
"""usage: contact_sheet.py ASSETS OUTPUT.png

Draws every cooked picture under ASSETS on one page, with its name and size, to be looked over.
Below them, every frame effect plays each of its actions in a row, frame by frame, as the game cuts
the frames from its sheets.
"""

import json
import math
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

import copies

COLUMNS = 12
CELL = 200
MARGIN = 6
CAPTION = 44  # three lines: folder, name and size
WIDTH = COLUMNS * CELL

# An effect's frames are drawn at half size, since the largest fill the screen's width.
FRAME_SCALE = 0.5
HEADING = 24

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


def pictures_page(paths, assets, font):
    page = Image.new("RGB", (WIDTH, math.ceil(len(paths) / COLUMNS) * (CELL + CAPTION)), GROUND)
    for index, path in enumerate(paths):
        row, column = divmod(index, COLUMNS)
        page.paste(draw_cell(path, path.relative_to(assets), font), (column * CELL, row * (CELL + CAPTION)))
    return page


def action_strip(models, name, action, numbers, font):
    """One action of an effect: its frames side by side, each with its sheet and size."""
    frames = json.loads((models / f"{name}.json").read_text())["frames"]
    cuts = []
    for number in numbers:
        sheet, x, y, width, height, _, _ = frames[number - 1]
        with Image.open(models / f"{name}_{sheet}.png") as picture:
            frame = picture.convert("RGBA").crop((x, y, x + width, y + height))
        scaled = (max(1, round(width * FRAME_SCALE)), max(1, round(height * FRAME_SCALE)))
        cuts.append((frame.resize(scaled, Image.LANCZOS), f"{number}: sheet {sheet}, {width} x {height}"))
    tallest = max(cut.height for cut, _ in cuts)
    strip = Image.new("RGB", (WIDTH, HEADING + tallest + CAPTION // 2), GROUND)
    draw = ImageDraw.Draw(strip)
    count = f"{len(numbers)} frame" + ("s" if len(numbers) > 1 else "")
    draw.text((MARGIN, 4), f"models/{name}  {action}: {count}", font=font)
    x = MARGIN
    for cut, caption in cuts:
        width = max(cut.width, 120)
        if x + width > WIDTH:  # the rest would not show; say so
            draw.text((x, HEADING), "...", font=font)
            break
        strip.paste(cut, (x + (width - cut.width) // 2, HEADING + tallest - cut.height), cut)
        draw.text((x + width / 2, HEADING + tallest + 2), caption, font=font, anchor="ma")
        x += width + MARGIN
    return strip


def effects_page(models, font):
    strips = []
    for data in sorted(models.glob("*.json")):
        for action, numbers in json.loads(data.read_text())["action_map"].items():
            strips.append(action_strip(models, data.stem, action, numbers, font))
    page = Image.new("RGB", (WIDTH, sum(strip.height for strip in strips)), GROUND)
    y = 0
    for strip in strips:
        page.paste(strip, (0, y))
        y += strip.height
    return page


def contact_sheet(assets):
    paths = sorted(path for path in assets.rglob("*") if path.suffix in (".png", ".jpg"))
    if not paths:
        sys.exit(f"contact_sheet: no pictures under {assets}")
    font = ImageFont.truetype(str(copies.FONT), 12)
    parts = [pictures_page(paths, assets, font), effects_page(assets / "models", font)]
    page = Image.new("RGB", (WIDTH, sum(part.height for part in parts)), GROUND)
    page.paste(parts[0], (0, 0))
    page.paste(parts[1], (0, parts[0].height))
    return page


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    contact_sheet(pathlib.Path(sys.argv[1])).save(sys.argv[2])
