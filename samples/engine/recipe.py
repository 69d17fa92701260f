"""A recipe describes a file without making it; equal descriptions share one file in the cache."""

import fcntl
import functools
import hashlib
import inspect
import os
import subprocess
import traceback
from collections.abc import Callable
from pathlib import Path

from samples.engine.paths import ROOT


class RecipeError(Exception):
    """Something could not be made; the message is meant for the person running the generator."""

    @staticmethod
    def of(error: BaseException, context: str = "") -> "RecipeError":
        """One line that says what failed, and where in the generator when it is no failure of the machine's."""
        what = str(error)
        if not isinstance(error, (RecipeError, OSError)):
            what = f"{type(error).__name__}: {error}"
            frames = traceback.extract_tb(error.__traceback__)
            if frames:
                place = Path(frames[-1].filename)
                what += f" (at {place.relative_to(ROOT) if place.is_relative_to(ROOT) else place}:{frames[-1].lineno})"
        return RecipeError(f"{context}: {what}" if context else what)


class Recipe:
    """The call `maker(target, *arguments)`. Recipes among the arguments reach the maker as paths."""

    def __init__(self, suffix: str, maker: Callable, arguments: tuple):
        self.suffix = suffix
        self._maker = maker
        self._arguments = arguments
        description = repr((_source_digest(inspect.getfile(maker)), maker.__name__, arguments))
        self.name = hashlib.sha256(description.encode()).hexdigest()[:32] + suffix

    def __repr__(self) -> str:
        return f"Recipe({self.name})"

    def place_in(self, cache: Path) -> Path:
        return cache / self.name[:2] / self.name

    def make(self, cache: Path) -> Path:
        """Returns the cached file, making it first if need be. Safe beside other processes."""
        target = self.place_in(cache)
        if target.exists():
            return target
        arguments = _made(self._arguments, cache)
        target.parent.mkdir(parents=True, exist_ok=True)
        lock_file = target.with_suffix(".lock")
        with open(lock_file, "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            draft = target.with_name(f"draft-{os.getpid()}-{self.name}")
            try:
                if not target.exists():
                    self._maker(draft, *arguments)
                    draft.replace(target)
            finally:
                draft.unlink(missing_ok=True)
                lock_file.unlink(missing_ok=True)
        return target


def recipe(suffix: str):
    """Turns `maker(target, *arguments)` into a function of the arguments that returns a Recipe.

    The file is made again when the arguments' repr() or the maker's own source file change.
    """

    def decorate(maker: Callable) -> Callable[..., Recipe]:
        return functools.wraps(maker)(lambda *arguments: Recipe(suffix, maker, arguments))

    return decorate


def run(*command, feed: bytes = b"", environment: dict[str, str] | None = None) -> bytes:
    """Runs a tool and returns its output."""
    words = [str(word) for word in command]
    try:
        done = subprocess.run(words, input=feed, capture_output=True, env=os.environ | (environment or {}))
    except FileNotFoundError:
        raise RecipeError(f"{words[0]} is not installed; scripts/packages.txt lists what is needed") from None
    if done.returncode != 0:
        # A tool's last line says why; the lines before it tell what it was doing.
        said = done.stderr.decode(errors="replace").strip().splitlines()
        raise RecipeError(f"{words[0]} failed: {said[-1] if said else f'status {done.returncode}'}")
    return done.stdout


@functools.cache
def _source_digest(file: str) -> str:
    return hashlib.sha256(Path(file).read_bytes()).hexdigest()


def _made(value, cache: Path):
    if isinstance(value, Recipe):
        return value.make(cache)
    if isinstance(value, (list, tuple)):
        items = [_made(item, cache) for item in value]
        return value._make(items) if hasattr(value, "_make") else type(value)(items)
    return value
