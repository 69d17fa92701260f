"""What the screens publish into: the files shipped with the app and the tree that the stand-in serves."""

from samples.engine.files import json_file
from samples.engine.recipe import Recipe, RecipeError
from samples.kit.languages import LANGUAGES, Language, Text
from samples.kit.records import PREVIOUS_PAGE, Medium
from samples.kit.svg import Picture

PRODUCT = "tirvexmoonpebble"
CONTENT_VERSION = 1
MEDIA_ROOT = f"content/media/{CONTENT_VERSION}"
# The stand-in puts its own address in place of {{cdn}}.
CONTENT_URL = f"{{{{cdn}}}}/{CONTENT_VERSION}"


class Catalog:
    """Records are dicts and lists; they may hold a `Text` or a `Medium` at any depth."""

    def __init__(self):
        self.files: dict[str, Recipe] = {}

    def ship(self, path: str, file: Recipe):
        """Puts a file into the app's read-only folder."""
        self._add(f"shipped/{path}", file)

    def art(self, name: str, picture: Picture):
        self.ship(f"art/{name}.png", picture.png())

    def sound(self, name: str, sound: Recipe):
        self.ship(f"sounds/{name}.ogg", sound)

    def page(self, page_id: str, template: int, **fields):
        self.data(page_id, {"templateID": template, "pageID": page_id, "pageName": page_id} | fields)

    def data(self, name: str, record: dict) -> str:
        """Serves a record beside the pages, such as a game's word list, and returns its name."""
        if PREVIOUS_PAGE in name.lower():
            raise RecipeError(f'the app would take "{name}" for the way to the previous page')
        self.product_file(f"page/{name}", record)
        return name

    def product_file(self, name: str, record: dict):
        """Serves a record once for each language."""
        for language in LANGUAGES:
            folder = f"{MEDIA_ROOT}/{PRODUCT}-{language.code.lower()}"
            self._add(f"{folder}/{name}.json", json_file(self._written(record, language)))

    def app_file(self, name: str, record: dict):
        """Serves a record that all languages share."""
        self._add(f"{MEDIA_ROOT}/{PRODUCT}/{name}.json", json_file(self._written(record, LANGUAGES[0])))

    def configuration(self, path: str, record: dict | list):
        """Serves a record from the content-management server."""
        for language in LANGUAGES:
            written = self._written(record, language, as_urls=True)
            self._add(f"content/cms/{language.code}/{path}.json", json_file(written))

    def _written(self, value, language: Language, as_urls: bool = False):
        match value:
            case Text():
                return self._written(value.translated(language), language, as_urls)
            case Medium():
                self._add(f"{MEDIA_ROOT}/shared/{value.path}", value.file)
                return f"{CONTENT_URL}/shared/{value.path}" if as_urls else value.name
            case dict():
                return {key: self._written(item, language, as_urls) for key, item in value.items()}
            case list() | tuple():
                return [self._written(item, language, as_urls) for item in value]
        return value

    def _add(self, path: str, file: Recipe):
        if self.files.setdefault(path, file).name != file.name:
            raise RecipeError(f"two different files are published as {path}")
