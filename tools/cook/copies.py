"""Content that the game reads as it is written, and the outline font."""

import pathlib

from job import copy_job

FONT = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
FONT_LICENCE = pathlib.Path("/usr/share/doc/fonts-wqy-microhei/copyright")

# Source folder, the files taken from it, and the folder they go to.
FOLDERS = (
    ("layouts", "*.json", "CUI"),
    ("levels", "*.json", "levels"),
    ("names", "*.txt", "names"),
    ("effects", "*.plist", "models"),
)


def jobs(content):
    yield copy_job(FONT, "fonts/outline.ttc")
    if FONT_LICENCE.exists():  # slim system images leave the documentation out
        yield copy_job(FONT_LICENCE, "fonts/outline-licence.txt")
    for folder, pattern, target in FOLDERS:
        for source in sorted((content / folder).rglob(pattern)):
            yield copy_job(source, f"{target}/{source.relative_to(content / folder)}")
