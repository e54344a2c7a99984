"""Calderra's twelve landscape photographs, each a terrain, a sky, a camera and a look."""
import numpy as np

from noise import blur, fbm, grid, mix, smoothstep
from terrain import Camera, Look, Renderer, Sky, Terrain, rgb

N = 1024


def field(seed, base=4, octaves=8, ridged=False, gain=0.5, warp=0.0):
    x, y = grid(N)
    if warp:
        wx = fbm(x + 0.13, y + 0.71, 3, 4, seed + 500)
        wy = fbm(x + 0.57, y + 0.29, 3, 4, seed + 501)
        x = x + wx * warp
        y = y + wy * warp
    return fbm(x, y, base, octaves, seed, gain=gain, ridged=ridged)


def bowl(cx, cz, radius, cell):
    """1 inside a round basin centred on world (cx, cz), falling smoothly to 0 outside."""
    y, x = np.mgrid[0:N, 0:N].astype(np.float32)
    dx = (x * cell - cx + N * cell / 2) % (N * cell) - N * cell / 2
    dz = (y * cell - cz + N * cell / 2) % (N * cell) - N * cell / 2
    r = np.sqrt(dx * dx + dz * dz) / radius
    return smoothstep(1.0, 0.0, r), r


def across(cx, width, cell):
    """0 along a valley floor running in z through world x = cx, rising to 1 at +-width."""
    x = np.arange(N, dtype=np.float32) * cell
    dx = (x - cx + N * cell / 2) % (N * cell) - N * cell / 2
    return np.broadcast_to(smoothstep(0.0, 1.0, np.abs(dx) / width)[None, :], (N, N))


def ground(h, x, z, cell):
    return float(h[int(z / cell) % N, int(x / cell) % N])


def materials(h, cell, layers, seed):
    """Albedo from height and slope rules: layers of (colour, low, high, max slope, noise)."""
    gx = (np.roll(h, -1, 1) - np.roll(h, 1, 1)) / (2 * cell)
    gz = (np.roll(h, -1, 0) - np.roll(h, 1, 0)) / (2 * cell)
    slope = np.sqrt(gx * gx + gz * gz)
    detail = field(seed + 77, base=32, octaves=5)
    fine = field(seed + 78, base=128, octaves=3)
    broad = field(seed + 79, base=8, octaves=3)
    alb = np.zeros(h.shape + (3,), np.float32)
    for colour, lo, hi, smax, jitter in layers:
        hn = h + detail * jitter
        w = smoothstep(lo - 30, lo + 30, hn) * smoothstep(hi + 30, hi - 30, hn)
        w = w * smoothstep(smax + 0.15, smax - 0.15, slope + detail * 0.2)
        c = rgb(colour)[None, None] * (0.8 + 0.3 * (fine * 0.5 + 0.5) + 0.25 * broad)[..., None]
        alb = mix(alb, c, w[..., None])
    return alb, slope


def render(size, sky, camera, look, terrain, seed):
    r = Renderer(size[0], size[1], camera, sky, look)
    img = r.render(terrain)
    return r.finish(img, seed)


# ---------------------------------------------------------------------------------------
def basin_world(seed, cell, centre, radius, relief, floor=0.0, lake_depth=30.0, shore_noise=0.35,
                ridged=True, rise=2.4, base=4, gain=0.42, gullies=160.0):
    """Mountains all round a basin whose middle lies lake_depth below the shore."""
    big = field(seed, base=base, octaves=8, ridged=ridged, warp=0.08, gain=gain)
    if ridged:
        big = 0.65 * big + 0.35 * (field(seed + 9, base=base, octaves=6, gain=0.5) * 0.5 + 0.5)
    _, r = bowl(centre[0], centre[1], radius, cell)
    wob = field(seed + 3, base=12, octaves=4) * shore_noise
    rn = r * (1 + wob)
    mountains = smoothstep(0.9, rise, rn)
    h = floor + big * relief * mountains + smoothstep(0.7, 1.6, rn) * relief * 0.06
    h = h + field(seed + 4, base=24, octaves=5) * 25 * (1 - mountains * 0.5)
    h = h - lake_depth * smoothstep(1.0, 0.75, rn)
    h = blur(h, 1, wrap=True)
    steep = smoothstep(floor + relief * 0.15, floor + relief * 0.5, h)
    h = h + field(seed + 5, base=40, octaves=5, ridged=True) * gullies * steep
    h = h + field(seed + 6, base=128, octaves=3) * 3
    return h


def world_xy(cell):
    y, x = np.mgrid[0:N, 0:N].astype(np.float32)
    return x * cell, y * cell


def flatten_near(h, cam_x, cam_z, cell, radius, level):
    """Brings the ground under the camera towards a level, so the foreground stays open."""
    w, _ = bowl(cam_x, cam_z, radius, cell)
    return mix(h, np.minimum(h, level), w)


def forest_mix(seed, colours, scale=48):
    n = field(seed, base=scale, octaves=4)
    m = field(seed + 1, base=scale * 2, octaves=3)
    out = rgb(colours[0])[None, None] * np.ones((N, N, 1), np.float32)
    for i, c in enumerate(colours[1:]):
        w = smoothstep(-0.15 + i * 0.12, 0.1 + i * 0.12, n + m * 0.4)
        out = mix(out, rgb(c)[None, None] * np.ones((N, N, 1), np.float32), w[..., None] * 0.85)
    return out


def alpine_lake(size):
    cell = 10.0
    centre = (5120.0, 2600.0)
    h = basin_world(11, cell, centre, 1900, 2300, floor=0, lake_depth=30)
    alb, slope = materials(h, cell, [
        ("#514b45", -500, 5000, 99, 0),
        ("#6f675c", 900, 5000, 1.1, 100),
        ("#46502a", -500, 900, 0.5, 60),
        ("#1c2e16", -2, 1100, 0.8, 150),
        ("#f3f6f9", 1250, 5000, 1.1, 260),
    ], 11)
    cz = centre[1] - 1900 * 0.8
    h = flatten_near(h, centre[0], cz, cell, 300, -6.0)
    t = Terrain(h, alb, cell, water_level=-2.0, water_colour="#15302f", ripple=0.6, gloss=0.8)
    cam = Camera(centre[0] - 150, cz, 5, fov=64, horizon=0.54, yaw=4)
    sky = Sky(zenith="#2a5ea8", horizon="#c4d8ea", sun_colour="#fff1d6", sun_azimuth=-130,
              sun_elevation=32, cloud_cover=0.5)
    look = Look(fog_distance=26000, grain=0.01, contrast=1.1, saturation=1.0,
                extra={"bump": 3.0, "detail": 0.5, "resample": True, "crag": 0.8, "strata": 0.3})
    return render(size, sky, cam, look, t, 110)


def dunes(size):
    cell = 4.0
    x, z = world_xy(cell)
    u, v = grid(N)
    warp = fbm(u + 0.2, v + 0.4, 3, 4, 21)
    phase = (z / 320.0 + x / 640.0) * 2 * np.pi + warp * 7
    crest = (0.5 + 0.5 * np.sin(phase)) ** 2.2
    h = crest * 55 + fbm(u, v, 4, 5, 22) * 50 + fbm(u, v, 96, 3, 23) * 0.6
    ripples = np.sin((z / 3.2 + x / 9.0) + warp * 30) * 0.25
    h = h + ripples
    alb = rgb("#c98a52")[None, None] * (0.9 + 0.15 * fbm(u, v, 40, 4, 24))[..., None]
    t = Terrain(h.astype(np.float32), alb.astype(np.float32), cell)
    cam = Camera(2048, 100, ground(h, 2048, 100, cell) + 70, fov=58, horizon=0.40, yaw=8)
    sky = Sky(zenith="#3f6aa8", horizon="#f3d2ae", sun_colour="#ffc88a", sun_azimuth=-85,
              sun_elevation=9, sun_glow=0.9, cloud_cover=0.12, cloud_colour="#ffe2c4",
              cloud_shadow="#9a7d86")
    look = Look(fog_distance=9000, grain=0.012, contrast=1.08, saturation=1.05,
                extra={"far": 12000.0, "ambient": 0.7, "ripples": 0.12})
    return render(size, sky, cam, look, t, 111)


def sunset_range(size):
    cell = 12.0
    u, v = grid(N)
    h = fbm(u, v, 3, 7, 31, gain=0.5) * 900 + 450
    h = h + field(32, base=8, octaves=6, ridged=True) * 500
    h = h + fbm(u, v, 160, 2, 33) * 8
    alb = forest_mix(34, ["#1d2b1a", "#283a20", "#34422a"])
    t = Terrain(h.astype(np.float32), alb, cell)
    cam = Camera(6000, 300, ground(h, 6000, 300, cell) + 320, fov=92, horizon=0.46)
    sky = Sky(zenith="#2e3d6e", horizon="#f7a462", sun_colour="#ffb06a", sun_azimuth=12,
              sun_elevation=2.5, sun_glow=1.4, cloud_cover=0.22, cloud_colour="#ffc99a",
              cloud_shadow="#6e5873", cloud_scale=1.6)
    look = Look(fog_distance=5200, valley_mist=0.9, mist_level=ground(h, 6000, 300, cell) - 150,
                mist_depth=160, grain=0.01, contrast=1.06, saturation=1.05,
                extra={"far": 30000.0, "ambient": 0.8})
    return render(size, sky, cam, look, t, 112)


def sea_cliffs(size):
    cell = 12.0
    x, z = world_xy(cell)
    u, v = grid(N)
    coast = 3800 + fbm(np.full_like(u, 0.3), v, 5, 6, 41) * 1400  # the coast runs along z
    inland = coast - x
    edge = inland + fbm(u, v, 60, 3, 42) * 30
    land = smoothstep(-10, 25, edge) * smoothstep(3000, 2600, inland)
    top = 110 + fbm(u, v, 5, 6, 43) * 50 + smoothstep(0, 1500, inland) * 80
    h = land * top - (1 - land) * 25 + fbm(u, v, 48, 4, 44, ridged=True) * 10 * land
    h = h - smoothstep(25, -10, edge) * fbm(u, v, 32, 3, 45) * 0  # keep the foot clean
    h = h.astype(np.float32)
    alb, slope = materials(h, cell, [
        ("#8c8374", -500, 900, 99, 0),
        ("#6d6659", -500, 60, 99, 20),
        ("#55642f", 40, 900, 0.45, 10),
        ("#cdb68e", -40, 2, 0.4, 1),
    ], 41)
    t = Terrain(h, alb, cell, water_level=0.0, water_colour="#0a3550", ripple=3.5, gloss=0.6)
    cz = 300.0
    coast_here = float(coast[int(cz / cell), 0])
    cx = coast_here - 90
    cam = Camera(cx, cz, ground(h, cx, cz, cell) + 45, fov=64, horizon=0.5, yaw=14)
    sky = Sky(zenith="#2b6fc4", horizon="#cfe3f3", sun_azimuth=55, sun_elevation=30,
              cloud_cover=0.4, cloud_scale=0.8)
    look = Look(fog_distance=22000, grain=0.01, contrast=1.08, saturation=1.05,
                extra={"detail": 0.25, "strata": 0.5, "far": 40000.0, "reflection_blur": 3.0, "glitter": 1.6,
                       "open_sea_x": coast_here + 4000.0})
    return render(size, sky, cam, look, t, 113)


def misty_hills(size):
    cell = 12.0
    u, v = grid(N)
    h = fbm(u, v, 3, 7, 51, gain=0.5) * 700 + 350
    h = h + fbm(u, v, 160, 2, 52) * 9  # tree crowns
    alb = forest_mix(53, ["#1e3219", "#2a4020", "#344a25"])
    t = Terrain(h.astype(np.float32), alb, cell)
    cam = Camera(6000, 300, ground(h, 6000, 300, cell) + 160, fov=58, horizon=0.48)
    sky = Sky(zenith="#8aa2b8", horizon="#e9e2d6", sun_colour="#ffe3b8", sun_azimuth=-20,
              sun_elevation=9, sun_glow=0.8, cloud_cover=0.2, cloud_colour="#f4ece0")
    look = Look(fog_distance=6000, valley_mist=1.0, mist_level=ground(h, 6000, 300, cell) - 120,
                mist_depth=120, grain=0.012, contrast=1.02, saturation=0.95,
                extra={"ambient": 1.0})
    return render(size, sky, cam, look, t, 114)


def moonlit_lake(size):
    cell = 10.0
    centre = (5120.0, 3000.0)
    h = basin_world(61, cell, centre, 2300, 2400, floor=0, lake_depth=25, ridged=False, gain=0.5)
    h = h + field(62, base=160, octaves=2) * 6 * smoothstep(2, 30, h)
    alb, _ = materials(h, cell, [
        ("#3c3a38", -500, 5000, 99, 0),
        ("#1b2a1c", -2, 1200, 0.9, 100),
    ], 61)
    cz = centre[1] - 2300 * 0.7
    t = Terrain(h, alb, cell, water_level=-2.0, water_colour="#05080e", ripple=0.8, gloss=1.0)
    cam = Camera(centre[0], cz, 6, fov=60, horizon=0.55)
    sky = Sky(zenith="#03060f", horizon="#1c2a45", sun_colour="#7d8fb0", sun_azimuth=8,
              sun_elevation=13, sun_glow=0.18, sun_disc=False, cloud_cover=0.12,
              cloud_colour="#3d4a63", cloud_shadow="#0b1020", stars=True, moon=(8, 13, 1.1))
    look = Look(fog_distance=30000, grain=0.016, exposure=2.0, contrast=1.05, saturation=0.9,
                bloom=0.4, extra={"ambient": 1.4})
    return render(size, sky, cam, look, t, 115)


def meadows(size):
    cell = 8.0
    u, v = grid(N)
    x, z = world_xy(cell)
    h = fbm(u, v, 3, 6, 71, gain=0.48) * 420 + 100
    # A patchwork of fields: a slightly turned, wobbling grid of plots, each its own crop,
    # with hedgerows along the plot edges.
    a = np.radians(17)
    wob = fbm(u, v, 6, 3, 76) * 90
    px = (x * np.cos(a) - z * np.sin(a) + wob) / 230.0
    pz = (x * np.sin(a) + z * np.cos(a) - wob) / 170.0
    ix, iz = np.floor(px), np.floor(pz)
    rng = np.random.default_rng(77)
    table = rng.random((64, 64))
    pick = table[(ix.astype(np.int64) % 64), (iz.astype(np.int64) % 64)]
    crops = [("#4f6b27", 0.30), ("#5e7a2c", 0.22), ("#9c9146", 0.14), ("#b9a55a", 0.10),
             ("#6b5a3e", 0.09), ("#3f5a22", 0.15)]
    alb = np.zeros((N, N, 3), np.float32)
    edge = 0.0
    for colour, share in crops:
        sel = (pick >= edge) & (pick < edge + share)
        alb[sel] = rgb(colour)
        edge += share
    alb = alb * (0.9 + 0.2 * field(73, base=48, octaves=4))[..., None]
    fx, fz = px - ix, pz - iz
    hedge = np.maximum(smoothstep(0.05, 0.0, np.minimum(fx, 1 - fx)),
                       smoothstep(0.07, 0.0, np.minimum(fz, 1 - fz)))
    hedge = hedge * smoothstep(-0.2, 0.1, field(78, base=24, octaves=3))
    woods = smoothstep(0.14, 0.2, field(74, base=20, octaves=5))
    trees = np.maximum(hedge, woods)
    alb = mix(alb, rgb("#1d3316")[None, None], trees[..., None])
    h = h + trees * 12 * (0.7 + 0.3 * field(75, base=220, octaves=2))
    t = Terrain(h.astype(np.float32), alb.astype(np.float32), cell)
    cx, cz = 4000.0, 500.0
    cam = Camera(cx, cz, ground(h, cx, cz, cell) + 140, fov=62, horizon=0.44)
    sky = Sky(zenith="#2a65b8", horizon="#bcd6ee", sun_azimuth=-140, sun_elevation=38,
              cloud_cover=0.6, cloud_scale=0.7, cloud_height=1800)
    look = Look(fog_distance=16000, grain=0.01, contrast=1.08, saturation=0.85,
                extra={"detail": 0.4})
    return render(size, sky, cam, look, t, 116)


def snow_peaks(size):
    cell = 16.0
    centre = (8192.0, 8192.0)
    h = basin_world(81, cell, centre, 3000, 3600, floor=1200, lake_depth=0, rise=2.2, gullies=220)
    forest = smoothstep(1700, 1500, h)
    h = h + field(82, base=200, octaves=2) * 10 * forest  # conifer crowns on the valley floor
    alb, _ = materials(h, cell, [
        ("#3f3b38", -500, 9000, 99, 0),
        ("#6b6a4a", -500, 2100, 0.9, 150),
        ("#f6f8fb", 2000, 9000, 1.25, 350),
    ], 81)
    alb = mix(alb, forest_mix(83, ["#17261a", "#1f3122", "#2a3a25"]), forest[..., None])
    cz = centre[1] - 3000 * 0.8
    t = Terrain(h, alb, cell)
    cam = Camera(centre[0], cz, ground(h, centre[0], cz, cell) + 300, fov=56, horizon=0.62)
    sky = Sky(zenith="#123f8c", horizon="#b1cbe6", sun_azimuth=-120, sun_elevation=30,
              cloud_cover=0.45, cloud_scale=1.2)
    look = Look(fog_distance=45000, grain=0.008, contrast=1.12, saturation=1.05,
                extra={"ambient": 1.1, "detail": 0.15, "strata": 0.35, "far": 40000.0, "bump": 5.0,
                       "wall_albedo": 2.5, "resample": True, "crag": 1.0, "crag_fade": 25000.0,
                       "crag_scale": 3.0})
    return render(size, sky, cam, look, t, 117)


def caldera(size):
    cell = 10.0
    c = (5120.0, 4600.0)
    _, r = bowl(c[0], c[1], 2400, cell)
    u, v = grid(N)
    rn = r * (1 + fbm(u, v, 6, 4, 91) * 0.12)
    rim = np.exp(-((rn - 1) / 0.55) ** 2) * 560
    inner = smoothstep(0.9, 0.45, rn)
    h = rim + 300 * smoothstep(2.8, 1.0, rn) * smoothstep(0.85, 1.15, rn) - inner * 140
    h = h + fbm(u, v, 24, 6, 92, ridged=True) * 70 + fbm(u, v, 6, 5, 93) * 60
    _, rc = bowl(c[0] + 450, c[1] + 350, 2400, cell)
    h = h + np.exp(-(rc / 0.13) ** 2) * 300  # the cinder cone, an island in the crater lake
    h = h + 220 * smoothstep(1.0, 1.6, rn)  # the outer slopes end in a high plain
    h = h.astype(np.float32)
    alb, _ = materials(h, cell, [
        ("#5a4a40", -500, 5000, 99, 0),
        ("#44602c", -500, 520, 0.5, 60),
        ("#7a5f4c", 430, 5000, 0.8, 80),
    ], 91)
    t = Terrain(h, alb, cell, water_level=150.0, water_colour="#0e4a56", ripple=1.2, gloss=0.6)
    cz = c[1] - 2400 * 1.45
    cam = Camera(c[0], cz, ground(h, c[0], cz, cell) + 1500, fov=60, horizon=0.16)
    sky = Sky(zenith="#3568ad", horizon="#d3e0ea", sun_azimuth=-150, sun_elevation=38,
              cloud_cover=0.4, cloud_scale=0.9)
    look = Look(fog_distance=30000, grain=0.01, contrast=1.08, saturation=1.08,
                extra={"strata": 0.35, "reflection_blur": 5.0, "resample": True, "reflection_full": True})
    return render(size, sky, cam, look, t, 118)


def autumn_river(size):
    cell = 8.0
    x, z = world_xy(cell)
    u, v = grid(N)
    cx = 4096 + np.sin(z / 1300.0) * 260 + fbm(np.full_like(u, 0.5), v, 4, 3, 101) * 300
    dx = np.abs(x - cx)
    slopes = smoothstep(60, 1500, dx)
    h = slopes * (300 + fbm(u, v, 4, 6, 102) * 250) + fbm(u, v, 40, 4, 103) * 6 * smoothstep(45, 120, dx)
    h = h + smoothstep(30, 70, dx) * 2 - smoothstep(48, 26, dx) * 7
    h = h + fbm(u, v, 180, 2, 104) * 8 * smoothstep(60, 110, dx)
    alb = forest_mix(105, ["#3b4e22", "#b8651e", "#cf9a27", "#8c2f17"])
    alb = mix(alb, rgb("#8a8168")[None, None], smoothstep(70, 40, dx)[..., None])
    t = Terrain(h.astype(np.float32), alb, cell, water_level=-1.0, water_colour="#203a3a",
                ripple=1.0, gloss=0.8)
    cz = 300.0
    row = int(cz / cell)
    camx = float(cx[row, 0])
    ahead = float(cx[row + 40, 0])
    yaw = float(np.degrees(np.arctan2(ahead - camx, 40 * cell)))
    cam = Camera(camx, cz, 5, fov=62, horizon=0.5, yaw=yaw)
    sky = Sky(zenith="#4a76b0", horizon="#dfe3e2", sun_colour="#ffe6c0", sun_azimuth=-70,
              sun_elevation=20, cloud_cover=0.45)
    look = Look(fog_distance=16000, grain=0.011, contrast=1.06, saturation=1.1, warmth=0.4)
    return render(size, sky, cam, look, t, 119)


def island_sunset(size):
    cell = 10.0
    u, v = grid(N)
    isl = smoothstep(0.22, 0.5, fbm(u, v, 5, 6, 111))
    h = isl * 220 - 40 + fbm(u, v, 48, 4, 112) * 10 * isl
    # Rocky spurs and gullies on the island flanks, and a ragged edge of tree crowns on the tops.
    h = h + field(113, base=24, octaves=5, ridged=True) * 70 * smoothstep(0.1, 0.6, isl)
    h = h + field(116, base=64, octaves=4, ridged=True, gain=0.55) * 45 * smoothstep(0.3, 0.8, isl)
    wood = smoothstep(20, 60, h) * smoothstep(-0.2, 0.2, field(114, base=16, octaves=4))
    h = h + (0.5 + 0.5 * field(115, base=200, octaves=2)) * 25 * wood
    h = h.astype(np.float32)
    alb, _ = materials(h, cell, [
        ("#3a3428", -500, 5000, 99, 0),
        ("#2a3320", 10, 5000, 0.6, 20),
        ("#c2a77a", -50, 4, 0.5, 2),
    ], 111)
    alb = mix(alb, rgb("#1b2616")[None, None], wood[..., None])
    t = Terrain(h, alb, cell, water_level=0.0, water_colour="#0e2436", ripple=1.4, gloss=1.0)
    cam = Camera(5000, 0, 6, fov=62, horizon=0.52)
    hc = ground(h, 5000, 0, cell)
    if hc > -2:
        cam = Camera(2000, 0, 6, fov=62, horizon=0.52)
    sky = Sky(zenith="#2d3463", horizon="#ff9a4f", sun_colour="#ffb25c", sun_azimuth=5,
              sun_elevation=3.0, sun_glow=1.5, cloud_cover=0.3, cloud_colour="#ffb982",
              cloud_shadow="#5b3f5c", cloud_scale=1.3)
    look = Look(fog_distance=16000, grain=0.012, contrast=1.1, saturation=1.1,
                extra={"ambient": 1.1, "glitter": 3.0, "resample": True, "crag": 0.8})
    return render(size, sky, cam, look, t, 120)


def canyon(size):
    cell = 8.0
    u, v = grid(N)
    base = fbm(u, v, 4, 7, 121, gain=0.5)
    plateau = smoothstep(-0.02, 0.1, base)
    h = plateau * 420 + fbm(u, v, 24, 4, 122) * 14
    steps_ = 70.0
    q = h / steps_
    h = (np.floor(q) + smoothstep(0.7, 1.0, q - np.floor(q))) * steps_
    h = blur(h.astype(np.float32), 0.8, wrap=True) + fbm(u, v, 96, 3, 123) * 3
    # The rock beds are laid per pixel by the renderer; the map keeps their mean colour.
    band = np.full_like(h, 0.5) + 0.08 * field(124, base=24, octaves=4)
    alb = mix(rgb("#9c4a26")[None, None], rgb("#c98a5a")[None, None], band[..., None])
    alb = alb * np.ones((N, N, 1), np.float32)
    low = smoothstep(40, 5, h)
    alb = mix(alb, rgb("#b9855a")[None, None], low[..., None])
    t = Terrain(h, alb.astype(np.float32), cell)
    # Stand on the canyon floor, where the plateau edges rise ahead.
    row = int(300 / cell)
    openness = blur(plateau.astype(np.float32), 40, wrap=True)
    cx = float(np.argmin(openness[row, 100:924]) + 100) * cell
    cam = Camera(cx, 300, ground(h, cx, 300, cell) + 45, fov=66, horizon=0.5)
    sky = Sky(zenith="#2563b5", horizon="#cfe0ee", sun_colour="#fff0d8", sun_azimuth=-100,
              sun_elevation=28, cloud_cover=0.22)
    look = Look(fog_distance=30000, grain=0.01, contrast=1.1, saturation=1.05,
                extra={"strata": 0.4, "resample": True,
                       "bands": {"low": "#9c4a26", "high": "#c98a5a", "period": 7.0, "floor": 35.0,
                                 "wobble": 8.0, "contrast": 0.75, "stain": 0.22}})
    return render(size, sky, cam, look, t, 121)


SCENES = {
    110: alpine_lake,
    111: dunes,
    112: sunset_range,
    113: sea_cliffs,
    114: misty_hills,
    115: moonlit_lake,
    116: meadows,
    117: snow_peaks,
    118: caldera,
    119: autumn_river,
    120: island_sunset,
    121: canyon,
}

SIZES = {112: (1024, 293)}


def size_of(number):
    return SIZES.get(number, (1024, 768))


def make(number, scale=1.0):
    w, h = size_of(number)
    return SCENES[number]((int(w * scale), int(h * scale)))
