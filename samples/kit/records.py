"""The items of page records. A record holds the media themselves; publishing it serves them and writes their names."""

from dataclasses import dataclass

from samples.engine.recipe import Recipe
from samples.kit.effects import EFFECTS
from samples.kit.svg import Picture

HOME_PAGE = "HP_Subscribed_W"
SETTINGS_PAGE = "Settings_Subscribed_W"
PREVIOUS_PAGE = "back"

NO_IMAGE = {"staticImage": ""}


@dataclass(frozen=True)
class Medium:
    """A served file. A page record names it; a configuration holds its URL."""

    folder: str
    name: str
    file: Recipe

    @property
    def path(self) -> str:
        # Whichever quality a record names, the app asks for this one.
        return f"{self.folder}/{self.name.replace('_H.mp4', '_T.mp4')}"


def picture_file(name: str, picture: Picture) -> Medium:
    file = picture.encoded()
    return Medium("image", name + file.suffix, file)


def image(name: str, picture: Picture) -> dict:
    return {"staticImage": picture_file(name, picture)}


# Never shown, but fetched ahead like any picture that a record names.
PLACEHOLDER_IMAGE = image("mediaPlaceholder", Picture(4, 4, ""))


def audio(name: str, sound: Recipe) -> Medium:
    return Medium("audio", f"{name}.ogg", sound)


def effect_sound(name: str) -> Medium:
    return audio(f"effect_{name}", EFFECTS[name])


def effect_sounds(**names: str) -> dict:
    """A record's sounds: `effect_sounds(tap="click", popupIn="popup")`."""
    return {key: effect_sound(name) for key, name in names.items()}


def video(name: str, film: Recipe) -> dict:
    return {"high": Medium("video", f"{name}_H.mp4", film), "medium": "", "low": ""}


def button(button_id: str, face: dict, target: str = "") -> dict:
    return {"ID": button_id, "targetPageID": target, "image": face}
