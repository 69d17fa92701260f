"""Noto emoji and Material symbols as shapes, by their names in the npm packages' icons.json."""

import difflib
import functools
import json

from samples.engine.paths import PACKAGES
from samples.engine.recipe import RecipeError
from samples.kit.palette import WHITE
from samples.kit.svg import element, ellipse, group, stroke

# How far below an emoji's middle its feet are, as a share of its size.
FEET = 0.45


def emoji(name: str, x: float, y: float, size: float, flip=False, turn=0.0, opacity=None) -> str:
    """Centred on x, y. Animals face left unless flipped."""
    shapes = group(_body("noto", name), x=-64, y=-64)
    return group(shapes, x, y, scale=size / 128, turn=turn, flip=flip, opacity=opacity)


def standing(name: str, x: float, y: float, size: float, flip=False) -> str:
    """An emoji with its feet at x, y and a shadow on the ground."""
    return ground_shadow(x, y, size) + emoji(name, x, y - size * FEET, size, flip)


def ground_shadow(x: float, y: float, size: float) -> str:
    return ellipse(x, y - size * 0.01, size * 0.38, size * 0.065, "#14203c2b")


def glyph(name: str, x: float, y: float, size: float, colour: str = WHITE, weight: float = 0.6) -> str:
    """A Material symbol centred on x, y, thickened by `weight` to suit the lettering."""
    shapes = element("g", _body("material-symbols", name), color=colour, **stroke(colour, weight))
    return group(shapes, x - size / 2, y - size / 2, scale=size / 24)


@functools.cache
def _collection(package: str) -> dict:
    return json.loads((PACKAGES / "@iconify-json" / package / "icons.json").read_bytes())


def _body(package: str, name: str) -> str:
    collection = _collection(package)
    name = collection["aliases"].get(name, {}).get("parent", name)
    if name not in collection["icons"]:
        near = ", ".join(difflib.get_close_matches(name, collection["icons"], 6))
        raise RecipeError(f'{package} has no picture "{name}"; the nearest are: {near}')
    return collection["icons"][name]["body"]
