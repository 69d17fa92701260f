"""The published records hang together. No medium is made."""

import json
import tempfile
import unittest
from collections import Counter
from pathlib import Path

from samples.engine.build import collect

PAGES = "content/media/1/tirvexmoonpebble-unknown/page/"


def values_of(key, value):
    if isinstance(value, dict):
        if key in value:
            yield value[key]
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            yield from values_of(key, item)


class Content(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as cache:
            cls.records = {
                Path(path).stem: json.loads(file.make(Path(cache)).read_text())
                for path, file in collect().items()
                if path.startswith(PAGES)
            }

    def pages(self, first, last):
        found = [record for record in self.records.values() if first <= record.get("templateID", 0) <= last]
        self.assertTrue(found)
        return found

    def test_every_button_leads_to_a_page(self):
        targets = set(values_of("targetPageID", self.records))
        self.assertEqual(targets - set(self.records) - {"", "back"}, set())

    def test_every_world_episode_and_game_can_be_reached_from_home(self):
        reached, ahead = set(), {"HP_Subscribed_W"}
        while ahead:
            reached |= ahead
            ahead = set(values_of("targetPageID", [self.records.get(name) for name in ahead])) - reached
        pages = self.pages(100, 406) + self.pages(700, 706) + self.pages(900, 906)
        self.assertEqual({page["pageID"] for page in pages} - reached, set())

    def test_every_category_fills_the_largest_memory_grid(self):
        for page in self.pages(700, 706):
            words = self.records[page["vocabsList"]]["vocabsList"]
            sizes = Counter(category for word in words for category in word["category"])
            self.assertGreaterEqual(min(sizes.values()), 9, page["pageID"])

    def test_a_quiz_lasts_two_rounds_of_playable_questions(self):
        for page in self.pages(400, 406):
            questions = self.records[page["questionsList"]]["questionsList"]
            self.assertGreaterEqual(len(questions), 14)
            self.assertEqual(len({question["questionID"] for question in questions}), len(questions))
            for question in questions:
                self.assertIn(len(question["answersList"]), (2, 3, 4), question["question"])

    def test_an_interactive_point_shows_its_answer_and_leaves_time_for_it(self):
        points = [point for page in self.pages(200, 200) for point in page["interactivePointsList"]]
        self.assertTrue(points)
        for point in points:
            clip, frames = point["feedbacks"]["videoList"]["high"], point["feedbacks"]["frames"]
            word = clip.split("_")[-2]
            picture = point["answersList"][point["correctAnswerID"]]["image"]["staticImage"]
            self.assertTrue(picture.endswith(f"_{word}.png"), clip)
            self.assertGreater(frames["incorrect"] - 15 - frames["wait"], 5 * 25, clip)
            self.assertGreater(frames["correct"] - 15, frames["incorrect"], clip)
