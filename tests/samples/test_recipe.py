import tempfile
import unittest
from pathlib import Path

from samples.engine.recipe import RecipeError, recipe


class Cache(unittest.TestCase):
    def setUp(self):
        self.cache = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_only_what_changed_is_made_again(self):
        made = []

        @recipe(".txt")
        def joined(target, text, parts):
            made.append(text)
            target.write_text(text + "".join(part.read_text() for part in parts))

        joined("a", [joined("b", []), joined("c", [])]).make(self.cache)
        result = joined("a", [joined("b", []), joined("d", [])]).make(self.cache)
        self.assertEqual(result.read_text(), "abd")
        self.assertEqual(made, ["b", "c", "a", "d", "a"])

    def test_a_failure_leaves_no_half_made_file(self):
        @recipe(".txt")
        def broken(target):
            target.write_text("half")
            raise RecipeError("out of ink")

        self.assertRaises(RecipeError, broken().make, self.cache)
        self.assertEqual([path for path in self.cache.rglob("*") if path.is_file()], [])
