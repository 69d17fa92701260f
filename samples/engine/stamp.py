"""Tells, without loading any table, whether the output folder is still what the sources make."""

import fcntl
import os
from collections.abc import Iterator
from contextlib import contextmanager
from pathlib import Path

from samples.engine.paths import PACKAGE_LOCK, SOURCES

OUTPUT_TREES = ("shipped", "content")


def output_files(out: Path) -> Iterator[str]:
    for tree in OUTPUT_TREES:
        for folder, _, names in os.walk(out / tree):
            yield from (os.path.join(folder, name) for name in names)


def _describe(files) -> str:
    states = ((file, os.stat(file)) for file in sorted(files))
    return "".join(f"{state.st_size} {state.st_mtime_ns} {file}\n" for file, state in states)


class Stamp:
    """The size and time of every source and output, as they were after the last complete build."""

    def __init__(self, out: Path):
        self._out = out.resolve()
        self._file = self._out / "stamp"
        self._sources = _describe([PACKAGE_LOCK, *SOURCES.rglob("*.py")])

    def is_current(self) -> bool:
        try:
            return self._file.read_text() == self._state()
        except FileNotFoundError:
            return False

    @contextmanager
    def renewing(self):
        """Keeps other builds out of the folder, and stamps it if the body succeeds."""
        self._out.mkdir(parents=True, exist_ok=True)
        with open(self._file, "a") as file:
            fcntl.flock(file, fcntl.LOCK_EX)
            file.truncate(0)
            yield
            file.write(self._state())

    def _state(self) -> str:
        return self._sources + _describe(output_files(self._out))
