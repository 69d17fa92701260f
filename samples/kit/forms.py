"""What the parents' pages share: their ids, fields, worded buttons and common messages."""

from collections.abc import Callable

from samples.kit.languages import LANGUAGES, Text
from samples.kit.palette import BLUE, RED, WHITE, darker, lighter
from samples.kit.records import audio, button, effect_sounds, image
from samples.kit.stock import message_popup
from samples.kit.svg import Picture, rect, stroke
from samples.kit.symbols import glyph
from samples.kit.widgets import label, pill_button
from samples.tables.worlds import THEME_TUNE

PARENTS_ZONE_PAGE = "ParentsZone_W"
SIGN_UP_PAGE = "SignUp_W"
LOG_IN_PAGE = "LogIn_W"
FIRST_LOG_IN_PAGE = "FirstLogIn_W"
OPERATOR_PAGE = "LogInOperator_W"
RESET_PAGE = "ForgotPassword_W"
AGE_PAGE = "AgeOptIn_W"
LEGAL_PAGE = "Legal_W"

PRIVACY_LINK = "https://moonpebble.example/privacy"
TERMS_LINKS = [{"operatorName": "", "url": "https://moonpebble.example/terms"}]

LOG_IN = Text("Log in", "Entrar", "כניסה")
SIGN_UP = Text("Sign up", "Criar conta", "הרשמה")
SEND = Text("Send", "Enviar", "שליחה")
EMAIL = Text("E-mail address", "E-mail", "כתובת אימייל")

ERROR_POPUP = message_popup(
    Text("Something went wrong. Please try again.", "Algo deu errado. Tente de novo.", "משהו השתבש. נסו שוב.")
)


def sounds() -> dict:
    return {"backgroundMusic": audio("theme", THEME_TUNE.recording())} | effect_sounds(tap="click")


def worded(name: str, words: Text, draw: Callable[[str], Picture]) -> Text:
    """An image with lettering, drawn once for each language."""
    return Text(*(image(f"{name}_{language.code.lower()}", draw(words.translated(language))) for language in LANGUAGES))


def word_button(button_id: str, words: Text, colour: str, target: str = "", width: int = 640) -> dict:
    face = worded(f"button_{button_id.lower()}", words, lambda text: pill_button(text, colour, width))
    return button(button_id, face, target)


def link(button_id: str, words: Text, target: str = "") -> dict:
    def draw(text: str) -> Picture:
        return Picture(760, 110, label(text, 380, 50, 68, darker(BLUE, 0.15), 680, text_decoration="underline"))

    return button(button_id, worded(f"link_{button_id.lower()}", words, draw), target)


def field(width: int, height: int = 130, wrong: bool = False) -> dict:
    rim = RED if wrong else lighter(BLUE, 0.4)
    frame = rect(4, 4, width - 8, height - 8, lighter(RED, 0.93) if wrong else WHITE, 38, **stroke(rim, 6))
    return image(f"field_{width}x{height}{'_wrong' if wrong else ''}", Picture(width, height, frame))


def arrow(direction: str) -> dict:
    return image(
        f"arrow_{direction}", Picture(128, 128, glyph(f"keyboard-arrow-{direction}-rounded", 64, 64, 128, BLUE))
    )


def drop_down(width: int) -> dict:
    row = image("drop_down_row", Picture(64, 64, rect(0, 0, 64, 64, WHITE)))
    return {"arrow": arrow("down"), "selected": field(width), "item": row}
