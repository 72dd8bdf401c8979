"""Every <svg data-file="..."> inside a source under content/art/ becomes that picture file."""

import svg
from job import Job


def picture_job(name, text):
    return Job((name,), text.encode(), lambda assets: svg.save(svg.render(text), assets / name))


def jobs(content):
    for source in sorted((content / "art").glob("*.svg")):
        for element, text in svg.drawings(content, source):
            yield picture_job(element.attrib["data-file"], text)
