"""Each world's scene, back to front. The middle is left clear for the cast and the controls."""

from samples.kit.palette import PINK, RED, WHITE
from samples.kit.scenery import (
    barn,
    bubble,
    bush,
    cloud,
    daisy,
    fence,
    fir,
    firefly,
    hills,
    light_beam,
    mountain,
    night_stars,
    rainbow,
    scattered,
    scene,
    seaweed,
    sky,
    sun,
    tree,
    tuft,
    windmill,
)
from samples.kit.svg import across, blurred, circle, down, ellipse, line, path
from samples.kit.symbols import emoji, standing
from samples.kit.widgets import glow, sparkle

PARK = scene(
    sky("#45b0f5", "#8fd2fb", "#dcf3ff"),
    sun(1500, 250, 78),
    cloud(330, 230, 300) + cloud(880, 170, 210) + cloud(1210, 380, 170, opacity=0.7) + cloud(1790, 400, 220),
    hills((600, 520, 640, 560, 500), "#a9dfc0"),
    tree(620, 610, 110, "#8fd0a0", trunk="#93b5a0") + tree(1230, 625, 90, "#8fd0a0", trunk="#93b5a0"),
    hills((680, 630, 700, 650), "#8ad16f", "#62b857"),
    standing("house-with-garden", 1530, 720, 290) + fir(1790, 720, 270, "#22a559") + fence(1090, 735, 8, 62),
    hills((790, 745, 775, 800), "#aee05f", "#52b040"),
    scattered(tuft, 22, (820, 1060), (18, 28), "#4aa53c88") + scattered(daisy, 14, (830, 1060), (16, 26)),
    tree(230, 840, 520, "#7cc62f", RED) + bush(430, 850, 170, "#4fb548") + bush(1850, 870, 260, "#4fb548"),
    standing("tulip", 110, 1040, 120) + standing("sunflower", 290, 1030, 150) + standing("tulip", 1790, 1030, 130),
    standing("mushroom", 1660, 1010, 80),
)

AUTUMN_WOOD = scene(
    sky("#ffb36b", "#ffd999", "#fff3cf"),
    glow(980, 540, 520, "#fffbe0") + circle(980, 540, 120, "#fffbe6"),
    cloud(640, 220, 250, "#ffe0c0", 0.75) + cloud(1300, 290, 200, "#ffe0c0", 0.75),
    hills((540, 600, 640, 580, 520), "#f2bd8c"),
    scattered(tree, 13, (650, 690), (130, 200), "#f0a468", None, "#d59a70"),
    hills((690, 660, 710, 660), "#e3a24f", "#c9803a"),
    tree(520, 740, 330, "#ffc23a") + tree(1420, 740, 310, "#e8603c") + standing("hut", 1215, 745, 170),
    hills((790, 750, 770, 790), "#cfc455", "#8c9a35"),
    scattered(tuft, 18, (820, 1060), (18, 28), "#77862c99"),
    tree(170, 860, 680, "#f2762e") + tree(1760, 860, 640, "#ffab2e") + bush(400, 860, 180, "#d9572f"),
    scattered(lambda x, y, size: emoji("maple-leaf", x, y, size, turn=x), 12, (900, 1060), (34, 54)),
    standing("mushroom", 150, 1030, 150) + standing("mushroom", 270, 1045, 90) + standing("wood", 1760, 1040, 160),
    standing("chestnut", 1630, 1040, 64),
)

REEF = scene(
    sky("#4fdbe8", "#22aee0", "#1784cf"),
    light_beam(120, 110) + light_beam(520, 170) + light_beam(980, 90) + light_beam(1300, 150),
    scattered(lambda x, y, size: emoji("fish", x, y, size, opacity=0.3), 9, (230, 520), (44, 80)),
    hills((560, 660, 610, 680, 540), "#1a78c2"),
    scattered(seaweed, 12, (700, 730), (130, 230), "#1b8fb8"),
    hills((700, 680, 730, 670), "#4bb4cf", "#2c8fc0"),
    standing("anchor", 1360, 770, 170) + emoji("jellyfish", 1560, 330, 150, turn=-20, opacity=0.8),
    hills((800, 760, 790, 770), "#ffeab0", "#e8bd78"),
    scattered(lambda x, y, size: ellipse(x, y, size, size * 0.4, "#cf9f5a66"), 30, (830, 1060), (5, 14)),
    seaweed(100, 880, 560, "#17b378") + seaweed(1830, 880, 600, "#17b378") + seaweed(1560, 840, 280, "#8f62e8"),
    standing("coral", 290, 880, 300) + standing("rock", 1720, 900, 200) + seaweed(460, 830, 190, PINK),
    standing("spiral-shell", 190, 1030, 110) + standing("oyster", 1730, 1040, 120),
    scattered(bubble, 16, (60, 700), (9, 28)),
)

SNOWFIELD = scene(
    sky("#4f7fe0", "#93c2f7", "#e6f4ff"),
    blurred(line("M-50 300C350 60 700 380 1100 190S1700 120 1980 240", across("#8dffd8aa", "#ffb8f0aa"), 110), 36),
    scattered(sparkle, 14, (40, 420), (7, 17)),
    mountain(330, 700, 400, "#8fb0ea") + mountain(1560, 700, 440, "#8fb0ea") + mountain(800, 700, 270, "#aac6f3"),
    mountain(1150, 700, 220, "#aac6f3"),
    hills((660, 690, 670, 700, 650), "#dcebff", "#aecbf5"),
    fir(520, 740, 190, "#3f9fae", WHITE)
    + fir(1380, 745, 210, "#3f9fae", WHITE)
    + fir(1280, 730, 130, "#62b2c2", WHITE),
    hills((790, 750, 780, 770), WHITE, "#c3dbfa"),
    ellipse(980, 960, 480, 76, down("#a5dcfa", "#d3f1ff"))
    + line("M700 950h130M1080 985h170M950 925h90", "#ffffffbb", 7),
    fir(160, 880, 560, "#1f8f8a", WHITE) + fir(1800, 860, 500, "#1f8f8a", WHITE),
    standing("snowman-without-snow", 1590, 860, 250)
    + standing("gem-stone", 250, 1030, 90)
    + standing("ice", 1760, 1040, 120),
    scattered(lambda x, y, size: circle(x, y, size, "#ffffffcc"), 46, (20, 800), (3, 8)),
)

MOONLIT_MEADOW = scene(
    sky("#1c1a5e", "#43339a", "#9a6bd0"),
    night_stars(),
    glow(1480, 270, 360, "#fff3c4", 0.55) + emoji("full-moon", 1480, 270, 230),
    cloud(1330, 380, 260, "#a58be0", 0.35) + cloud(520, 280, 280, "#a58be0", 0.25),
    hills((580, 520, 640, 600, 540), "#5a49ad"),
    scattered(fir, 12, (660, 690), (110, 180), "#45409c"),
    hills((690, 650, 700, 660), "#3f62b0", "#2c4590"),
    glow(1440, 690, 230, "#ffd36b", 0.55) + standing("tent", 1440, 755, 230),
    hills((790, 750, 775, 795), "#49a0b0", "#27588f"),
    scattered(tuft, 22, (820, 1060), (18, 28), "#7fd6d066") + scattered(daisy, 10, (850, 1060), (14, 22), "#d9ccff"),
    tree(210, 850, 560, "#4f7fd9", "#ffe98a", "#54407e") + fir(1810, 860, 480, "#2f8fa8"),
    glow(200, 980, 130, "#ff9ad5", 0.5) + standing("mushroom", 200, 1030, 110) + standing("hyacinth", 1740, 1040, 150),
    scattered(firefly, 16, (520, 980), (18, 34)),
)

BLOSSOM_KINGDOM = scene(
    sky("#b79cf5", "#f9c2e8", "#fff0e6"),
    rainbow(900, 760, 620),
    cloud(330, 470, 330, "#f8d5f0") + cloud(1250, 190, 220, "#f8d5f0") + cloud(480, 170, 190, "#f8d5f0"),
    scattered(sparkle, 14, (50, 520), (8, 20)),
    hills((620, 590, 660, 570, 600), "#d9b8f2"),
    standing("castle", 1470, 690, 400),
    hills((690, 660, 705, 670), "#a5e6cf", "#74cdb8"),
    tree(560, 735, 220, "#ffc4e1", WHITE) + tree(1160, 735, 150, "#d7b5ff", WHITE),
    hills((790, 750, 775, 795), "#c5f2b8", "#6fcfa0"),
    scattered(daisy, 16, (830, 1060), (16, 28), "#ffb3d9") + scattered(daisy, 11, (840, 1050), (14, 22)),
    tree(190, 860, 560, "#ff9fcd", WHITE) + tree(1830, 870, 430, "#c79bff", WHITE) + bush(410, 860, 170, "#f78cc0"),
    standing("tulip", 170, 1040, 130) + standing("hyacinth", 290, 1040, 120) + standing("lotus", 1740, 1040, 130),
)

FARM = scene(
    sky("#4cc3e8", "#a5e4f2", "#fff6d0"),
    sun(450, 270, 72),
    cloud(900, 210, 260) + cloud(1560, 190, 300) + cloud(130, 430, 190),
    hills((580, 620, 560, 610, 540), "#b5dd9a"),
    windmill(640, 660, 270),
    hills((660, 640, 690, 630), "#ffdf6b", "#e8ab32"),
    "".join(line(f"M{x} 700Q{x + 40} 730 {x - 60} 790", "#d99a2b66", 8) for x in range(120, 1300, 90)),
    hills((800, 770, 765, 760), "#b7dd55", "#67ad38"),
    path("M1490 790C1400 870 1000 900 820 1080H1330C1350 960 1560 880 1590 790Z", down("#f3d9a0", "#e2b877")),
    barn(1540, 800, 370) + fence(330, 815, 14, 84) + tree(1850, 830, 400, "#5cb83a", RED),
    scattered(tuft, 18, (850, 1060), (18, 28), "#559a3088") + standing("tractor", 220, 880, 290, flip=True),
    standing("sunflower", 110, 1050, 170) + standing("sunflower", 250, 1055, 125),
    standing("sheaf-of-rice", 1800, 1040, 160) + standing("carrot", 1660, 1040, 84),
)

DAY_SKY = scene(
    sky("#45b0f5", "#8fd2fb", "#dcf3ff"),
    cloud(260, 220, 320) + cloud(1640, 190, 280) + cloud(1790, 560, 220) + cloud(130, 640, 200),
    hills((880, 820, 900, 830, 860), "#a9dfc0") + hills((970, 930, 960, 920), "#aee05f", "#62b846"),
)

RAINBOW_HILL = scene(
    sky("#6f7df0", "#8fc4fb", "#ffe3ef"),
    glow(960, 620, 760, "#fff6d6"),
    rainbow(960, 1060, 1010),
    cloud(150, 330, 300) + cloud(1780, 360, 280) + cloud(60, 760, 420) + cloud(1870, 770, 440),
    hills((800, 770, 830, 780, 790), "#a9dfc0"),
    scattered(tree, 12, (835, 860), (70, 110), "#7fcb94", None, "#93b5a0"),
    hills((880, 850, 870, 845), "#aee05f", "#4aa53c"),
    scattered(tuft, 20, (900, 1070), (18, 28), "#3f963588") + scattered(daisy, 22, (890, 1070), (14, 24)),
)

NIGHT_SKY = scene(
    sky("#1c1a5e", "#43339a", "#7a55c4"),
    night_stars(110),
    scattered(cloud, 6, (900, 980), (460, 620), "#8f72dc", 0.3)
    + scattered(cloud, 5, (1030, 1070), (560, 700), "#b9a3f2", 0.5),
)
