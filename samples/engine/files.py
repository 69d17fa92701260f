"""Recipes for files that need no tool."""

import json
from pathlib import Path

from samples.engine.paths import PACKAGES
from samples.engine.recipe import Recipe, recipe


@recipe(".bin")
def _bytes_file(target: Path, content: bytes):
    target.write_bytes(content)


def text_file(text: str) -> Recipe:
    return _bytes_file(text.encode())


def json_file(value) -> Recipe:
    # No space after a colon: the app's preloader would no longer tell an episode from a clip, and fetch them all.
    return text_file(json.dumps(value, ensure_ascii=False, indent=1, separators=(",", ":")) + "\n")


def package_file(path: str) -> Recipe:
    """A file of one of the npm packages."""
    return _bytes_file((PACKAGES / path).read_bytes())
