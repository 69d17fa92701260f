"""Where the generator finds its inputs."""

from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
ROOT = SOURCES.parent
PACKAGES = ROOT / "node_modules"
PACKAGE_LOCK = ROOT / "package-lock.json"
