"""Films: sprites moved over a backdrop, in the coordinates of a scene, by FFmpeg expressions of the time `t`."""

from pathlib import Path
from typing import NamedTuple

from samples.engine.recipe import Recipe, recipe, run
from samples.kit.scenery import WIDTH
from samples.kit.svg import Picture

FRAME_RATE = 25
FILM_WIDTH = 1280
SCALE = FILM_WIDTH / WIDTH
POP_SECONDS = 0.45


class Sprite(NamedTuple):
    file: Recipe
    x: str
    y: str
    tilt: str | None
    window: tuple[float, float] | None


class Cue(NamedTuple):
    time: float
    sound: Recipe
    volume: float = 1


def sprite(picture: Picture, x, y, tilt: str | None = None, window: tuple[float, float] | None = None) -> Sprite:
    """Centred on x, y and tilted in radians. With a window, it pops up at its start and shrinks away at its end."""
    return Sprite(picture.resized(round(picture.width * SCALE)).png(), str(x), str(y), tilt, window)


def eased(start: float, seconds: float) -> str:
    """Goes from 0 to 1, slowing down."""
    return f"sin(PI/2*clip((t-{start:.2f})/{seconds},0,1))"


def hops(start: float, count: int, seconds: float = 0.5) -> str:
    """Goes from 0 to 1 and back, `count` times."""
    return f"abs(sin(PI*clip((t-{start:.2f})/{seconds},0,{count})))"


def wave(period: float, phase: float = 0) -> str:
    return f"sin(2*PI*t/{period}+{phase:.2f})"


def film(seconds: float, backdrop: Picture, sprites: list[Sprite], cues=(), music: Recipe | None = None) -> Recipe:
    return _film(seconds, backdrop.resized(FILM_WIDTH).png(), list(sprites), list(cues), music)


@recipe(".mp4")
def _film(target: Path, seconds: float, backdrop: Path, sprites: list[Sprite], cues: list[Cue], music: Path | None):
    files = [backdrop, *(sprite.file for sprite in sprites)]
    graph = [f"[0]{_colours('yuv420p')},{_held(0, seconds)}[layer0]"]
    for index, sprite in enumerate(sprites, 1):
        graph += _laid_over(sprite, index, seconds)

    inputs = [word for file in files + [cue.sound for cue in cues] for word in ("-i", file)]
    tracks = [
        f"[{index}]volume={cue.volume},adelay={round(cue.time * 1000)}:all=1"
        for index, cue in enumerate(cues, len(files))
    ]
    if music:
        inputs += ["-stream_loop", -1, "-i", music]
        tracks.insert(0, f"[{len(files) + len(cues)}]volume=0.4,afade=out:st={seconds - 1}:d=1")
    sound = []
    if tracks:
        graph += [f"{track}[track{index}]" for index, track in enumerate(tracks)]
        names = "".join(f"[track{index}]" for index in range(len(tracks)))
        graph.append(f"{names}amix={len(tracks)}:normalize=0,alimiter=level=0,apad,atrim=0:{seconds}[sound]")
        sound = ["-map", "[sound]", "-c:a", "aac", "-b:a", "64k"]

    # A key frame every second keeps scrubbing quick.
    run("ffmpeg", "-v", "error", "-filter_complex_threads", 1, *inputs, "-filter_complex", ";".join(graph),
        "-map", f"[layer{len(sprites)}]", *sound, "-t", seconds, "-r", FRAME_RATE,
        "-c:v", "libx264", "-preset", "superfast", "-crf", 25, "-g", FRAME_RATE, "-threads", 1,
        "-colorspace", "bt709", "-movflags", "+faststart", target)  # fmt: skip


def _laid_over(sprite: Sprite, index: int, seconds: float) -> list[str]:
    start, end = sprite.window or (0, seconds)
    steps = [_colours("yuva420p"), _held(start, end)]
    if sprite.tilt:
        steps.append(f"rotate='{sprite.tilt}':c=none")
    if sprite.window:
        grown = f"clip((t-{start})/{POP_SECONDS},0,1)"
        size = f"(1+2.7*pow({grown}-1,3)+1.7*pow({grown}-1,2))*clip(({end}-t)/0.2,0,1)"
        steps.append(f"scale='max(16,2*round(iw*{size}/2))':'max(16,2*round(ih*{size}/2))':eval=frame:flags=bilinear")
    place = f"x='({sprite.x})*{SCALE}-w/2':y='({sprite.y})*{SCALE}-h/2'"
    return [
        f"[{index}]{','.join(steps)}[sprite{index}]",
        f"[layer{index - 1}][sprite{index}]overlay={place}:eof_action=pass[layer{index}]",
    ]


def _colours(pixel_format: str) -> str:
    return f"scale=out_color_matrix=bt709,format={pixel_format}"


def _held(start: float, end: float) -> str:
    """Repeats a picture from the start to the end."""
    frames = round((end - start) * FRAME_RATE)
    return f"loop={frames - 1}:1,settb=1/{FRAME_RATE},setpts=N+{round(start * FRAME_RATE)}"
