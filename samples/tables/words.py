"""The words that the app teaches. A topic needs nine, to fill the memory game's largest grid."""

from typing import NamedTuple

from samples.kit.records import Medium, audio, image
from samples.kit.synth import speech
from samples.kit.widgets import portrait

# "word", or "word=emoji" where the emoji has another name.
TOPICS = {
    "animals": "dog cat duck pig cow horse sheep=ewe rabbit monkey elephant",
    "sea": "fish whale=spouting-whale crab octopus dolphin shark turtle shell=spiral-shell penguin",
    "fruit": "apple=red-apple banana orange=tangerine lemon grapes strawberry cherries pear watermelon",
    "food": "bread cheese=cheese-wedge cake=birthday-cake cookie pizza carrot egg milk=glass-of-milk corn=ear-of-corn",
    "toys": "ball=soccer-ball kite balloon drum robot guitar puzzle=puzzle-piece present=wrapped-gift trumpet",
    "vehicles": "car=automobile bus train=locomotive boat=sailboat airplane bicycle tractor rocket helicopter",
    "nature": "sun moon=crescent-moon star cloud rainbow tree=deciduous-tree flower=tulip leaf=maple-leaf mushroom",
    "clothes": "hat=womans-hat shoe=running-shoe socks dress coat scarf gloves crown shirt=t-shirt",
    "home": "house bed chair door key book=open-book clock=alarm-clock candle umbrella",
}


class Word(NamedTuple):
    text: str
    emoji: str
    topic: str

    def picture(self) -> dict:
        return image(f"word_{self.text}", portrait(self.emoji))

    def spoken(self) -> Medium:
        return audio(f"word_{self.text}", speech(f"{self.text}."))


WORDS = {
    text: Word(text, emoji or text, topic)
    for topic, entries in TOPICS.items()
    for text, _, emoji in (entry.partition("=") for entry in entries.split())
}
