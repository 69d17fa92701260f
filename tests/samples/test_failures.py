import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from samples import __main__ as command
from samples.engine import build
from samples.engine.recipe import recipe


@recipe(".txt")
def _broken(target):
    raise ValueError("a bad table")


@recipe(".txt")
def _plain(target):
    target.write_text("plain")


class Failures(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def said(self, failure: Exception) -> tuple[int, str]:
        """What the command says when making the samples fails so."""
        said = io.StringIO()
        arguments = ["samples", "--out", str(self.folder / "out"), "--cache", str(self.folder / "cache")]
        with mock.patch.object(sys, "argv", arguments), mock.patch.object(build, "build", side_effect=failure):
            with contextlib.redirect_stderr(said):
                status = command.main()
        return status, said.getvalue()

    def test_each_failure_ends_with_one_line_that_names_it(self):
        for failure, line in [
            (OSError(28, "No space left on device"), "samples: [Errno 28] No space left on device\n"),
            (KeyError("summary"), "samples: KeyError: 'summary' (at "),
        ]:
            with self.subTest(line):
                status, said = self.said(failure)
                self.assertEqual(status, 1)
                self.assertTrue(said.startswith(line), said)
                self.assertEqual(said.count("\n"), 1, said)

    def test_an_output_folder_that_cannot_be_read_is_named_in_one_line(self):
        (self.folder / "file").write_text("")
        said = io.StringIO()
        arguments = ["samples", "--out", str(self.folder / "file/out"), "--cache", str(self.folder / "cache")]
        with mock.patch.object(sys, "argv", arguments), contextlib.redirect_stderr(said):
            status = command.main()
        self.assertEqual(status, 1)
        self.assertRegex(said.getvalue(), r"^samples: \[Errno 20\] Not a directory: '.*/file/out/stamp'\n$")

    def test_workers_that_cannot_start_or_a_file_that_fails_are_named(self):
        with mock.patch.object(build.multiprocessing, "get_context") as context:
            context.return_value.Pool.side_effect = FileNotFoundError(2, "No such file or directory")
            with self.assertRaisesRegex(build.RecipeError, r"^cannot start the workers .*/dev/shm.*No such file"):
                build.make_missing({"shipped/a.txt": _plain()}, self.folder, 2)

        build._jobs[:] = [("shipped/b.txt", _broken(), self.folder)]
        with self.assertRaisesRegex(
            build.RecipeError, r"^shipped/b.txt: ValueError: a bad table \(at tests/samples/test_failures.py:\d+\)$"
        ):
            build._make(0)
