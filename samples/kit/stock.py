"""The stock of icons and buttons that all screens share."""

from samples.kit.palette import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, darker
from samples.kit.records import button, image
from samples.kit.svg import Picture, circle, down, ellipse, group, line, path, shadowed, stroke
from samples.kit.symbols import emoji
from samples.kit.widgets import glow, panel, round_button, sparkle, star, title

# Name: Material symbol, colour of its round button.
BUTTONS = {
    "home": ("home-rounded", ORANGE),
    "back": ("arrow-back-rounded", ORANGE),
    "play": ("play-arrow-rounded", GREEN),
    "pause": ("pause-rounded", BLUE),
    "replay": ("replay-rounded", BLUE),
    "close": ("close-rounded", RED),
    "next": ("arrow-forward-ios-rounded", GREEN),
    "previous": ("arrow-back-ios-new-rounded", GREEN),
    "skip": ("skip-next-rounded", GREEN),
    "sound_on": ("volume-up-rounded", TEAL),
    "sound_off": ("volume-off-rounded", GREY),
    "stickers": ("auto-stories-rounded", PINK),
    "parents": ("family-restroom-rounded", PURPLE),
    "settings": ("settings-rounded", PURPLE),
    "microphone": ("mic-rounded", RED),
    "check": ("check-rounded", GREEN),
    "plus": ("add-rounded", GREEN),
    "minus": ("remove-rounded", ORANGE),
    "videos": ("smart-display-rounded", RED),
    "games": ("extension-rounded", GREEN),
}

ICONS = {name: symbol for name, (symbol, _) in BUTTONS.items()} | {
    "lock": "lock",
    "mail": "mail-rounded",
    "person": "person-rounded",
    "help": "help-rounded",
    "language": "language",
    "menu": "menu-rounded",
    "document": "description-rounded",
    "log_out": "logout-rounded",
    "phone": "call-rounded",
    "eye": "visibility-rounded",
    "up": "keyboard-arrow-up-rounded",
    "down": "keyboard-arrow-down-rounded",
    "heart": "favorite-rounded",
    "star": "star-rounded",
    "clock": "schedule-rounded",
    "offline": "wifi-off-rounded",
    "warning": "warning-rounded",
    "update": "download-rounded",
}

FULL_STAR = star()
EMPTY_STAR = star("#c5cde0", "#9aa8c4")


def stock_picture(name: str) -> Picture:
    return round_button(*BUTTONS[name])


def stock_button(name: str, button_id: str, target: str = "") -> dict:
    """A button record with one of the round buttons for its image."""
    return button(button_id, image(f"button_{name}", stock_picture(name)), target)


def sound_buttons() -> dict:
    return {"btnSoundOn": stock_button("sound_on", "SoundOn"), "btnSoundOff": stock_button("sound_off", "SoundOff")}


def board() -> dict:
    """The image behind a pop-up."""
    return image("popup_board", panel(1400, 900, BLUE))


def message_popup(text, ok_target: str = "") -> dict:
    return {"background": board(), "text": text, "btnOk": stock_button("check", "Ok", ok_target)}


def question_popup(text, ok_target: str = "") -> dict:
    return message_popup(text, ok_target) | {"btnCancel": stock_button("close", "Cancel")}


def moon_pebble(x: float, y: float, size: float) -> str:
    """The app's mascot."""
    outline = "M-88 14C-94-46-46-86 8-84S96-40 92 16S44 84-4 82S-84 62-88 14Z"
    body = path(outline, down("#fff6c2", YELLOW), **stroke(WHITE, 11))
    craters = circle(44, -46, 14, "#f5b93066") + circle(-48, -40, 9, "#f5b93066") + circle(12, -60, 6, "#f5b93066")
    eyes = "".join(ellipse(at, 2, 9, 12, "#4a2c5e") + circle(at + 3, -3, 3.5, WHITE) for at in (-30, 34))
    cheeks = ellipse(-54, 28, 14, 9, "#ff7f8f99") + ellipse(58, 28, 14, 9, "#ff7f8f99")
    return group(
        shadowed(body, 6, 5) + craters + eyes + cheeks + line("M-14 30Q2 48 18 30", "#4a2c5e", 7), x, y, size / 200, -8
    )


def logo() -> Picture:
    sparkles = (
        sparkle(420, 110, 34, YELLOW) + sparkle(790, 80, 26) + sparkle(850, 190, 38, YELLOW) + sparkle(350, 220, 20)
    )
    name = title("Moonpebble", 600, 420, 240, darker(PURPLE, 0.15), down(WHITE, "#ffeeb0"))
    return Picture(1200, 600, glow(600, 190, 190, "#fff6c2", 0.7) + moon_pebble(600, 185, 310) + sparkles + name)


def pointing_hand() -> Picture:
    return Picture(300, 300, shadowed(emoji("backhand-index-pointing-up", 150, 145, 260)))
