"""The frames in content/effects/NAME.svg become the sheets models/NAME_N.png and models/NAME.json."""

import collections
import itertools
import json

import sheet
import svg
from job import text_job


def action_map(frames):
    actions = collections.defaultdict(list)
    for number, (element, _) in enumerate(frames, start=1):
        for action in element.attrib["data-actions"].split():
            actions[action].append(number)
    return actions


def effect_jobs(name, frames):
    rectangles = []
    for number, on_sheet in itertools.groupby(frames, lambda frame: int(frame[0].get("data-sheet", 1))):
        pieces = sheet.arrange(on_sheet)
        rectangles += [[number, p.x, p.y, p.width, p.height, 0, 0] for p in pieces]
        yield sheet.job(pieces, f"models/{name}_{number}.png")
    yield text_job(json.dumps({"frames": rectangles, "action_map": action_map(frames)}), f"models/{name}.json")


def jobs(content):
    for source in sorted((content / "effects").glob("*.svg")):
        yield from effect_jobs(source.stem, list(svg.drawings(content, source)))
