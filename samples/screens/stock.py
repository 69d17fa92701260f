"""The art and sounds shipped for every screen to use."""

from samples.catalog import Catalog
from samples.kit.effects import EFFECTS
from samples.kit.palette import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, RED, WHITE, darker
from samples.kit.scenery import bubble, cloud, firefly
from samples.kit.stock import BUTTONS, EMPTY_STAR, FULL_STAR, ICONS, logo, moon_pebble, pointing_hand, stock_picture
from samples.kit.svg import Picture, circle, down, path, rect, star_outline, stroke
from samples.kit.symbols import emoji, glyph
from samples.kit.widgets import glow, panel, pill, portrait, sparkle, star, sunburst
from samples.tables.landscapes import DAY_SKY, NIGHT_SKY
from samples.tables.worlds import THEME_TUNE, WORLDS

# 128x128. The white ones are tinted by the particle system.
PARTICLES = {
    "sparkle": glow(64, 64, 44, opacity=0.6) + sparkle(64, 64, 62),
    "star": path(star_outline(64, 68, 52), WHITE, **stroke(WHITE, 14)),
    "confetti": rect(24, 42, 80, 44, WHITE, 10),
    "dot": circle(64, 64, 60, WHITE),
    "ring": circle(64, 64, 56, "none", **stroke(WHITE, 9)),
    "glow": glow(64, 64, 64),
    "heart": glyph("favorite-rounded", 64, 64, 128),
    "note": glyph("music-note-rounded", 64, 64, 128),
    "snow": glyph("ac-unit-rounded", 64, 64, 124, weight=0),
    "bubble": bubble(64, 64, 62),
    "firefly": firefly(64, 64, 64),
    "petal": path("M64 120C14 84 22 28 50 10L64 26L78 10C106 28 114 84 64 120Z", down("#ffe3f1", "#ff8fc4")),
    "leaf": emoji("maple-leaf", 64, 64, 124),
    "blossom": emoji("blossom", 64, 64, 124),
    "butterfly": emoji("butterfly", 64, 64, 124),
    "feather": emoji("feather", 64, 64, 124),
}

PILLS = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "pink": PINK, "purple": PURPLE, "red": RED, "grey": GREY}


def publish(out: Catalog):
    for name, symbol in ICONS.items():
        out.art(f"icons/{name}", Picture(192, 192, glyph(symbol, 96, 96, 188)))
    for name in BUTTONS:
        out.art(f"buttons/{name}", stock_picture(name))
    for name, colour in PILLS.items():
        out.art(f"buttons/pill_{name}", pill(640, 200, colour))
        out.art(f"buttons/round_{name}", pill(256, 256, colour))
    for name, shapes in PARTICLES.items():
        out.art(f"particles/{name}", Picture(128, 128, shapes))

    out.art("stars/full", FULL_STAR)
    out.art("stars/empty", EMPTY_STAR)
    out.art("stars/pink", star(PINK, darker(PINK, 0.2)))
    out.art("stars/green", star(GREEN, darker(GREEN, 0.2)))
    out.art("logo", logo())
    out.art("mascot", Picture(512, 512, moon_pebble(256, 250, 480)))
    out.art("panel", panel(1400, 900, BLUE))
    out.art("hand", pointing_hand())
    out.art("cloud", Picture(560, 280, cloud(272, 175, 500)))
    out.art("glow", Picture(512, 512, glow(256, 256, 256)))
    out.art("sunburst", Picture(1024, 1024, sunburst(512, 512, 500, down("#ffffff00", "#ffffffcc"))))
    out.art("backgrounds/day", DAY_SKY)
    out.art("backgrounds/night", NIGHT_SKY)
    for world in WORLDS:
        out.art(f"backgrounds/{world.key}", world.scene)
        for character in world.cast:
            out.art(f"cast/{character.species}", portrait(character.emoji, 512))

    for name, sound in EFFECTS.items():
        out.sound(name, sound)
    out.sound("theme", THEME_TUNE.recording())
