"""The app's one palette. Colours are "#rrggbb" or "#rrggbbaa"."""

BLUE = "#2f9bf0"
TEAL = "#1fbfb8"
GREEN = "#55c23c"
YELLOW = "#ffc928"
ORANGE = "#ff8f2b"
RED = "#f4524d"
PINK = "#f763a8"
PURPLE = "#8f62e8"
GREY = "#9aa8bc"
INK = "#27386b"
CREAM = "#fff8e7"
WHITE = "#ffffff"

RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)


def mix(colour: str, other: str, share: float) -> str:
    pairs = zip(bytes.fromhex(colour[1:7]), bytes.fromhex(other[1:7]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour: str, share: float = 0.35) -> str:
    return mix(colour, WHITE, share)


def darker(colour: str, share: float = 0.3) -> str:
    """Shades towards a deep plum: black would make the warm colours muddy."""
    return mix(colour, "#30104a", share)


def faded(colour: str, opacity: float) -> str:
    return f"{colour[:7]}{round(opacity * 255):02x}"
