"""Every <svg data-font="..."> inside a source under content/fonts/ becomes that bitmap font."""

import pathlib
import unicodedata

import sheet
import svg
from job import text_job

DIGITS = "0123456789"


def glyph_id(character):
    """The shared shape that draws a character: glyph-7, glyph-A, glyph-plus-sign."""
    name = character if character.isalnum() else unicodedata.name(character).lower().replace(" ", "-")
    return f"glyph-{name}"


def description(page, advance, glyphs):
    lines = [f"common lineHeight={max(p.height for p in glyphs.values())}", f'page file="{page}"']
    for character, p in glyphs.items():
        lines.append(
            f"char id={ord(character)} x={p.x} y={p.y} width={p.width} height={p.height}"
            f" xoffset={(advance - p.width) // 2} yoffset=0 xadvance={advance}"
        )
    return "\n".join(lines) + "\n"


def font_jobs(style, shapes):
    characters = style.get("data-characters", DIGITS)
    pieces = sheet.arrange(
        (style, svg.drawing(style, shapes | {"glyph": f'<use id="glyph" href="#{glyph_id(character)}"/>'}))
        for character in characters
    )
    font = pathlib.PurePosixPath(style.attrib["data-font"])
    page = font.with_suffix(".png")
    yield sheet.job(pieces, str(page))
    yield text_job(description(page.name, int(style.attrib["data-advance"]), dict(zip(characters, pieces))), str(font))


def jobs(content):
    for source in sorted((content / "fonts").glob("*.svg")):
        styles, shapes = svg.read(content, source)
        for style in styles:
            yield from font_jobs(style, shapes)
