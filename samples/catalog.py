"""What the screens publish into."""

from samples.engine.recipe import Recipe, RecipeError


class Catalog:
    def __init__(self):
        self._files: dict[str, Recipe] = {}

    def ship(self, path: str, file: Recipe):
        """Puts a file into the app's read-only folder."""
        if self._files.setdefault(f"shipped/{path}", file).name != file.name:
            raise RecipeError(f"two different files are published as {path}")

    def finish(self) -> dict[str, Recipe]:
        return self._files
