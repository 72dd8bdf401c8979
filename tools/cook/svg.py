"""Drawing sources: the shared shapes, and rendering one drawing with those that it uses."""

import functools
import io
import re
import subprocess
import xml.etree.ElementTree as xml

from PIL import Image

NAMESPACE = "http://www.w3.org/2000/svg"
xml.register_namespace("", NAMESPACE)

REFERENCE = re.compile(r'(?:href="|url\()#([\w.-]+)')


def as_text(element):
    return xml.tostring(element, encoding="unicode").strip()


def definitions(root):
    """The children of a source's <defs>, by id."""
    return {shape.get("id"): as_text(shape) for shape in root.findall(f"{{{NAMESPACE}}}defs/*")}


@functools.cache
def shared_shapes(content):
    shapes = {}
    for source in sorted((content / "art" / "shapes").glob("*.svg")):
        found = definitions(xml.parse(source).getroot())
        if twice := found.keys() & shapes.keys():
            raise ValueError(f"{source}: defined elsewhere too: {', '.join(sorted(twice))}")
        shapes |= found
    return shapes


def read(content, source):
    """The <svg> elements directly inside a source, and the shapes that they may use."""
    root = xml.parse(source).getroot()
    return root.findall(f"{{{NAMESPACE}}}svg"), shared_shapes(content) | definitions(root)


def drawing(element, shapes):
    """A whole document that draws one such element."""
    body = "".join(as_text(child) for child in element)
    return document(element.get("width"), element.get("height"), element.get("viewBox"), body, shapes)


def drawings(content, source):
    """Yields each <svg> directly inside a source, with a whole document that draws it."""
    elements, shapes = read(content, source)
    for element in elements:
        try:
            yield element, drawing(element, shapes)
        except KeyError as missing:
            raise ValueError(f"{source}: no shape {missing}") from None


def document(width, height, view_box, body, shapes):
    """Takes along only the shapes that `body` reaches, so that editing one recooks only its users."""
    used = {}
    pending = [body]
    while pending:
        text = pending.pop()
        for name in REFERENCE.findall(text):
            if name not in used and f'id="{name}"' not in text:
                used[name] = shapes[name]
                pending.append(used[name])
    return (
        f'<svg xmlns="{NAMESPACE}" width="{width}" height="{height}"'
        f' viewBox="{view_box or f"0 0 {width} {height}"}" font-family="WenQuanYi Micro Hei">'
        f'<defs>{"".join(used.values())}</defs>{body}</svg>'
    )


def render(text):
    png = subprocess.run(["rsvg-convert"], input=text.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(picture, path):
    """A .jpg with a see-through ground is stored as PNG: the game goes by a file's content."""
    is_opaque = picture.getextrema()[3][0] == 255
    if is_opaque and path.suffix == ".jpg":
        picture.convert("RGB").save(path, "JPEG", quality=93, subsampling=0)
    else:
        (picture.convert("RGB") if is_opaque else picture).save(path, "PNG")
