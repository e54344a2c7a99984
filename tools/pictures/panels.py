"""The dialog pictures: Links, Tips (German and English), the two info pictures and the award."""
import math

import numpy as np
from PIL import Image

import data
import emblems
import output
from canvas import Canvas, spiral_points
from noise import fbm, grid, smoothstep

BLUE = emblems.MAKER_BLUE
ORANGE = emblems.MAKER_ORANGE
INK = "#24303e"
GREY = "#6b7785"
PAPER = "#f4f6f9"
LINE = "#d5dbe3"
GREEN = emblems.SUNMERE_GREEN


def photo(number, w, h):
    """A Calderra photograph cut to w x h (centre crop) for thumbnails."""
    im = Image.open(output.path(f"photosaver/Calderra/photo{number}.jpg")).convert("RGB")
    sw, sh = im.size
    scale = max(w / sw, h / sh)
    cw, ch = w / scale, h / scale
    box = ((sw - cw) / 2, (sh - ch) / 2, (sw + cw) / 2, (sh + ch) / 2)
    return np.asarray(im.resize((w * 3, h * 3), Image.LANCZOS, box=box))


def crop_to(a, aspect):
    h, w = a.shape[:2]
    if w / h > aspect:
        nw = int(h * aspect)
        return a[:, (w - nw) // 2:(w - nw) // 2 + nw]
    nh = int(w / aspect)
    return a[(h - nh) // 2:(h - nh) // 2 + nh]


def box_of(area):
    x, y, w, h = area
    return (x, y, x + w, y + h)


def frame_photo(c, box, picture):
    """A photograph (a Calderra photo number, or an RGB array) with a thin white frame."""
    x0, y0, x1, y1 = box
    if isinstance(picture, int):
        picture = photo(picture, int(round(x1 - x0)), int(round(y1 - y0)))
    else:
        picture = crop_to(picture, (x1 - x0) / (y1 - y0))
    c.pixels(box, picture)
    c.paint("#ffffff", lambda c: c.rect(box, width=1.0), opacity=0.85)


def arrow_link(c, x, y, text, size=11.5, colour=BLUE):
    c.paint(ORANGE, lambda c: c.polygon([(x, y - 8), (x + 6, y - 4.5), (x, y - 1)]))
    c.paint(colour, lambda c: c.text(x + 11, y, text, "sans-bold", size))


def button(c, box, text, ground=ORANGE, ink="#ffffff", size=10.5):
    x0, y0, x1, y1 = box
    c.paint(ground, lambda c: c.rect(box, radius=(y1 - y0) / 2))
    c.paint(ink, lambda c: c.text((x0 + x1) / 2, (y0 + y1) / 2 + size * 0.36, text, "sans-bold", size, anchor="ms"))


# ---- Links ------------------------------------------------------------------------------
def links():
    a = data.LINKS_AREAS
    c = Canvas(*data.LINKS_SIZE, ground="#ffffff")
    c.gradient((0, 0, 486, 313), "#ffffff", PAPER)

    # First banner: the freeware site.
    x0, y0, x1, y1 = box_of(a["Banner1"])
    c.gradient((x0, y0, x1, y1), "#27507f", BLUE, horizontal=True)
    c.paint("#ffffff", lambda c: c.text(x0 + 14, y0 + 23, "Orvanto Freeware", "sans-bold", 15))
    c.paint("#cfe0f2", lambda c: c.text(x0 + 14, y0 + 40, "Bildschirmschoner, Tools und Spiele", "sans", 10))
    button(c, (x1 - 84, y0 + 15, x1 - 12, y0 + 37), "Gratis »", size=10)

    # Second banner: the maker's home page.
    x0, y0, x1, y1 = box_of(a["Banner2"])
    c.paint("#ffffff", lambda c: c.rect((x0, y0, x1, y1)))
    c.paint(BLUE, lambda c: c.rect((x0, y0, x1, y1), width=1.5))
    c.paint(BLUE, lambda c: emblems.logo_mark(c, x0 + 28, y0 + 26, 12, 4.5))
    c.paint(ORANGE, lambda c: emblems.logo_moon(c, x0 + 28, y0 + 26, 12, 4.5))
    c.paint(BLUE, lambda c: c.text(x0 + 52, y0 + 25, "ORVANTO", "sans-bold", 16, tracking=1.5))
    c.paint(GREY, lambda c: c.text(x0 + 52, y0 + 41, "Software & Design", "sans", 9.5))
    c.paint(LINE, lambda c: c.line([(x1 - 132, y0 + 12), (x1 - 132, y1 - 12)], 1))
    c.paint(BLUE, lambda c: c.text(x1 - 12, y0 + 24, "Besuchen Sie uns:", "sans", 8.5, anchor="rs"))
    c.paint(BLUE, lambda c: c.text(x1 - 12, y0 + 39, "www.orvanto.example", "sans-bold", 9.5, anchor="rs"))

    # Third banner: the gallery, with three photographs.
    x0, y0, x1, y1 = box_of(a["Banner3"])
    c.paint("#1d232b", lambda c: c.rect((x0, y0, x1, y1)))
    for i, n in enumerate((110, 120, 114)):
        frame_photo(c, (x0 + 6 + i * 50, y0 + 6, x0 + 52 + i * 50, y1 - 6), n)
    c.paint("#ffffff", lambda c: c.text(x0 + 166, y0 + 24, "Galerie", "display", 15))
    c.paint("#b9c3cf", lambda c: c.text(x0 + 166, y0 + 40, "Fotos und Hintergrundbilder", "sans", 9.5))

    # Fourth banner: the forum.
    x0, y0, x1, y1 = box_of(a["Banner4"])
    c.gradient((x0, y0, x1, y1), "#ee8a3a", "#d96c1f", horizontal=True)
    def bubbles(c):
        c.rect((x0 + 12, y0 + 10, x0 + 42, y0 + 30), radius=6)
        c.polygon([(x0 + 18, y0 + 29), (x0 + 16, y0 + 37), (x0 + 26, y0 + 29)])
    c.paint("#ffffff", bubbles)
    def bubble2(c):
        c.rect((x0 + 28, y0 + 20, x0 + 54, y0 + 38), radius=5)
        c.polygon([(x0 + 47, y0 + 37), (x0 + 50, y0 + 44), (x0 + 41, y0 + 37)])
    c.paint("#fde3cc", bubble2)
    c.paint("#ffffff", lambda c: c.text(x0 + 66, y0 + 23, "Orvanto Forum", "sans-bold", 15))
    c.paint("#fff1e4", lambda c: c.text(x0 + 66, y0 + 40, "Fragen, Tipps und Hilfe rund um unsere Programme",
                                        "sans", 8.6))

    # Two text lines under the banners.
    x0, y0, x1, y1 = box_of(a["TextLine1"])
    arrow_link(c, x0 + 4, y0 + 15, "Mehr Bildschirmschoner ...")
    x0, y0, x1, y1 = box_of(a["TextLine2"])
    arrow_link(c, x0 + 4, y0 + 15, "Mehr kostenlose Programme ...")
    c.paint(LINE, lambda c: c.line([(a["TextLine1"][0], a["TextLine1"][1] - 4),
                                    (a["TextLine1"][0] + a["TextLine1"][2], a["TextLine1"][1] - 4)], 1))

    # The tall panel: the gallery's picture of the month.
    x0, y0, x1, y1 = box_of(a["TallPanel"])
    c.paint("#1d232b", lambda c: c.rect((x0, y0, x1, y1)))
    c.paint("#ffffff", lambda c: c.text((x0 + x1) / 2, y0 + 26, "Galerie", "display", 17, anchor="ms"))
    c.paint("#9fb0c2", lambda c: c.text((x0 + x1) / 2, y0 + 42, "BILD DES MONATS", "sans-bold", 7.5,
                                        anchor="ms", tracking=1.2))
    frame_photo(c, (x0 + 10, y0 + 52, x1 - 10, y0 + 147), 118)
    frame_photo(c, (x0 + 10, y0 + 153, x0 + 72, y0 + 199), 116)
    frame_photo(c, (x0 + 78, y0 + 153, x1 - 10, y0 + 199), 119)
    def txt(c):
        c.text((x0 + x1) / 2, y0 + 222, "Landschaften, Meer", "sans", 9.5, anchor="ms")
        c.text((x0 + x1) / 2, y0 + 236, "und Berge in voller", "sans", 9.5, anchor="ms")
        c.text((x0 + x1) / 2, y0 + 250, "Bildschirmgröße", "sans", 9.5, anchor="ms")
    c.paint("#dfe6ee", txt)
    button(c, (x0 + 22, y1 - 36, x1 - 22, y1 - 14), "Ansehen »", size=10)
    return c.result()


# ---- Tips -------------------------------------------------------------------------------
def player_window(c, box):
    """A small drawing of the player window with a saver running in it."""
    x0, y0, x1, y1 = box
    c.paint("#0f1720", lambda c: c.rect((x0 + 3, y0 + 4, x1 + 3, y1 + 4), radius=4), opacity=0.25)
    c.paint("#e9edf2", lambda c: c.rect(box, radius=4))
    c.paint(BLUE, lambda c: c.rect((x0, y0, x1, y0 + 14), radius=4))
    c.paint(BLUE, lambda c: c.rect((x0, y0 + 8, x1, y0 + 14)))
    c.paint("#ffffff", lambda c: c.text(x0 + 7, y0 + 10.5, "Mirandel", "sans-bold", 7.5))
    sx0, sy0, sx1, sy1 = x0 + 5, y0 + 19, x1 - 5, y1 - 16
    c.paint("#05080d", lambda c: c.rect((sx0, sy0, sx1, sy1)))
    rng = np.random.default_rng(4)
    for colour in ("#d7263d", "#f49d37", "#1b98e0", "#3bb273", "#f5e663"):
        pts = []
        x, y = (sx0 + sx1) / 2, (sy0 + sy1) / 2
        for _ in range(7):
            x = float(np.clip(x + rng.uniform(-28, 28), sx0 + 4, sx1 - 4))
            y = float(np.clip(y + rng.uniform(-16, 16), sy0 + 4, sy1 - 4))
            pts.append((x, y))
        c.paint(colour, lambda c, p=pts: c.line(p, 2.2))
    for i in range(4):
        c.paint("#b8c2ce", lambda c, i=i: c.rect((x0 + 6 + i * 14, y1 - 12, x0 + 16 + i * 14, y1 - 5), radius=1.5))


def mirandel_banner(c, area, lines):
    x0, y0, x1, y1 = box_of(area)
    c.gradient((x0, y0, x1, y1), "#213f66", "#16283f")
    c.paint(ORANGE, lambda c: c.text(x0 + 18, y0 + 21, lines[0], "sans-bold", 8.5, tracking=1.4))
    c.paint("#ffffff", lambda c: c.text(x0 + 17, y0 + 50, "Mirandel", "display-bold", 27))
    c.paint("#d6e2ef", lambda c: c.text(x0 + 18, y0 + 68, lines[1], "sans", 11))
    c.paint("#9fb3c9", lambda c: c.text(x0 + 18, y0 + 84, lines[2], "sans", 9))
    player_window(c, (x1 - 160, y0 + 14, x1 - 14, y1 - 14))
    width = c.text_width(lines[3], "sans-bold", 9.5) + 26
    button(c, (x0 + 18, y0 + 93, x0 + 18 + width, y0 + 111), lines[3], size=9.5)


def tip_icon(c, kind, cx, cy):
    if kind == "mosaic":
        colours = ["#d7263d", "#f49d37", "#1b98e0", "#3bb273", BLUE, "#f5c542", "#8e5ba6", "#2bb3a3", ORANGE]
        for i, col in enumerate(colours):
            gx, gy = i % 3, i // 3
            c.paint(col, lambda c, gx=gx, gy=gy: c.rect((cx - 22 + gx * 15, cy - 22 + gy * 15,
                                                         cx - 9 + gx * 15, cy - 9 + gy * 15), radius=2))
    elif kind == "clock":
        c.paint(BLUE, lambda c: c.circle(cx - 4, cy, 20, width=3))
        c.paint(BLUE, lambda c: c.line([(cx - 4, cy - 12), (cx - 4, cy), (cx + 5, cy + 6)], 2.6))
        def cloud(c):
            c.circle(cx + 12, cy + 12, 9)
            c.circle(cx + 22, cy + 9, 11)
            c.circle(cx + 31, cy + 14, 7)
            c.rect((cx + 12, cy + 12, cx + 31, cy + 21), radius=3)
        c.paint("#ffffff", lambda c: [c.circle(cx + 12, cy + 12, 11), c.circle(cx + 22, cy + 9, 13),
                                      c.circle(cx + 31, cy + 14, 9)])
        c.paint("#8fb8de", cloud)
    elif kind == "lens":
        c.paint(ORANGE, lambda c: c.circle(cx, cy, 9))
        def rays(c):
            for k in range(12):
                a = k / 12 * 2 * math.pi
                c.line([(cx + 14 * math.cos(a), cy + 14 * math.sin(a)), (cx + 21 * math.cos(a), cy + 21 * math.sin(a))], 2.4)
        c.paint(ORANGE, rays)
        c.paint(BLUE, lambda c: c.circle(cx, cy, 26, width=2))


def program_tip(c, area, heading, name, lines, kind, action):
    x0, y0, x1, y1 = box_of(area)
    c.paint("#ffffff", lambda c: c.rect((x0, y0, x1, y1), radius=5))
    c.paint(LINE, lambda c: c.rect((x0, y0, x1, y1), width=1, radius=5))
    c.paint(GREY, lambda c: c.text((x0 + x1) / 2, y0 + 17, heading, "sans-bold", 7.5, anchor="ms", tracking=1.2))
    tip_icon(c, kind, (x0 + x1) / 2, y0 + 52)
    c.paint(INK, lambda c: c.text((x0 + x1) / 2, y0 + 103, name, "display-bold", 14, anchor="ms"))
    for i, ln in enumerate(lines):
        c.paint(GREY, lambda c, i=i, ln=ln: c.text((x0 + x1) / 2, y0 + 120 + i * 13, ln, "sans", 9, anchor="ms"))
    c.paint(BLUE, lambda c: c.text((x0 + x1) / 2, y1 - 9, action, "sans-bold", 9.5, anchor="ms"))


def tips_german():
    a = data.TIPS_AREAS
    c = Canvas(*data.TIPS_SIZE, ground=PAPER)
    mirandel_banner(c, a["Banner"], ["PROGRAMM-TIPP", "Der Player für Ihre Bildschirmschoner",
                                     "Playlists  ·  im Fenster  ·  als Desktop-Hintergrund", "Gratis laden »"])
    program_tip(c, a["LowerLeft"], "PROGRAMM-TIPP", "Tessara", ["Mosaik-Bildschirmschoner", "aus Ihren Fotos"],
                "mosaic", "Gratis-Download »")
    program_tip(c, a["LowerMiddle"], "PROGRAMM-TIPP", "Wolkenuhr", ["Uhr und Wetter", "für den Desktop"],
                "clock", "Gratis-Download »")
    program_tip(c, a["LowerRight"], "PROGRAMM-TIPP", "Lumen", ["Bildbetrachter,", "schnell und schlank"],
                "lens", "Gratis-Download »")
    return c.result()


def photo_tip(c, area, heading, name, lines, thumbs):
    x0, y0, x1, y1 = box_of(area)
    x0 += 8
    x1 -= 8
    y1 -= 8
    c.paint("#ffffff", lambda c: c.rect((x0, y0, x1, y1), radius=5))
    c.paint(LINE, lambda c: c.rect((x0, y0, x1, y1), width=1, radius=5))
    frame_photo(c, (x0 + 10, y0 + 10, x0 + 122, y0 + 94), thumbs[0])
    frame_photo(c, (x0 + 10, y0 + 98, x0 + 64, y0 + 138), thumbs[1])
    frame_photo(c, (x0 + 68, y0 + 98, x0 + 122, y0 + 138), thumbs[2])
    tx = x0 + 132
    c.paint(GREY, lambda c: c.text(tx, y0 + 22, heading, "sans-bold", 7.5, tracking=1.1))
    c.paint(INK, lambda c: c.text(tx, y0 + 44, name[0], "display-bold", 14))
    c.paint(INK, lambda c: c.text(tx, y0 + 61, name[1], "display-bold", 14))
    for i, ln in enumerate(lines):
        c.paint(GREY, lambda c, i=i, ln=ln: c.text(tx, y0 + 82 + i * 13, ln, "sans", 9))
    c.paint(BLUE, lambda c: c.text(tx, y1 - 12, "View gallery »", "sans-bold", 9.5))


def tips_english():
    a = data.CALDERRA_TIPS_AREAS
    c = Canvas(*data.TIPS_SIZE, ground=PAPER)
    mirandel_banner(c, a["Banner"], ["SOFTWARE TIP", "The player for all your screen savers",
                                     "Playlists  ·  in a window  ·  as desktop wallpaper", "Free download »"])
    import thumbs
    photo_tip(c, a["LowerLeft"], "PHOTO SAVER", ("Northern", "Lakes"),
              ["Still waters under", "northern skies"], thumbs.northern())
    photo_tip(c, a["LowerRight"], "PHOTO SAVER", ("Desert", "Light"),
              ["Dunes in the light", "of dawn and dusk"], thumbs.desert_light())
    return c.result()


# ---- Info pictures ----------------------------------------------------------------------
def info_sunmere():
    c = Canvas(445, 241, ground="#ffffff")
    c.paint("#000000", lambda c: c.rect((0, 0, 200, 241)))
    def mark(c):
        c.line(spiral_points(100, 112, 3, 58, 3.0, -math.pi / 2, log=True), 2.6)
        c.line(spiral_points(100, 112, 3, 58, 3.0, math.pi / 2, log=True), 2.6)
        c.circle(100, 112, 72, width=1.2)
    c.paint("#ffffff", mark)
    c.paint("#2f7a52", lambda c: [c.circle(100 + 86 * math.cos(k * math.pi / 6), 112 + 86 * math.sin(k * math.pi / 6), 2.6)
                                  for k in range(12)])
    c.paint("#ffffff", lambda c: c.text(100, 222, "S U N M E R E", "serif", 11, anchor="ms"))
    def text(c):
        c.text(222, 64, "Sunmere!", "serif", 40)
        c.text(224, 88, "Screensaver", "serif-italic", 19)
    c.paint(GREEN, text)
    c.paint(LINE, lambda c: c.line([(224, 104), (420, 104)], 1))
    def facts(c):
        c.text(224, 128, "Zwölf Motive in Grün und Weiß", "sans", 10.5)
        c.text(224, 146, "25 Überblendeffekte zur Wahl", "sans", 10.5)
        c.text(224, 164, "Freeware für Windows", "sans", 10.5)
    c.paint("#3a4a42", facts)
    c.paint(GREEN, lambda c: c.rect((222, 184, 424, 212), radius=14))
    c.paint("#ffffff", lambda c: c.text(323, 203, data.SUNMERE_INFO_ADDRESS, "sans-bold", 10.5, anchor="ms"))
    return c.result()


def island_map(w, h, seed=3):
    """A shaded-relief map of the island of Calderra, with its crater lake."""
    u, v = grid(w * 2, h * 2)
    x = (u - 0.5) * 2 * (w / h)
    y = (v - 0.5) * 2
    wx = fbm(u * 0.5 + 0.7, v * 0.5 + 0.2, 3, 4, seed + 1) * 0.5
    wy = fbm(u * 0.5 + 0.3, v * 0.5 + 0.9, 3, 4, seed + 2) * 0.5
    r = np.sqrt(((x + wx) / 1.5) ** 2 + ((y + wy) / 0.8) ** 2)
    n = fbm(u * 0.5 + 0.1, v * 0.5 * h / w + 0.3, 6, 6, seed)
    land = 1 - r + n * 0.5
    height = np.clip(land, 0, None) ** 1.2
    d2 = (x + 0.45) ** 2 + (y + 0.02) ** 2
    height = height + np.exp(-d2 / 0.03) * 0.35
    lake = (d2 < 0.012) & (land > 0)
    sea_deep = np.array([0xb9, 0xd2, 0xe2], np.float32)
    sea = np.array([0xdc, 0xea, 0xf2], np.float32)
    lowland = np.array([0xb9, 0xcf, 0x96], np.float32)
    upland = np.array([0xd9, 0xc9, 0x9a], np.float32)
    peak = np.array([0xb0, 0x98, 0x7c], np.float32)
    t = smoothstep(0.0, 0.45, height)[..., None]
    colour = lowland + (upland - lowland) * t
    colour = colour + (peak - colour) * smoothstep(0.45, 0.8, height)[..., None]
    gy, gx = np.gradient(height)
    shade = np.clip(1 + (-gx - gy) * 40, 0.72, 1.2)[..., None]
    colour = colour * shade
    is_land = land > 0.0
    water = sea + (sea_deep - sea) * smoothstep(-0.05, -0.5, land)[..., None]
    img = np.where(is_land[..., None], colour, water)
    img = np.where(lake[..., None], np.array([0x8f, 0xb8, 0xcc], np.float32), img)
    edge = (is_land ^ np.roll(is_land, 1, 0)) | (is_land ^ np.roll(is_land, 1, 1))
    img = np.where(edge[..., None], np.array([0x5f, 0x7d, 0x92], np.float32), img)
    im = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8)).resize((w, h), Image.LANCZOS)
    small = np.asarray(Image.fromarray((is_land & ~lake).astype(np.uint8) * 255).resize((w, h)))
    return np.asarray(im), small > 128


def nearest_land(mask, x, y):
    ys, xs = np.nonzero(mask)
    d = (xs - x) ** 2 + (ys - y) ** 2
    k = int(np.argmin(d))
    return float(xs[k]), float(ys[k])


def info_calderra():
    W, H = 445, 241
    c = Canvas(W, H, ground="#f7f4ee")
    mx0, my0, mx1, my1 = 6, 58, W - 6, 183
    m, land = island_map(mx1 - mx0, my1 - my0)
    c.pixels((mx0, my0, mx1, my1), m)
    c.paint("#8b9aa8", lambda c: c.rect((mx0, my0, mx1, my1), width=1))
    tw, th, gap = 68, 46, (W - 12 - 6 * 68) / 5
    rng = np.random.default_rng(12)
    pins = []
    for i, n in enumerate(range(110, 122)):
        row, col = divmod(i, 6)
        x = 6 + col * (tw + gap)
        y = 6 if row == 0 else H - 6 - th
        px = 60 + col * 48 + rng.uniform(-8, 8)
        py = (42 + rng.uniform(-10, 6)) if row == 0 else (84 + rng.uniform(-6, 10))
        px, py = nearest_land(land, px, py)
        pins.append((x + tw / 2, y + (th if row == 0 else 0), mx0 + px, my0 + py))
        frame_photo(c, (x, y, x + tw, y + th), n)
    c.paint("#4f5d6b", lambda c: [c.line([(a, b), (p, q)], 0.7) for a, b, p, q in pins], opacity=0.8)
    c.paint("#b5412b", lambda c: [c.circle(p, q, 2.6) for _, _, p, q in pins])
    c.paint("#ffffff", lambda c: [c.circle(p, q, 1.0) for _, _, p, q in pins])
    # Title cartouche.
    tx0, ty0, tx1, ty1 = W - 150, my0 + 24, W - 16, my1 - 24
    c.paint("#ffffff", lambda c: c.rect((tx0, ty0, tx1, ty1), radius=3), opacity=0.92)
    c.paint("#3a4756", lambda c: c.rect((tx0 + 3, ty0 + 3, tx1 - 3, ty1 - 3), width=0.8, radius=2))
    c.paint("#1f2c3a", lambda c: c.text((tx0 + tx1) / 2, ty0 + 34, "CALDERRA", "display", 18, anchor="ms",
                                        tracking=2))
    c.paint("#5b6876", lambda c: c.text((tx0 + tx1) / 2, ty0 + 52, "Twelve Landscapes", "display-italic", 10.5,
                                        anchor="ms"))
    return c.result()


# ---- Award ------------------------------------------------------------------------------
def award():
    c = Canvas(120, 120, ground="#ffffff", ss=4)
    cx, cy = 60, 50
    def ribbons(c):
        c.polygon([(42, 70), (30, 112), (40, 106), (47, 116), (58, 76)])
        c.polygon([(78, 70), (90, 112), (80, 106), (73, 116), (62, 76)])
    c.paint(BLUE, ribbons)
    def scallop(c):
        pts = []
        for i in range(361):
            a = i / 360 * 2 * math.pi
            r = 40 + 2.6 * math.cos(a * 24)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.polygon(pts)
    c.paint("#d99a2b", scallop)
    c.paint("#f2c14e", lambda c: c.circle(cx, cy, 34))
    c.paint("#ffffff", lambda c: c.circle(cx, cy, 30))
    c.paint("#b9801e", lambda c: c.circle(cx, cy, 30, width=1.2))
    def stars(c):
        for k in range(5):
            sx = cx - 20 + k * 10
            sy = cy + 9
            pts = []
            for j in range(10):
                a = -math.pi / 2 + j * math.pi / 5
                r = 4.2 if j % 2 == 0 else 1.8
                pts.append((sx + r * math.cos(a), sy + r * math.sin(a)))
            c.polygon(pts)
    c.paint("#e0a526", stars)
    c.paint(BLUE, lambda c: c.text(cx, cy - 6, "TOP", "sans-bold", 14, anchor="ms", tracking=0.6))
    c.paint(BLUE, lambda c: c.text(cx, cy - 20, "FREEWARE", "sans-cond-bold", 6.4, anchor="ms", tracking=0.4))
    c.paint(BLUE, lambda c: c.text(cx, cy + 23, "KOMPASS", "sans-cond-bold", 6.4, anchor="ms", tracking=0.6))
    return c.result()


def make_all():
    output.save_jpeg(links(), "framework/pictures/links.jpg", progressive=False, quality=92)
    output.save_jpeg(tips_german(), "framework/pictures/tips.jpg", progressive=False, quality=92)
    output.save_jpeg(tips_english(), "photosaver/Calderra/tips.jpg", progressive=False, quality=92)
    output.save_jpeg(info_sunmere(), "photosaver/Sunmere/info.jpg", progressive=True, quality=92)
    output.save_jpeg(info_calderra(), "photosaver/Calderra/info.jpg", progressive=False, quality=92)
    output.save_jpeg(award(), "linesaver/data/award.jpg", progressive=True, quality=95)
    print("dialog pictures written", flush=True)
