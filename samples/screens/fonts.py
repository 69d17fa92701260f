"""The app's fonts, with their licences."""

from samples.catalog import Catalog
from samples.engine.files import package_file

FAMILIES = {
    "boogaloo": ("Boogaloo", {"Regular": 400}),
    "open-sans": ("OpenSans", {"Light": 300, "Regular": 400, "SemiBold": 600, "Bold": 700}),
    "rubik": ("Rubik", {"Medium": 500}),
}


def publish(out: Catalog):
    for package, (family, styles) in FAMILIES.items():
        folder = f"@expo-google-fonts/{package}"
        out.ship(f"fonts/{family}-License.txt", package_file(f"{folder}/LICENSE_FONT"))
        for style, weight in styles.items():
            font = package_file(f"{folder}/{weight}{style}/{family}_{weight}{style}.ttf")
            out.ship(f"fonts/{family}-{style}.ttf", font)
