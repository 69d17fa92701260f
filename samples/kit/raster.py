"""Turns SVG into picture files."""

import tempfile
from html import escape
from pathlib import Path

from samples.engine.paths import PACKAGES
from samples.engine.recipe import recipe, run

# The only fonts that a drawing sees, so that it comes out the same on every machine.
FONT_FOLDERS = ("boogaloo/400Regular", "rubik/500Medium")


@recipe(".png")
def png_of(target: Path, svg: str):
    with tempfile.TemporaryDirectory() as scratch:
        folders = "".join(f"<dir>{escape(str(PACKAGES))}/@expo-google-fonts/{f}</dir>" for f in FONT_FOLDERS)
        fonts = Path(scratch, "fonts.conf")
        fonts.write_text(f"<fontconfig>{folders}<cachedir>{scratch}</cachedir></fontconfig>")
        run("rsvg-convert", "--output", target, feed=svg.encode(), environment={"FONTCONFIG_FILE": str(fonts)})


@recipe(".jpg")
def jpeg_of(target: Path, png: Path):
    run("ffmpeg", "-v", "error", "-i", png, "-pix_fmt", "yuvj444p", "-q:v", 2, "-threads", 1, target)
