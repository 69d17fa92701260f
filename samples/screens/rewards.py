"""The art of the summary and of the gift that holds a sticker."""

from samples.catalog import Catalog
from samples.kit.palette import PINK, PURPLE, RAINBOW, WHITE, YELLOW, darker, lighter
from samples.kit.scenery import HEIGHT, WIDTH, cloud, night_stars, scene
from samples.kit.svg import (
    Picture,
    circle,
    clipped,
    down,
    ellipse,
    group,
    line,
    outlined,
    path,
    rect,
    shadowed,
    stroke,
)
from samples.kit.widgets import star


def publish(out: Catalog):
    out.art("rewards/gift", _gift())
    out.art("rewards/party", _party())
    out.art("rewards/ribbon", _ribbon(PURPLE))
    out.art("rewards/star", star(size=512))
    out.art("rewards/star_seat", star("#5d74c4", "#3f529c", 512))


def _gift() -> Picture:
    gold, edge = down(lighter(YELLOW, 0.45), YELLOW), darker(YELLOW, 0.2)
    box = rect(150, 370, 468, 320, down(PINK, darker(PINK, 0.18)), 40)
    spots = ((205, 500), (285, 570), (200, 640), (563, 500), (483, 570), (568, 640), (290, 455), (478, 455))
    wrapping = "".join(circle(x, y, 21, "#ffffff70") for x, y in spots) + rect(334, 370, 100, 320, gold)
    shade = rect(150, 370, 468, 62, "#30104a38")
    lid = rect(116, 280, 536, 126, down(lighter(PINK, 0.35), PINK), 36) + rect(324, 280, 120, 126, gold)
    loop = path("M0 0C-50-150-190-210-205-105C-212-25-90 0 0 0Z", gold, **stroke(edge, 8))
    loop += path("M-20-12C-70-90-135-120-145-85C-148-50-80-22-20-12Z", edge)
    bow = group(loop, 384, 280) + group(loop, 384, 280, flip=True) + rect(336, 214, 96, 84, gold, 36, **stroke(edge, 8))
    shapes = box + clipped(wrapping + shade, box) + lid + line("M152 314H280", "#ffffff90", 14) + bow
    return Picture(768, 768, shadowed(outlined(shapes, 22), 12, 10))


def _party() -> Picture:
    spots = ((300, 480, -10), (130, 330, -14), (440, 690, 6), (1620, 500, 10), (1800, 400, 14), (1490, 720, -6))
    balloons = "".join(group(_balloon(colour), x, y, turn=turn) for (x, y, turn), colour in zip(spots, RAINBOW))
    clouds = "".join(cloud(x, 1050 - abs(x - 960) * 0.07, 460, "#f6c9ec", 1) for x in range(0, WIDTH + 1, 240))
    clouds = rect(0, HEIGHT - 40, WIDTH, 40, "#f6c9ec") + clouds
    return scene(rect(0, 0, WIDTH, HEIGHT, down("#3b2a96", "#8a4fd8", "#f58ac4")), night_stars(), balloons, clouds)


def _balloon(colour: str) -> str:
    string = line("M0 100C-30 190 30 260 0 350S10 520 0 700", "#ffffffa0", 3)
    body = path("M-12 108L0 84L12 108Z", darker(colour, 0.15)) + ellipse(0, 0, 78, 94, down(lighter(colour), colour))
    return string + body + line("M-52-22Q-48-58-20-70", "#ffffffb0", 11)


def _ribbon(colour: str) -> Picture:
    tail = path("M260 90H30L95 180L30 270H260Z", darker(colour, 0.2), **stroke(darker(colour, 0.2), 20))
    tail += path("M160 225L270 280V200Z", darker(colour, 0.55))
    face = down(lighter(colour, 0.25), colour)
    band = rect(150, 24, 1300, 214, face, 36)
    seam = rect(174, 46, 1252, 170, "none", 22, stroke_dasharray="3 20", **stroke("#ffffff90", 6))
    return Picture(1600, 320, shadowed(outlined(tail + group(tail, 1600, flip=True) + band + seam, 9, WHITE), 8, 7))
