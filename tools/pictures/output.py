"""Writers for the committed formats: JFIF JPEG (baseline or progressive), BMP (4 and 24 bits), ICO."""
import io
import os
import struct

import numpy as np
from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def path(*parts):
    return os.path.join(ROOT, *parts)


def save_jpeg(img, rel, progressive, quality=88):
    """Writes a three-component 8-bit JFIF JPEG (4:2:0 for photos keeps the files small)."""
    if isinstance(img, np.ndarray):
        img = Image.fromarray(img)
    img = img.convert("RGB")
    out = path(rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    img.save(out, "JPEG", quality=quality, progressive=progressive, optimize=True,
             subsampling=2 if quality < 92 else 0, dpi=(96, 96))
    return out


def _save_bmp(rel, w, h, bits, rows, palette=b""):
    """Uncompressed bottom-up bitmap; rows are the packed pixel rows, top row first."""
    stride = ((w * bits + 31) // 32) * 4
    pixels = b"".join(r.ljust(stride, b"\0") for r in reversed(rows))
    colours = len(palette) // 4
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 3780, 3780, colours, colours)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    out = path(rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(head + info + palette + pixels)
    return out


def _nibble_rows(idx):
    rows = []
    for row in idx:
        if len(row) % 2:
            row = np.append(row, 0)
        rows.append(((row[0::2] << 4) | row[1::2]).astype(np.uint8).tobytes())
    return rows


def save_grey_bmp4(img, rel):
    """Uncompressed 4 bits per pixel bitmap with a palette of 16 grey levels (0, 17, .. 255)."""
    a = np.asarray(img.convert("L"), np.float32)
    h, w = a.shape
    idx = np.clip(np.round(a / 17.0), 0, 15).astype(np.uint8)
    palette = b"".join(struct.pack("<BBBB", g * 17, g * 17, g * 17, 0) for g in range(16))
    return _save_bmp(rel, w, h, 4, _nibble_rows(idx), palette)


def save_colour_bmp4(img, rel, colours):
    """Uncompressed 4 bits per pixel bitmap; each pixel takes the nearest of 16 given colours."""
    assert len(colours) == 16
    a = np.asarray(img.convert("RGB"), np.float32)
    pal = np.array(colours, np.float32)
    idx = np.argmin(((a[:, :, None, :] - pal[None, None]) ** 2).sum(-1), axis=2).astype(np.uint8)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    return _save_bmp(rel, a.shape[1], a.shape[0], 4, _nibble_rows(idx), palette)


def save_bmp24(img, rel):
    """Uncompressed 24 bits per pixel bitmap (rows of blue, green, red)."""
    a = np.asarray(img.convert("RGB"), np.uint8)
    rows = [a[y, :, ::-1].tobytes() for y in range(a.shape[0])]
    return _save_bmp(rel, a.shape[1], a.shape[0], 24, rows)


def save_bmp24(img, rel):
    """Uncompressed 24 bits per pixel bitmap, rows bottom-up."""
    a = np.asarray(img.convert("RGB"), np.uint8)
    h, w, _ = a.shape
    stride = ((w * 24 + 31) // 32) * 4
    rows = [a[y][:, ::-1].tobytes().ljust(stride, b"\0") for y in range(h - 1, -1, -1)]  # BGR
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    offset = 14 + len(info)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    out = path(rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(head + info + pixels)
    return out


def quantise_256(rgba):
    """Reduces an RGBA picture to at most 256 colours plus a 1-bit transparency mask."""
    rgba = rgba.convert("RGBA")
    alpha = np.asarray(rgba)[..., 3]
    mask = alpha < 128
    rgb = rgba.convert("RGB")
    pal = rgb.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    idx = np.asarray(pal, np.uint8)
    colours = pal.getpalette()[: 256 * 3]
    colours = colours + [0] * (256 * 3 - len(colours))
    idx = np.where(mask, 0, idx)
    return idx, colours, mask


def icon_image(rgba):
    """One icon image: BITMAPINFOHEADER, 256-entry palette, 8-bit XOR bitmap, 1-bit AND mask."""
    w, h = rgba.size
    idx, colours, mask = quantise_256(rgba)
    palette = b"".join(struct.pack("<BBBB", colours[i * 3 + 2], colours[i * 3 + 1], colours[i * 3], 0)
                       for i in range(256))
    xor_stride = ((w * 8 + 31) // 32) * 4
    and_stride = ((w + 31) // 32) * 4
    xor = b"".join(idx[y].tobytes().ljust(xor_stride, b"\0") for y in range(h - 1, -1, -1))
    and_rows = []
    for y in range(h - 1, -1, -1):
        bits = np.packbits(mask[y].astype(np.uint8))
        and_rows.append(bits.tobytes().ljust(and_stride, b"\0"))
    and_mask = b"".join(and_rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, len(xor) + len(and_mask), 0, 0, 256, 0)
    return info + palette + xor + and_mask


def save_icon(images, rel):
    """Writes an icon file of 256-colour images (each an RGBA PIL image), largest first."""
    datas = [icon_image(im) for im in images]
    head = struct.pack("<HHH", 0, 1, len(datas))
    offset = 6 + 16 * len(datas)
    entries = b""
    for im, data in zip(images, datas):
        w, h = im.size
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 8, len(data), offset)
        offset += len(data)
    out = path(rel)
    with open(out, "wb") as f:
        f.write(head + entries + b"".join(datas))
    return out


def png_bytes(img):
    b = io.BytesIO()
    img.save(b, "PNG")
    return b.getvalue()
