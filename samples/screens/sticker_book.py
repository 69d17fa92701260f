"""The sticker collections, and the settings and the art of the sticker book."""

from samples.catalog import Catalog
from samples.kit.languages import Text
from samples.kit.palette import CREAM, INK, ORANGE, TEAL, WHITE, YELLOW, darker, lighter
from samples.kit.records import picture_file
from samples.kit.svg import Picture, circle, down, group, line, radial, rect, shadowed, silhouette, stroke
from samples.kit.symbols import emoji
from samples.kit.widgets import card, sparkle, sticker_picture, sunburst
from samples.tables.stickers import COLLECTIONS, RARITIES, STARS_FOR_A_STICKER, Rarity

SIZE = 512


def publish(out: Catalog):
    out.configuration(
        "collections", [_collection(number, *entry) for number, entry in enumerate(COLLECTIONS.items(), 1)]
    )
    frames = {
        f"{rarity.name}StickerBackgroundImage": picture_file(f"sticker_frame_{rarity.name}", _frame(rarity, rank))
        for rank, rarity in enumerate(RARITIES)
    }
    settings = {
        "id": "1",
        "starsForJuiceBar": STARS_FOR_A_STICKER,
        "rarities": [{"type": rarity.name, "percentage": rarity.chance} for rarity in RARITIES],
        "guest_rarities": [{"type": rarity.name, "percentage": rarity.chance_of_guests} for rarity in RARITIES],
    }
    out.configuration("sticker-book", [settings | frames])
    out.art("sticker_book/album", _album())
    out.art("sticker_book/lock", sticker_picture("locked"))


def _album() -> Picture:
    """A ring-bound album that lies open."""
    cover = rect(40, 14, 1940, 990, down(lighter(TEAL, 0.2), darker(TEAL, 0.12)), 80, **stroke(WHITE, 14))
    sheets = rect(128, 82, 1818, 890, "#dcc08c", 44) + rect(122, 70, 1818, 890, "#f0dcb2", 44)
    sheets += rect(116, 58, 1818, 890, down(WHITE, CREAM, "#ffedc4"), 44)
    seam = rect(136, 78, 1778, 850, "none", 30, stroke_dasharray="4 22", **stroke(lighter(ORANGE), 6))
    wire = "M136 0C110-34 30-34 18 0"
    ring = circle(136, 2, 15, darker(TEAL, 0.5)) + line(wire, darker(YELLOW, 0.25), 24) + line(wire, YELLOW, 14)
    rings = "".join(group(ring, y=y) for y in range(160, 900, 100))
    return Picture(2000, 1040, shadowed(cover, 12, 9) + sheets + seam + rings)


def _collection(number: int, name: Text, by_rarity: tuple[str, ...]) -> dict:
    entries = [(symbol, rarity) for symbols, rarity in zip(by_rarity, RARITIES) for symbol in symbols.split()]
    stickers = [
        {
            "id": 100 * number + place,
            "name": symbol,
            "stringId": symbol,
            "sticker_collection": number,
            "orderNo": place,
            "rarity": rarity.name,
            "stickerImage": picture_file(f"sticker_{symbol}", sticker_picture(symbol, SIZE)),
            "silhouetteImage": picture_file(f"sticker_{symbol}_shadow", _shadow(symbol)),
        }
        for place, (symbol, rarity) in enumerate(entries, 1)
    ]
    return {
        "id": number,
        "name": name,
        "stringId": name.english.lower().replace(" ", "-"),
        "orderNo": number,
        "stickers": stickers,
    }


def _shadow(symbol: str) -> Picture:
    return Picture(SIZE, SIZE, group(silhouette(emoji(symbol, SIZE / 2, SIZE * 0.49, SIZE * 0.82), INK), opacity=0.3))


def _frame(rarity: Rarity, rank: int) -> Picture:
    """The rarer, the more it glitters."""
    spots = ((85, 90, 30), (430, 410, 26), (425, 95, 36), (90, 415, 22))
    glitter = sunburst(SIZE / 2, SIZE / 2, SIZE, "#ffffff48") + "".join(sparkle(*spot) for spot in spots[: 2 * rank])
    return card(
        SIZE, SIZE, glitter if rank else "", fill=radial(lighter(rarity.colour, 0.85), lighter(rarity.colour, 0.35))
    )
