"""The languages of the interface."""

from dataclasses import dataclass
from typing import NamedTuple


class Language(NamedTuple):
    code: str
    name: str
    own_name: str


# The app has no code for English: it is what a user of no known language gets.
LANGUAGES = (
    Language("UNKNOWN", "English", "English"),
    Language("PT", "Portuguese", "Português"),
    Language("HE", "Hebrew", "עברית"),
)


@dataclass(frozen=True)
class Text:
    """A value that differs by language, anywhere in a record: mostly a text, but also a picture or a list."""

    english: object
    portuguese: object
    hebrew: object

    def translated(self, language: Language):
        return getattr(self, language.name.lower())


IS_RIGHT_TO_LEFT = Text(False, False, True)
LANGUAGE_CODE = Text(*(language.code for language in LANGUAGES))
