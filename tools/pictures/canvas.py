"""Supersampled drawing: masks drawn large with PIL, inked in colours, reduced with Lanczos."""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FONTS = {
    "serif": "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "serif-italic": "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
    "serif-bold": "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
    "sans": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "sans-light": "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf",
    "sans-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "sans-cond": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "sans-cond-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "display": "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "display-italic": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf",
    "display-bold": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
}


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    """A picture of w x h pixels painted in layers; every coordinate is in final pixels."""

    def __init__(self, w, h, ground="#ffffff", ss=3):
        self.w, self.h, self.ss = w, h, ss
        self.img = np.zeros((h * ss, w * ss, 3), np.float32)
        self.img[:] = np.array(hexrgb(ground), np.float32) if isinstance(ground, str) else ground
        self.layer = None

    # A layer is a grey mask that is inked in one colour when it is laid down.
    def begin(self):
        self.layer = Image.new("L", (self.w * self.ss, self.h * self.ss), 0)
        self.draw = ImageDraw.Draw(self.layer)
        return self

    def ink(self, colour, opacity=1.0):
        m = np.asarray(self.layer, np.float32)[..., None] / 255.0 * opacity
        c = np.array(hexrgb(colour), np.float32)
        self.img = self.img * (1 - m) + c * m
        self.layer = None

    def paint(self, colour, fn, opacity=1.0):
        self.begin()
        fn(self)
        self.ink(colour, opacity)

    def gradient(self, box, top, bottom, horizontal=False):
        x0, y0, x1, y1 = [int(round(v * self.ss)) for v in box]
        a = np.array(hexrgb(top), np.float32)
        b = np.array(hexrgb(bottom), np.float32)
        n = (x1 - x0) if horizontal else (y1 - y0)
        t = np.linspace(0, 1, max(n, 1), dtype=np.float32)[:, None]
        ramp = a + (b - a) * t
        if horizontal:
            self.img[y0:y1, x0:x1] = ramp[None, :, :]
        else:
            self.img[y0:y1, x0:x1] = ramp[:, None, :]

    def pixels(self, box, rgb_array):
        """Places an RGB array (final-pixel size) into the box."""
        x0, y0, x1, y1 = [int(round(v * self.ss)) for v in box]
        im = Image.fromarray(np.asarray(rgb_array, np.uint8)).resize((x1 - x0, y1 - y0), Image.LANCZOS)
        self.img[y0:y1, x0:x1] = np.asarray(im, np.float32)

    # ---- shapes on the current layer (final-pixel coordinates) -------------------------
    def s(self, v):
        return v * self.ss

    def line(self, pts, width=1.0, fill=255):
        p = [(x * self.ss, y * self.ss) for x, y in pts]
        if len(p) > 1:
            self.draw.line(p, fill=fill, width=max(1, int(round(width * self.ss))), joint="curve")
        if width * self.ss >= 3:
            r = width * self.ss / 2
            for x, y in (p[0], p[-1]):
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def polygon(self, pts, fill=255):
        self.draw.polygon([(x * self.ss, y * self.ss) for x, y in pts], fill=fill)

    def circle(self, cx, cy, r, fill=255, width=None):
        box = ((cx - r) * self.ss, (cy - r) * self.ss, (cx + r) * self.ss, (cy + r) * self.ss)
        if width is None:
            self.draw.ellipse(box, fill=fill)
        else:
            self.draw.ellipse(box, outline=fill, width=max(1, int(round(width * self.ss))))

    def rect(self, box, fill=255, width=None, radius=0):
        b = [v * self.ss for v in box]
        if width is None:
            self.draw.rounded_rectangle(b, radius=radius * self.ss, fill=fill)
        else:
            self.draw.rounded_rectangle(b, radius=radius * self.ss, outline=fill,
                                        width=max(1, int(round(width * self.ss))))

    def font(self, name, size):
        return ImageFont.truetype(FONTS[name], int(round(size * self.ss)))

    def text_width(self, text, name, size, tracking=0.0):
        f = self.font(name, size)
        if not tracking:
            return f.getlength(text) / self.ss
        return (sum(f.getlength(c) for c in text) + tracking * self.ss * (len(text) - 1)) / self.ss

    def text(self, x, y, text, name, size, anchor="ls", tracking=0.0, fill=255):
        """Text with its anchor at (x, y); 'm' horizontally centres, tracking adds letter space."""
        f = self.font(name, size)
        if not tracking:
            self.draw.text((x * self.ss, y * self.ss), text, font=f, anchor=anchor, fill=fill)
            return
        total = self.text_width(text, name, size, tracking)
        if anchor[0] == "m":
            x -= total / 2
        elif anchor[0] == "r":
            x -= total
        cx = x * self.ss
        for c in text:
            self.draw.text((cx, y * self.ss), c, font=f, anchor="l" + anchor[1], fill=fill)
            cx += f.getlength(c) + tracking * self.ss

    def result(self):
        img = Image.fromarray(np.clip(self.img + 0.5, 0, 255).astype(np.uint8))
        return img.resize((self.w, self.h), Image.LANCZOS)


def spiral_points(cx, cy, r0, r1, turns, phase=0.0, n=None, log=False, clockwise=False):
    n = n or int(120 * turns)
    pts = []
    for i in range(n + 1):
        t = i / n
        a = phase + (1 if not clockwise else -1) * t * turns * 2 * math.pi
        r = r0 * (r1 / r0) ** t if log else r0 + (r1 - r0) * t
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
