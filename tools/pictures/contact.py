"""One PNG of every committed picture, labelled, for looking them over (not committed)."""
import os

from PIL import Image, ImageDraw, ImageFont

import data
import emblems
import output

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

SECTIONS = [
    ("Sunmere photos", [f"photosaver/Sunmere/photo{n}.jpg" for n in range(110, 122)], 4, 300),
    ("Calderra photos", [f"photosaver/Calderra/photo{n}.jpg" for n in range(110, 122)], 4, 300),
    ("Dialog pictures", ["framework/pictures/links.jpg", "framework/pictures/tips.jpg",
                         "photosaver/Calderra/tips.jpg", "photosaver/Sunmere/info.jpg",
                         "photosaver/Calderra/info.jpg", "player/data/links.jpg"], 3, 486),
    ("Logos and badge", ["photosaver/Sunmere/logo.jpg", "framework/pictures/logo-grey.bmp",
                         "linesaver/data/award.jpg", "player/data/about-logo.bmp", "player/data/logo.bmp"], 5, 120),
    ("Icons (enlarged 6x)", ["photosaver/Sunmere/Sunmere.ico", "photosaver/Calderra/Calderra.ico",
                             "linesaver/data/Brenlow.ico", "player/data/Mirandel.ico"], 4, 300),
]

AREA_OVERLAYS = {
    "framework/pictures/links.jpg": data.LINKS_AREAS,
    "framework/pictures/tips.jpg": data.TIPS_AREAS,
    "photosaver/Calderra/tips.jpg": data.CALDERRA_TIPS_AREAS,
    "player/data/links.jpg": data.PLAYER_LINKS_AREAS,
}


def load(rel):
    if rel.endswith(".ico"):
        return emblems.icon_preview(output.path(rel), 6)
    im = Image.open(output.path(rel)).convert("RGB")
    return im


def tile(rel, width, show_areas):
    im = load(rel)
    if not rel.endswith(".ico") and im.size[0] > width:
        im = im.resize((width, round(im.size[1] * width / im.size[0])), Image.LANCZOS)
    if show_areas and rel in AREA_OVERLAYS:
        d = ImageDraw.Draw(im)
        for x, y, w, h in AREA_OVERLAYS[rel].values():
            d.rectangle((x, y, x + w - 1, y + h - 1), outline=(255, 0, 160))
    return im


def make(show_areas=False):
    font = ImageFont.truetype(FONT, 13)
    head = ImageFont.truetype(FONT, 18)
    blocks = []
    for title, files, cols, width in SECTIONS:
        tiles = [(rel, tile(rel, width, show_areas)) for rel in files]
        cw = max(t.size[0] for _, t in tiles) + 16
        ch = max(t.size[1] for _, t in tiles) + 34
        rows = (len(tiles) + cols - 1) // cols
        block = Image.new("RGB", (cw * cols, ch * rows + 34), (236, 238, 241))
        d = ImageDraw.Draw(block)
        d.text((8, 8), title, font=head, fill=(30, 40, 52))
        for i, (rel, t) in enumerate(tiles):
            x, y = (i % cols) * cw + 8, (i // cols) * ch + 38
            block.paste(t, (x, y))
            size = os.path.getsize(output.path(rel))
            shown = f"{size // 1024} KB" if size >= 1024 else f"{size} bytes"
            d.text((x, y + t.size[1] + 3), f"{os.path.basename(rel)}  {shown}", font=font,
                   fill=(70, 80, 92))
        blocks.append(block)
    w = max(b.size[0] for b in blocks)
    sheet = Image.new("RGB", (w, sum(b.size[1] for b in blocks)), (236, 238, 241))
    y = 0
    for b in blocks:
        sheet.paste(b, (0, y))
        y += b.size[1]
    out = output.path("build", "pictures", "contact-sheet-areas.png" if show_areas else "contact-sheet.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.save(out)
    if not show_areas:
        make(show_areas=True)
    return out
