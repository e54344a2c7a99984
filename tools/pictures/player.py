"""Mirandel's pictures: the control bar's logo, the icon, and the about box's Links picture and logo."""
import math

import numpy as np

import data
import emblems
import output
import panels
from canvas import Canvas

BLUE = emblems.MAKER_BLUE
ORANGE = emblems.MAKER_ORANGE
INK = panels.INK
GREY = panels.GREY
PAPER = panels.PAPER
LINE = panels.LINE
DARK = "#1d232b"
SAVER_COLOURS = ("#d7263d", "#f49d37", "#1b98e0", "#3bb273")


# ---- control bar logo (88 x 31) -----------------------------------------------------------
def bar_logo():
    c = Canvas(88, 31, ground=BLUE, ss=6)
    c.gradient((0, 0, 88, 31), "#2d5a8c", "#172c48")
    c.paint("#ffffff", lambda c: c.rect((0.5, 0.5, 87.5, 30.5), width=0.8), opacity=0.35)
    c.paint("#ffffff", lambda c: emblems.logo_mark(c, 15.5, 15.5, 8.2, 3.3))
    c.paint(ORANGE, lambda c: emblems.logo_moon(c, 15.5, 15.5, 8.2, 3.3))
    c.paint(LINE, lambda c: c.line([(29.5, 6), (29.5, 25)], 0.7), opacity=0.5)
    c.paint("#ffffff", lambda c: c.text(34, 15, "ORVANTO", "sans-bold", 8.6, tracking=0.5))
    c.paint("#f6b27a", lambda c: c.text(34.5, 25, "Mirandel", "display-bold", 8.4))
    return c.result()


# ---- icon -------------------------------------------------------------------------------
def mirandel_icon(size):
    """A small player window with a saver playing in it and the play mark over its corner."""
    s = size / 32
    big = size >= 32

    def frame(c):
        c.rect((1 * s, 3 * s, 31 * s, 27 * s), radius=3 * s)

    def screen(c):
        c.rect((3.5 * s, 8 * s, 28.5 * s, 24.5 * s) if big else (3 * s, 8 * s, 29 * s, 25 * s))

    def title(c):
        if big:
            for k in range(3):
                c.circle((24 + k * 2.6) * s, 5.5 * s, 0.9 * s)

    layers = [(BLUE, frame), ("#0b1118", screen), ("#cfd8e3", title)]
    waves = SAVER_COLOURS[:3] if big else SAVER_COLOURS[:2]
    for i, colour in enumerate(waves):
        def wave(c, i=i):
            pts = [((4 + t * 0.5) * s, (13 + i * 3.2 + 2.6 * math.sin(t * (0.35 if big else 0.22) + i * 1.7)) * s)
                   for t in range(0, 49)]
            c.line(pts, (1.7 if big else 2.2) * s)
        layers.append((colour, wave))

    def badge(c):
        c.circle(24 * s, 24 * s, 7.5 * s)

    def play(c):
        c.polygon([(21.6 * s, 20 * s), (21.6 * s, 28 * s), (28.4 * s, 24 * s)])

    layers += [("#0f1d30", badge), (ORANGE, lambda c: c.circle(24 * s, 24 * s, 6.2 * s)), ("#ffffff", play)]
    return emblems.rgba_icon(size, layers, edge="#0f1d30")


# ---- about box ----------------------------------------------------------------------------
def about_logo():
    """The maker's logo in colour, for the 16-colour picture beside the about text."""
    return emblems.logo_canvas("#ffffff", BLUE, ORANGE, BLUE)


def about_logo_palette():
    """White, the two colours of the logo and the steps of their smooth edges on white."""
    white, blue, orange = (np.array(emblems.hexrgb(h), np.float32) for h in ("#ffffff", BLUE, ORANGE))
    steps = [white + (blue - white) * t / 8 for t in range(1, 9)]
    steps += [white + (orange - white) * t / 7 for t in range(1, 8)]
    return [tuple(int(round(v)) for v in c) for c in [white] + steps]


def gallery_card(c, area, title, pictures):
    """A photo gallery: one large and two small photographs over a dark name band."""
    x0, y0, w, h = area
    x1, y1 = x0 + w, y0 + h
    band = 34
    c.paint(DARK, lambda c: c.rect((x0, y0, x1, y1)))
    split = x0 + 96
    mid = y0 + (h - band) / 2
    panels.frame_photo(c, (x0, y0, split, y1 - band), pictures[0])
    panels.frame_photo(c, (split + 2, y0, x1, mid - 1), pictures[1])
    panels.frame_photo(c, (split + 2, mid + 1, x1, y1 - band), pictures[2])
    c.paint(ORANGE, lambda c: c.text(x0 + 9, y1 - 21, "PHOTO GALLERY", "sans-bold", 6.6, tracking=1.0))
    c.paint("#ffffff", lambda c: c.text(x0 + 9, y1 - 7.5, title, "sans-bold", 11))
    c.paint(ORANGE, lambda c: c.polygon([(x1 - 15, y1 - 23), (x1 - 7, y1 - 17), (x1 - 15, y1 - 11)]))


def book_card(c, area):
    """The maker's photo book in the making: a hardback with a landscape on its cover."""
    x0, y0, w, h = area
    x1, y1 = x0 + w, y0 + h
    c.gradient((x0, y0, x1, y1), "#f3ece1", "#e4d8c6")
    c.paint("#c9b79c", lambda c: c.rect((x0, y0, x1, y1), width=1))
    bx0, by0, bx1, by1 = x0 + 12, y0 + 14, x0 + 70, y0 + 99
    c.paint("#3b2f24", lambda c: c.rect((bx0 + 3, by0 + 4, bx1 + 4, by1 + 4), radius=2), opacity=0.28)
    c.paint("#e9e4da", lambda c: c.rect((bx0 + 2, by0 + 2, bx1 + 2, by1 + 1.5)))  # pages
    c.paint("#2c3e50", lambda c: c.rect((bx0, by0, bx1, by1)))
    panels.frame_photo(c, (bx0 + 6, by0 + 6, bx1 - 4, by0 + 58), 117)
    c.paint("#f4ead8", lambda c: c.text((bx0 + bx1) / 2 + 1, by0 + 70, "LIGHT", "display", 7.5, anchor="ms",
                                        tracking=1.4))
    c.paint("#f4ead8", lambda c: c.text((bx0 + bx1) / 2 + 1, by0 + 79, "& LAND", "display", 7.5, anchor="ms",
                                        tracking=1.4))
    c.paint("#1a2633", lambda c: c.rect((bx0, by0, bx0 + 3, by1)))  # spine
    c.paint(ORANGE, lambda c: c.line([(bx0 + 18, by0 + 62.5), (bx1 - 14, by0 + 62.5)], 0.8))
    tx = x0 + 80
    c.paint("#8a6f4e", lambda c: [c.text(tx, y0 + 22, "BOOK", "sans-bold", 6.6, tracking=1.0),
                                  c.text(tx, y0 + 31, "PROJECT", "sans-bold", 6.6, tracking=1.0)])
    c.paint(INK, lambda c: [c.text(tx, y0 + 50, "Light", "display-bold", 13),
                            c.text(tx, y0 + 65, "& Land", "display-bold", 13)])
    c.paint("#6b5d4d", lambda c: [c.text(tx, y0 + 81, "A photo book", "sans", 8),
                                  c.text(tx, y0 + 92, "in the making", "sans", 8)])
    c.paint(BLUE, lambda c: c.text(x0 + 12, y1 - 9, "Follow the project »", "sans-bold", 8.5))


def program_card(c, area):
    """Another program of the maker: the mosaic saver."""
    x0, y0, w, h = area
    x1, y1 = x0 + w, y0 + h
    c.paint("#ffffff", lambda c: c.rect((x0, y0, x1, y1)))
    c.paint(LINE, lambda c: c.rect((x0, y0, x1, y1), width=1))
    panels.tip_icon(c, "mosaic", x0 + 36.5, y0 + 50)
    tx = x0 + 70
    c.paint(GREY, lambda c: [c.text(tx, y0 + 22, "SOFTWARE", "sans-bold", 6.6, tracking=1.0),
                             c.text(tx, y0 + 31, "TIP", "sans-bold", 6.6, tracking=1.0)])
    c.paint(INK, lambda c: c.text(tx, y0 + 51, "Tessara", "display-bold", 13))
    c.paint(GREY, lambda c: [c.text(tx, y0 + 67, "Mosaic saver", "sans", 8),
                             c.text(tx, y0 + 78, "made from", "sans", 8),
                             c.text(tx, y0 + 89, "your photos", "sans", 8)])
    c.paint(ORANGE, lambda c: c.rect((x0 + 12, y1 - 24, x1 - 12, y1 - 8), radius=8))
    c.paint("#ffffff", lambda c: c.text((x0 + x1) / 2, y1 - 12.6, "Free download »", "sans-bold", 8.5,
                                        anchor="ms"))


def about_links():
    import thumbs
    a = data.PLAYER_LINKS_AREAS
    c = Canvas(*data.PLAYER_LINKS_SIZE, ground="#ffffff")
    c.gradient((0, 0, 486, 313), "#ffffff", PAPER)
    c.paint(BLUE, lambda c: emblems.logo_mark(c, 22, 22, 10, 4))
    c.paint(ORANGE, lambda c: emblems.logo_moon(c, 22, 22, 10, 4))
    c.paint(BLUE, lambda c: c.text(41, 28.5, "ORVANTO", "sans-bold", 15, tracking=1.5))
    c.paint(GREY, lambda c: c.text(478, 27, "Photographs  ·  Books  ·  Software", "sans", 9.5, anchor="rs"))
    c.paint(LINE, lambda c: c.line([(8, 39.5), (478, 39.5)], 1))

    book_card(c, a["UpperLeft"])
    gallery_card(c, a["UpperMiddle"], "Calderra", (118, 120, 110))
    gallery_card(c, a["UpperRight"], "Northern Lakes", thumbs.northern())
    program_card(c, a["LowerLeft"])
    gallery_card(c, a["LowerMiddle"], "Desert Light", thumbs.desert_light())
    mist = thumbs.morning_mist()
    gallery_card(c, a["LowerRight"], "Morning Mist", (mist[2], mist[1], mist[0]))
    return c.result()


def make_icon():
    output.save_icon([mirandel_icon(32), mirandel_icon(16)], "player/data/Mirandel.ico")


def make_pictures():
    output.save_bmp24(bar_logo(), "player/data/logo.bmp")
    output.save_colour_bmp4(about_logo(), "player/data/about-logo.bmp", about_logo_palette())
    output.save_jpeg(about_links(), "player/data/links.jpg", progressive=False, quality=92)
