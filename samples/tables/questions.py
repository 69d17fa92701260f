"""The quiz. Each question has two to four words for answers, the right one first."""

# A question's place in this table is its id in the children's progress records: add new ones at the end.
QUESTIONS = (
    ("Which animal says moo?", "cow duck cat"),
    ("Who has a long trunk?", "elephant rabbit pig monkey"),
    ("Who likes to bark?", "dog fish"),
    ("Who lives in the sea?", "whale horse sheep"),
    ("Who has eight arms?", "octopus penguin dolphin turtle"),
    ("Which fruit is yellow?", "banana grapes strawberry"),
    ("Which fruit is red?", "apple lemon"),
    ("What do we eat at a birthday party?", "cake shoe key"),
    ("What do rabbits like to eat?", "carrot pizza ball"),
    ("What can we drink?", "milk bread cheese cookie"),
    ("What can you kick?", "ball cloud"),
    ("Which one makes music?", "guitar puzzle kite"),
    ("What flies to the moon?", "rocket bus tractor bicycle"),
    ("What sails on the water?", "boat car train"),
    ("What shines in the day?", "sun mushroom"),
    ("Which one has many colors?", "rainbow cloud moon"),
    ("What goes on your head?", "hat socks gloves shirt"),
    ("What goes on your foot?", "shoe crown scarf"),
    ("Where do you sleep?", "bed door clock"),
    ("What keeps you dry in the rain?", "umbrella candle book chair"),
    ("What opens the door?", "key egg"),
)
