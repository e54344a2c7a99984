"""Tileable gradient noise, fractal sums and small float-image helpers (numpy only)."""
import numpy as np


class Gradients:
    """Perlin gradient noise on a periodic lattice: noise(x, y) with x, y in lattice units."""

    def __init__(self, period, seed):
        rng = np.random.default_rng(seed)
        angle = rng.uniform(0.0, 2.0 * np.pi, (period, period))
        self.gx = np.cos(angle).astype(np.float32)
        self.gy = np.sin(angle).astype(np.float32)
        self.period = period

    def __call__(self, x, y):
        p = self.period
        x0 = np.floor(x)
        y0 = np.floor(y)
        fx = (x - x0).astype(np.float32)
        fy = (y - y0).astype(np.float32)
        ix = x0.astype(np.int64) % p
        iy = y0.astype(np.int64) % p
        ix1 = (ix + 1) % p
        iy1 = (iy + 1) % p

        def corner(cx, cy, dx, dy):
            return self.gx[cy, cx] * dx + self.gy[cy, cx] * dy

        n00 = corner(ix, iy, fx, fy)
        n10 = corner(ix1, iy, fx - 1, fy)
        n01 = corner(ix, iy1, fx, fy - 1)
        n11 = corner(ix1, iy1, fx - 1, fy - 1)
        ux = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
        uy = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
        a = n00 + (n10 - n00) * ux
        b = n01 + (n11 - n01) * ux
        return (a + (b - a) * uy) * 1.41


def fbm(x, y, base, octaves, seed, gain=0.5, lacunarity=2, ridged=False, warp=None):
    """Fractal sum over [0,1) coordinates, periodic with period 1; base = lattice cells at octave 0."""
    total = np.zeros(np.shape(x), np.float32)
    amp = 1.0
    norm = 0.0
    freq = base
    weight = np.ones(np.shape(x), np.float32)
    for o in range(octaves):
        g = Gradients(int(freq), seed * 131 + o)
        n = g(x * freq, y * freq)
        if ridged:
            n = 1.0 - np.abs(n)
            n = n * n
            n *= weight
            weight = np.clip(n * 1.6, 0.0, 1.0)
        total += amp * n
        norm += amp
        amp *= gain
        freq *= lacunarity
    return total / norm


def grid(n, m=None):
    m = n if m is None else m
    y, x = np.mgrid[0:m, 0:n].astype(np.float32)
    return x / n, y / m


def box_blur(a, r, axis, wrap):
    if r < 1:
        return a
    if wrap:
        pad = [(0, 0)] * a.ndim
        pad[axis] = (r + 1, r)
        p = np.pad(a, pad, mode="wrap")
    else:
        pad = [(0, 0)] * a.ndim
        pad[axis] = (r + 1, r)
        p = np.pad(a, pad, mode="edge")
    c = np.cumsum(p, axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(a, sigma, wrap=False):
    """Approximate Gaussian blur of a float image by three box passes per axis."""
    if sigma <= 0:
        return a
    r = max(1, int(round(sigma * 0.87)))
    for axis in (0, 1):
        for _ in range(3):
            a = box_blur(a, r, axis, wrap)
    return a


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return a + (b - a) * t


def sample(img, gx, gy):
    """Bilinear lookup with wrap-around; gx, gy in pixel units, img (H, W) or (H, W, C)."""
    h, w = img.shape[:2]
    x0 = np.floor(gx)
    y0 = np.floor(gy)
    fx = (gx - x0).astype(np.float32)
    fy = (gy - y0).astype(np.float32)
    ix = x0.astype(np.int64) % w
    iy = y0.astype(np.int64) % h
    ix1 = (ix + 1) % w
    iy1 = (iy + 1) % h
    if img.ndim == 3:
        fx = fx[..., None]
        fy = fy[..., None]
    a = img[iy, ix] + (img[iy, ix1] - img[iy, ix]) * fx
    b = img[iy1, ix] + (img[iy1, ix1] - img[iy1, ix]) * fx
    return a + (b - a) * fy
