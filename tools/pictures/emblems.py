"""The maker's logo (colour and grey), the program icons and the marks they share."""
import math

import numpy as np
from PIL import Image

import output
from canvas import Canvas, hexrgb, spiral_points

MAKER_BLUE = "#1f3a5f"
MAKER_ORANGE = "#e07b2c"
SUNMERE_GREEN = "#17482f"


def logo_mark(c, cx, cy, r, width):
    """Orvanto's mark: a ring open at the upper right, with a moon in the gap."""
    gap = 1.55
    start = -math.pi / 4 + gap / 2
    sweep = 2 * math.pi - gap
    ro, ri = r + width / 2, r - width / 2
    outer = [(cx + ro * math.cos(start + t / 240 * sweep), cy + ro * math.sin(start + t / 240 * sweep))
             for t in range(241)]
    inner = [(cx + ri * math.cos(start + t / 240 * sweep), cy + ri * math.sin(start + t / 240 * sweep))
             for t in range(240, -1, -1)]
    c.polygon(outer + inner)
    for a in (start, start + sweep):  # round ends
        c.circle(cx + r * math.cos(a), cy + r * math.sin(a), width / 2)


def logo_moon(c, cx, cy, r, width):
    a = -math.pi / 4
    c.circle(cx + r * math.cos(a), cy + r * math.sin(a), width * 0.56)


def logo_canvas(ground, ring, moon, text, ss=4):
    c = Canvas(100, 100, ground, ss=ss)
    c.paint(ring, lambda c: logo_mark(c, 50, 40, 25, 9))
    c.paint(moon, lambda c: logo_moon(c, 50, 40, 25, 9))
    c.paint(text, lambda c: c.text(50, 88, "ORVANTO", "sans-bold", 13.5, anchor="ms", tracking=1.6))
    return c.result()


def make_logos():
    colour = logo_canvas("#ffffff", MAKER_BLUE, MAKER_ORANGE, MAKER_BLUE)
    output.save_jpeg(colour, "photosaver/Sunmere/logo.jpg", progressive=True, quality=95)
    grey = logo_canvas("#ffffff", "#333333", "#888888", "#333333")
    output.save_grey_bmp4(grey, "framework/pictures/logo-grey.bmp")


# ---- icons ------------------------------------------------------------------------------
def rgba_icon(size, layers, edge="#000000", ss=8):
    """Paints coloured layers and derives a hard 1-bit edge from their joint coverage."""
    c = Canvas(size, size, edge, ss=ss)
    cover = Canvas(size, size, "#000000", ss=ss)
    for colour, fn in layers:
        c.paint(colour, fn)
        cover.paint("#ffffff", fn)
    rgb = c.result()
    alpha = np.asarray(cover.result().convert("L"))
    a = np.where(alpha >= 110, 255, 0).astype(np.uint8)
    img = rgb.convert("RGBA")
    img.putalpha(Image.fromarray(a))
    return img


def sunmere_icon(size):
    s = size / 32
    def disc(c):
        c.circle(size / 2, size / 2, size / 2 - 0.5)
    def spiral(c):
        if size >= 32:
            c.line(spiral_points(16, 16, 1.4, 11.5, 2.25, math.pi * 0.75, log=True), 2.5)
        else:
            c.line(spiral_points(8, 8, 0.9, 5.8, 1.6, math.pi * 0.75, log=True), 1.6)
    return rgba_icon(size, [(SUNMERE_GREEN, disc), ("#ffffff", spiral)], edge=SUNMERE_GREEN)


def calderra_icon(size):
    s = size / 32
    def mark(c):
        logo_mark(c, 16 * s, 16 * s, 11 * s, 5.2 * s)
        logo_moon(c, 16 * s, 16 * s, 11 * s, 5.2 * s)
    return rgba_icon(size, [("#000000", mark)])


def brenlow_icon(size):
    s = size / 32
    shape = [(3, 13), (11, 5), (19, 13), (29, 4)]
    strokes = [("#d7263d", 0), ("#f49d37", 8), ("#1b98e0", 16)] if size >= 32 else \
        [("#d7263d", 1), ("#1b98e0", 12)]
    layers = []
    for colour, dy in strokes:
        pts = [(x * s, (y + dy + 3) * s) for x, y in shape]
        layers.append((colour, lambda c, p=pts: c.line(p, 4.4 * s if size >= 32 else 2.6)))
    return rgba_icon(size, layers, edge="#202020")


def make_icons():
    output.save_icon([sunmere_icon(32), sunmere_icon(16)], "photosaver/Sunmere/Sunmere.ico")
    output.save_icon([calderra_icon(32)], "photosaver/Calderra/Calderra.ico")
    output.save_icon([brenlow_icon(32), brenlow_icon(16)], "linesaver/data/Brenlow.ico")
    print("icons written", flush=True)


def icon_preview(path, scale=6):
    """An enlarged view of every image in an icon file, for the contact sheet."""
    im = Image.open(path)
    sizes = sorted(im.info.get("sizes", {im.size}), reverse=True)
    tiles = []
    for sz in sizes:
        im.size = sz
        frame = im.convert("RGBA")
        board = Image.new("RGBA", frame.size, (255, 255, 255, 255))
        for y in range(frame.size[1]):
            for x in range(frame.size[0]):
                if (x // 4 + y // 4) % 2:
                    board.putpixel((x, y), (220, 220, 220, 255))
        board.alpha_composite(frame)
        tiles.append(board.resize((sz[0] * scale, sz[1] * scale), Image.NEAREST))
    w = sum(t.size[0] for t in tiles) + 10 * (len(tiles) - 1)
    out = Image.new("RGB", (w, max(t.size[1] for t in tiles)), (255, 255, 255))
    x = 0
    for t in tiles:
        out.paste(t.convert("RGB"), (x, 0))
        x += t.size[0] + 10
    return out


def hex_of(c):
    return "#%02x%02x%02x" % hexrgb(c)
