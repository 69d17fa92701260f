"""The seven franchises: where they play, who lives there and how they sound."""

from dataclasses import dataclass

from samples.kit.music import Tune
from samples.kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RED, TEAL
from samples.kit.records import Medium, audio, image
from samples.kit.svg import Picture
from samples.kit.synth import BANJO, BELL, FLUTE, HARP, MARIMBA, MUSIC_BOX, STEEL_DRUM
from samples.tables import landscapes


@dataclass(frozen=True)
class Character:
    name: str
    species: str
    emoji: str
    size: int = 330  # In a 1920x1080 scene.
    floats: bool = False


@dataclass(frozen=True)
class World:
    number: int  # The franchise's id.
    theme: int  # Added to the first template id of a family of pages; 0 is the generic one.
    name: str
    colour: str
    scene: Picture
    emblem: str  # The emoji on its logo and cards, which also drifts through its films.
    cast: tuple[Character, ...]
    topics: tuple[str, ...]  # The words that its games teach.
    tune: Tune

    @property
    def key(self) -> str:
        """Its name in file names."""
        return self.name.lower().replace(" ", "_")

    def page_id(self, kind: str) -> str:
        return f"{kind}_{self.name.replace(' ', '')}"

    def background(self) -> dict:
        return image(f"{self.key}_scene", self.scene)

    def music(self) -> Medium:
        return audio(f"{self.key}_tune", self.tune.recording())


PIP = Character("Pip", "dog", "dog")
MANGO = Character("Mango", "cat", "cat")
MOSS = Character("Moss", "turtle", "turtle", 250)
DABBLE = Character("Dabble", "duck", "duck", 260)
PEBBLE_PARK = World(
    1, 0, "Pebble Park", GREEN, landscapes.PARK, "butterfly", (PIP, MANGO, MOSS, DABBLE),
    ("toys", "animals", "fruit"),
    Tune(MARIMBA, 112, "C F C G C F G C",
         "E5 G5 G5 - E5 C5 E5 - | F5 A5 A5 - F5 - . . | E5 G5 C6 - G5 E5 C5 E5 | D5 - G5 - D5 - . . |"
         "E5 G5 G5 - E5 C5 E5 - | F5 A5 C6 - A5 - F5 A5 | G5 - B5 - D6 B5 G5 D5 | C5 - E5 - C5 - . ."),
)

BURR = Character("Burr", "hedgehog", "hedgehog", 280)
HAZEL = Character("Hazel", "chipmunk", "chipmunk", 290)
UMBER = Character("Umber", "owl", "owl", 290)
BRACKEN = Character("Bracken", "badger", "badger")
QUILLMOOR = World(
    2, 1, "Quillmoor", ORANGE, landscapes.AUTUMN_WOOD, "maple-leaf", (BURR, HAZEL, UMBER, BRACKEN),
    ("nature", "fruit", "home"),
    Tune(FLUTE, 100, "G Em C D G Em D G",
         "G4 - B4 D5 - B4 | E5 - D5 B4 - G4 | C5 - E5 G5 - E5 | D5 - - A4 - - |"
         "B4 - D5 G5 - D5 | E5 - G5 E5 - B4 | A4 - D5 F#5 E5 F#5 | G5 - - - . ."),
)

INKA = Character("Inka", "octopus", "octopus", floats=True)
SPLASH = Character("Splash", "dolphin", "dolphin", 350, floats=True)
CLICK = Character("Click", "crab", "crab", 240)
ZIGGY = Character("Ziggy", "fish", "tropical-fish", 250, floats=True)
MARROWIND = World(
    3, 2, "Marrowind", TEAL, landscapes.REEF, "bubbles", (INKA, SPLASH, CLICK, ZIGGY),
    ("sea", "vehicles", "toys"),
    Tune(STEEL_DRUM, 116, "F Bb C F F Bb C F",
         "A4 - . C5 - . F5 - | D5 - . F5 - . D5 Bb4 | C5 - . E5 - . G5 E5 | F5 - C5 A4 - - . . |"
         "A5 - . F5 - . C5 - | Bb4 D5 . F5 - . Bb5 - | G5 - . E5 - C5 D5 E5 | F5 - . F5 - - . ."),
)

TUMBLE = Character("Tumble", "penguin", "penguin", 310)
PEARL = Character("Pearl", "seal", "seal", 300)
ASPEN = Character("Aspen", "deer", "deer", 390)
GUST = Character("Gust", "goose", "goose", 300)
GLIMMERHOLT = World(
    4, 3, "Glimmerholt", BLUE, landscapes.SNOWFIELD, "snowflake", (TUMBLE, ASPEN, PEARL, GUST),
    ("clothes", "food", "vehicles"),
    Tune(BELL, 104, "D Bm G A D G A D",
         "F#5 - A5 - D6 - A5 - | B5 - F#5 - D5 - F#5 - | G5 A5 B5 - D6 - B5 - | A5 - E5 - C#5 - . . |"
         "D5 F#5 A5 - F#5 A5 D6 - | B5 - G5 - B5 D6 B5 G5 | E5 - A5 - C#6 - E5 - | D5 - - - . . . ."),
)

LUMA = Character("Luma", "rabbit", "rabbit")
SOOT = Character("Soot", "raccoon", "raccoon")
CRUMB = Character("Crumb", "mouse", "mouse", 220)
FLIT = Character("Flit", "bat", "bat", 280, floats=True)
TAVELUNE = World(
    5, 4, "Tavelune", PURPLE, landscapes.MOONLIT_MEADOW, "glowing-star", (LUMA, SOOT, CRUMB, FLIT),
    ("home", "nature", "animals"),
    Tune(MUSIC_BOX, 76, "Am F C G Am F G C",
         "E5 - A5 C6 - B5 | A5 - F5 C5 - - | E5 - G5 C6 - E6 | D6 - B5 G5 - - |"
         "C6 - B5 A5 - E5 | F5 - A5 C6 - A5 | G5 - B5 D6 - B5 | C6 - - - . ."),
)

CLOVER = Character("Clover", "pony", "horse", 370)
VELVET = Character("Velvet", "llama", "llama", 370)
PLUME = Character("Plume", "peacock", "peacock", 310)
ROSA = Character("Rosa", "flamingo", "flamingo", 350)
VELLICORN = World(
    6, 5, "Vellicorn", PINK, landscapes.BLOSSOM_KINGDOM, "cherry-blossom", (CLOVER, PLUME, VELVET, ROSA),
    ("food", "clothes", "toys"),
    Tune(HARP, 96, "Eb Ab Eb Bb Cm Ab Bb Eb",
         "G5 Bb5 Eb6 Bb5 - G5 | Ab5 C6 Eb6 C6 - - | Bb5 G5 Eb5 G5 - Bb5 | F5 - D5 Bb4 - - |"
         "Eb5 G5 C6 G5 - Eb5 | C5 Eb5 Ab5 C6 - Ab5 | Bb5 - F5 D5 Eb5 F5 | Eb5 - - - . ."),
)

TRUFFLE = Character("Truffle", "pig", "pig", 300)
MABEL = Character("Mabel", "cow", "cow", 390)
FLEECE = Character("Fleece", "sheep", "ewe", 300)
DOODLE = Character("Doodle", "rooster", "rooster", 270)
HARROWDALE = World(
    7, 6, "Harrowdale", RED, landscapes.FARM, "blossom", (TRUFFLE, MABEL, FLEECE, DOODLE),
    ("animals", "vehicles", "fruit"),
    Tune(BANJO, 126, "G G C G G C D G",
         "G4 B4 D5 B4 G5 - D5 - | E5 D5 B4 G4 B4 - D5 - | C5 E5 G5 E5 C5 E5 G5 - | D5 B4 G4 B4 D5 - . . |"
         "G5 - G5 D5 B4 D5 G5 - | E5 - E5 C5 G4 C5 E5 - | D5 F#5 A5 F#5 D5 C5 A4 F#4 | G4 - D5 - G4 - . ."),
)

WORLDS = (PEBBLE_PARK, QUILLMOOR, MARROWIND, GLIMMERHOLT, TAVELUNE, VELLICORN, HARROWDALE)

THEME_TUNE = Tune(
    MARIMBA, 104, "F Dm Bb C F Am C F",
    "C5 F5 A5 - G5 F5 A5 - | D5 F5 A5 - F5 - D5 - | D5 F5 Bb5 - A5 G5 F5 D5 | E5 - G5 - C5 - . . |"
    "C5 F5 A5 - G5 F5 C6 - | C6 - A5 - E5 - A5 - | G5 - E5 G5 Bb5 - G5 E5 | F5 - A5 - F5 - . .",
)
