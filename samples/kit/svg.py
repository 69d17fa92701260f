"""Drawing. A shape is a piece of SVG text, and shapes are stacked with `+`; y points down."""

import hashlib
import math
import re
from dataclasses import dataclass

from samples.engine.recipe import Recipe
from samples.kit.raster import jpeg_of, png_of


@dataclass(frozen=True)
class Picture:
    """A finished drawing. An opaque one is served as JPEG."""

    width: int
    height: int
    shapes: str
    opaque: bool = False

    def png(self) -> Recipe:
        return png_of(self.document())

    def encoded(self) -> Recipe:
        return jpeg_of(self.png()) if self.opaque else self.png()

    def at(self, x: float, y: float, width: float) -> str:
        """The picture as a shape of that width, centred on x, y."""
        scale = width / self.width
        return group(self.shapes, x=x - width / 2, y=y - self.height * scale / 2, scale=scale)

    def covering(self, width: float, height: float) -> str:
        """The picture as a shape that covers a box; what sticks out is not cut off."""
        return self.at(width / 2, height / 2, max(width, height * self.width / self.height))

    def resized(self, width: int) -> "Picture":
        scale = width / self.width
        return Picture(width, round(self.height * scale), group(self.shapes, scale=scale), self.opaque)

    def plus(self, *shapes: str) -> "Picture":
        return Picture(self.width, self.height, self.shapes + "".join(shapes), self.opaque)

    def document(self) -> str:
        gradients = sorted(set(re.findall(r"url\(#((?:down|across|radial)-[-0-9a-f]+)\)", self.shapes)))
        body = element("defs", "".join(map(_gradient, gradients))) + self.shapes
        return element("svg", body, xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height)


def element(tag: str, content: str = "", **attributes) -> str:
    """Underscores in attribute names become hyphens; attributes that are None are left out."""
    written = "".join(
        f' {name.strip("_").replace("_", "-")}="{round(value, 4) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>"


def group(shapes: str, x=0.0, y=0.0, scale=1.0, turn=0.0, flip=False, opacity=None) -> str:
    """Scales and turns (clockwise, in degrees) about the shapes' origin, then moves that to x, y."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.4f} {scale:.4f})"
    return element("g", shapes, transform=transform, opacity=opacity)


def rect(x, y, width, height, fill, radius=0, **style) -> str:
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style) -> str:
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style) -> str:
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline: str, fill: str, **style) -> str:
    return element("path", d=outline, fill=fill, **style)


def stroke(colour: str, width: float) -> dict:
    """The style of a round-cornered line: `circle(x, y, r, fill, **stroke(WHITE, 8))`."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def line(outline: str, colour: str, width: float) -> str:
    return path(outline, "none", **stroke(colour, width))


def star_outline(x, y, radius, points=5, waist=0.52) -> str:
    corners = ((math.pi * index / points, radius * (waist if index % 2 else 1)) for index in range(2 * points))
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for a, r in corners) + "Z"


def down(*colours: str) -> str:
    """A fill that runs through the colours from top to bottom."""
    return _paint("down", colours)


def across(*colours: str) -> str:
    return _paint("across", colours)


def radial(*colours: str) -> str:
    return _paint("radial", colours)


def clipped(shapes: str, window: str) -> str:
    name = _name_for(window)
    return element("clipPath", window, id=name) + element("g", shapes, clip_path=f"url(#{name})")


def blurred(shapes: str, radius: float) -> str:
    return _filtered(shapes, element("feGaussianBlur", stdDeviation=radius))


def shadowed(shapes: str, drop: float = 8, softness: float = 8, colour: str = "#1a1446", opacity=0.3) -> str:
    shadow = element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness) + element("feOffset", dy=drop)
    return _filtered(shapes, shadow + _painted_behind(colour, opacity))


def outlined(shapes: str, width: float, colour: str = "#ffffff") -> str:
    """A smooth rim around any shapes, as on a die-cut sticker."""
    spread = element("feGaussianBlur", in_="SourceAlpha", stdDeviation=width * 0.62)
    edge = element("feComponentTransfer", element("feFuncA", type="linear", slope=24, intercept=-0.8))
    return _filtered(shapes, spread + edge + _painted_behind(colour, 1))


def silhouette(shapes: str, colour: str) -> str:
    fill = element("feFlood", flood_color=colour) + element("feComposite", in2="SourceAlpha", operator="in")
    return _filtered(shapes, fill)


def _painted_behind(colour: str, opacity: float) -> str:
    return (
        element("feOffset", result="shape")
        + element("feFlood", flood_color=colour, flood_opacity=opacity)
        + element("feComposite", in2="shape", operator="in")
        + element("feComposite", in_="SourceGraphic", operator="over")
    )


def _filtered(shapes: str, steps: str) -> str:
    name = _name_for(steps)
    region = {"x": "-40%", "y": "-40%", "width": "180%", "height": "180%"}
    definition = element("filter", steps, id=name, color_interpolation_filters="sRGB", **region)
    return definition + element("g", shapes, filter=f"url(#{name})")


def _name_for(definition: str) -> str:
    return "d" + hashlib.sha256(definition.encode()).hexdigest()[:10]


# A gradient's name spells it out, so a picture can define just those that it finds in its shapes.
def _paint(kind: str, colours: tuple[str, ...]) -> str:
    return f"url(#{kind}-{'-'.join(colour[1:].lower() for colour in colours)})"


def _gradient(name: str) -> str:
    kind, *colours = name.split("-")
    stops = "".join(
        element("stop", offset=index / (len(colours) - 1), stop_color=f"#{colour}")
        for index, colour in enumerate(colours)
    )
    if kind == "radial":
        return element("radialGradient", stops, id=name)
    return element("linearGradient", stops, id=name, x2=int(kind == "across"), y2=int(kind == "down"))
