"""The episodes. Whoever a line names comes on and hops about; a *starred* word of the word table is shown large."""

from typing import NamedTuple

from samples.tables.worlds import GLIMMERHOLT, HARROWDALE, MARROWIND, PEBBLE_PARK, QUILLMOOR, TAVELUNE, VELLICORN, World


class Ask(NamedTuple):
    """An interactive point: the child is to find `word` among the `others`."""

    word: str
    others: str


class Story(NamedTuple):
    world: World
    title: str
    steps: tuple[str | Ask, ...]

    @property
    def key(self) -> str:
        return "_".join("".join(filter(str.isalnum, word)) for word in self.title.lower().split())

    @property
    def page_id(self) -> str:
        return "Video_" + self.key.title().replace("_", "")


def story(world: World, title: str, *steps: str | Ask) -> Story:
    return Story(world, title, steps)


STORIES = (
    story(PEBBLE_PARK, "A Day in the Park",
          "Pip runs to the park with a *ball*.", Ask("ball", "drum apple"),
          "Mango brings a bright *kite*.", Ask("kite", "balloon hat"),
          "Moss is slow, but he has an *apple* to share.", Ask("apple", "banana cake"),
          "Dabble wants to play too.", "Pip, Mango, Moss and Dabble play in the *sun*."),
    story(PEBBLE_PARK, "Mango's Birthday",
          "Today Mango is four years old!", "Dabble brings a red *balloon*.", "Moss brings a *present*.",
          "Pip has made a *cake*.", "Happy birthday, Mango!"),
    story(PEBBLE_PARK, "The Little Band",
          "Moss finds an old *drum*.", "Dabble blows a *trumpet*.", "Mango plays the *guitar*.",
          "And Pip? Pip sings!", "Pip, Mango, Moss and Dabble are a band."),

    story(QUILLMOOR, "The Golden Leaf",
          "Burr sees a *leaf* fly by.", Ask("leaf", "star flower"), "Hazel looks under a *mushroom*.",
          "Bracken looks behind a *tree*.", Ask("tree", "house cloud"), "Umber has it! Thank you, Umber."),
    story(QUILLMOOR, "A Rainy Picnic",
          "Hazel packs a sweet *pear*.", "Bracken packs some *bread*.", "Oh no! Burr sees a big *cloud*.",
          "Umber opens an *umbrella*.", "Look, Hazel and Burr! A *rainbow*!"),
    story(QUILLMOOR, "The Tiny Door",
          "Bracken digs up a little *key*.", "Burr finds a tiny *door*.", "Hazel peeks in and sees a *book*.",
          "Umber reads it out loud.", "Burr, Hazel and Bracken love the story."),

    story(MARROWIND, "The Singing Shell",
          "Inka finds a *shell* that sings.", Ask("shell", "crab key"), "Click taps along on a *drum*.",
          "Ziggy and Splash start to dance.", "A big *whale* comes to listen.", Ask("whale", "turtle penguin"),
          "Sing with us, says Inka!"),
    story(MARROWIND, "Splash and the Boat",
          "Splash sees a little *boat*.", "Ziggy sees a *hat* fall in the sea.", "Click tries it on. It is too big!",
          "Inka lifts it up, up, up.", "Well done, Inka and Splash!"),
    story(MARROWIND, "A Shy New Friend",
          "Ziggy meets a shy *shark*.", "Click says hello.", "Inka waves with all eight arms.",
          "Splash brings a *ball*.", "Now Ziggy has a big new friend."),

    story(GLIMMERHOLT, "Dress the Snowman",
          "Tumble has built a snowman.", "Aspen gives him a warm *scarf*.", Ask("scarf", "socks shoe"),
          "Pearl gives him two *gloves*.", "Gust brings a *carrot* for his nose.", Ask("carrot", "corn cookie"),
          "What a fine snowman, Tumble!"),
    story(GLIMMERHOLT, "The Snow Train",
          "Gust hears a *train*. Choo choo!", "Aspen puts on a *coat*.", "Pearl packs a *cookie*.",
          "Hurry up, Tumble!", "Off they go, under the first *star*."),
    story(GLIMMERHOLT, "Pearl Feels Cold",
          "Poor Pearl is very cold.", "Tumble brings her *socks*, but she has no feet!", "Gust lights a *candle*.",
          "Aspen brings warm *milk*.", "Now Pearl feels warm again."),

    story(TAVELUNE, "The Fallen Star",
          "Luma finds a *star* in the grass.", Ask("star", "sun leaf"), "Crumb says, it wants to go home.",
          "Soot builds a *rocket*.", Ask("rocket", "bus boat"), "Flit shows it the way to the *moon*."),
    story(TAVELUNE, "Time for Bed",
          "Soot looks at the *clock*. It is late!", "Luma reads one more *book*.", "Flit blows out the *candle*.",
          "Crumb climbs into *bed*.", "Good night, Luma, Soot and Crumb."),
    story(TAVELUNE, "Crumb's Moon Cheese",
          "Crumb looks up at the *moon*.", "Can I eat it? No, says Flit.", "Luma has a *carrot*. No, thank you.",
          "Soot has a piece of *cheese*!", "Crumb is a happy mouse."),

    story(VELLICORN, "The Lost Crown",
          "Clover has lost her *crown*.", Ask("crown", "hat present"), "Plume finds only a *shoe*.",
          "Velvet finds only a *flower*.", Ask("flower", "tree mushroom"), "Rosa laughs. It was in the castle!"),
    story(VELLICORN, "The Garden Party",
          "Rosa picks a *strawberry*.", "Velvet picks two *cherries*.", "Plume puts them on a *cake*.",
          "Clover pours the *milk*.", "Clover, Plume, Velvet and Rosa have a party."),
    story(VELLICORN, "Over the Rainbow",
          "Velvet wants to touch the *rainbow*.", "Plume brings a *chair*. Too low!", "Rosa brings a *kite*. Too small!",
          "Clover brings a big *balloon*.", "Up goes Velvet, as high as a *cloud*!"),

    story(HARROWDALE, "Wake Up, Farm!",
          "Doodle sees the *sun*. Wake up!", "Mabel has fresh *milk*.", Ask("milk", "egg cheese"),
          "Fleece drives the *tractor*.", Ask("tractor", "train bicycle"), "And Truffle? Truffle is still in *bed*!"),
    story(HARROWDALE, "Truffle Makes Pizza",
          "Truffle is very hungry.", "Mabel brings the *cheese*.", "Doodle brings the *corn*.",
          "Fleece brings a *mushroom*.", "Truffle shares the *pizza* with everyone."),
    story(HARROWDALE, "The Surprise Egg",
          "Fleece finds an *egg* in the hay.", "Is it yours, Mabel? No!", "Is it yours, Doodle? No!",
          "Truffle hears a crack. It is a *duck*!", "Welcome, say Fleece and Mabel."),
)  # fmt: skip


def stories_of(world: World) -> list[Story]:
    return [story for story in STORIES if story.world is world]
