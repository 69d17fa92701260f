"""The sticker collections and the settings of the sticker book."""

from samples.catalog import Catalog
from samples.kit.palette import INK, lighter
from samples.kit.records import picture_file
from samples.kit.svg import Picture, group, radial, silhouette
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


def _collection(number: int, name: str, by_rarity: tuple[str, ...]) -> dict:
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
        "stringId": name.lower().replace(" ", "-"),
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
