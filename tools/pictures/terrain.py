"""A small landscape renderer: a height field seen by a pinhole camera, column by column.

The terrain is traced front to back along every screen column (the classic height-field
"voxel" scheme); each pixel takes the first depth step whose terrain reaches up to it,
interpolated between two steps. Water is a flat plane that mirrors a second pass rendered
from the camera's reflection. Sky, sun and clouds are evaluated per pixel.
"""
from dataclasses import dataclass, field

import numpy as np

from noise import blur, fbm, mix, sample, smoothstep


def rgb(hexcode):
    h = hexcode.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], np.float32) ** 2.2


@dataclass
class Sky:
    zenith: str = "#3d6fb3"
    horizon: str = "#b9d3ea"
    sun_colour: str = "#fff4dc"
    sun_azimuth: float = 20.0      # degrees from the view direction, positive to the right
    sun_elevation: float = 25.0    # degrees; below 0 only its glow shows
    sun_glow: float = 0.6
    sun_disc: bool = True
    cloud_cover: float = 0.45      # 0 clear .. 1 overcast
    cloud_colour: str = "#ffffff"
    cloud_shadow: str = "#8b98aa"
    cloud_scale: float = 1.0
    cloud_height: float = 2500.0
    stars: bool = False
    moon: tuple = ()               # (azimuth, elevation, radius in degrees)


@dataclass
class Terrain:
    height: np.ndarray             # (N, N) metres, periodic
    albedo: np.ndarray             # (N, N, 3) linear colour
    cell: float                    # metres per cell
    water_level: float = -1e9
    water_colour: str = "#1d3a48"
    ripple: float = 1.0
    gloss: float = 1.0


@dataclass
class Camera:
    x: float
    z: float
    height: float                  # metres above sea level (absolute)
    fov: float = 60.0              # horizontal, degrees
    horizon: float = 0.5           # horizon row as a fraction of the image height
    yaw: float = 0.0               # degrees


@dataclass
class Look:
    fog_distance: float = 9000.0
    fog_tint: float = 1.0
    valley_mist: float = 0.0
    mist_level: float = 0.0
    mist_depth: float = 60.0
    exposure: float = 1.0
    contrast: float = 1.05
    saturation: float = 1.0
    warmth: float = 0.0
    grain: float = 0.012
    vignette: float = 0.35
    bloom: float = 0.25
    extra: dict = field(default_factory=dict)


def light_terrain(t: Terrain, sky: Sky, ambient_scale=1.0, shadow_soft=12.0, bump=0.0, wall_albedo=0.0):
    """Bakes sun and sky light into the albedo (with cast shadows) and returns the lit colour map."""
    h = t.height
    n = h.shape[0]
    if bump:
        # Fine relief that only the light sees: crags and gullies below the field's resolution.
        from noise import grid
        u, v = grid(n)
        steep = np.sqrt(((np.roll(h, -1, 1) - np.roll(h, 1, 1)) / (2 * t.cell)) ** 2
                        + ((np.roll(h, -1, 0) - np.roll(h, 1, 0)) / (2 * t.cell)) ** 2)
        rough = fbm(u, v, 96, 4, 777, gain=0.55, ridged=True)
        h = h + rough * bump * t.cell * np.clip(steep * 1.5, 0.15, 1.0)
    gx = (np.roll(h, -1, 1) - np.roll(h, 1, 1)) / (2 * t.cell)
    gz = (np.roll(h, -1, 0) - np.roll(h, 1, 0)) / (2 * t.cell)
    norm = np.sqrt(gx * gx + gz * gz + 1)
    nx, ny, nz = -gx / norm, 1 / norm, -gz / norm
    az = np.radians(sky.sun_azimuth)
    el = np.radians(max(sky.sun_elevation, 2.0))
    sx, sy, sz = np.cos(el) * np.sin(az), np.sin(el), np.cos(el) * np.cos(az)
    lambert = np.clip(nx * sx + ny * sy + nz * sz, 0, 1)

    # Soft cast shadows: march towards the sun across the periodic height field.
    shade = np.ones_like(h)
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float32)
    step = 1.5
    for k in range(1, 90):
        dist = k * step * (1 + k * 0.03)
        px = xx + sx / np.cos(el) * dist
        pz = yy + sz / np.cos(el) * dist
        ray = h + dist * t.cell * np.tan(el)
        hh = sample(h, px, pz)
        shade = np.minimum(shade, np.clip((ray - hh) / (dist * t.cell) * shadow_soft + 1, 0, 1))
    occlusion = np.clip(1 + (h - blur(h, 6, wrap=True)) / 40.0, 0.55, 1.1)
    sun = rgb(sky.sun_colour) * (np.clip(sky.sun_elevation / 12.0, 0.15, 1.0))
    skyl = mix(rgb(sky.horizon), rgb(sky.zenith), 0.5)
    light = (sun[None, None, :] * (lambert * shade)[..., None] * 3.1
             + skyl[None, None, :] * (0.55 * ambient_scale * (0.6 + 0.4 * ny) * occlusion)[..., None])
    # Steep faces are seen edge-on, one cell per screen column: smooth their light so that they
    # do not break into vertical stripes (their colour bands and the rock beds stay).
    slope = np.sqrt(gx * gx + gz * gz)
    wall = smoothstep(0.7, 1.8, slope)[..., None]
    light = light + (blur(light, 2.5, wrap=True) - light) * wall
    albedo = t.albedo
    if wall_albedo:
        albedo = albedo + (blur(albedo, wall_albedo, wrap=True) - albedo) * wall
    return albedo * light


class Renderer:
    def __init__(self, width, height, camera: Camera, sky: Sky, look: Look, supersample=2):
        self.w = width * supersample
        self.h = height * supersample
        self.out_size = (width, height)
        self.ss = supersample
        self.cam = camera
        self.sky = sky
        self.look = look
        self.tanf = np.tan(np.radians(camera.fov) / 2)
        self.f = (self.w / 2) / self.tanf
        self.h0 = camera.horizon * self.h
        self.u = ((np.arange(self.w) + 0.5) / self.w * 2 - 1).astype(np.float32)

    # ---- sky -------------------------------------------------------------------------
    def ray_dirs(self, rows):
        y = (rows + 0.5)[:, None]
        dx = np.broadcast_to(self.u[None, :] * self.tanf, (len(rows), self.w))
        dy = np.broadcast_to((self.h0 - y) / self.f, (len(rows), self.w))
        dz = np.ones_like(dx)
        ln = np.sqrt(dx * dx + dy * dy + dz * dz)
        return dx / ln, dy / ln, dz / ln

    def sun_dir(self):
        az = np.radians(self.sky.sun_azimuth - self.cam.yaw)
        el = np.radians(self.sky.sun_elevation)
        return np.cos(el) * np.sin(az), np.sin(el), np.cos(el) * np.cos(az)

    def render_sky(self, rows):
        s = self.sky
        dx, dy, dz = self.ray_dirs(rows)
        elev = np.clip(dy, 0, 1)
        col = mix(rgb(s.horizon)[None, None], rgb(s.zenith)[None, None], (elev ** 0.55)[..., None])
        sx, sy, sz = self.sun_dir()
        cosang = dx * sx + dy * sy + dz * sz
        sun = rgb(s.sun_colour)
        glow = s.sun_glow * (0.55 * np.exp((cosang - 1) * 18) + 0.45 * np.exp((cosang - 1) * 160))
        horizon_band = np.exp(-elev * 9)
        glow = glow * (0.6 + 0.4 * horizon_band)
        col = col + sun[None, None] * glow[..., None]
        if s.stars:
            rng = np.random.default_rng(7)
            star = rng.random(col.shape[:2]) > 0.9985
            bright = rng.random(col.shape[:2]) ** 3
            col = col + (star * bright * smoothstep(0.02, 0.25, elev))[..., None] * 0.9
        if s.moon:
            maz, mel, mr = s.moon
            mx = np.cos(np.radians(mel)) * np.sin(np.radians(maz))
            my = np.sin(np.radians(mel))
            mz = np.cos(np.radians(mel)) * np.cos(np.radians(maz))
            mc = dx * mx + dy * my + dz * mz
            ang = np.degrees(np.arccos(np.clip(mc, -1, 1)))
            disc = smoothstep(mr, mr * 0.9, ang)
            crater = 0.85 + 0.15 * fbm(dx * 40 + 0.5, dy * 40 + 0.5, 8, 3, 99)
            col = col + (np.exp(-ang / (mr * 2.2)) * 0.12)[..., None] * rgb("#c8d4e8")
            col = mix(col, (rgb("#f2efe6") * crater[..., None]), disc[..., None])
        if s.sun_disc and s.sun_elevation > -0.5:
            disc = smoothstep(np.cos(np.radians(0.75)), np.cos(np.radians(0.6)), cosang)
            col = col + sun[None, None] * (disc * 6)[..., None]
        if s.cloud_cover > 0:
            col = self.clouds(col, dx, dy, dz, cosang)
        return col

    def clouds(self, col, dx, dy, dz, cosang):
        s = self.sky
        up = np.maximum(dy, 0.02)
        dist = s.cloud_height / up
        px = (dx * dist) / (60000.0 * s.cloud_scale) + self.cam.x / 60000.0
        pz = (dz * dist) / (60000.0 * s.cloud_scale)
        shape = fbm(px + 0.3, pz + 0.7, 6, 7, 41, gain=0.52)
        sx, sy, sz = self.sun_dir()
        off = 0.004
        shifted = fbm(px + 0.3 + sx * off, pz + 0.7 + sz * off, 6, 7, 41, gain=0.52)
        cover = 0.42 - s.cloud_cover * 0.55
        dens = smoothstep(cover, cover + 0.28, shape)
        lit = np.clip(0.55 + (shape - shifted) * 18, 0, 1)
        lit = np.maximum(lit, 0.0)
        ccol = mix(rgb(s.cloud_shadow)[None, None], rgb(s.cloud_colour)[None, None], lit[..., None])
        silver = np.exp((cosang - 1) * 8) * (1 - dens) * dens * 4
        ccol = ccol + rgb(s.sun_colour)[None, None] * (silver * s.sun_glow)[..., None]
        fade = smoothstep(0.0, 0.12, dy) * np.exp(-dist / 90000.0)
        a = (dens * fade)[..., None]
        horizon_col = mix(rgb(s.horizon), rgb(s.zenith), 0.2)
        ccol = mix(ccol, horizon_col[None, None], (1 - np.exp(-dist / 40000.0))[..., None])
        return mix(col, ccol, a * 0.95)

    # ---- terrain ---------------------------------------------------------------------
    def trace(self, terr: Terrain, lit, cam_height, mirror, rows, steps=900, start=None):
        """Returns colour, distance and waterness for the given rows of one pass."""
        cam = self.cam
        near = 4.0
        far = self.look.extra.get("far", 26000.0)
        d = (near * (far / near) ** (np.arange(steps) / (steps - 1))).astype(np.float32)
        yaw = np.radians(cam.yaw)
        lx = self.u * self.tanf
        wx = cam.x + d[:, None] * (lx[None, :] * np.cos(yaw) + np.sin(yaw))
        wz = cam.z + d[:, None] * (np.cos(yaw) - lx[None, :] * np.sin(yaw))
        gx = wx / terr.cell
        gz = wz / terr.cell
        # Far steps read a smoothed field, so distant slopes do not shimmer.
        hmaps = [terr.height, blur(terr.height, 1, wrap=True), blur(terr.height, 3, wrap=True)]
        cmaps = [lit, blur(lit, 1, wrap=True), blur(lit, 3, wrap=True)]
        lod1 = smoothstep(7000, 12000, d)[:, None]
        lod2 = smoothstep(16000, 26000, d)[:, None]
        hh = sample(hmaps[0], gx, gz)
        hh = mix(hh, sample(hmaps[1], gx, gz), lod1)
        hh = mix(hh, sample(hmaps[2], gx, gz), lod2)
        cc = sample(cmaps[0], gx, gz)
        cc = mix(cc, sample(cmaps[1], gx, gz), lod1[..., None])
        cc = mix(cc, sample(cmaps[2], gx, gz), lod2[..., None])
        # Earth curvature lets the far range sink below the horizon.
        hh = hh - d[:, None] ** 2 / (2 * 6.371e6)
        wl = terr.water_level
        open_sea = self.look.extra.get("open_sea_x")
        if open_sea is not None:
            # The field repeats; beyond this line the sea runs on to the horizon instead of
            # meeting the next copy of the coast.
            hh = np.where(wx > open_sea, np.minimum(hh, wl - 5.0), hh)
        water = smoothstep(wl + 0.3, wl - 0.3, hh).astype(np.float32)
        if mirror:
            hh = np.where(hh < wl, -1e9, hh)
            hh = np.where(d[:, None] < start[None, :], -1e9, hh)
        else:
            hh = np.maximum(hh, wl)
        ytop = self.h0 - (hh - cam_height) / d[:, None] * self.f
        cm = np.minimum.accumulate(ytop, axis=0)

        nrows = len(rows)
        colour = np.zeros((nrows, self.w, 3), np.float32)
        dist = np.full((nrows, self.w), np.inf, np.float32)
        wat = np.zeros((nrows, self.w), np.float32)
        covered = np.zeros((nrows, self.w), bool)
        yc = rows.astype(np.float32) + 0.5
        for c in range(self.w):
            col = cm[:, c]
            s = np.searchsorted(-col, -yc, side="left")
            hit = s < steps
            if not hit.any():
                continue
            si = np.clip(s, 1, steps - 1)
            y0 = ytop[si - 1, c]
            y1 = ytop[si, c]
            t = np.clip((y0 - yc) / np.maximum(y0 - y1, 1e-6), 0, 1)
            t = np.where(s == 0, 1.0, t).astype(np.float32)
            a = si - 1
            colour[:, c] = cc[a, c] + (cc[si, c] - cc[a, c]) * t[:, None]
            dist[:, c] = d[a] + (d[si] - d[a]) * t
            wat[:, c] = np.where(hit, water[a, c] + (water[si, c] - water[a, c]) * t, 0)
            covered[:, c] = hit
        if self.look.extra.get("resample", False):
            # Look the colour (and the shore) up again at the exact hit point: mixing the two
            # depth steps around it smears a wall's colour into columns and steps the shoreline.
            dd = np.where(covered, dist, 0.0).astype(np.float32)
            px = (cam.x + dd * (lx[None, :] * np.cos(yaw) + np.sin(yaw))) / terr.cell
            pz = (cam.z + dd * (np.cos(yaw) - lx[None, :] * np.sin(yaw))) / terr.cell
            px = px.astype(np.float32)
            pz = pz.astype(np.float32)
            l1 = smoothstep(7000, 12000, dd)
            l2 = smoothstep(16000, 26000, dd)
            rc = sample(cmaps[0], px, pz)
            rc = mix(rc, sample(cmaps[1], px, pz), l1[..., None])
            colour = mix(rc, sample(cmaps[2], px, pz), l2[..., None]) * covered[..., None]
            if not mirror:
                rh = sample(hmaps[0], px, pz)
                rh = mix(rh, sample(hmaps[1], px, pz), l1)
                rh = mix(rh, sample(hmaps[2], px, pz), l2) - dd ** 2 / (2 * 6.371e6)
                if open_sea is not None:
                    rh = np.where(px * terr.cell > open_sea, np.minimum(rh, wl - 5.0), rh)
                wat = (smoothstep(wl + 0.3, wl - 0.3, rh) * covered).astype(np.float32)
        return colour, dist, wat, covered

    def ground_detail(self, colour, dist, covered, wat):
        """Fine texture where a height-field cell would span many pixels."""
        lk = self.look
        amount = lk.extra.get("detail", 0.35)
        if amount <= 0:
            return colour
        yaw = np.radians(self.cam.yaw)
        d = np.where(covered, np.nan_to_num(dist, posinf=0), 0)
        lx = (self.u * self.tanf)[None, :]
        wx = self.cam.x + d * (lx * np.cos(yaw) + np.sin(yaw))
        wz = self.cam.z + d * (np.cos(yaw) - lx * np.sin(yaw))
        scale = lk.extra.get("detail_scale", 1.0)
        n = fbm(wx / (400.0 * scale), wz / (400.0 * scale), 64, 5, 901, gain=0.6)
        a = amount * np.exp(-d / (600.0 * scale)) * (1 - wat) * covered
        out = colour * (1 + n * a)[..., None]
        ripples = lk.extra.get("ripples", 0.0)
        if ripples > 0:
            # Wind ripples on sand: fine crests across the wind, fading into the distance.
            wob = fbm(wx / 3000.0, wz / 3000.0, 16, 3, 905)
            wave = np.sin(wz / 1.1 + wx / 4.0 + wob * 12)
            out = out * (1 + wave * ripples * np.exp(-d / 300.0) * covered)[..., None]
        strata = lk.extra.get("strata", 0.0)
        if strata > 0:
            # Rock beds: bands that follow the height of the hit point, not the height-field cells.
            y = (np.arange(self.h) + 0.5)[:, None].astype(np.float32)
            hp = self.cam.height - (y - self.h0) / self.f * d
            s = fbm(hp / 900.0 + (wx + wz) / 60000.0, (wx - wz) / 6000.0, 32, 4, 903, gain=0.55)
            out = out * (1 + s * strata * covered * (1 - wat))[..., None]
        crag = lk.extra.get("crag", 0.0)
        if crag > 0:
            # Rock texture on the faces: ledges and cracks laid by the height of the hit point and
            # its position along the range, finer than the height field can hold.
            y = (np.arange(self.h) + 0.5)[:, None].astype(np.float32)
            hp = self.cam.height - (y - self.h0) / self.f * d
            along = wx * 0.8 + wz * 0.6
            cs = lk.extra.get("crag_scale", 1.0)
            ledge = fbm(hp / (3000.0 * cs) + along / (30000.0 * cs), along / (3000.0 * cs), 64, 5, 911, gain=0.6)
            crack = fbm(hp / (2500.0 * cs), along / (1500.0 * cs), 32, 4, 912, gain=0.55, ridged=True)
            tex = ledge * 0.8 - smoothstep(0.55, 0.9, crack) * 0.6
            on = np.exp(-d / lk.extra.get("crag_fade", 15000.0)) * covered * (1 - wat)
            out = out * np.clip(1 + tex * crag * on, 0.3, None)[..., None]
        bands = lk.extra.get("bands")
        if bands:
            # Coloured rock beds laid by the height of the hit point, so a cliff seen edge-on
            # shows its layers as lines across the face rather than as streaks down it.
            y = (np.arange(self.h) + 0.5)[:, None].astype(np.float32)
            hp = self.cam.height - (y - self.h0) / self.f * d
            hp = hp + fbm(wx / 5000.0, wz / 5000.0, 16, 4, 907) * bands.get("wobble", 0.0)
            lo, hi = rgb(bands["low"]), rgb(bands["high"])
            mid = mix(lo, hi, 0.5)
            per = bands["period"]
            # Beds of uneven thickness: a wandering phase and a noisy layer sequence.
            b = 0.5 + 0.5 * np.sin(hp / per + 2.2 * np.sin(hp / (per * 4.3)) + 1.3 * np.sin(hp / (per * 9.1)))
            seq = fbm(hp / 2000.0, (wx + wz) / 40000.0, 64, 4, 908, gain=0.6)
            b = mix(b, 0.5 + seq * 1.4, 0.5)
            b = 0.5 + (b - 0.5) * bands.get("contrast", 1.0)
            tint = (lo[None, None] + (hi - lo)[None, None] * np.clip(b, 0, 1)[..., None]) / mid[None, None]
            # Weathering: stains that run down the face, finer across it than down it.
            along = wx + 0.6 * wz
            stain = fbm(hp / 4000.0, along / 1200.0, 64, 4, 909, gain=0.55)
            tint = tint * (1 + stain * bands.get("stain", 0.0))[..., None]
            on = (smoothstep(bands.get("floor", 0.0), bands.get("floor", 0.0) + 30.0, hp)
                  * covered * (1 - wat))[..., None]
            out = out * (1 + (tint - 1) * on)
        return out

    def fog(self, colour, dist, horizon_col, heights=None):
        lk = self.look
        f = 1 - np.exp(-dist / lk.fog_distance)
        f = np.where(np.isfinite(dist), f, 1.0)[..., None]
        return mix(colour, horizon_col, f * lk.fog_tint)

    def render(self, terr: Terrain):
        lk = self.look
        all_rows = np.arange(self.h)
        sky = self.render_sky(all_rows)
        hrow = int(np.clip(self.h0, 0, self.h - 1))
        horizon_col = self.render_sky(np.array([max(hrow - 2, 0)]))[0][None, :, :]
        horizon_col = blur(horizon_col[0], 8)[None]
        lit = light_terrain(terr, self.sky, lk.extra.get("ambient", 1.0), bump=lk.extra.get("bump", 1.2),
                            wall_albedo=lk.extra.get("wall_albedo", 0.0))

        colour, dist, wat, covered = self.trace(terr, lit, self.cam.height, False, all_rows)
        colour = self.ground_detail(colour, dist, covered, wat)
        colour = self.fog(colour, dist, horizon_col)
        if lk.valley_mist > 0:
            # Mist that lies in the low ground: thicker where the ray ends low and far.
            y = (all_rows + 0.5)[:, None]
            below = np.clip((y - self.h0) / self.f, 1e-4, None)
            hit_h = self.cam.height - below * dist
            m = np.exp(-np.clip(hit_h - lk.mist_level, 0, None) / lk.mist_depth)
            m = m * (1 - np.exp(-np.nan_to_num(dist, posinf=1e6) / 1500.0)) * lk.valley_mist
            colour = mix(colour, horizon_col * 1.05, np.clip(m, 0, 1)[..., None])
        img = np.where(covered[..., None], colour, sky)

        if terr.water_level > -1e8 and wat.max() > 0:
            # Looking down steeply, the mirror sees the sky above the top of the picture: trace
            # those rows too instead of repeating the top row down the water.
            first = 0
            if lk.extra.get("reflection_full", False):
                first = min(0, int(np.floor(2 * self.h0 - self.h)) - 16)
            top = np.arange(first, hrow + 2)
            shore = np.where(wat > 0.5, np.nan_to_num(dist, posinf=1e9), 1e9).min(axis=0)
            mcol, mdist, _, mcov = self.trace(terr, lit, 2 * terr.water_level - self.cam.height, True, top,
                                              start=shore)
            mcol = self.fog(mcol, mdist, horizon_col)
            msky = self.render_sky(top) if first < 0 else sky[: len(top)]
            mimg = np.where(mcov[..., None], mcol, msky)
            mimg = blur(mimg, self.look.extra.get("reflection_blur", 1.2))
            img = self.water(img, wat, dist, mimg, terr, horizon_col, offset=-first)
        return img

    def water(self, img, wat, dist, mimg, terr, horizon_col, offset=0):
        y = (np.arange(self.h) + 0.5)[:, None].astype(np.float32)
        cosv = np.clip((y - self.h0) / self.f, 1e-3, None)
        cosv = cosv / np.sqrt(1 + cosv * cosv)
        fres = 0.03 + 0.97 * (1 - cosv) ** 5
        xs, ys = np.meshgrid(np.arange(self.w), np.arange(self.h))
        dd = np.nan_to_num(dist, posinf=1e5)
        # Ripples: a surface pattern laid on the water plane, compressed with distance.
        wx = (xs / self.w * 2 - 1) * self.tanf * dd / 260.0
        wz = dd / 90.0
        rip = fbm(wx * 0.05 + 0.1, wz * 0.05 + 0.2, 16, 4, 5, gain=0.55)
        rip2 = fbm(wx * 0.05 + 0.6, wz * 0.05 + 0.9, 16, 4, 6, gain=0.55)
        amp = terr.ripple * self.f * 0.012 * cosv
        # Waves tilt the mirror: near the horizon a small tilt moves the reflection a long way,
        # which draws the sun out into a glittering path.
        glitter = self.look.extra.get("glitter", 0.0)
        if glitter:
            fine = fbm(wx * 0.5 + 0.3, wz * 0.9 + 0.1, 32, 3, 7, gain=0.6)
            tilt = np.clip(fine * glitter, 0, 0.97) * (y > self.h0)
        else:
            tilt = 0.0
        ry = 2 * self.h0 - y + rip * amp * 6 + 1.5 + (y - self.h0) * tilt + offset
        rx = xs + rip2 * amp * 2
        ry = np.clip(ry, 0, mimg.shape[0] - 1.001)
        refl = sample(mimg, rx.astype(np.float32), ry.astype(np.float32))
        body = rgb(terr.water_colour)[None, None] * (0.6 + 0.4 * cosv)[..., None]
        body = self.fog(body, dist, horizon_col)
        wcol = mix(body, refl * terr.gloss, np.clip(fres * 1.0 + 0.25, 0, 1)[..., None])
        # Wave facets turn a little more or less sky towards the eye.
        wcol = wcol * (1 + np.clip(rip + rip2 * 0.5, -1, 1) * 0.07 * terr.ripple)[..., None]
        return mix(img, wcol, wat[..., None])

    # ---- finishing -------------------------------------------------------------------
    def finish(self, img, seed=1):
        lk = self.look
        img = img * lk.exposure
        if lk.bloom > 0:
            bright = np.clip(img - 0.8, 0, None)
            img = img + blur(bright, self.w / 120) * lk.bloom * 2 + blur(bright, self.w / 30) * lk.bloom
        # Filmic tone curve on linear light, then back to display gamma.
        x = np.clip(img, 0, None)
        x = x * (1 + x / 9.0) / (1 + x)
        x = np.clip(x * 1.18, 0, 1) ** (1 / 2.2)
        grey = x.mean(axis=2, keepdims=True)
        x = mix(grey, x, lk.saturation)
        x = np.clip((x - 0.5) * lk.contrast + 0.5, 0, 1)
        if lk.warmth:
            x = x * (1 + lk.warmth * np.array([0.06, 0.01, -0.06], np.float32))
        yy, xx = np.mgrid[0:self.h, 0:self.w].astype(np.float32)
        r = np.sqrt(((xx / self.w - 0.5) * 1.2) ** 2 + (yy / self.h - 0.5) ** 2)
        x = x * (1 - lk.vignette * smoothstep(0.35, 0.95, r))[..., None]
        ss = self.ss
        x = x.reshape(self.h // ss, ss, self.w // ss, ss, 3).mean(axis=(1, 3))
        rng = np.random.default_rng(seed)
        x = x + rng.normal(0, lk.grain, x.shape[:2])[..., None] * (0.6 + 0.4 * (1 - x))
        return np.clip(x * 255 + 0.5, 0, 255).astype(np.uint8)
