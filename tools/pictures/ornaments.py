"""Sunmere's twelve pictures: graphic artwork in dark green and white, on white or black."""
import math

import numpy as np
from PIL import Image

import output
from canvas import Canvas, spiral_points

GREEN = "#17482f"
WHITE = "#ffffff"
BLACK = "#000000"
W, H = 1024, 768


def spiral_ornament(c, cx, cy, size, width, turns=2.6, phase=0.0):
    """A double spiral: two log spirals wound from one stem, the Sunmere mark."""
    c.line(spiral_points(cx - size * 0.5, cy, size * 0.06, size * 0.5, turns, phase, log=True), width)
    c.line(spiral_points(cx + size * 0.5, cy, size * 0.06, size * 0.5, turns, phase + math.pi, log=True,
                         clockwise=False), width)


def title_card():
    c = Canvas(W, H, BLACK)
    def draw(c):
        for k in range(3):
            r = 70 + k * 1
        c.line(spiral_points(512, 250, 6, 92, 3.2, -math.pi / 2, log=True), 3.2)
        c.line(spiral_points(512, 250, 6, 92, 3.2, math.pi / 2, log=True), 3.2)
        c.circle(512, 250, 112, width=1.6)
        c.text(512, 470, "SUNMERE", "serif", 86, anchor="ms", tracking=22)
        c.line([(312, 512), (712, 512)], 1.2)
        c.text(512, 556, "Ornament  ·  Licht  ·  Stille", "serif-italic", 26, anchor="ms", tracking=2)
    c.paint(WHITE, draw)
    def accents(c):
        for a in range(12):
            ang = a / 12 * 2 * math.pi
            x, y = 512 + 134 * math.cos(ang), 250 + 134 * math.sin(ang)
            c.circle(x, y, 4.5)
        c.line([(452, 600), (572, 600)], 3)
    c.paint("#2f7a52", accents)
    return c.result()


def guilloche():
    c = Canvas(W, H, WHITE)
    def draw(c):
        cx, cy = 512, 384
        # Woven bands: each is one wave ring drawn again and again with its phase turned on.
        for R, A, k, m, w in [(296, 30, 20, 12, 1.0), (200, 24, 14, 10, 1.0), (112, 18, 9, 8, 1.1)]:
            for j in range(m):
                ph = j / m * 2 * math.pi
                pts = []
                for i in range(1441):
                    t = i / 1440 * 2 * math.pi
                    rr = R + A * math.sin(k * t + ph)
                    pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
                c.line(pts, w)
            c.circle(cx, cy, R + A + 10, width=1.6)
            c.circle(cx, cy, R - A - 10, width=0.9)
        for k in range(120):
            a = k / 120 * 2 * math.pi
            c.line([(cx + 344 * math.cos(a), cy + 344 * math.sin(a)),
                    (cx + 352 * math.cos(a), cy + 352 * math.sin(a))], 1.2)
        c.circle(cx, cy, 358, width=2.4)
        c.line(spiral_points(cx, cy, 3, 52, 2.6, 0, log=True), 2.2)
    c.paint(GREEN, draw)
    return c.result()


def triskele(c, cx, cy, R, width, spin=0.0):
    """Three spirals wound from a common centre, each running out into the next."""
    for k in range(3):
        a = spin + k * 2 * math.pi / 3
        sx, sy = cx + R * 0.5 * math.cos(a), cy + R * 0.5 * math.sin(a)
        pts = spiral_points(sx, sy, R * 0.5, R * 0.05, 1.75, a + math.pi, log=True)
        c.line(pts, width)
    c.circle(cx, cy, R * 1.08, width=width * 0.6)


def spiral_frieze():
    c = Canvas(W, H, BLACK)
    def draw(c):
        step = 170
        for gy in range(5):
            for gx in range(7):
                x = 512 + (gx - 3) * step + (step / 2 if gy % 2 else 0)
                y = 384 + (gy - 2) * step * 0.866
                if -80 < x < 1104:
                    triskele(c, x, y, 62, 2.4, spin=(gx + gy) * 0.7)
    c.paint(WHITE, draw)
    def centre(c):
        for gy in range(5):
            for gx in range(7):
                x = 512 + (gx - 3) * 170 + (85 if gy % 2 else 0)
                y = 384 + (gy - 2) * 170 * 0.866
                c.circle(x, y, 4)
    c.paint("#2f7a52", centre)
    return c.result()


def poem_panel():
    c = Canvas(W, H, WHITE)
    lines = ["Über allen Gipfeln", "Ist Ruh,", "In allen Wipfeln", "Spürest du",
             "Kaum einen Hauch;", "Die Vögelein schweigen im Walde.", "Warte nur, balde",
             "Ruhest du auch."]
    def frame(c):
        c.rect((132, 64, 892, 704), width=3)
        c.rect((146, 78, 878, 690), width=1.2)
        for (x, y, sx, sy) in [(146, 78, 1, 1), (878, 78, -1, 1), (146, 690, 1, -1), (878, 690, -1, -1)]:
            pts = spiral_points(x + sx * 30, y + sy * 30, 2, 22, 1.75, math.atan2(-sy, -sx), log=True,
                                clockwise=(sx * sy < 0))
            c.line(pts, 2)
        c.text(512, 150, "Wandrers Nachtlied", "serif-italic", 40, anchor="ms")
        c.line([(452, 176), (572, 176)], 1.5)
        for i, ln in enumerate(lines):
            c.text(512, 250 + i * 50, ln, "serif", 31, anchor="ms")
        c.text(512, 660, "JOHANN WOLFGANG VON GOETHE", "serif", 17, anchor="ms", tracking=5)
    c.paint(GREEN, frame)
    return c.result()


def star_tiling():
    c = Canvas(W, H, WHITE)
    def draw(c):
        s = 128
        for gy in range(-1, 8):
            for gx in range(-1, 10):
                cx, cy = gx * s + (s / 2 if gy % 2 else 0), gy * s * 0.866 * 1.155
                cx, cy = gx * s, gy * s
                # An eight-pointed star of two squares, with its rosette.
                for rot in (0, math.pi / 4):
                    pts = [(cx + s * 0.36 * math.cos(rot + k * math.pi / 2 + math.pi / 4),
                            cy + s * 0.36 * math.sin(rot + k * math.pi / 2 + math.pi / 4)) for k in range(5)]
                    c.line(pts, 2.2)
                c.circle(cx, cy, s * 0.12, width=1.6)
                # Crosses linking the stars.
                ex, ey = cx + s / 2, cy + s / 2
                c.line([(ex - s * 0.14, ey), (ex, ey - s * 0.14), (ex + s * 0.14, ey), (ex, ey + s * 0.14),
                        (ex - s * 0.14, ey)], 1.6)
                c.line([(cx + s * 0.36 * 0.92, cy), (cx + s - s * 0.36 * 0.92, cy)], 1.2)
                c.line([(cx, cy + s * 0.36 * 0.92), (cx, cy + s - s * 0.36 * 0.92)], 1.2)
    c.paint(GREEN, draw)
    def medallion(c):
        c.circle(512, 384, 150)
    c.paint(WHITE, medallion)
    def inner(c):
        c.circle(512, 384, 150, width=3)
        c.circle(512, 384, 138, width=1)
        c.text(512, 372, "SUNMERE", "serif", 38, anchor="ms", tracking=9)
        c.text(512, 414, "Muster aus Licht", "serif-italic", 22, anchor="ms")
    c.paint(GREEN, inner)
    return c.result()


def leaf_shape(x, y, ang, size):
    pts = []
    for k in list(range(21)) + list(range(20, -1, -1)):
        t = k / 20
        side = 1 if len(pts) < 21 else -1
        w = size * 0.34 * math.sin(t * math.pi) ** 0.9 * side
        px = x + math.cos(ang) * t * size * 2 - math.sin(ang) * w
        py = y + math.sin(ang) * t * size * 2 + math.cos(ang) * w
        pts.append((px, py))
    return pts


def vine_scroll(c, y0, amp, phase, width, curl, leaf, step):
    """A stem waving across the picture, rolling off a spiral tendril at every crest."""
    def stem(x):
        return y0 + amp * math.sin((x - 40) / 944 * 2 * math.pi * 1.5 + phase)
    pts = [(x, stem(x)) for x in range(20, 1005, 3)]
    c.line(pts, width)
    k = 0
    for x in range(70, 990, step):
        y = stem(x)
        dy = (stem(x + 1) - stem(x - 1)) / 2
        ang = math.atan2(dy, 1)
        side = 1 if k % 2 else -1
        nx, ny = -math.sin(ang) * side, math.cos(ang) * side
        # The tendril leaves the stem, bends away and rolls inwards.
        bx, by = x + nx * curl * 0.9 + math.cos(ang) * curl * 0.6, y + ny * curl * 0.9 + math.sin(ang) * curl * 0.6
        c.line([(x, y), ((x + bx) / 2 + math.cos(ang) * curl * 0.3, (y + by) / 2 + math.sin(ang) * curl * 0.3),
                (bx, by)], width * 0.6)
        start = math.atan2(y - by, x - bx)
        c.line(spiral_points(bx, by, curl * 0.55, curl * 0.08, 1.4, start + math.pi * 0.15, log=True,
                             clockwise=side < 0), width * 0.55)
        # A pair of leaves half-way to the next tendril.
        lx = x + step / 2
        ly = stem(lx)
        la = math.atan2((stem(lx + 1) - stem(lx - 1)) / 2, 1)
        for s in (-1, 1):
            c.polygon(leaf_shape(lx, ly, la + s * 0.95 - (0.35 if s > 0 else -0.35), leaf))
        k += 1


def vine():
    c = Canvas(W, H, BLACK)
    def draw(c):
        vine_scroll(c, 250, 95, 0.0, 3.2, 58, 18, 104)
        vine_scroll(c, 530, 95, math.pi, 3.2, 58, 18, 104)
    c.paint(WHITE, draw)
    def buds(c):
        for y0, ph in ((250, 0.0), (530, math.pi)):
            for x in range(122, 990, 208):
                y = y0 + 95 * math.sin((x - 40) / 944 * 2 * math.pi * 1.5 + ph)
                c.circle(x, y, 5.5)
    c.paint("#2f7a52", buds)
    return c.result()


def petal(c, cx, cy, a, r0, r1, half, width):
    """A pointed petal from radius r0 to r1 along angle a, with its middle vein."""
    def at(rr, w):
        return (cx + rr * math.cos(a) - w * math.sin(a), cy + rr * math.sin(a) + w * math.cos(a))
    side = [at(r0 + (r1 - r0) * t / 40, half * math.sin(math.pi * t / 40) ** 0.8) for t in range(41)]
    other = [at(r0 + (r1 - r0) * t / 40, -half * math.sin(math.pi * t / 40) ** 0.8) for t in range(40, -1, -1)]
    c.line(side + other, width)
    c.line([at(r0 + (r1 - r0) * 0.2, 0), at(r0 + (r1 - r0) * 0.75, 0)], width * 0.7)


def mandala():
    c = Canvas(W, H, BLACK)
    cx, cy = 512, 384
    def draw(c):
        for k in range(48):
            a = k / 48 * 2 * math.pi
            c.circle(cx + 342 * math.cos(a), cy + 342 * math.sin(a), 3.6)
        c.circle(cx, cy, 322, width=1.4)
        for k in range(24):
            petal(c, cx, cy, k / 24 * 2 * math.pi, 252, 314, 26, 1.8)
        c.circle(cx, cy, 244, width=1.0)
        for k in range(32):
            a = (k + 0.5) / 32 * 2 * math.pi
            c.circle(cx + 228 * math.cos(a), cy + 228 * math.sin(a), 3.0)
        c.circle(cx, cy, 212, width=1.0)
        for k in range(16):
            petal(c, cx, cy, (k + 0.5) / 16 * 2 * math.pi, 142, 204, 24, 1.8)
        c.circle(cx, cy, 134, width=1.0)
        for k in range(12):
            petal(c, cx, cy, k / 12 * 2 * math.pi, 74, 126, 18, 1.6)
        c.circle(cx, cy, 66, width=1.0)
        c.line(spiral_points(cx, cy, 3, 44, 2.3, 0, log=True), 2.2)
    c.paint(WHITE, draw)
    def green(c):
        for k in range(24):
            a = k / 24 * 2 * math.pi
            c.circle(cx + 314 * math.cos(a), cy + 314 * math.sin(a), 5)
        for k in range(16):
            a = (k + 0.5) / 16 * 2 * math.pi
            c.circle(cx + 204 * math.cos(a), cy + 204 * math.sin(a), 4)
    c.paint("#2f7a52", green)
    return c.result()


def night_panel():
    c = Canvas(W, H, BLACK)
    lines = ["Es war, als hätt’ der Himmel", "Die Erde still geküsst,",
             "Dass sie im Blütenschimmer", "Von ihm nur träumen müsst’."]
    def draw(c):
        c.line([(212, 200), (812, 200)], 1.2)
        c.line([(212, 574), (812, 574)], 1.2)
        for i, ln in enumerate(lines):
            c.text(512, 290 + i * 62, ln, "serif-italic", 40, anchor="ms")
        c.text(512, 620, "JOSEPH VON EICHENDORFF  ·  MONDNACHT", "serif", 16, anchor="ms", tracking=4)
        spiral_ornament(c, 512, 140, 60, 2.0)
    c.paint(WHITE, draw)
    def moon(c):
        c.circle(512, 200, 7)
        c.circle(512, 574, 7)
    c.paint("#2f7a52", moon)
    return c.result()


def wave_lines():
    c = Canvas(W, H, WHITE)
    def draw(c):
        for k in range(56):
            y0 = -20 + k * 15
            pts = []
            for i in range(257):
                x = i * 4
                d1 = math.hypot(x - 340, y0 - 300)
                d2 = math.hypot(x - 720, y0 - 500)
                y = y0 + 22 * math.exp(-d1 / 260) * math.sin(d1 / 26) + 18 * math.exp(-d2 / 220) * math.sin(d2 / 22)
                pts.append((x, y))
            c.line(pts, 1.6 + 1.4 * (k % 4 == 0))
    c.paint(GREEN, draw)
    return c.result()


def knot_frame():
    c = Canvas(W, H, WHITE)
    def braid(c, x0, y0, x1, y1, amp, period):
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        nx, ny = -uy, ux
        for ph in (0, math.pi):
            pts = []
            for i in range(int(length / 2) + 1):
                t = i * 2
                o = amp * math.sin(t / period * 2 * math.pi + ph)
                pts.append((x0 + ux * t + nx * o, y0 + uy * t + ny * o))
            c.line(pts, 5.5)
    def gaps(c):
        pass
    def draw(c):
        m = 70
        braid(c, m, m, W - m, m, 14, 56)
        braid(c, m, H - m, W - m, H - m, 14, 56)
        braid(c, m, m, m, H - m, 14, 56)
        braid(c, W - m, m, W - m, H - m, 14, 56)
        for (x, y) in [(m, m), (W - m, m), (m, H - m), (W - m, H - m)]:
            c.circle(x, y, 26, width=5)
            c.circle(x, y, 9)
        c.rect((118, 118, W - 118, H - 118), width=1.4)
        c.text(512, 430, "S", "serif", 260, anchor="ms")
        c.circle(512, 345, 175, width=2.2)
        c.circle(512, 345, 190, width=1.0)
        c.text(512, 610, "S U N M E R E", "serif", 26, anchor="ms", tracking=6)
    c.paint(GREEN, draw)
    return c.result()


def sunflower():
    c = Canvas(W, H, WHITE)
    golden = math.pi * (3 - math.sqrt(5))
    def draw(c):
        cx, cy = 512, 384
        for k in range(1, 1400):
            r = 9.6 * math.sqrt(k)
            if r > 360:
                break
            a = k * golden
            size = 1.4 + r / 360 * 6.5
            c.circle(cx + r * math.cos(a), cy + r * math.sin(a), size)
        c.circle(cx, cy, 372, width=1.4)
    c.paint(GREEN, draw)
    return c.result()


PICTURES = {
    111: title_card,
    112: guilloche,
    113: spiral_frieze,
    114: poem_panel,
    115: star_tiling,
    116: vine,
    117: mandala,
    118: night_panel,
    119: wave_lines,
    120: knot_frame,
    121: sunflower,
}


def make_all(only=None):
    # Resource 110: the tiny black start picture.
    output.save_jpeg(Image.new("RGB", (16, 13), (0, 0, 0)), "photosaver/Sunmere/photo110.jpg",
                     progressive=False, quality=90)
    for number, fn in PICTURES.items():
        if only and number not in only:
            continue
        output.save_jpeg(fn(), f"photosaver/Sunmere/photo{number}.jpg", progressive=True, quality=84)
        print("Sunmere picture", number, flush=True)
