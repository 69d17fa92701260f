"""Collects what the screens publish, makes what the cache lacks and lays out the output folder."""

import filecmp
import importlib
import multiprocessing
import os
import pkgutil
import shutil
import sys
import time
from pathlib import Path

from samples import screens
from samples.engine.paths import PACKAGE_LOCK, PACKAGES, ROOT
from samples.engine.recipe import Recipe, RecipeError, run
from samples.engine.stamp import output_files

# Filled before the workers are forked, so that a job is only an index.
_jobs: list[tuple[str, Recipe, Path]] = []


def build(out: Path, cache: Path, jobs: int):
    files = collect()
    make_missing(files, cache, jobs)
    lay_out(files, out, cache)


def collect() -> dict[str, Recipe]:
    """Every output, by its path below the output folder."""
    _install_packages()
    from samples.catalog import Catalog  # Needs the packages.

    catalog = Catalog()
    for module in pkgutil.iter_modules(screens.__path__, f"{screens.__name__}."):
        importlib.import_module(module.name).publish(catalog)
    return catalog.files


def make_missing(files: dict[str, Recipe], cache: Path, jobs: int):
    missing = {file.name: (path, file, cache) for path, file in files.items() if not file.place_in(cache).exists()}
    if not missing:
        return
    # Films take longest: started first, they leave no worker idle at the end.
    _jobs[:] = sorted(missing.values(), key=lambda job: job[1].suffix != ".mp4")
    progress = _Progress(len(_jobs))
    try:
        pool = multiprocessing.get_context("fork").Pool(jobs)
    except OSError as error:
        raise RecipeError.of(error, "cannot start the workers that make the files (their locks live in /dev/shm)")
    with pool:
        for path in pool.imap_unordered(_make, range(len(_jobs))):
            progress.advance(path)


def lay_out(files: dict[str, Recipe], out: Path, cache: Path):
    for file in list(output_files(out)):
        if os.path.relpath(file, out) not in files:
            os.remove(file)
    for folder, _, _ in os.walk(out, topdown=False):
        if folder != str(out) and not os.listdir(folder):
            os.rmdir(folder)
    for path, file in files.items():
        _link(file.place_in(cache), out / path)


def _make(index: int) -> str:
    path, file, cache = _jobs[index]
    try:
        file.make(cache)
    except Exception as error:
        raise RecipeError.of(error, path) from None
    return path


def _link(source: Path, target: Path):
    if target.exists() and (target.samefile(source) or filecmp.cmp(source, target)):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(target.name + ".draft")
    try:
        os.link(source, draft)
    except OSError:
        shutil.copy2(source, draft)
    draft.replace(target)


def _install_packages():
    installed = PACKAGES / ".installed-lock.json"
    if installed.exists() and filecmp.cmp(installed, PACKAGE_LOCK, shallow=False):
        return
    print("Installing the picture and font packages", flush=True)
    run("npm", "ci", "--prefix", ROOT, "--ignore-scripts", "--no-audit", "--no-fund")
    shutil.copy(PACKAGE_LOCK, installed)


class _Progress:
    """One line that rewrites itself on a terminal; a line every few seconds in a log."""

    LOG_INTERVAL = 5

    def __init__(self, total: int):
        self._total = total
        self._done = 0
        self._started = self._logged = time.monotonic()

    def advance(self, path: str):
        self._done += 1
        now = time.monotonic()
        rewind = "\r\033[K" if sys.stdout.isatty() else ""
        line = f"{rewind}Making samples [{self._done}/{self._total}] {path[-50:]}"
        if self._done == self._total:
            print(f"{rewind}Made {self._total} sample files in {now - self._started:.0f} s", flush=True)
        elif rewind:
            print(line, end="", flush=True)
        elif now - self._logged >= self.LOG_INTERVAL:
            self._logged = now
            print(line, flush=True)
