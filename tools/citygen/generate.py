#!/usr/bin/env python3
"""Writes the city: the scene City, its low-poly meshes, the building templates with their level variants,
the citizen template and the build and settle effects.

Run from the repository root: python3 tools/citygen/generate.py

The town is a grid of streets on a grass plain seen from the south (the camera never turns): three blocks
in front and three behind, one build place on each, with trees, flower beds and a football pitch around.
Every mesh is written as faces of one colour; walls carry their windows and doors as faces just in front
of them, cut into the same horizontal bands as the wall behind, so that sorting the faces by depth always
draws a window after its wall.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, load, sibling  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
RES = os.path.join(ROOT, "Resources")
MESHES = "Game/Meshes/City/"
CITY_PREFABS = "Game/Prefabs/City/"
BUILDINGS = "Game/Prefabs/Buildings/"

rng = random.Random(7)


def write(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        dump(obj, f)


def r(v):
    return round(v, 3)


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return [r(int(s[i:i + 2], 16) / 255) for i in (0, 2, 4)] + [a]


def shade(c, k):
    return [r(min(1.0, x * k)) for x in c[:3]] + [c[3]]


# Palette: warm and soft.
GRASS = hexc("#9bd46a")
GRASS_DARK = hexc("#86c45a")
MEADOW = hexc("#b5de72")
ROAD = hexc("#f2dcb3")
CURB = hexc("#fff1d6")
PLAZA = hexc("#e9b98f")
PAD = hexc("#efe3cf")
PAD_EDGE = hexc("#d9c6a8")
SHADOW = [0.22, 0.16, 0.2, 0.16]
SHADOW_CORE = [0.22, 0.16, 0.2, 0.14]
WINDOW = hexc("#9fd8ff")
FRAME = hexc("#ffffff")
DOOR = hexc("#a0603d")
TRUNK = hexc("#9a6240")
LEAVES = [hexc("#5fbf4f"), hexc("#77cc4e"), hexc("#4fae57"), hexc("#8fd455")]
BLOSSOM = [hexc("#ffb3c7"), hexc("#ffd1dc")]
FLOWERS = [hexc("#ff6f91"), hexc("#ffd23d"), hexc("#ffffff"), hexc("#b88cff"), hexc("#ff9a3d")]
WATER = hexc("#7fcff5")
PITCH = hexc("#7cc95a")
LINE = hexc("#ffffff")
FENCE = hexc("#fff6e8")
# The camera's background is the grass: the plain goes on past the far end of the ground.
SKY = "#9bd46aff"


# ---------------------------------------------------------------------------------------------------------
# Meshes

class Mesh:
    def __init__(self):
        self.v = []
        self.f = []

    def poly(self, pts, color, out=None):
        """A convex face; out is a direction the face looks towards (it fixes the winding)."""
        if out is not None:
            a, b, c = pts[0], pts[1], pts[2]
            u = [b[i] - a[i] for i in range(3)]
            w = [c[i] - a[i] for i in range(3)]
            n = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
            if sum(n[i] * out[i] for i in range(3)) < 0:
                pts = list(reversed(pts))
        base = len(self.v)
        self.v.extend([[r(p[0]), r(p[1]), r(p[2])] for p in pts])
        self.f.append({"v": list(range(base, base + len(pts))), "color": list(color)})

    def box(self, x0, y0, z0, x1, y1, z1, color, skip=(), colors=None):
        """A box; skip names faces left out ("bottom", "top", "front" (-z), "back", "left", "right")."""
        colors = colors or {}
        faces = {
            "bottom": ([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0)),
            "top": ([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0)),
            "front": ([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], (0, 0, -1)),
            "back": ([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1)),
            "left": ([(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], (-1, 0, 0)),
            "right": ([(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)], (1, 0, 0)),
        }
        for name, (pts, out) in faces.items():
            if name in skip:
                continue
            self.poly(pts, colors.get(name, color), out)

    def ground_quad(self, x0, z0, x1, z1, y, color):
        self.poly([(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)], color, (0, 1, 0))

    def disc(self, cx, cz, rx, rz, y, color, n=16):
        pts = [(cx + rx * math.cos(2 * math.pi * i / n), y, cz + rz * math.sin(2 * math.pi * i / n)) for i in range(n)]
        self.poly(pts, color, (0, 1, 0))

    def prism(self, cx, cz, rad, y0, y1, color, n=8, top=None, rot=0.0):
        """An upright n-sided prism (a round tower when n is large)."""
        ring = [(cx + rad * math.cos(rot + 2 * math.pi * i / n), cz + rad * math.sin(rot + 2 * math.pi * i / n))
                for i in range(n)]
        for i in range(n):
            (ax, az), (bx, bz) = ring[i], ring[(i + 1) % n]
            mx, mz = (ax + bx) / 2 - cx, (az + bz) / 2 - cz
            self.poly([(ax, y0, az), (bx, y0, bz), (bx, y1, bz), (ax, y1, az)], shade(color, 0.97 + 0.06 * (i % 2)),
                      (mx, 0, mz))
        if top is not False:
            self.poly([(x, y1, z) for x, z in ring], top or color, (0, 1, 0))

    def cone(self, cx, cz, rad, y0, h, color, n=8, rot=0.0):
        ring = [(cx + rad * math.cos(rot + 2 * math.pi * i / n), cz + rad * math.sin(rot + 2 * math.pi * i / n))
                for i in range(n)]
        apex = (cx, y0 + h, cz)
        for i in range(n):
            (ax, az), (bx, bz) = ring[i], ring[(i + 1) % n]
            mx, mz = (ax + bx) / 2 - cx, (az + bz) / 2 - cz
            self.poly([(ax, y0, az), (bx, y0, bz), apex], shade(color, 0.96 + 0.08 * (i % 2)), (mx, rad * rad / h, mz))

    def blob(self, cx, cy, cz, rx, ry, rz, colors, seg=7, rings=4, jitter=0.12):
        """A lumpy low-poly ball (tree crowns, bushes, clouds)."""
        pts = []
        for j in range(rings + 1):
            t = math.pi * j / rings
            row = []
            for i in range(seg):
                a = 2 * math.pi * (i + 0.5 * (j % 2)) / seg
                k = 1 + rng.uniform(-jitter, jitter) if 0 < j < rings else 1
                row.append((cx + rx * k * math.sin(t) * math.cos(a), cy + ry * k * math.cos(t),
                            cz + rz * k * math.sin(t) * math.sin(a)))
            pts.append(row)
        for j in range(rings):
            for i in range(seg):
                a, b = pts[j][i], pts[j][(i + 1) % seg]
                c, d = pts[j + 1][(i + 1) % seg], pts[j + 1][i]
                quad = [a, b, c, d] if 0 < j < rings - 1 else ([a, c, d] if j == 0 else [a, b, c])
                mid = [sum(p[k] for p in quad) / len(quad) for k in range(3)]
                out = (mid[0] - cx, mid[1] - cy, mid[2] - cz)
                self.poly(quad, colors[(i + j) % len(colors)], out)

    def gable(self, x0, x1, z0, z1, y0, h, roof, end):
        """A pitched roof, its ridge along x."""
        zm = (z0 + z1) / 2
        self.poly([(x0, y0, z0), (x1, y0, z0), (x1, y0 + h, zm), (x0, y0 + h, zm)], roof, (0, h, -(zm - z0)))
        self.poly([(x0, y0, z1), (x1, y0, z1), (x1, y0 + h, zm), (x0, y0 + h, zm)], shade(roof, 0.9), (0, h, z1 - zm))
        self.poly([(x0, y0, z0), (x0, y0, z1), (x0, y0 + h, zm)], end, (-1, 0, 0))
        self.poly([(x1, y0, z0), (x1, y0, z1), (x1, y0 + h, zm)], end, (1, 0, 0))

    def hip(self, x0, x1, z0, z1, y0, h, roof):
        """A pyramid-like roof over a rectangle, its ridge along the longer side."""
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        half = max(0.0, ((x1 - x0) - (z1 - z0)) / 2)
        a, b = (cx - half, y0 + h, cz), (cx + half, y0 + h, cz)
        self.poly([(x0, y0, z0), (x1, y0, z0), b, a] if half > 0 else [(x0, y0, z0), (x1, y0, z0), a], roof,
                  (0, 1, -1))
        self.poly([(x0, y0, z1), (x1, y0, z1), b, a] if half > 0 else [(x0, y0, z1), (x1, y0, z1), a],
                  shade(roof, 0.9), (0, 1, 1))
        self.poly([(x0, y0, z0), (x0, y0, z1), a], shade(roof, 0.95), (-1, 1, 0))
        self.poly([(x1, y0, z0), (x1, y0, z1), b], shade(roof, 0.95), (1, 1, 0))

    def data(self, shared=True):
        """The mesh document. With shared, faces meeting at a corner name one vertex (the game works out a
        face's normal from its corners, so nothing drawn changes); a mesh with shape keys, which move
        vertices by their numbers, keeps its own."""
        if not shared:
            return {"vertices": self.v, "faces": self.f}
        index, vertices = {}, []
        for v in self.v:
            if tuple(v) not in index:
                index[tuple(v)] = len(vertices)
                vertices.append(v)
        faces = [dict(f, v=[index[tuple(self.v[i])] for i in f["v"]]) for f in self.f]
        return {"vertices": vertices, "faces": faces}


def save_mesh(name, mesh):
    write("Resources/" + MESHES + name + ".json", mesh.data())
    return MESHES + name


def front_wall(m, x0, x1, y0, y1, z, wall, decals):
    """The south face of a wall with decals (x0, x1, ya, yb, colour, layer) in front of it. The wall and
    every decal are cut at every decal's top and bottom, so each decal piece has a wall piece of the same
    height behind it."""
    cuts = sorted({y0, y1} | {d[2] for d in decals} | {d[3] for d in decals})
    cuts = [c for c in cuts if y0 <= c <= y1]
    for lo, hi in zip(cuts, cuts[1:]):
        if hi - lo < 1e-4:
            continue
        m.poly([(x0, lo, z), (x1, lo, z), (x1, hi, z), (x0, hi, z)], wall, (0, 0, -1))
        for (dx0, dx1, ya, yb, color, layer) in decals:
            if ya <= lo and hi <= yb:
                dz = z - 0.03 * layer
                m.poly([(dx0, lo, dz), (dx1, lo, dz), (dx1, hi, dz), (dx0, hi, dz)], color, (0, 0, -1))


def window_decals(cx, y, w, h, glass=WINDOW, frame=FRAME):
    f = 0.12
    return [(cx - w / 2 - f, cx + w / 2 + f, y - f, y + h + f, frame, 1),
            (cx - w / 2, cx + w / 2, y, y + h, glass, 2),
            (cx - 0.04, cx + 0.04, y, y + h, frame, 3)]


def door_decals(cx, w, h, color=DOOR):
    f = 0.12
    return [(cx - w / 2 - f, cx + w / 2 + f, 0.0, h + f, FRAME, 1), (cx - w / 2, cx + w / 2, 0.0, h, color, 2)]


def body(m, w, d, floors, fh, wall, cols, door=True, x=0.0, z=0.0, window_color=WINDOW, door_color=DOOR,
         trim=None):
    """A house body standing on the ground, centred on (x, z), its face to the south."""
    x0, x1, z0, z1 = x - w / 2, x + w / 2, z - d / 2, z + d / 2
    H = floors * fh
    m.box(x0, 0, z0, x1, H, z1, wall, skip=("bottom", "top", "front"),
          colors={"left": shade(wall, 0.93), "right": shade(wall, 0.93)})
    decals = []
    step = w / cols
    for fl in range(floors):
        for c in range(cols):
            cx = x0 + step * (c + 0.5)
            if door and fl == 0 and c == cols // 2:
                decals += door_decals(cx, min(1.1, step * 0.55), fh * 0.72, door_color)
            else:
                decals += window_decals(cx, fl * fh + fh * 0.33, min(1.0, step * 0.5), fh * 0.42, window_color)
    front_wall(m, x0, x1, 0, H, z0, wall, decals)
    if trim:
        # A band under the roof.
        m.box(x0 - 0.08, H - 0.25, z0 - 0.08, x1 + 0.08, H, z1 + 0.08, trim, skip=("bottom", "top", "back"))
    return H


def chimney(m, x, z, y, h, color):
    m.box(x - 0.3, y, z - 0.3, x + 0.3, y + h, z + 0.3, color, skip=("bottom", "back"),
          colors={"top": shade(color, 0.6)})


def awning(m, x0, x1, y, z, depth, colors, stripes=6):
    """A striped shop awning sloping out from the wall."""
    w = (x1 - x0) / stripes
    for i in range(stripes):
        a, b = x0 + i * w, x0 + (i + 1) * w
        m.poly([(a, y, z), (b, y, z), (b, y - 0.7, z - depth), (a, y - 0.7, z - depth)], colors[i % 2], (0, 1, -0.5))
        m.poly([(a, y - 0.7, z - depth), (b, y - 0.7, z - depth), (b, y - 1.0, z - depth), (a, y - 1.0, z - depth)],
               shade(colors[i % 2], 0.9), (0, 0, -1))


def shadow_mesh(name, w, d):
    """Two soft layers of shade under a building: a wide faint one and a tighter one."""
    m = Mesh()
    m.disc(0.25, 0.5, w * 0.72, d * 0.72, 0.0, SHADOW, 20)
    m.disc(0.15, 0.3, w * 0.58, d * 0.58, 0.01, SHADOW_CORE, 20)
    return save_mesh(name, m)


# ---------------------------------------------------------------------------------------------------------
# Building models: one function per place, giving the mesh of each level and the look's extras.

def flag_mesh(name, color):
    m = Mesh()
    m.box(-0.05, 0, -0.05, 0.05, 2.0, 0.05, FRAME, skip=("bottom",))
    m.poly([(0.05, 1.9, 0), (1.2, 1.6, 0), (0.05, 1.3, 0)], color, (0, 0, -1))
    return save_mesh(name, m)


def rotor_mesh(name):
    m = Mesh()
    for i in range(4):
        a = math.pi / 2 * i
        ca, sa = math.cos(a), math.sin(a)
        cb, sb = math.cos(a + 0.35), math.sin(a + 0.35)
        m.poly([(0.3 * ca, 0.3 * sa, 0), (2.6 * ca, 2.6 * sa, 0), (2.6 * cb, 2.6 * sb, 0), (0.3 * cb, 0.3 * sb, 0)],
               FRAME if i % 2 else hexc("#ff8fa8"), (0, 0, -1))
    m.prism(0, 0, 0.3, -0.1, 0.1, hexc("#c0704a"), 6)
    return save_mesh(name, m)


def house(level):
    m = Mesh()
    wall, roof = hexc("#fff0d9"), hexc("#ef5b4c")
    extras = []
    if level == 1:
        H = body(m, 5, 4.5, 1, 2.6, wall, 3)
        m.gable(-2.9, 2.9, -2.65, 2.65, H, 2.0, roof, wall)
        chimney(m, 1.4, -0.9, H + 0.4, 1.6, hexc("#c0704a"))
        size = (5, 4.5)
    elif level == 2:
        H = body(m, 6, 5, 2, 2.4, hexc("#ffe1e1"), 3, trim=FRAME)
        m.gable(-3.4, 3.4, -2.9, 2.9, H, 2.4, roof, hexc("#ffe1e1"))
        chimney(m, -1.6, -1.0, H + 0.5, 1.8, hexc("#c0704a"))
        for c in (-2, 2):
            m.box(c - 0.6, 2.55, -2.75, c + 0.6, 2.8, -2.5, hexc("#9a6240"), skip=("bottom", "back"))
            m.box(c - 0.55, 2.8, -2.72, c + 0.55, 3.0, -2.55, FLOWERS[c % 5], skip=("bottom", "back"))
        size = (6, 5)
    else:
        H = body(m, 6, 5, 2, 2.4, hexc("#fff0d9"), 3, trim=hexc("#ffc83d"))
        m.gable(-3.4, 3.4, -2.9, 2.9, H, 2.4, roof, hexc("#fff0d9"))
        m.prism(4.2, -0.8, 1.3, 0, 6.6, hexc("#ffd9b3"), 10)
        m.cone(4.2, -0.8, 1.7, 6.6, 3.0, hexc("#8e6cff"), 10)
        extras.append(("flag", (4.2, 9.5, -0.8), hexc("#ff4f81")))
        size = (8.5, 5)
    return m, size, extras


def bakery(level):
    m = Mesh()
    wall, roof = hexc("#fff3c4"), hexc("#d9824a")
    extras = []
    stripes = [hexc("#ff7aa2"), FRAME]
    if level == 1:
        H = body(m, 5.5, 4.5, 1, 2.8, wall, 3, window_color=hexc("#ffe9a8"))
        awning(m, -2.75, 2.75, 2.7, -2.25, 1.1, stripes)
        m.hip(-3.0, 3.0, -2.5, 2.5, H, 1.6, roof)
        size = (5.5, 4.5)
    elif level == 2:
        H = body(m, 6.5, 5, 2, 2.6, wall, 3, window_color=hexc("#ffe9a8"), trim=hexc("#ff7aa2"))
        awning(m, -3.25, 3.25, 2.5, -2.5, 1.2, stripes, 8)
        m.hip(-3.5, 3.5, -2.75, 2.75, H, 2.0, roof)
        chimney(m, 1.6, -0.6, H + 0.4, 1.5, hexc("#a35d3a"))
        size = (6.5, 5)
    else:
        H = body(m, 7, 5.5, 2, 2.6, wall, 4, window_color=hexc("#ffe9a8"), trim=hexc("#ff7aa2"))
        awning(m, -3.5, 3.5, 2.5, -2.75, 1.2, stripes, 8)
        m.hip(-3.8, 3.8, -3.0, 3.0, H, 1.4, roof)
        # A cupcake on the roof.
        m.prism(0, -0.5, 1.2, H + 1.0, H + 2.2, hexc("#ffb36b"), 10)
        m.blob(0, H + 2.6, -0.5, 1.35, 0.8, 1.35, [hexc("#ff9ec2"), hexc("#ffb8d2")], 9, 4, 0.05)
        m.blob(0, H + 3.5, -0.5, 0.35, 0.35, 0.35, [hexc("#ff3d5a")], 6, 3, 0.0)
        size = (7, 5.5)
    return m, size, extras


def school(level):
    m = Mesh()
    wall, roof = hexc("#dff3ff"), hexc("#3aa6a0")
    extras = []
    if level == 1:
        H = body(m, 7, 4.5, 1, 2.8, wall, 4)
        m.hip(-3.8, 3.8, -2.55, 2.55, H, 1.8, roof)
        size = (7, 4.5)
    elif level == 2:
        H = body(m, 8, 5, 2, 2.4, wall, 5, trim=FRAME)
        m.hip(-4.3, 4.3, -2.8, 2.8, H, 2.0, roof)
        m.box(-0.8, H + 0.8, -0.8, 0.8, H + 2.8, 0.8, hexc("#fff6e8"), skip=("bottom",))
        m.hip(-1.1, 1.1, -1.1, 1.1, H + 2.8, 1.4, hexc("#ef5b4c"))
        size = (8, 5)
    else:
        H = body(m, 9, 5.5, 2, 2.4, wall, 5, trim=FRAME)
        m.hip(-4.8, 4.8, -3.05, 3.05, H, 2.0, roof)
        m.box(-1.0, 0, -3.4, 1.0, H + 4.0, -1.4, hexc("#fff6e8"), skip=("bottom",))
        # The clock face on the tower.
        m.poly([(-0.7, H + 2.2, -3.43), (0.7, H + 2.2, -3.43), (0.7, H + 3.6, -3.43), (-0.7, H + 3.6, -3.43)],
               hexc("#ffc83d"), (0, 0, -1))
        m.hip(-1.3, 1.3, -3.7, -1.1, H + 4.0, 1.8, hexc("#ef5b4c"))
        extras.append(("flag", (0, H + 5.8, -2.4), hexc("#ffc83d")))
        size = (9, 6)
    return m, size, extras


def tower(level):
    m = Mesh()
    wall = hexc("#e9dcff")
    roof = hexc("#7a5cd6")
    floors = level + 1
    H = body(m, 4.5, 4.5, floors, 2.3, wall, 2, trim=hexc("#ffc83d"))
    if level < 3:
        m.hip(-2.6, 2.6, -2.6, 2.6, H, 2.2, roof)
    else:
        m.prism(0, 0, 2.4, H, H + 0.4, FRAME, 12)
        m.blob(0, H + 0.4, 0, 2.2, 2.2, 2.2, [hexc("#7a5cd6"), hexc("#8e6cff")], 10, 4, 0.0)
    extras = [("flag", (0, H + (4.4 if level == 3 else 2.1), 0), hexc("#ff4f81"))] if level >= 2 else []
    return m, (4.5, 4.5), extras


def sweets(level):
    m = Mesh()
    wall = hexc("#d9f7e4")
    roof = hexc("#ff8fa8")
    extras = []
    if level == 1:
        H = body(m, 4.5, 4, 1, 2.6, wall, 2, window_color=hexc("#fff0a8"))
        awning(m, -2.25, 2.25, 2.5, -2.0, 1.0, [hexc("#5ccfa0"), FRAME], 6)
        m.gable(-2.5, 2.5, -2.2, 2.2, H, 1.8, roof, wall)
        size = (4.5, 4)
    elif level == 2:
        H = body(m, 5.5, 4.5, 2, 2.4, wall, 3, window_color=hexc("#fff0a8"), trim=hexc("#ff8fa8"))
        awning(m, -2.75, 2.75, 2.4, -2.25, 1.1, [hexc("#5ccfa0"), FRAME], 6)
        m.gable(-3.0, 3.0, -2.45, 2.45, H, 2.2, roof, wall)
        size = (5.5, 4.5)
    else:
        # A windmill with a shop at its foot.
        H = body(m, 5.5, 4.5, 1, 2.6, wall, 3, window_color=hexc("#fff0a8"), trim=hexc("#ff8fa8"))
        awning(m, -2.75, 2.75, 2.5, -2.25, 1.1, [hexc("#5ccfa0"), FRAME], 6)
        m.gable(-3.0, 3.0, -2.45, 2.45, H, 1.8, roof, wall)
        m.prism(-4.2, 0.5, 1.6, 0, 7.5, hexc("#fff6e8"), 8)
        m.cone(-4.2, 0.5, 2.0, 7.5, 2.2, hexc("#ef5b4c"), 8)
        extras.append(("rotor", (-4.2, 6.8, -1.3), None))
        size = (8.5, 4.5)
    return m, size, extras


def palace(level):
    m = Mesh()
    wall = hexc("#fff6e0")
    roof = hexc("#4f8de0")
    extras = []
    H = body(m, 7 + level, 5, 2, 2.6, wall, 3 + level, trim=hexc("#ffc83d"))
    half = (7 + level) / 2
    m.hip(-half - 0.3, half + 0.3, -2.8, 2.8, H, 2.0, roof)
    if level >= 2:
        for sx in (-1, 1):
            tx = sx * (half + 0.9)
            m.prism(tx, -1.6, 1.2, 0, H + 2.4, hexc("#ffe9c4"), 10)
            m.cone(tx, -1.6, 1.5, H + 2.4, 2.6, roof, 10)
            extras.append(("flag", (tx, H + 4.9, -1.6), hexc("#ff4f81")))
    if level >= 3:
        # A porch tower in front of the door.
        m.box(-1.4, 0, -3.6, 1.4, H + 1.6, -2.5, hexc("#ffe9c4"), skip=("bottom", "back", "front"))
        front_wall(m, -1.4, 1.4, 0, H + 1.6, -3.6, hexc("#ffe9c4"), door_decals(0, 1.2, 2.2, hexc("#ff5c7a")))
        m.gable(-1.7, 1.7, -3.9, -2.3, H + 1.6, 1.4, hexc("#ff5c7a"), hexc("#ffe9c4"))
    size = (7 + level + (3.6 if level >= 2 else 0), 5.5)
    return m, size, extras


PLACE_MODELS = {1: house, 2: bakery, 3: school, 4: tower, 5: sweets, 6: palace}


def extra_objects(extras):
    out = []
    for i, (kind, pos, color) in enumerate(extras):
        if kind == "flag":
            path = flag_mesh("Flag%s" % "".join("%02x" % int(c * 255) for c in color[:3]), color)
            out.append(obj("Flag%d" % i, pos=pos, comps=[mesh_renderer(path, order=1),
                                                         {"type": "AnimationSinRotate", "_speed": 3.0 + i,
                                                          "_maxAngle": 12, "_axis": [0, 1, 0]}]))
        elif kind == "rotor":
            path = rotor_mesh("MillRotor")
            out.append(obj("Rotor", pos=pos, comps=[mesh_renderer(path, order=1),
                                                    {"type": "Rotator", "_axis": [0, 0, -40]}]))
    return out


# ---------------------------------------------------------------------------------------------------------
# Scene objects

def obj(name, comps=(), children=(), pos=None, rot=None, scale=None, active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [r(pos[0]), r(pos[1]), r(pos[2])]
    if rot is not None:
        o["rotation"] = [r(rot[0]), r(rot[1]), r(rot[2])]
    if scale is not None:
        o["scale"] = [r(s) for s in scale]
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def mesh_renderer(path, order=0, lit=True):
    c = {"type": "MeshRenderer", "_mesh": path, "_sortingOrder": order}
    if not lit:
        c["_lit"] = False
    return c


# Drawing orders: the flat ground first, then what lies on it, then everything that stands (buildings,
# trees and citizens share one order so that depth alone decides between them), effects last.
ORDER_GROUND, ORDER_STREET, ORDER_PAD, ORDER_SHADOW, ORDER_STANDING, ORDER_EFFECT = -10, -9, -8, -7, 1, 20


def building_templates():
    """One template per building record's model, each with every level variant of its place (child 0 is
    the first level's look, shown for a level the model lacks)."""
    records = json.load(open(os.path.join(RES, "Data", "Buildings.json")))["_buildingList"]
    variants = {}
    for place, model in PLACE_MODELS.items():
        variants[place] = []
        for level in (1, 2, 3):
            m, size, extras = model(level)
            path = save_mesh("Building%d_L%d" % (place, level), m)
            shadow = shadow_mesh("Shadow%d_L%d" % (place, level), *size)
            variants[place].append((path, shadow, extras))

    def template(name, place):
        children = []
        for i, level in enumerate([1, 1, 2, 3]):
            path, shadow, extras = variants[place][level - 1]
            children.append(obj("Level%d" % i, active=(i == 0), children=[
                obj("Shadow", comps=[mesh_renderer(shadow, ORDER_SHADOW, lit=False)]),
                obj("Model", comps=[mesh_renderer(path, ORDER_STANDING)]),
            ] + extra_objects(extras)))
        return obj(name, comps=[{"type": "Building"}], children=children)

    names = {rec["_prefabId"]: rec["_place"] for rec in records}
    names.setdefault("Building1_1", 1)
    for name, place in sorted(names.items()):
        write("Resources/" + BUILDINGS + name + ".json", template(name, place))


def tree_mesh(name, kind):
    m = Mesh()
    if kind == "round":
        m.prism(0, 0, 0.22, 0, 1.4, TRUNK, 6)
        m.blob(0, 2.3, 0, 1.3, 1.15, 1.3, rng.sample(LEAVES, 2), 8, 4)
    elif kind == "pine":
        m.prism(0, 0, 0.2, 0, 0.8, TRUNK, 6)
        for i, (rad, y, h) in enumerate([(1.4, 0.6, 1.8), (1.1, 1.6, 1.6), (0.8, 2.5, 1.4)]):
            m.cone(0, 0, rad, y, h, LEAVES[(i + 2) % 4], 7, rot=i * 0.4)
    elif kind == "blossom":
        m.prism(0, 0, 0.2, 0, 1.3, TRUNK, 6)
        m.blob(0, 2.2, 0, 1.2, 1.0, 1.2, BLOSSOM, 8, 4)
    else:  # bush
        m.blob(0, 0.45, 0, 0.8, 0.55, 0.7, rng.sample(LEAVES, 2), 7, 3)
    return save_mesh(name, m)


def tree(name, x, z, kind_path, scale=1.0):
    shadow = obj("Shadow", comps=[mesh_renderer(MESHES + "TreeShadow", ORDER_SHADOW, lit=False)],
                 scale=(scale, 1, scale))
    crown = obj("Crown", scale=(scale, scale, scale), comps=[
        mesh_renderer(kind_path, ORDER_STANDING),
        {"type": "AnimationSinRotate", "_speed": round(rng.uniform(1.2, 2.0), 2), "_maxAngle": 2.5,
         "_axis": [0, 0, 1]}])
    return obj(name, pos=(x, 0, z), children=[shadow, crown])


def flower_bed(m, x, z, w, d):
    m.box(x - w / 2, 0, z - d / 2, x + w / 2, 0.25, z + d / 2, hexc("#b97a52"), skip=("bottom", "back"))
    m.ground_quad(x - w / 2 + 0.1, z - d / 2 + 0.1, x + w / 2 - 0.1, z + d / 2 - 0.1, 0.26, hexc("#7b4f35"))
    n = int(w / 0.6)
    for i in range(n):
        for j in range(max(1, int(d / 0.6))):
            fx = x - w / 2 + 0.3 + i * (w - 0.6) / max(1, n - 1)
            fz = z - d / 2 + 0.3 + j * 0.6
            c = FLOWERS[(i + j) % len(FLOWERS)]
            m.box(fx - 0.14, 0.26, fz - 0.14, fx + 0.14, 0.5, fz + 0.14, c, skip=("bottom", "back"),
                  colors={"top": shade(c, 1.1)})


# Street grid: x lines and z lines, 3 wide.
XS = [-27.0, -9.0, 9.0, 27.0]
ZS = [-12.0, 2.0, 16.0]
STREET = 3.2
PLACES = {1: (0, -5), 2: (-18, -5), 3: (18, -5), 4: (0, 9), 5: (-18, 9), 6: (18, 9)}


def ground_meshes():
    g = Mesh()
    g.ground_quad(-220, -200, 220, 240, 0, GRASS)
    # A few darker and lighter patches in the grass.
    for _ in range(26):
        x, z = rng.uniform(-80, 80), rng.uniform(-50, 90)
        if XS[0] - 4 < x < XS[-1] + 4 and ZS[0] - 4 < z < ZS[-1] + 4:
            continue
        g.disc(x, z, rng.uniform(3, 8), rng.uniform(2, 5), 0.01, rng.choice([GRASS_DARK, MEADOW]), 10)
    ground = save_mesh("Ground", g)

    s = Mesh()
    half = STREET / 2
    for x in XS:
        s.ground_quad(x - half - 0.25, ZS[0] - half - 0.25, x + half + 0.25, ZS[-1] + half + 0.25, 0.02, CURB)
    for z in ZS:
        s.ground_quad(XS[0] - half - 0.25, z - half - 0.25, XS[-1] + half + 0.25, z + half + 0.25, 0.02, CURB)
    for x in XS:
        s.ground_quad(x - half, ZS[0] - half, x + half, ZS[-1] + half, 0.03, ROAD)
    for z in ZS:
        s.ground_quad(XS[0] - half, z - half, XS[-1] + half, z + half, 0.03, ROAD)
    # Crossings: round plazas at the inner junctions.
    for x in XS[1:-1]:
        s.disc(x, ZS[1], 2.6, 2.6, 0.04, PLAZA, 14)
    # A path from the town to the park.
    s.ground_quad(-1.2, ZS[-1] + half, 1.2, 24, 0.02, ROAD)
    streets = save_mesh("Streets", s)

    pad = Mesh()
    pad.ground_quad(-4.6, -4.0, 4.6, 4.0, 0.0, PAD_EDGE)
    pad.ground_quad(-4.3, -3.7, 4.3, 3.7, 0.01, PAD)
    pad_path = save_mesh("BuildPad", pad)

    ring = Mesh()
    n = 20
    for i in range(n):
        a, b = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        if i % 2:
            continue
        pts = [(5.2 * math.cos(a), 0.05, 4.6 * math.sin(a)), (5.2 * math.cos(b), 0.05, 4.6 * math.sin(b)),
               (4.6 * math.cos(b), 0.05, 4.0 * math.sin(b)), (4.6 * math.cos(a), 0.05, 4.0 * math.sin(a))]
        ring.poly(pts, hexc("#ffd23d"), (0, 1, 0))
    ring_path = save_mesh("SelectRing", ring)

    ts = Mesh()
    ts.disc(0.35, 0.45, 1.5, 1.3, 0.0, SHADOW, 12)
    save_mesh("TreeShadow", ts)

    deco = Mesh()
    # Flower beds along the front of the town and fences.
    for x in (-21, -15, -3, 3, 15, 21):
        flower_bed(deco, x, ZS[0] - 3.6, 3.0, 1.0)
    # A white picket fence along the front of the town, open where the streets leave it.
    fz = ZS[0] - 2.4
    x = XS[0] - 1.6
    while x < XS[-1] + 1.6:
        if not any(abs(x - sx) < 2.2 for sx in XS):
            deco.box(x - 0.09, 0, fz - 0.05, x + 0.09, 0.75, fz + 0.05, FENCE, skip=("bottom", "back"))
        x += 0.7
    for a, b in zip(XS, XS[1:]):
        deco.box(a + 2.2, 0.45, fz - 0.03, b - 2.2, 0.57, fz + 0.07, FENCE, skip=("bottom", "back"))
    decor = save_mesh("Decor", deco)

    # The park: a football pitch with lines and two goals, and a pond.
    p = Mesh()
    p.ground_quad(-9, 24, 9, 36, 0.02, PITCH)
    for k in range(6):
        if k % 2:
            p.ground_quad(-9 + k * 3, 24, -6 + k * 3, 36, 0.025, shade(PITCH, 1.06))
    w = 0.15
    for (x0, z0, x1, z1) in ((-8.6, 24.4, 8.6, 24.4 + w), (-8.6, 35.6 - w, 8.6, 35.6), (-8.6, 24.4, -8.6 + w, 35.6),
                             (8.6 - w, 24.4, 8.6, 35.6), (-w / 2, 24.4, w / 2, 35.6)):
        p.ground_quad(x0, z0, x1, z1, 0.03, LINE)
    p.disc(0, 30, 2.0, 2.0, 0.031, LINE, 16)
    p.disc(0, 30, 1.8, 1.8, 0.032, shade(PITCH, 1.03), 16)
    for sx in (-1, 1):
        gx = sx * 8.6
        p.box(gx - 0.12, 0, 28.6, gx + 0.12, 1.6, 28.84, FRAME, skip=("bottom",))
        p.box(gx - 0.12, 0, 31.16, gx + 0.12, 1.6, 31.4, FRAME, skip=("bottom",))
        p.box(gx - 0.12, 1.5, 28.6, gx + 0.12, 1.74, 31.4, FRAME, skip=("bottom",))
    p.disc(-20, 30, 6.5, 4.5, 0.02, hexc("#f2dcb3"), 18)
    p.disc(-20, 30, 6.0, 4.0, 0.03, WATER, 18)
    p.disc(-21.5, 29, 1.6, 0.9, 0.04, shade(WATER, 1.12), 10)
    park = save_mesh("Park", p)
    return ground, streets, pad_path, ring_path, decor, park


def ball_meshes():
    m = Mesh()
    m.blob(0, 0.35, 0, 0.35, 0.35, 0.35, [FRAME, hexc("#3b2a33")], 8, 4, 0.0)
    ball = save_mesh("Ball", m)
    s = Mesh()
    s.disc(0, 0, 0.5, 0.5, 0, SHADOW, 12)
    shadow = save_mesh("BallShadow", s)
    return ball, shadow


def citizen_shadow():
    s = Mesh()
    s.disc(0, 0, 0.55, 0.4, 0, [0.22, 0.16, 0.2, 0.22], 12)
    return save_mesh("CitizenShadow", s)


def cloud_shadow():
    s = Mesh()
    s.disc(0, 0, 7, 4, 0, [0.2, 0.25, 0.35, 0.05], 14)
    s.disc(3.5, 1.5, 4, 3, 0.005, [0.2, 0.25, 0.35, 0.04], 12)
    return save_mesh("CloudShadow", s)


# ---------------------------------------------------------------------------------------------------------
# Way points: the centre lines of the streets, a point about every 0.8 units, joined along the streets; the
# outer ring alone is a cycle of more than 200 points, longer than any walk a walker sets out on.

SPACING = 0.8


def way_points():
    points = {}  # (x, z) -> index
    edges = set()

    def key(x, z):
        return (round(x, 2), round(z, 2))

    def add(x, z):
        k = key(x, z)
        if k not in points:
            points[k] = len(points)
        return points[k]

    def line(a, b):
        (x0, z0), (x1, z1) = a, b
        length = math.hypot(x1 - x0, z1 - z0)
        n = max(1, round(length / SPACING))
        prev = add(x0, z0)
        for i in range(1, n + 1):
            cur = add(x0 + (x1 - x0) * i / n, z0 + (z1 - z0) * i / n)
            edges.add((min(prev, cur), max(prev, cur)))
            prev = cur

    for x in XS:
        for z0, z1 in zip(ZS, ZS[1:]):
            line((x, z0), (x, z1))
    for z in ZS:
        for x0, x1 in zip(XS, XS[1:]):
            line((x0, z), (x1, z))
    neighbours = {i: [] for i in points.values()}
    for a, b in edges:
        neighbours[a].append(b)
        neighbours[b].append(a)
    junctions = {points[key(x, z)] for x in XS for z in ZS}
    objs = []
    for (x, z), i in sorted(points.items(), key=lambda kv: kv[1]):
        actions = []
        if i in junctions:
            actions = [{"Type": "Wait", "Time": 4}, {"Type": "Jump", "Time": 4}]
        elif i % 23 == 0:
            actions = [{"Type": "Jump" if i % 2 else "Wait", "Time": 4}]
        comp = {"type": "WayPoint", "Neighborhoods": ["WayPoints/WayPoint%d" % n for n in sorted(neighbours[i])]}
        if actions:
            comp["Actions"] = actions
        objs.append(obj("WayPoint%d" % i, pos=(x, 0, z), comps=[comp]))
    ring = 2 * ((XS[-1] - XS[0]) + (ZS[-1] - ZS[0])) / SPACING
    assert ring > 200, ring
    return objs


# ---------------------------------------------------------------------------------------------------------
# Citizens and civilians

KID_SCALE = 6.0  # the kid figure inside a citizen (whose own scale is 0.3): about 1.6 units tall
KID_FEET = 0.41  # the kid rigs' feet lie this far below their origin


# Figures lean back a little towards the camera, which looks down at the town, so they read at a glance.
LEAN = 30


def citizen_template():
    lift = KID_FEET * KID_SCALE  # in the citizen's own units
    return obj("Citizen", rot=(LEAN, 0, 0), comps=[
        {"type": "Citizen", "_container": "Body/Container", "_moveController": ".", "_trigger": ".",
         "_moveUpMaxAngle": 1.0},
        {"type": "WayPointMoving"},
        {"type": "CircleTrigger", "_radius": 0.5},
    ], children=[
        obj("Body", pos=(0, lift, 0), children=[obj("Container", scale=(KID_SCALE, KID_SCALE, KID_SCALE))]),
        obj("Shadow", pos=(0, 0.05, 0), rot=(-LEAN, 0, 0),
            comps=[mesh_renderer(MESHES + "CitizenShadow", ORDER_SHADOW, lit=False)], scale=(3.3, 1, 3.3)),
    ])


def kid_rig(name):
    return load(os.path.join(RES, "Game", "Prefabs", "Kid", "3D", name + ".json"))


def civilians():
    pitch = [(-6, 26.5), (-6, 33.5), (0, 27), (0, 33), (6, 26.5), (6, 33.5), (-3, 30), (3, 30)]
    pts = [obj("PitchPoint%d" % i, pos=(x, 1.0, z), comps=[{"type": "WayPoint"}]) for i, (x, z) in enumerate(pitch)]
    players = []
    for i, (rig, (x, z)) in enumerate(zip(["BabyAfro", "BabyCat", "BabyEur"], [(-4, 28), (4, 32), (0, 30)])):
        if any(c["type"] == "SortingGroup" for c in kid_rig(rig).get("components", [])):
            raise SystemExit("citygen: the kid %s has a sorting group of its own" % rig)
        figure = {"template": "Game/Prefabs/Kid/3D/" + rig, "name": "Figure",
                  "position": [0, r(-1.0 + KID_FEET * 2.4), 0], "scale": [2.4, 2.4, 2.4], "rotation": [LEAN, 0, 0],
                  "components": [{"type": "SortingGroup", "_sortingOrder": ORDER_STANDING}]}
        players.append(obj("Civilian%d" % i, pos=(x, 1.0, z), comps=[{"type": "Civilian"}], children=[
            obj("Shadow", pos=(0, -0.95, 0), comps=[mesh_renderer(MESHES + "CitizenShadow", ORDER_SHADOW, lit=False)],
                scale=(1.4, 1, 1.4)),
            figure]))
    ball_path, ball_shadow = ball_meshes()
    ball = obj("Ball", pos=(0, 0, 30), comps=[{"type": "CivilianToyFootball", "_model": "Civilians/Ball/Model",
                                               "_shadow": "Civilians/Ball/Shadow"}], children=[
        obj("Model", comps=[mesh_renderer(ball_path, ORDER_STANDING)]),
        obj("Shadow", comps=[mesh_renderer(ball_shadow, ORDER_SHADOW, lit=False)]),
    ])
    return obj("Civilians", children=[
        obj("System", comps=[{"type": "CivilianBehaviourSystem", "_controllers": ["Civilians/Football"]}]),
        obj("Football", comps=[{"type": "CivilianBehaviourFootballController",
                                "_waypointController": "Civilians/Pitch", "_ball": "Civilians/Ball"}]),
        obj("Pitch", comps=[{"type": "WayPointController"}], children=pts),
        ball,
    ] + players)


# ---------------------------------------------------------------------------------------------------------
# Effects

def particles(color, end, count, speed, size, life, spread=160, gravity=(0, -3), radius=1.0):
    return {"type": "ParticleSystem", "_bursts": [{"time": 0, "count": count}], "_duration": 0.2, "_lifetime": life,
            "_startSpeedMin": speed[0], "_startSpeedMax": speed[1], "_direction": 90, "_spread": spread,
            "_gravity": list(gravity), "_startColor": color, "_endColor": end, "_startSize": size[0],
            "_endSize": size[1], "_shapeRadius": radius, "_sortingOrder": ORDER_EFFECT}


def effects():
    write("Resources/" + CITY_PREFABS + "BuildEffect.json", obj("BuildEffect", children=[
        obj("Dust", pos=(0, 0.5, -3), comps=[particles("#fff4e0ff", "#fff4e000", 26, (2, 6), (1.2, 2.4), 0.9,
                                                        170, (0, -1), 3.5)]),
        obj("Puff", pos=(0, 0.3, -3.2), comps=[particles("#f2dcb3ff", "#f2dcb300", 14, (1, 3), (1.6, 2.8), 1.1,
                                                          120, (0, 0), 3.0)]),
    ]))
    write("Resources/" + CITY_PREFABS + "BuildEffectSecond.json", obj("BuildEffectSecond", children=[
        obj("Stars%d" % i, pos=(0, 2, -3.5), comps=[particles(c, c[:7] + "00", 14, (5, 10), (0.45, 0.2), 1.4, 100,
                                                               (0, -7), 2.0)])
        for i, c in enumerate(["#ffd23dff", "#ff5c8aff", "#5cd6ffff", "#8fe05aff"])
    ]))
    write("Resources/" + CITY_PREFABS + "SettleEffect.json", obj("SettleEffect", children=[
        obj("Hearts", pos=(0, 0.8, -0.3), comps=[particles("#ff4f81ff", "#ff4f8100", 10, (2, 4), (0.35, 0.15), 1.0,
                                                            70, (0, 1), 0.4)]),
        obj("Sparks", pos=(0, 0.8, -0.3), comps=[particles("#ffffffff", "#ffffff00", 10, (1.5, 3.5), (0.25, 0.05),
                                                            0.8, 180, (0, 0), 0.5)]),
    ]))
    write("Resources/" + CITY_PREFABS + "Citizen.json", citizen_template())


# ---------------------------------------------------------------------------------------------------------
# The scene

HAS_CITY_UI = os.path.exists(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cityuigen",
                                           "generate.py"))


def city_ui():
    if HAS_CITY_UI:
        return sibling("cityuigen").city_ui()
    # Without the city's interface: a bare canvas with the map's drag layer.
    return obj("CityUi", comps=[{"type": "Canvas", "_referenceResolution": [1920, 1080], "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"}],
               children=[obj("MapDrag", comps=[
                   {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]},
                   {"type": "Image", "_color": "#ffffff00"},
                   {"type": "MapDragHandler", "_canvas": "CityUi", "_camera": "CityCamera"}])])


def scene():
    ground, streets, pad, ring, decor, park = ground_meshes()
    citizen_shadow()
    cloud = cloud_shadow()
    kinds = {k: tree_mesh("Tree" + k.capitalize(), k) for k in ("round", "pine", "blossom", "bush")}

    places = []
    for n, (x, z) in sorted(PLACES.items()):
        places.append(obj("BuildPlace%d" % n, pos=(x, 0, z), comps=[{
            "type": "BuildPlace", "_number": n, "_container": "BuildPlaces/BuildPlace%d/Container" % n,
            "_selectEffect": "BuildPlaces/BuildPlace%d/SelectEffect" % n,
            "_buildEffectPrefab": CITY_PREFABS + "BuildEffect",
            "_buildEffectSecondPrefab": CITY_PREFABS + "BuildEffectSecond"}], children=[
            obj("Pad", comps=[mesh_renderer(pad, ORDER_PAD, lit=False)]),
            obj("Container"),
            obj("SelectEffect", comps=[mesh_renderer(ring, ORDER_PAD, lit=False),
                                       {"type": "AnimationSinScale", "_speed": 5, "_amount": 0.06}]),
        ]))

    # Trees: around the blocks' corners and scattered over the country around the town.
    trees = []
    spots = []
    for n, (x, z) in PLACES.items():
        for dx, dz in ((-6.2, -4.4), (6.2, -4.4), (-6.2, 4.6), (6.2, 4.6)):
            spots.append((x + dx, z + dz, rng.choice(["round", "blossom", "bush", "round"]), rng.uniform(0.8, 1.0)))
    for _ in range(70):
        x, z = rng.uniform(-75, 75), rng.uniform(-40, 85)
        if XS[0] - 5 < x < XS[-1] + 5 and ZS[0] - 7 < z < ZS[-1] + 4:
            continue
        if -11 < x < 11 and 22 < z < 38:
            continue
        if -27 < x < -13 and 25 < z < 35:
            continue
        spots.append((x, z, rng.choice(["round", "pine", "pine", "blossom", "bush"]), rng.uniform(0.9, 1.5)))
    for i, (x, z, k, s) in enumerate(spots):
        trees.append(tree("Tree%d" % i, x, z, kinds[k], s))

    clouds = [obj("CloudShadow%d" % i, pos=(rng.uniform(-60, 40), 0.06, rng.uniform(-20, 60)), comps=[
        mesh_renderer(cloud, ORDER_SHADOW, lit=False),
        {"type": "AnimationSinMove", "_speed": round(rng.uniform(0.03, 0.06), 3), "_maxDistance": 40,
         "_axis": [1, 0, 0.2]}]) for i in range(5)]

    objects = [
        obj("LevelMasterCity", comps=[{
            "type": "LevelMasterCity", "_camera": "CityCamera", "_wayPointController": "WayPoints",
            "_settleUi": "CityUi/Settler" if HAS_CITY_UI else "", "_citizenPrefab": CITY_PREFABS + "Citizen",
            "_settleEffectPrefab": CITY_PREFABS + "SettleEffect", "_selectOffset": [0, 0, -5]}]),
        obj("CityCamera", pos=(0, 0, -8), rot=(50, 0, 0), comps=[
            {"type": "CityCamera", "_camera": "CityCamera/Camera"},
            {"type": "CityCameraController", "_camera": "CityCamera", "_moveSpeed": 100, "_inertiaSpeed": 4,
             "_minPosition": [-22, 0, -21], "_maxPosition": [22, 0, 13], "_zoomIn": [0, 0, -32],
             "_zoomOut": [0, 0, -62]}],
            children=[obj("Camera", tag="MainCamera", pos=(0, 0, -62), comps=[
                {"type": "Camera", "_orthographic": False, "_fieldOfView": 40, "_nearClipPlane": 0.3,
                 "_farClipPlane": 1000, "_backgroundColor": SKY}])]),
        obj("Light", rot=(55, -35, 0), comps=[{"type": "Light", "_color": "#fff1dcff", "_intensity": 1.0,
                                                "_ambient": 0.62}]),
        obj("Ground", comps=[mesh_renderer(ground, ORDER_GROUND, lit=False)]),
        obj("Streets", comps=[mesh_renderer(streets, ORDER_STREET, lit=False)]),
        obj("Park", comps=[mesh_renderer(park, ORDER_STREET)]),
        obj("Decor", comps=[mesh_renderer(decor, ORDER_STANDING)]),
        obj("Clouds", children=clouds),
        obj("Trees", children=trees),
        obj("BuildPlaces", children=places),
        obj("WayPoints", comps=[{"type": "WayPointController"}], children=way_points()),
        civilians(),
        city_ui(),
    ]
    write("Scenes/City.json", {"objects": objects})


if __name__ == "__main__":
    building_templates()
    effects()
    scene()
