"""Laying several drawings out on one picture."""

import dataclasses

from PIL import Image

import svg
from job import Job

MAX_WIDTH = 1200

# Keeps a neighbour from bleeding into a piece that is drawn scaled.
GAP = 2


@dataclasses.dataclass(frozen=True)
class Piece:
    """A drawing and its rectangle on the sheet, y counted downwards."""

    document: str
    x: int
    y: int
    width: int
    height: int


def arrange(drawings):
    """Places what svg.drawings yields in rows, keeping its order."""
    pieces = []
    x = y = GAP
    for element, document in drawings:
        width, height = int(element.get("width")), int(element.get("height"))
        if pieces and x + width + GAP > MAX_WIDTH:
            x, y = GAP, extent(pieces)[1]
        pieces.append(Piece(document, x, y, width, height))
        x += width + GAP
    return pieces


def extent(pieces):
    return max(p.x + p.width for p in pieces) + GAP, max(p.y + p.height for p in pieces) + GAP


def save(pieces, path):
    picture = Image.new("RGBA", extent(pieces))
    for piece in pieces:
        picture.paste(svg.render(piece.document), (piece.x, piece.y))
    svg.save(picture, path)


def job(pieces, output):
    return Job((output,), repr(pieces).encode(), lambda assets: save(pieces, assets / output))
