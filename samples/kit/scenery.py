"""The pieces of a landscape. Scenes are 1920x1080; things on the ground stand at their x, y."""

import math
import random
from collections.abc import Callable

from samples.kit.palette import RAINBOW, WHITE, darker, faded, lighter
from samples.kit.svg import Picture, circle, clipped, down, ellipse, group, line, path, rect, stroke
from samples.kit.symbols import ground_shadow
from samples.kit.widgets import glow, sparkle

WIDTH, HEIGHT = 1920, 1080


def scene(*layers: str) -> Picture:
    return Picture(WIDTH, HEIGHT, "".join(layers), opaque=True)


def sky(*colours: str) -> str:
    """The colours run from the top to the horizon."""
    return rect(0, 0, WIDTH, HEIGHT, colours[-1]) + rect(0, 0, WIDTH, 720, down(*colours))


def hills(heights: tuple[float, ...], *colours: str) -> str:
    """Rolling ground through evenly spaced heights, shaded downwards through the colours."""
    step = WIDTH / (len(heights) - 1)
    crest = f"M0 {heights[0]}" + "".join(
        f"C{(index + 0.42) * step:.0f} {a} {(index + 0.58) * step:.0f} {b} {(index + 1) * step:.0f} {b}"
        for index, (a, b) in enumerate(zip(heights, heights[1:]))
    )
    fill = down(*colours) if len(colours) > 1 else colours[0]
    return path(f"{crest}V{HEIGHT}H0Z", fill) + line(crest, faded(lighter(colours[0], 0.5), 0.5), 5)


def mountain(x: float, y: float, size: float, colour: str) -> str:
    peak = path("M-110 0L-10-94Q0-103 10-94L110 0Z", colour)
    snow = path("M-60-110H60V-60L32-60L20-69L7-55L-8-68L-22-57L-36-66H-60Z", "#ffffffee")
    shade = path("M0-104L8-70L-4-48L18 0H120Z", "#27386b22")
    return group(peak + clipped(snow + shade, peak), x, y, size / 100)


def cloud(x: float, y: float, size: float, shade: str = "#dcecfb", opacity: float = 0.95) -> str:
    outline = "M-38 16A13 13 0 0 1-36-10A17 17 0 0 1-10-19A21 21 0 0 1 28-9A13 13 0 1 1 38 16Z"
    return group(path(outline, down(WHITE, WHITE, shade)), x, y, size / 100, opacity=opacity)


def sun(x: float, y: float, radius: float, colour: str = "#ffd93b") -> str:
    ray = path("M-13-122L0-152L13-122Z", colour, **stroke(colour, 12))
    rays = "".join(group(ray, turn=angle) for angle in range(0, 360, 30))
    eyes = circle(-33, -10, 9, "#8a4b12") + circle(33, -10, 9, "#8a4b12")
    cheeks = circle(-58, 20, 15, "#ff8f6b88") + circle(58, 20, 15, "#ff8f6b88")
    face = (
        circle(0, 0, 100, down(lighter(colour, 0.45), colour))
        + eyes
        + cheeks
        + line("M-26 24Q0 52 26 24", "#8a4b12", 8)
    )
    return glow(x, y, radius * 3.4, "#fffbd6", 0.8) + group(rays + face, x, y, radius / 100)


def rainbow(x: float, y: float, radius: float) -> str:
    band = radius * 0.055
    arcs = (
        circle(x, y, radius - index * band, "none", **stroke(lighter(colour, 0.3), band + 1))
        for index, colour in enumerate(RAINBOW)
    )
    return group("".join(arcs), opacity=0.7)


def tree(x: float, y: float, size: float, leaves: str, fruit: str | None = None, trunk: str = "#8a5a44") -> str:
    puffs = ((-25, -52, 19), (25, -52, 19), (0, -52, 20), (-19, -71, 19), (19, -71, 19), (0, -80, 20))
    crown = "".join(circle(*puff, darker(leaves, 0.16)) for puff in puffs)
    crown += "".join(circle(a - 1.5, b - 3, r - 3, leaves) for a, b, r in puffs)
    crown += ellipse(-7, -86, 9, 6, lighter(leaves, 0.28)) + ellipse(-26, -73, 6, 5, lighter(leaves, 0.28))
    if fruit:
        spots = ((-28, -54), (-12, -68), (10, -82), (24, -66), (4, -56), (30, -48))
        crown += "".join(circle(a, b, 3.4, fruit) for a, b in spots)
    stem = path("M-9 0Q-4-14-5-44H5Q4-14 9 0Q0 3-9 0Z", down(darker(trunk), trunk))
    return ground_shadow(x, y, size * 0.9) + group(stem + crown, x, y, size / 100)


def fir(x: float, y: float, size: float, needles: str, tips: str | None = None) -> str:
    shapes = rect(-4, -14, 8, 14, "#6d4a3d", 2)
    for top, half in ((-58, 33), (-79, 26), (-100, 18)):
        foot = top + half * 1.4
        tier = path(f"M0 {top}Q{half * 0.5} {foot - 16} {half} {foot - 3}Q0 {foot + 7} {-half} {foot - 3}"
                    f"Q{-half * 0.5} {foot - 16} 0 {top}Z", down(lighter(needles, 0.15), darker(needles, 0.12)))  # fmt: skip
        shapes += tier + (clipped(ellipse(0, foot + 3, half * 1.5, 9, tips), tier) if tips else "")
    return ground_shadow(x, y, size * 0.8) + group(shapes, x, y, size / 100)


def bush(x: float, y: float, size: float, leaves: str) -> str:
    outline = "M-48 0A17 17 0 0 1-32-26A22 22 0 0 1 8-36A17 17 0 0 1 34-24A14 14 0 0 1 48 0Q0 5-48 0Z"
    return group(path(outline, down(lighter(leaves, 0.18), darker(leaves, 0.1))), x, y, size / 100)


def tuft(x: float, y: float, size: float, colour: str) -> str:
    return group(line("M-4 0Q-6-8-12-13M0 0Q0-10 1-19M5 0Q7-8 13-12", colour, 4), x, y, size / 20)


def daisy(x: float, y: float, size: float, petals: str = WHITE) -> str:
    ring = "".join(group(circle(0, -6, 4.4, petals), turn=angle) for angle in range(0, 360, 72))
    return group(ring + circle(0, 0, 3.6, "#ffc928"), x, y, size / 20)


def fence(x: float, y: float, posts: int, size: float = 70, colour: str = "#fffaf0") -> str:
    rails = "".join(rect(-10, level, posts * 50 - 8, 11, darker(colour, 0.12), 4) for level in (-72, -36))
    post = path("M0 0V-84L11-100L22-84V0Z", colour, **stroke(colour, 4))
    return group(rails + "".join(group(post, index * 50) for index in range(posts)), x, y, size / 100)


def barn(x: float, y: float, size: float) -> str:
    walls = path("M-48 0V-52L-32-82L0-98L32-82L48-52V0Z", down("#ef5a4c", "#c93a38"))
    roof = line("M-53-47L-34-84L0-101L34-84L53-47", "#70413a", 8)
    door = rect(-20, -42, 40, 41, "#a52c30") + line("M-20-1V-42H20V-1ZL20-42M-20-42L20-1", "#fff6e4", 3.5)
    loft = circle(0, -66, 9, "#ffe28a", **stroke("#fff6e4", 3.5))
    return ground_shadow(x, y, size * 1.6) + group(walls + roof + door + loft, x, y, size / 100)


def windmill(x: float, y: float, size: float) -> str:
    tower = path("M-17 0L-10-62H10L17 0Z", "#fff3dc") + path("M-13-61Q0-86 13-61Z", "#c9503f")
    sail = rect(0, -42, 11, 33, "#ffffff", 1, **stroke("#9a6a48", 1.5)) + line("M0 0V-43", "#7b4f35", 2.5)
    sails = "".join(group(sail, 0, -63, turn=angle) for angle in range(25, 360, 90))
    return group(tower + rect(-5, -15, 10, 15, "#9a6a48", 3) + sails + circle(0, -63, 3.5, "#7b4f35"), x, y, size / 100)


def seaweed(x: float, y: float, size: float, colour: str) -> str:
    frond = path("M-4 0C-16-22 8-34-4-56S2-86 4-100C14-80 4-72 9-54S-2-24 5 0Z", down(lighter(colour, 0.3), colour))
    return group(group(frond, -9, 0, 0.7, -13) + group(frond, 10, 0, 0.8, 12, flip=True) + frond, x, y, size / 100)


def bubble(x: float, y: float, radius: float) -> str:
    shapes = circle(0, 0, 46, "#ffffff26", **stroke("#ffffffb0", 5)) + line("M-30-10A32 32 0 0 1-8-31", "#ffffffe0", 8)
    return group(shapes, x, y, radius / 50)


def light_beam(x: float, width: float) -> str:
    return path(f"M{x} 0h{width}l{width * 2.4} 900h{-width * 2.2}Z", down("#ffffff40", "#ffffff00"))


def firefly(x: float, y: float, size: float) -> str:
    return glow(x, y, size, "#fff07a", 0.75) + circle(x, y, size * 0.16, "#fffbd0")


def night_stars(count: int = 70) -> str:
    dots = scattered(lambda x, y, size: circle(x, y, size, "#ffffffb0"), count, (10, 600), (1.5, 3.5))
    return dots + scattered(lambda x, y, size: sparkle(x, y, size, "#fff3b8"), count // 4, (30, 520), (8, 20))


def scattered(
    draw: Callable[..., str], count: int, band: tuple[float, float], sizes: tuple[float, float], *more
) -> str:
    """`draw(x, y, size, *more)` spread evenly over a band of the scene, the same way every time."""
    chance = random.Random(repr((count, band, more)))
    golden = (math.sqrt(5) - 1) / 2
    offset = chance.random()
    spots = (
        ((index + chance.random()) * WIDTH / count, band[0] + (offset + index * golden) % 1 * (band[1] - band[0]))
        for index in range(count)
    )
    return "".join(draw(x, y, chance.uniform(*sizes), *more) for x, y in spots)
