"""python3 -m samples: brings build/samples up to date."""

import argparse
import os
import sys
from pathlib import Path

from samples.engine.paths import ROOT
from samples.engine.stamp import Stamp


def main() -> int:
    parser = argparse.ArgumentParser(prog="python3 -m samples", description=__doc__)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="files made at once")
    parser.add_argument("--out", type=Path, default=ROOT / "build/samples", help="output folder")
    parser.add_argument("--cache", type=Path, default=ROOT / "build/samples-cache", help="cache folder")
    options = parser.parse_args()
    if options.jobs < 1:
        parser.error("--jobs must be at least 1")

    try:
        # Also the look at the stamp: an output folder that cannot be read is a failure like the others.
        stamp = Stamp(options.out)
        if stamp.is_current():
            return 0

        # Imported late: most runs end above, and should end at once.
        from samples.engine.build import build

        with stamp.renewing():
            build(options.out.resolve(), options.cache.resolve(), options.jobs)
    except Exception as error:
        from samples.engine.recipe import RecipeError

        # One line that says what failed: a missing tool, a full disk, a machine without /dev/shm.
        print(f"samples: {RecipeError.of(error)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
