"""The content files and the first page of a launch, and the clip that plays while a newcomer's first launch loads."""

from samples.catalog import Catalog
from samples.kit.languages import LANGUAGES
from samples.kit.palette import GREEN, ORANGE, PINK, YELLOW, darker
from samples.kit.promo import promo_film
from samples.kit.records import HOME_PAGE, NO_IMAGE, button, image
from samples.kit.stock import FULL_STAR
from samples.kit.svg import Picture
from samples.kit.widgets import pill, sparkle, star

OLDEST_VERSION = "1.0.0"
STORE_LINK = "https://store.example/moonpebble"
SDKS_IN_USE = ("Facebook", "AppsFlyer", "DeltaDNA")
SDKS_SWITCHED_OFF = ("Firebase", "Google", "Kestova", "OneSignal")


def publish(out: Catalog):
    sdks = SDKS_IN_USE + SDKS_SWITCHED_OFF
    switches = [{"ID": number, "type": sdk, "isOn": sdk in SDKS_IN_USE} for number, sdk in enumerate(sdks, 1)]
    out.app_file("ExternalSDKsList", {"externalSDKsList": switches})
    out.product_file("ConfigSettings", {"progressLevels": [{"min": low, "max": low + 49} for low in (0, 50, 100)]})
    versions = {"supportedVersionString": OLDEST_VERSION, "recommendedVersionString": OLDEST_VERSION}
    out.app_file("Properties", versions | {"googlePlay": STORE_LINK, "appStore": STORE_LINK})
    languages = [
        {"id": str(number), "name": language.name, "origName": language.own_name, "shortCode": language.code}
        for number, language in enumerate(LANGUAGES, 1)
    ]
    out.app_file("LanguagesList", {"languagesList": languages})

    out.page(
        "UserTypeSelectorPage_w",
        803,
        btnGuest=button("Guest", NO_IMAGE, HOME_PAGE),
        btnSubscribed=button("Subscribed", NO_IMAGE, HOME_PAGE),
        btnSignUpProcess=button("SignUp", NO_IMAGE, HOME_PAGE),
        appTopBar={
            "progressBar": {
                "backgroundImage": image("top_bar", pill(640, 100, ORANGE)),
                "progressImage": image("top_bar_fill", pill(640, 100, YELLOW)),
                "starImage": image("star_full", FULL_STAR),
                "particlesImage": image("sparkle", Picture(128, 128, sparkle(64, 64, 62))),
            },
            "starsBar": {
                "pinkStarImage": image("star_pink", star(PINK, darker(PINK, 0.2))),
                "greenStarImage": image("star_green", star(GREEN, darker(GREEN, 0.2))),
                "colorStarImage": image("star_full", FULL_STAR),
            },
        },
    )
    out.ship("video/promo.mp4", promo_film())
