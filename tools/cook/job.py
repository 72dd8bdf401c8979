"""The unit of work that every kind of content is cut into."""

import dataclasses
import pathlib
import shutil
from typing import Callable


@dataclasses.dataclass(frozen=True)
class Job:
    """Makes some cooked files. It runs again only when `recipe` differs from the last run's."""

    outputs: tuple[str, ...]  # relative to the assets folder
    recipe: bytes  # everything that the result depends on
    run: Callable[[pathlib.Path], None]  # given the assets folder


def copy_job(source: pathlib.Path, output: str) -> Job:
    return Job((output,), source.read_bytes(), lambda assets: shutil.copyfile(source, assets / output))


def text_job(text: str, output: str) -> Job:
    return Job((output,), text.encode(), lambda assets: (assets / output).write_bytes(text.encode()))
