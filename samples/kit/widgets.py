"""Lettering, buttons, cards and stars in the app's style."""

from html import escape

from samples.kit.palette import CREAM, INK, ORANGE, WHITE, YELLOW, darker, faded, lighter
from samples.kit.svg import (
    Picture,
    circle,
    clipped,
    down,
    element,
    ellipse,
    group,
    line,
    outlined,
    path,
    radial,
    rect,
    shadowed,
    star_outline,
    stroke,
)
from samples.kit.symbols import emoji, glyph

# Generous averages for Boogaloo and for Rubik's Hebrew, as shares of the font size.
LETTER_WIDTH = 0.43
HEBREW_LETTER_WIDTH = 0.58
RIGHT_TO_LEFT_MARK = "\u200f"


def label(text: str, x: float, y: float, size: float, fill: str = INK, width: float | None = None, **style) -> str:
    """One line centred on x, y, made smaller where it would be wider than `width`."""
    size = _fitted(text, size, width)
    font = {"font_family": "Boogaloo, Rubik", "font_size": size, "text_anchor": "middle"}
    if _is_hebrew(text):
        text += RIGHT_TO_LEFT_MARK  # Keeps a closing "?" at the end of the words.
    return element("text", escape(text), x=x, y=y + size * 0.34, fill=fill, **font, **style)


def title(text: str, x: float, y: float, size: float, rim: str = INK, fill=WHITE, width: float | None = None) -> str:
    """A label with a thick rim and a little depth."""
    size = _fitted(text, size, width)
    depth = label(text, x, y + size * 0.055, size, darker(rim), **stroke(darker(rim), size * 0.19))
    return depth + label(text, x, y, size, rim, **stroke(rim, size * 0.19)) + label(text, x, y, size, fill)


def pill(width: int, height: int, colour: str, face: str = "") -> Picture:
    """A glossy button with a white rim; as wide as it is high, it is round. `face` is centred on 0, 0."""
    margin, rim, lip = height * 0.065, height * 0.04, height * 0.05

    def layer(inset: float, fill: str, raised: float = 0) -> str:
        inner_height = height - 2 * inset - raised
        return rect(inset, inset - margin * 0.3, width - 2 * inset, inner_height, fill, inner_height / 2)

    top = layer(margin + rim, down(lighter(colour, 0.28), colour), lip)
    gloss = ellipse(width / 2, height * 0.17, width * 0.5, height * 0.27, down("#ffffff66", "#ffffff14"))
    base = shadowed(layer(margin, WHITE), height * 0.022, height * 0.018) + layer(margin + rim, darker(colour, 0.24))
    if face:
        face = shadowed(group(face, width / 2, height * 0.462), height * 0.014, 0.4, darker(colour, 0.4), 0.55)
    return Picture(width, height, base + top + clipped(gloss, top) + face)


def round_button(symbol: str, colour: str, size: int = 256) -> Picture:
    return pill(size, size, colour, glyph(symbol, 0, 0, size * 0.52))


def pill_button(text: str, colour: str, width: int = 640, height: int = 200) -> Picture:
    return pill(width, height, colour, label(text, 0, 0, height * 0.44, WHITE, width - height * 0.7))


def card(width: int, height: int, content: str = "", rim: str = WHITE, fill: str = CREAM) -> Picture:
    """A rounded card with a rim and a soft shadow. `content` is drawn in the card's own coordinates."""
    unit = min(width, height, 700) / 100

    def layer(inset: float, paint: str) -> str:
        x, y = inset * unit, (inset - 1) * unit
        return rect(x, y, width - 2 * x, height - 2 * x, paint, (15 - inset) * unit)

    window = layer(6.4, fill)
    return Picture(width, height, shadowed(layer(3.6, rim), 1.3 * unit, 1.1 * unit) + window + clipped(content, window))


def panel(width: int, height: int, colour: str) -> Picture:
    """The cream board of a pop-up."""
    stitches = rect(
        66, 59, width - 132, height - 132, "none", 44, stroke_dasharray="4 22", **stroke(lighter(colour), 7)
    )
    return card(width, height, stitches, down(lighter(colour, 0.2), colour), down(WHITE, CREAM, "#ffedc4"))


def portrait(name: str, size: int = 400) -> Picture:
    """An emoji alone."""
    return Picture(size, size, emoji(name, size / 2, size / 2, size * 0.96))


def sticker(name: str, x: float, y: float, size: float, flip=False, turn=0.0) -> str:
    """An emoji cut out with a white edge."""
    return shadowed(outlined(emoji(name, x, y, size, flip, turn), size * 0.04), size * 0.02, size * 0.015)


def sticker_picture(name: str, size: int = 512) -> Picture:
    return Picture(size, size, sticker(name, size / 2, size * 0.49, size * 0.82))


def star(colour: str = YELLOW, rim: str = ORANGE, size: int = 256) -> Picture:
    outline = star_outline(128, 134, 94)
    body = path(outline, down(lighter(colour, 0.55), colour, colour), **stroke(down(lighter(colour, 0.55), colour), 16))
    shapes = shadowed(path(outline, WHITE, **stroke(WHITE, 46)), 4, 3) + path(outline, rim, **stroke(rim, 30))
    return Picture(256, 256, shapes + body + line("M124 62L108 98L66 108", "#ffffffaa", 9)).resized(size)


def glow(x: float, y: float, radius: float, colour: str = WHITE, opacity: float = 1) -> str:
    return circle(x, y, radius, radial(*(faded(colour, opacity * share) for share in (1, 0.62, 0.2, 0))))


def sparkle(x: float, y: float, radius: float, colour: str = WHITE) -> str:
    rays = "M0-1Q.14-.14 1 0Q.14 .14 0 1Q-.14 .14-1 0Q-.14-.14 0-1Z"
    return group(path(rays, colour), x, y, radius)


def sunburst(x: float, y: float, radius: float, fill: str = "#ffffff30", rays: int = 14) -> str:
    half = radius * 1.6 / rays
    ray = path(f"M0 0L{-half:.1f} {-radius}H{half:.1f}Z", fill)
    return "".join(group(ray, x, y, turn=360 * index / rays) for index in range(rays))


def _is_hebrew(text: str) -> bool:
    return any("א" <= letter <= "ת" for letter in text)


def _fitted(text: str, size: float, width: float | None) -> float:
    letter_width = HEBREW_LETTER_WIDTH if _is_hebrew(text) else LETTER_WIDTH
    return min(size, width / (letter_width * len(text))) if width else size
