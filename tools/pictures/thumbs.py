"""Small photographs of further photo sets of the maker, for the Tips and the player's Links pictures."""
import hashlib
import os
from functools import lru_cache

import numpy as np

import output

import landscapes as L
from terrain import Camera, Look, Sky, Terrain

SIZE = (336, 252)


def lake(seed, sky, look, relief=1200, ridged=False):
    cell = 10.0
    centre = (5120.0, 2600.0)
    h = L.basin_world(seed, cell, centre, 1900, relief, floor=0, lake_depth=30, ridged=ridged, gain=0.5)
    h = h + L.field(seed + 20, base=160, octaves=2) * 7 * (h > 2)
    alb, _ = L.materials(h, cell, [("#4d4a45", -500, 5000, 99, 0), ("#1c3017", -2, 1400, 0.9, 120)], seed)
    cz = centre[1] - 1900 * 0.9
    h = L.flatten_near(h, centre[0], cz, cell, 250, 1.0)
    t = Terrain(h, alb, cell, water_level=-2.0, water_colour="#10262c", ripple=0.4)
    return L.render(SIZE, sky, Camera(centre[0], cz, 14, fov=62, horizon=0.52), look, t, seed)


def desert(seed, sky, look):
    cell = 4.0
    x, z = L.world_xy(cell)
    u, v = L.grid(L.N)
    warp = L.fbm(u + 0.2, v + 0.4, 3, 4, seed)
    phase = (z / 280.0 + x / 1500.0) * 2 * np.pi + warp * 9
    h = ((0.5 + 0.5 * np.sin(phase)) ** 2.2) * 60 + L.fbm(u, v, 4, 5, seed + 1) * 50
    alb = L.rgb("#cf9158")[None, None] * (0.9 + 0.15 * L.fbm(u, v, 40, 4, seed + 2))[..., None]
    t = Terrain(h.astype(np.float32), alb.astype(np.float32), cell)
    cam = Camera(2048, 100, L.ground(h, 2048, 100, cell) + 40, fov=58, horizon=0.45)
    return L.render(SIZE, sky, cam, look, t, seed)


def hills(seed, sky, look, relief=900, mist=90):
    cell = 12.0
    u, v = L.grid(L.N)
    h = L.fbm(u, v, 3, 7, seed, gain=0.5) * relief + 350
    h = h + L.fbm(u, v, 160, 2, seed + 1) * 9  # tree crowns
    alb = L.forest_mix(seed + 2, ["#1e3219", "#2a4020", "#3b4d26"])
    t = Terrain(h.astype(np.float32), alb, cell)
    cz = 300.0 + seed % 7 * 500
    floor = L.ground(h, 6000, cz, cell)
    cam = Camera(6000, cz, floor + 260, fov=58, horizon=0.46)
    look.valley_mist, look.mist_level, look.mist_depth = 0.6, floor - 90, mist
    return L.render(SIZE, sky, cam, look, t, seed)


def cached(fn):
    """Keeps the rendered thumbnails under build/ while the renderer's sources stay the same."""
    @lru_cache(None)
    def wrapper():
        here = os.path.dirname(os.path.abspath(__file__))
        h = hashlib.sha1()
        for name in ("thumbs.py", "landscapes.py", "terrain.py", "noise.py"):
            with open(os.path.join(here, name), "rb") as f:
                h.update(f.read())
        cache = output.path("build", "pictures", f"{fn.__name__}-{h.hexdigest()[:12]}.npy")
        if os.path.exists(cache):
            return tuple(np.load(cache))
        result = fn()
        os.makedirs(os.path.dirname(cache), exist_ok=True)
        np.save(cache, np.stack(result))
        return result
    return wrapper


@cached
def northern():
    dusk = Sky(zenith="#2b3f6b", horizon="#f0b38a", sun_colour="#ffc590", sun_azimuth=10, sun_elevation=3,
               sun_glow=1.1, cloud_cover=0.3, cloud_colour="#f7c3a0", cloud_shadow="#5d5670")
    noon = Sky(zenith="#2d64ad", horizon="#c9dbea", sun_azimuth=-130, sun_elevation=35, cloud_cover=0.5)
    mist = Sky(zenith="#8aa0b4", horizon="#e8e6e0", sun_colour="#ffe8c8", sun_azimuth=-25, sun_elevation=10,
               sun_glow=0.7, cloud_cover=0.1)
    return (lake(201, dusk, Look(fog_distance=15000, extra={"ambient": 0.7})),
            lake(202, noon, Look(fog_distance=26000), relief=1500, ridged=True),
            lake(203, mist, Look(fog_distance=5000)))


@cached
def desert_light():
    dawn = Sky(zenith="#3f5d92", horizon="#f3c7a2", sun_colour="#ffcf98", sun_azimuth=70, sun_elevation=8,
               sun_glow=0.9, cloud_cover=0.1)
    noon = Sky(zenith="#2a62b0", horizon="#d9e4ee", sun_azimuth=-100, sun_elevation=40, cloud_cover=0.15)
    dusk = Sky(zenith="#3a3462", horizon="#f29a6a", sun_colour="#ffb070", sun_azimuth=-40, sun_elevation=4,
               sun_glow=1.2, cloud_cover=0.2, cloud_colour="#ffb78a", cloud_shadow="#5b4660")
    look = Look(fog_distance=9000, extra={"far": 12000.0, "ambient": 0.7})
    return (desert(211, dawn, look), desert(212, noon, look), desert(213, dusk, look))


@cached
def morning_mist():
    dawn = Sky(zenith="#7f93b4", horizon="#f3d9bd", sun_colour="#ffd9a8", sun_azimuth=-60, sun_elevation=16,
               sun_glow=1.0, cloud_cover=0.15, cloud_colour="#f6e1cc")
    grey = Sky(zenith="#8c9aa6", horizon="#e4e5e2", sun_colour="#fff1dc", sun_azimuth=30, sun_elevation=14,
               sun_glow=0.5, cloud_cover=0.35, cloud_colour="#eef0ee")
    gold = Sky(zenith="#5f7fa8", horizon="#f6cf98", sun_colour="#ffc47a", sun_azimuth=60, sun_elevation=13,
               sun_glow=1.3, cloud_cover=0.2, cloud_colour="#ffd6a6", cloud_shadow="#6d6577")
    def look():
        return Look(fog_distance=11000, grain=0.012, contrast=1.02, saturation=0.95, extra={"ambient": 1.0})
    return (hills(229, dawn, look(), relief=1000), hills(222, grey, look(), relief=900),
            hills(226, gold, look(), relief=1100))
