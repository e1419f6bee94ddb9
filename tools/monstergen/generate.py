#!/usr/bin/env python3
"""Writes the monster flight mode: the scene MegaMonsters, its templates (the arrow, accelerators, clouds,
speed lines, the landscape's chunk kinds, the monsters and the boss) and its low-poly meshes (the bow with
its pull, the arrow with its tip, rings, trees, houses, rocks, hills, ground strips).

Run from the repository root: python3 tools/monstergen/generate.py
Meshes are built with the city generator's mesh pieces; monsters are vector sprites as the characters are;
the interface uses the home generator's pieces.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import sibling  # noqa: E402

cg = sibling("charactergen")
city = sibling("citygen")
hg = sibling("homegen")
shape, INK = cg.shape, cg.INK
node, rect, image, ui, circle, label, button, canvas = (
    hg.node, hg.rect, hg.image, hg.ui, hg.circle, hg.label, hg.button, hg.canvas)
CARD, SHADOW, RED, PINK, PLUM, GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, WHITE = (
    hg.CARD, hg.SHADOW, hg.RED, hg.PINK, hg.PLUM, hg.GOLD, hg.GOLD_RIM, hg.GREEN, hg.GREEN_SHADOW, hg.WHITE)
Mesh, hexc, shade, obj = city.Mesh, city.hexc, city.shade, city.obj

rng = random.Random(26)
MESHES = "Game/Meshes/MegaMonsters/"
FOLDER = "Game/Prefabs/MegaMonsters/"
RES = os.path.join(hg.ROOT, "Resources")

SKY = "#8fd3ffff"
FOG = "#c9ecffff"
CHUNK = 200.0       # length of a stretch of land along the flight
HALF_WIDTH = 420.0  # half its width across
ORDER_GROUND, ORDER_STANDING, ORDER_TRAIL, ORDER_EFFECT = -10, 1, 2, 50


def P(name):
    return FOLDER + name


def write_prefab(name, o):
    hg.write(os.path.join(RES, FOLDER + name + ".json"), o)
    return P(name)


def save_mesh(name, mesh, shape_keys=None, double_sided=False):
    data = mesh.data(shared=not shape_keys)
    if double_sided:
        data["doubleSided"] = True
    if shape_keys:
        data["shapeKeys"] = [[[round(c, 3) for c in off] for off in key] for key in shape_keys]
    hg.write(os.path.join(RES, MESHES + name + ".json"), data)
    return MESHES + name


def mr(path, order=ORDER_STANDING, lit=True, color=None):
    c = {"type": "MeshRenderer", "_mesh": path, "_sortingOrder": order}
    if not lit:
        c["_lit"] = False
    if color:
        c["_color"] = color
    return c


def box3(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider3D", "_size": [round(s, 3) for s in size], "_center": [round(s, 3) for s in center]}
    if trigger:
        c["_isTrigger"] = True
    return c


# ---------------------------------------------------------------------------------------------------------
# Meshes

WOOD, WOOD_DARK, STEEL, STRING = hexc("#c9874a"), hexc("#8d5528"), hexc("#dfe7ef"), hexc("#fff6e8")
FEATHER, FEATHER_DARK = hexc("#ff4f81"), hexc("#e8174f")


def bow_mesh():
    """A wide bow lying across the flight (limbs along z, curving forward), seen over the archer's shoulder;
    its shape key draws the string back."""
    m = Mesh()
    n, span = 10, 7.0
    arc = [(2.2 * (1 - (z / span) ** 2), z) for z in [-span + 2 * span * i / n for i in range(n + 1)]]
    for i in range(n):
        (x0, z0), (x1, z1) = arc[i], arc[i + 1]
        t = 0.55 if 3 <= i <= 6 else 0.35
        color = WOOD_DARK if 4 <= i <= 5 else (WOOD if i % 2 == 0 else shade(WOOD, 0.93))
        m.poly([(x0 - t, -t, z0), (x1 - t, -t, z1), (x1 - t, t, z1), (x0 - t, t, z0)], shade(color, 0.85), (-1, 0, 0))
        m.poly([(x0 + t, -t, z0), (x1 + t, -t, z1), (x1 + t, t, z1), (x0 + t, t, z0)], color, (1, 0, 0))
        m.poly([(x0 - t, t, z0), (x1 - t, t, z1), (x1 + t, t, z1), (x0 + t, t, z0)], shade(color, 1.08), (0, 1, 0))
        m.poly([(x0 - t, -t, z0), (x1 - t, -t, z1), (x1 + t, -t, z1), (x0 + t, -t, z0)], shade(color, 0.75), (0, -1, 0))
    first_string = len(m.v)
    s = 0.09
    for tip in (-span, span):
        m.box(-s, -s, min(tip, 0.0), s, s, max(tip, 0.0), STRING)
    pull = []
    for i, v in enumerate(m.v):
        moving = i >= first_string and abs(v[2]) < 0.5
        pull.append((-3.6, 0.0, 0.0) if moving else (0.0, 0.0, 0.0))
    return save_mesh("Bow", m, [pull])


def arrow_mesh():
    """The arrow along z, its tip at -z (it flies looking backwards); its shape key pulls the tip in."""
    m = Mesh()
    m.box(-0.22, -0.22, -4.0, 0.22, 0.22, 4.0, WOOD, colors={"top": shade(WOOD, 1.1)})
    for x0, x1, y0, y1 in ((-0.06, 0.06, -1.1, 1.1), (-1.1, 1.1, -0.06, 0.06)):
        m.box(x0, y0, 2.2, x1, y1, 4.0, FEATHER, colors={"top": FEATHER_DARK, "left": FEATHER_DARK})
    head = len(m.v)
    base = [(-0.65, -0.65), (0.65, -0.65), (0.65, 0.65), (-0.65, 0.65)]
    apex = (0.0, 0.0, -6.0)
    for i in range(4):
        (ax, ay), (bx, by) = base[i], base[(i + 1) % 4]
        m.poly([(ax, ay, -4.0), (bx, by, -4.0), apex], shade(STEEL, 0.9 + 0.1 * (i % 2)),
               ((ax + bx) / 2, (ay + by) / 2, -0.6))
    m.poly([(x, y, -4.0) for x, y in base], shade(STEEL, 0.7), (0, 0, 1))
    tip = []
    for i, v in enumerate(m.v):
        if i < head:
            tip.append((0, 0, 0))
        elif v[2] < -4.5:
            tip.append((0.0, 0.0, 1.9))
        else:
            tip.append((-v[0] * 0.7, -v[1] * 0.7, 0.0))
    return save_mesh("Arrow", m, [tip])


def ring_mesh():
    """An accelerator: a fat ring in its x-y plane around a glowing pane."""
    m = Mesh()
    n, R, t = 14, 8.0, 1.3
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        for k in range(4):
            b0, b1 = 2 * math.pi * k / 4 + math.pi / 4, 2 * math.pi * (k + 1) / 4 + math.pi / 4

            def pt(a, b):
                rr = R + t * math.cos(b)
                return (rr * math.cos(a), rr * math.sin(a), t * math.sin(b))
            quad = [pt(a0, b0), pt(a1, b0), pt(a1, b1), pt(a0, b1)]
            mid_a, mid_b = (a0 + a1) / 2, (b0 + b1) / 2
            out = (math.cos(mid_b) * math.cos(mid_a), math.cos(mid_b) * math.sin(mid_a), math.sin(mid_b))
            m.poly(quad, [1, 1, 1, 1] if k % 2 == 0 else [0.86, 0.86, 0.86, 1], out)
    pane = [(R * 0.88 * math.cos(2 * math.pi * i / n), R * 0.88 * math.sin(2 * math.pi * i / n), 0.0) for i in range(n)]
    m.poly(pane, [1, 1, 1, 0.28], (0, 0, -1))
    m.poly(pane, [1, 1, 1, 0.28], (0, 0, 1))
    return save_mesh("Ring", m)


def speed_line_mesh():
    m = Mesh()
    m.box(-0.3, -14.0, -0.3, 0.3, 14.0, 0.3, [1, 1, 1, 0.8])
    return save_mesh("SpeedLine", m)


def cloud_mesh(name, sx, sy, sz):
    m = Mesh()
    tones = [hexc("#ffffff"), hexc("#f4f9ff"), hexc("#e6f1fb")]
    m.blob(0, 0, 0, sx, sy, sz, tones, seg=7, rings=4, jitter=0.15)
    m.blob(sx * 0.55, -sy * 0.2, sz * 0.2, sx * 0.55, sy * 0.7, sz * 0.6, tones, seg=6, rings=3)
    m.blob(-sx * 0.6, -sy * 0.25, -sz * 0.1, sx * 0.5, sy * 0.65, sz * 0.55, tones, seg=6, rings=3)
    return save_mesh(name, m)


LEAVES = [hexc("#5fbf4f"), hexc("#77cc4e"), hexc("#4fae57"), hexc("#8fd455")]
PINES = [hexc("#3f9a5a"), hexc("#4aa864"), hexc("#368a50")]


def tree_round():
    m = Mesh()
    m.prism(0, 0, 1.4, 0, 9, city.TRUNK, n=6)
    m.blob(0, 14, 0, 7.5, 7, 7.5, LEAVES, seg=7, rings=4)
    return save_mesh("TreeRound", m)


def tree_pine():
    m = Mesh()
    m.prism(0, 0, 1.2, 0, 5, city.TRUNK, n=6)
    for y, rad, h in ((4, 7.5, 10), (10, 5.8, 9), (15.5, 4.0, 8)):
        m.cone(0, 0, rad, y, h, PINES[int(y) % 3], n=7)
    return save_mesh("TreePine", m)


def rock():
    m = Mesh()
    m.blob(0, 2.5, 0, 6, 4, 5, [hexc("#b7b2c4"), hexc("#a39eb2"), hexc("#c9c4d4")], seg=6, rings=3, jitter=0.2)
    return save_mesh("Rock", m)


def house(name, wall, roof):
    m = Mesh()
    m.box(-8, 0, -6, 8, 10, 6, hexc(wall), skip=("bottom",))
    m.gable(-8.6, 8.6, -6.8, 6.8, 10, 6, hexc(roof), hexc(wall))
    for zc in (-6.01, 6.01):
        for xc in (-4, 4):
            m.poly([(xc - 1.6, 4, zc), (xc + 1.6, 4, zc), (xc + 1.6, 7.2, zc), (xc - 1.6, 7.2, zc)], city.WINDOW,
                   (0, 0, -1 if zc < 0 else 1))
    m.poly([(-8.01, 0, -1.8), (-8.01, 0, 1.8), (-8.01, 6, 1.8), (-8.01, 6, -1.8)], city.DOOR, (-1, 0, 0))
    return save_mesh(name, m)


def hill(name, color, rx, h, rz):
    m = Mesh()
    tones = [hexc(color), shade(hexc(color), 0.94), shade(hexc(color), 1.05)]
    m.blob(0, 0, 0, rx, h, rz, tones, seg=9, rings=4, jitter=0.05)
    return save_mesh(name, m)


def windmill():
    m = Mesh()
    m.prism(0, 0, 3.2, 0, 22, hexc("#fff1e0"), n=8)
    m.cone(0, 0, 4.2, 22, 6, hexc("#e8174f"), n=8)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        c, s = math.cos(a), math.sin(a)
        px, py = -c * 0.9, s * 0.9
        m.poly([(-3.6, 22 + py - s * 0.2, px), (-3.6, 22 + py + s * 14 - s * 0.2, px - c * 14),
                (-3.6, 22 + py + s * 14 + 2.4 * c, px - c * 14 - 2.4 * s), (-3.6, 22 + py + 2.4 * c, px - 2.4 * s)],
               hexc("#ffffff"), (-1, 0, 0))
    return save_mesh("Windmill", m)


def ground_mesh(name, base, stripes=(), spots=()):
    """A stretch of land from x 0 to the chunk's length; stripes are (z0, z1, colour) bands along it."""
    m = Mesh()
    m.ground_quad(0, -HALF_WIDTH, CHUNK, HALF_WIDTH, 0, hexc(base))
    for z0, z1, color in stripes:
        m.ground_quad(0, z0, CHUNK, z1, 0.05, hexc(color))
    for x, z, rx, rz, color in spots:
        m.disc(x, z, rx, rz, 0.08, hexc(color), n=12)
    return save_mesh(name, m)


def start_ground():
    m = Mesh()
    m.ground_quad(-600, -HALF_WIDTH, 500, HALF_WIDTH, 0, hexc("#a6dc6e"))
    m.ground_quad(-600, -14, 500, 14, 0.05, hexc("#f2dcb3"))
    m.box(-1.6, 0, -1.6, 1.6, 7.4, 1.6, hexc("#c9874a"), colors={"top": hexc("#e0a064")}, skip=("bottom",))
    m.box(-3.5, 0, -3.5, 3.5, 1.2, 3.5, hexc("#8d5528"), skip=("bottom",))
    return save_mesh("StartGround", m)


# ---------------------------------------------------------------------------------------------------------
# Templates

def trail(name, time, width, start, end, active=True):
    o = obj(name, comps=[{"type": "TrailRenderer", "_time": time, "_startWidth": width, "_endWidth": 0,
                          "_startColor": start, "_endColor": end, "_minVertexDistance": 1.5,
                          "_sortingOrder": ORDER_TRAIL}])
    if not active:
        o["active"] = False
    return o


def arrow_template(mesh):
    return obj("Arrow", comps=[
        {"type": "Rigidbody3D", "_mass": 1, "_freezeRotation": True, "_collisionDetection": "Continuous"},
        {"type": "SphereCollider3D", "_radius": 0.8},
        {"type": "MM_Arrow", "_model": "Model", "_rigid": ".", "_arrowEdge": "Model/Edge", "_modelMesh": "Model"},
        {"type": "MM_ArrowTrails", "_baseTail": "BaseTail", "_divingTail": "DivingTail", "_fireTail": "FireTail",
         "_windTail": "WindTail"}], children=[
        obj("Model", rot=(0, 90, 0), scale=(2, 2, 2), comps=[mr(mesh, ORDER_TRAIL + 1)], children=[obj("Edge", pos=(0, 0, -5.2))]),
        trail("BaseTail", 1.2, 1.2, "#ffffffd0", "#ffffff00"),
        trail("WindTail", 0.9, 4.5, "#bff3ffc0", "#7fd8ff00", active=False),
        trail("FireTail", 1.0, 6.0, "#ffe066f0", "#ff3d0000", active=False),
        trail("DivingTail", 0.7, 3.2, "#ff8fb3e0", "#ff4f8100", active=False),
    ])


def star(n, outer, inner):
    return [(math.cos(math.pi * i / n + math.pi / 2) * (outer if i % 2 == 0 else inner),
             math.sin(math.pi * i / n + math.pi / 2) * (outer if i % 2 == 0 else inner)) for i in range(2 * n)]


def explosion_template():
    return obj("Explosion", comps=[{"type": "SortingGroup", "_sortingOrder": ORDER_EFFECT}], children=[
        shape("Burst", "Polygon", (1.8, 1.8), "#ffd23dff", order=1, points=star(10, 0.9, 0.55),
              line=("#ff9a3dff", 0.04)),
        shape("Ring", "Circle", (1.3, 1.3), "#ffffff00", order=2, line=("#ffffffff", 0.08)),
        shape("Core", "Polygon", (1.0, 1.0), "#fffbe6ff", order=3, points=star(6, 0.5, 0.25)),
        shape("Spark0", "Circle", (0.16, 0.16), "#ffffffff", pos=(0.75, 0.5), order=4),
        shape("Spark1", "Circle", (0.12, 0.12), "#ffffffff", pos=(-0.8, -0.35), order=4),
        shape("Spark2", "Circle", (0.14, 0.14), "#fff59dff", pos=(-0.35, 0.85), order=4)])


def accelerator_template(ring):
    return obj("Accelerator", comps=[
        {"type": "SphereCollider3D", "_isTrigger": True, "_radius": 9},
        {"type": "MM_Accelerator", "_mesh": "Ring", "_explosionEffect": P("Explosion"), "_flySpeed": 4,
         "_materials": ["#ffd23dff", "#5fe3ffff", "#ff6fb0ff", "#a6f06aff"]}],
        children=[obj("Ring", comps=[mr(ring, ORDER_STANDING, lit=True)])])


def speed_line_template(mesh):
    return obj("SpeedLine", comps=[{"type": "MM_SpeedLine"}], children=[
        obj("Streak", comps=[mr(mesh, ORDER_EFFECT, lit=False)])])


def cloud_template(name, mesh):
    return obj(name, comps=[mr(mesh, ORDER_STANDING, lit=False)])


def prop(name, mesh, pos, scale=1.0, collider=None, rot=0):
    comps = [mr(mesh)]
    if collider:
        size, center = collider
        comps.append(box3([s * scale for s in size], [c * scale for c in center]))
    return obj(name, pos=pos, rot=(0, rot, 0) if rot else None, scale=(scale, scale, scale) if scale != 1 else None,
               comps=comps)


TREE_BOX = ((8, 22, 8), (0, 11, 0))
PINE_BOX = ((9, 24, 9), (0, 12, 0))
ROCK_BOX = ((11, 6, 9), (0, 3, 0))
HOUSE_BOX = ((16, 16, 12), (0, 8, 0))


def scatter(count, kinds, seed, keep_lane=30):
    """count props across a chunk (not on the lane the arrow starts along)."""
    r2 = random.Random(seed)
    out = []
    for i in range(count):
        x = r2.uniform(10, CHUNK - 10)
        z = r2.uniform(keep_lane, HALF_WIDTH - 40) * (1 if r2.random() < 0.5 else -1)
        if r2.random() < 0.35:
            z = r2.uniform(-keep_lane * 3, keep_lane * 3)
        name, mesh, box, lo, hi = kinds[i % len(kinds)]
        out.append(prop("%s%d" % (name, i), mesh, (x, 0, z), round(r2.uniform(lo, hi), 2), box, r2.uniform(0, 360)))
    return out


def chunk_template(name, ground, props):
    return obj(name, comps=[{"type": "MM_Chunk", "_spacing": CHUNK}, box3((CHUNK, 8, HALF_WIDTH * 2), (CHUNK / 2, -4, 0))],
               children=[obj("Ground", comps=[mr(ground, ORDER_GROUND, lit=False)])] + props)


def bounce_pad(mesh):
    return obj("BouncePad", pos=(120, 0, 0), comps=[{"type": "MegaMonsterReflectPlatform", "_reflectDump": 0.5}],
               children=[obj("Pad", comps=[mr(mesh)])])


MONSTER_SCALE = 2.0


def monster(name, height, parts, hit_box, keep_pace=650):
    """A giant: a sprite figure turned to the camera, grown with its distance, a trigger around it."""
    k = MONSTER_SCALE
    w, h, d = (v * k for v in hit_box)
    return obj(name, comps=[{"type": "MM_Monster", "StopMovingAwayFromArrowDistance": keep_pace},
                            box3((w, h, d), (0, h / 2, 0), trigger=True),
                            {"type": "SortingGroup", "_sortingOrder": ORDER_STANDING}], children=[
        obj("Picture", pos=(0, height * k / 2, 0), scale=(k, k, k), comps=[{"type": "Billboard", "_upright": True},
                                                      {"type": "MegaMonsterCameraDistantResizer", "_maxScale": 0.6,
                                                       "_maxDistance": 1400, "_minDistance": 300}],
            children=parts)])


def eye(name, pos, d, pupil=None, color="#ffffffff"):
    pupil = pupil or d * 0.45
    return [shape(name, "Circle", (d, d), color, pos=pos, order=5, line=(INK, d * 0.06)),
            shape(name + "Pupil", "Circle", (pupil, pupil), "#2b1d2bff", pos=(pos[0] + d * 0.08, pos[1] - d * 0.05), order=6),
            shape(name + "Glint", "Circle", (pupil * 0.35, pupil * 0.35), "#ffffffff",
                  pos=(pos[0] + d * 0.15, pos[1] + d * 0.05), order=7)]


def mouth(pos, w, h, teeth=2):
    parts = [shape("Mouth", "RoundedBox", (w, h), "#4a1630ff", pos=pos, corner=h * 0.45, order=5)]
    for i in range(teeth):
        x = pos[0] - w * 0.3 + i * (w * 0.6 / max(1, teeth - 1))
        parts.append(shape("Tooth%d" % i, "Polygon", (w * 0.14, h * 0.5), "#fffdf0ff", order=6,
                           points=[(x - w * 0.07, pos[1] + h * 0.45), (x + w * 0.07, pos[1] + h * 0.45), (x, pos[1] - h * 0.05)]))
    return parts


def monsters():
    k = 1.0
    outline = lambda c: (cg.darker(c), 1.2)
    looks = {}
    g = "#7bd65aff"
    looks["Monster1"] = (60, [shape("Body", "Ellipse", (46, 56), g, order=1, line=outline(g), gradient=("#4fae3fff", 270)),
                              shape("HornL", "Polygon", (10, 14), "#fff1c9ff", order=0, points=[(-16, 22), (-8, 25), (-15, 38)]),
                              shape("HornR", "Polygon", (10, 14), "#fff1c9ff", order=0, points=[(16, 22), (8, 25), (15, 38)]),
                              shape("Belly", "Ellipse", (28, 26), "#c8f2a8ff", pos=(0, -12), order=2)]
                             + eye("Eye", (0, 10), 20) + mouth((0, -6), 18, 7, 3), (44, 60, 40))
    p = "#a678f0ff"
    looks["Monster2"] = (70, [shape("Body", "RoundedBox", (48, 62), p, order=1, corner=16, line=outline(p), gradient=("#7a4fd0ff", 270)),
                              shape("ArmL", "RoundedBox", (10, 30), p, pos=(-28, -4), rot=20, corner=5, order=0),
                              shape("ArmR", "RoundedBox", (10, 30), p, pos=(28, -4), rot=-20, corner=5, order=0),
                              shape("HornL", "Polygon", (10, 16), "#ffd23dff", order=2, points=[(-18, 28), (-8, 30), (-22, 44)]),
                              shape("HornR", "Polygon", (10, 16), "#ffd23dff", order=2, points=[(18, 28), (8, 30), (22, 44)])]
                             + eye("EyeL", (-10, 14), 14) + eye("EyeR", (10, 14), 14) + mouth((0, -4), 26, 9, 4), (50, 70, 40))
    o = "#ff9a3dff"
    looks["Monster3"] = (56, [shape("Body", "Circle", (50, 50), o, pos=(0, 6), order=1, line=outline(o), gradient=("#ff6f3dff", 270))]
                             + [shape("Leg%d" % i, "RoundedBox", (8, 22), o, pos=(-18 + i * 12, -22), rot=(-15 + i * 10), corner=4, order=0)
                                for i in range(4)]
                             + eye("Eye", (0, 12), 24) + mouth((0, -8), 16, 6, 2), (48, 56, 40))
    b = "#5fb8ffff"
    looks["Monster4"] = (66, [shape("Body", "Ellipse", (44, 64), b, order=1, line=outline(b), gradient=("#3d88e0ff", 270)),
                              shape("Spikes", "Polygon", (60, 74), "#2f6fc0ff", order=0, points=star(9, 36, 26)),
                              shape("Belly", "Ellipse", (26, 30), "#d6efffff", pos=(0, -12), order=2)]
                             + eye("EyeL", (-9, 14), 13) + eye("EyeR", (9, 14), 13) + mouth((0, 0), 20, 8, 2), (46, 66, 40))
    y = "#f4f1ffff"
    looks["Monster5"] = (72, [shape("Body", "Ellipse", (52, 70), y, order=1, line=outline("#c9c2e8ff"), gradient=("#d9d2f5ff", 270)),
                              shape("Face", "Ellipse", (34, 30), "#7fc4f0ff", pos=(0, 12), order=2),
                              shape("ArmL", "Ellipse", (14, 32), y, pos=(-28, -6), rot=25, order=0),
                              shape("ArmR", "Ellipse", (14, 32), y, pos=(28, -6), rot=-25, order=0)]
                             + eye("EyeL", (-7, 16), 10) + eye("EyeR", (7, 16), 10) + mouth((0, 4), 14, 6, 2), (52, 72, 40))
    d = "#6b4f8cff"
    looks["Monster6"] = (50, [shape("Body", "Circle", (36, 36), d, pos=(0, 4), order=1, line=outline(d), gradient=("#4a3566ff", 270)),
                              shape("WingL", "Polygon", (40, 30), "#4a3566ff", order=0,
                                    points=[(-14, 8), (-48, 22), (-40, 4), (-46, -8), (-16, -4)]),
                              shape("WingR", "Polygon", (40, 30), "#4a3566ff", order=0,
                                    points=[(14, 8), (48, 22), (40, 4), (46, -8), (16, -4)]),
                              shape("EarL", "Polygon", (8, 10), d, order=0, points=[(-12, 16), (-4, 20), (-12, 30)]),
                              shape("EarR", "Polygon", (8, 10), d, order=0, points=[(12, 16), (4, 20), (12, 30)])]
                             + eye("EyeL", (-6, 8), 10, color="#fff59dff") + eye("EyeR", (6, 8), 10, color="#fff59dff")
                             + mouth((0, -4), 12, 5, 2), (70, 50, 40))
    pk = "#ff7fb8ff"
    looks["Monster7"] = (64, [shape("Body", "RoundedBox", (50, 56), pk, order=1, corner=24, line=outline(pk), gradient=("#ff4f9aff", 270)),
                              shape("Antenna", "RoundedBox", (3, 18), "#3b2a33ff", pos=(0, 34), order=0, corner=1.5),
                              shape("Ball", "Circle", (8, 8), "#ffd23dff", pos=(0, 44), order=0)]
                             + eye("EyeL", (-13, 10), 12) + eye("Eye", (0, 16), 14) + eye("EyeR", (13, 10), 12)
                             + mouth((0, -8), 24, 8, 3), (50, 64, 40))
    out = {}
    for name, (height, parts, hitbox) in looks.items():
        # The first one stops soon, where even a weak first shot comes down.
        out[name] = monster(name, height, parts, hitbox, 100 if name == "Monster1" else 650)
    return out


def boss():
    c = "#d23a6aff"
    parts = ([shape("Body", "RoundedBox", (150, 170), c, order=1, corner=50, line=(cg.darker(c), 2.5), gradient=("#8a1f4aff", 270)),
              shape("Crown", "Polygon", (90, 40), "#ffd23dff", order=2, line=("#e89a16ff", 1.5),
                    points=[(-45, 80), (45, 80), (50, 120), (25, 96), (0, 126), (-25, 96), (-50, 120)]),
              shape("ArmL", "RoundedBox", (26, 90), c, pos=(-86, -10), rot=25, corner=13, order=0),
              shape("ArmR", "RoundedBox", (26, 90), c, pos=(86, -10), rot=-25, corner=13, order=0),
              shape("Belly", "Ellipse", (90, 80), "#ffb3c7ff", pos=(0, -36), order=2)]
             + eye("EyeL", (-36, 32), 34) + eye("Eye", (0, 46), 40) + eye("EyeR", (36, 32), 34)
             + mouth((0, 0), 70, 22, 5))
    fog = obj("FogWall", pos=(-40, 120, 0), comps=[{"type": "Billboard", "_upright": True}], children=[
        shape("Mist", "RoundedBox", (360, 260), "#f4fbffee", order=10, corner=110),
        shape("MistL", "Circle", (180, 180), "#f4fbffee", pos=(-150, 90), order=10),
        shape("MistR", "Circle", (200, 200), "#f4fbffee", pos=(140, 100), order=10),
        shape("MistTop", "Circle", (220, 220), "#ffffffee", pos=(0, 140), order=11)])
    return obj("Boss", pos=(1500, 0, 0), comps=[
        {"type": "MM_Boss", "_useWaitArrow": True, "StopMovingAwayFromArrowDistance": 1000, "_fogTransform": "Earth/Boss/FogWall"},
        box3((120, 200, 160), (0, 100, 0), trigger=True), {"type": "SortingGroup", "_sortingOrder": ORDER_STANDING}],
        children=[obj("Picture", pos=(0, 95, 0), comps=[{"type": "Billboard", "_upright": True}], children=parts), fog])


def chunks(meshes):
    tr, pine, rk, h1, h2, h3, hl1, hl2, mill, pad = (meshes[k] for k in (
        "TreeRound", "TreePine", "Rock", "HouseRed", "HouseBlue", "HouseYellow", "HillGreen", "HillLight", "Windmill", "Pad"))
    kinds = {
        "ChunkMeadow": (ground_mesh("GroundMeadow", "#a6dc6e", [(-14, 14, "#f2dcb3")],
                                    [(60, 120, 30, 20, "#ffd1dc"), (150, -160, 24, 30, "#fff3a6")]),
                        scatter(10, [("Tree", tr, TREE_BOX, 0.9, 1.3), ("Rock", rk, ROCK_BOX, 0.8, 1.4)], 1) + [bounce_pad(pad)]),
        "ChunkForest": (ground_mesh("GroundForest", "#7fc45a", [], [(100, 60, 40, 30, "#6fb24f")]),
                        scatter(16, [("Pine", pine, PINE_BOX, 0.9, 1.5), ("Tree", tr, TREE_BOX, 0.9, 1.2)], 2)),
        "ChunkLake": (ground_mesh("GroundLake", "#a6dc6e", [], [(100, 40, 80, 130, "#f2dcb3"), (100, 40, 70, 118, "#6fc8f5")]),
                      scatter(7, [("Rock", rk, ROCK_BOX, 0.8, 1.6), ("Pine", pine, PINE_BOX, 0.9, 1.3)], 3, keep_lane=140)),
        "ChunkVillage": (ground_mesh("GroundVillage", "#b5de72", [(-12, 12, "#f2dcb3"), (30, 44, "#e9b98f")]),
                         scatter(9, [("HouseRed", h1, HOUSE_BOX, 1.0, 1.4), ("HouseBlue", h2, HOUSE_BOX, 1.0, 1.3),
                                     ("Tree", tr, TREE_BOX, 0.8, 1.1), ("HouseYellow", h3, HOUSE_BOX, 1.0, 1.2)], 4)
                         + [prop("Windmill", mill, (100, 0, -90), 1.3, ((9, 30, 9), (0, 15, 0)))]),
        "ChunkHills": (ground_mesh("GroundHills", "#98d460", [], [(40, -200, 60, 40, "#8ccb55")]),
                       scatter(4, [("Hill", hl1, ((60, 30, 50), (0, 10, 0)), 0.8, 1.2), ("HillLight", hl2, ((50, 24, 44), (0, 8, 0)), 0.8, 1.2)], 5, keep_lane=90)
                       + scatter(6, [("Tree", tr, TREE_BOX, 0.9, 1.2), ("Pine", pine, PINE_BOX, 1.0, 1.4)], 6)),
        "ChunkCountry": (ground_mesh("GroundCountry", "#a6dc6e", [(-14, 14, "#f2dcb3")], [(120, 150, 40, 26, "#8ccb55")]),
                         scatter(12, [("Tree", tr, TREE_BOX, 0.9, 1.3), ("Pine", pine, PINE_BOX, 0.9, 1.3),
                                      ("HouseRed", h1, HOUSE_BOX, 1.0, 1.2), ("Rock", rk, ROCK_BOX, 0.8, 1.4)], 7) + [bounce_pad(pad)]),
    }
    for name, (ground, props) in kinds.items():
        write_prefab(name, chunk_template(name, ground, props))
    # The order the flight meets them, and how often each repeats (the last goes on for ever).
    return [("ChunkMeadow", 1), ("ChunkForest", 0), ("ChunkLake", 0), ("ChunkVillage", 1), ("ChunkHills", 0),
            ("ChunkForest", 0), ("ChunkCountry", 0)]


# ---------------------------------------------------------------------------------------------------------
# The scene

def upgrade_card(name, x, caption, color, shadow, icon):
    return button(name, (x, 150), (330, 210), (0.5, 0), [
        ui("Shadow", (0, -12), (330, 210), shadow, 1, 40),
        ui("Face", (0, 0), (330, 210), color, 1, 40, children=[
            ui("Shine", (0, 70), (290, 40), "#ffffff40", 1, 20),
            icon,
            label("Text", (0, -58), (310, 70), caption + " 1", 50, WHITE, outline=shadow),
            ui("Free", (112, 78), (96, 48), GOLD, 1, 24, children=[label("Text", (0, 1), (96, 48), "FREE", 28, "#8a4b00ff")])])],
        shape=1, radius=40)


def arrow_icon(color):
    return node("Icon", [rect((0, 26), (120, 80))], [
        ui("Shaft", (0, 0), (96, 12), color, 1, 6, rot=20),
        ui("Head", (44, 16), (30, 30), color, rot=65),
        ui("Feather", (-44, -16), (26, 20), color, 1, 6, rot=20)])


def scene_ui():
    touch = node("TouchArea", [rect(stretch=True), image("#00000000", raycast=True), {"type": "ClickHandler"}])
    distance = ui("Distance", (0, -90), (420, 130), CARD, 1, 65, anchor=(0.5, 1), children=[
        ui("Shadow", (0, -8), (420, 130), SHADOW, 1, 65),
        ui("Face", (0, 0), (420, 130), CARD, 1, 65),
        label("Text", (0, 2), (400, 120), "0M", 80, PLUM)])
    distance["components"].append({"type": "MM_DistanceCounter", "_bow": "Bow", "_view": "Ui/Distance/Text",
                                   "_multiplier": 0.0167})
    home = button("ButtonHome", (120, -110), (150, 150), (0, 1), [
        circle("Shadow", (0, -10), 150, SHADOW), circle("Face", (0, 0), 150, CARD, [
            hg.house("Icon", (0, 4), 1.0, RED, PINK, CARD)])])
    home["components"][0]["_safeArea"] = True  # clear of a notch
    cards = node("Buttons", [rect(stretch=True), {"type": "CanvasGroup"}, {
        "type": "MM_ArrowFlyImprovement", "_powerUpView": "Ui/Buttons/ButtonPower/Face/Text",
        "_speedUpView": "Ui/Buttons/ButtonSpeed/Face/Text", "_bounceUpView": "Ui/Buttons/ButtonBounce/Face/Text",
        "_powerUpButton": "Ui/Buttons/ButtonPower", "_speedUpButton": "Ui/Buttons/ButtonSpeed",
        "_bounceUpButton": "Ui/Buttons/ButtonBounce",
        "_startPowerUpMultiplier": 1.5, "_powerUpAddition": 0.25,
        "_startSpeedUpMultiplier": 0.6, "_speedUpAddition": 0.1,
        "_startBounceUpMultiplier": 1.0, "_bounceUpAddition": 0.15}], [
        upgrade_card("ButtonPower", -380, "POWER", "#ff6f3dff", "#c2461fff", arrow_icon(WHITE)),
        upgrade_card("ButtonSpeed", 0, "SPEED", "#3dafffff", "#1f6fa8ff", hg.chevron("Icon", (0, 26), 1.4, WHITE)),
        upgrade_card("ButtonBounce", 380, "BOUNCE", "#7bd65aff", "#3f8f2aff", hg.heart("Icon", (0, 26), 56, WHITE)),
        ui("Hint", (0, 400), (900, 100), "#ffffffb0", 1, 50, anchor=(0.5, 0), children=[
            label("Text", (0, 2), (880, 90), "Hold the screen and let go to shoot!", 48, PLUM)])])
    flash = ui("Flash", (0, 0), (4000, 4000), "#ffffff00", active=False)
    space_flash = ui("SpaceFlash", (0, 0), (4000, 4000), "#ffffff00", active=False)
    return canvas("Ui", 10, [touch, distance, cards, home, flash, space_flash], [{
        "type": "MM_GameUI", "buttonsGroup": "Ui/Buttons", "_homeButton": "Ui/ButtonHome"}, {"type": "MegaMonstersUi"}])


def space_scenery():
    stars = []
    for i in range(40):
        y, z = rng.uniform(-300, 700), rng.uniform(-900, 900)
        d = rng.uniform(3, 9)
        stars.append(obj("Star%d" % i, pos=(900, round(y, 1), round(z, 1)), comps=[{"type": "Billboard"}], children=[
            shape("Dot", "Polygon", (d, d), rng.choice(["#ffffffff", "#fff59dff", "#bfe6ffff"]), order=1,
                  points=star(4, d / 2, d / 6))]))
    planet = obj("Planet", comps=[{"type": "EarthSpinScript", "speed": 6}], children=[
        obj("Globe", comps=[{"type": "Billboard"}], children=[
            shape("Ocean", "Circle", (1000, 1000), "#3d8fe0ff", order=1, line=("#bfe6ff80", 24),
                  gradient=("#1f5fa8ff", 300)),
            shape("Land0", "Ellipse", (360, 220), "#6fcf5aff", pos=(-160, 180), rot=20, order=2),
            shape("Land1", "Ellipse", (300, 420), "#5fbf4fff", pos=(200, -60), rot=-30, order=2),
            shape("Land2", "Ellipse", (200, 140), "#8fd455ff", pos=(-240, -240), order=2),
            shape("Cloud0", "Ellipse", (300, 60), "#ffffffcc", pos=(-40, 300), order=3),
            shape("Cloud1", "Ellipse", (260, 50), "#ffffffcc", pos=(120, -300), order=3),
            shape("Shine", "Circle", (160, 160), "#ffffff30", pos=(-250, 250), order=4)])])
    ringed = obj("RingedPlanet", pos=(1400, 420, -380), comps=[{"type": "Billboard"}], children=[
        shape("Body", "Circle", (220, 220), "#ffb36bff", order=1, gradient=("#e0702fff", 300)),
        shape("Ring", "Ellipse", (420, 90), "#ffffff00", order=2, line=("#ffe0b3ff", 12), rot=-15)])
    moon = obj("Moon", pos=(1100, 260, 420), comps=[{"type": "Billboard"}], children=[
        shape("Body", "Circle", (120, 120), "#e8e4f4ff", order=1, gradient=("#b7b2c4ff", 300)),
        shape("Crater", "Circle", (30, 30), "#c9c4d4ff", pos=(-20, 18), order=2)])
    location = obj("Location", children=stars + [ringed, moon], active=False)
    sprites = ["Space/Location/Star%d/Dot" % i for i in range(40)] + ["Space/Location/RingedPlanet/Body",
                                                                     "Space/Location/Moon/Body"]
    return obj("Space", active=False, comps=[{
        "type": "MM_Space", "_offsetPosition": [0, 0, 0], "_smoothTime": 0.05, "_planetSmoothTime": 0.05,
        "_planet": "Space/Planet", "_flashPanel": "Ui/SpaceFlash", "_spaceActivator": "Location",
        "_location": ["Space/Location"], "_spriteRenderers": sprites}], children=[planet, location])


def scene(meshes, chunk_order, monster_names):
    bow = obj("Bow", pos=(0, 8, 0), comps=[{
        "type": "MM_Bow", "Direction": [50, 49, 0], "FixYvelocityAscent": -20, "FixVelocityDiving": [70, -60, 0],
        "_clickHandler": "Ui/TouchArea", "_bowMesh": "Bow/Model", "_arrowContainer": "Bow/ArrowContainer",
        "_minPos": "Bow/MinPos", "_maxPos": "Bow/MaxPos", "_arrowPrefab": P("Arrow"), "_rayDistance": 70,
        # Pointer points lie on the camera's near plane (0.3 away): the pull weakens once the finger has
        # wandered a tenth of a unit there (about a third of the screen's height) and is gone at 0.15.
        "_tapSize": 0.15, "_tapScale": 20}], children=[
        obj("Model", comps=[mr(meshes["Bow"], ORDER_TRAIL + 1)]),
        obj("ArrowContainer"), obj("MinPos", pos=(0.6, 0, 0)), obj("MaxPos", pos=(-3.0, 0, 0))])
    rig = obj("CameraRig", pos=(-26, 14, 0), comps=[{
        "type": "MM_Camera", "_horizonPoint": "HorizonPoint", "_smoothTime": 0.08, "_horizonY": -400}], children=[
        obj("Main Camera", tag="MainCamera", comps=[{
            "type": "Camera", "_orthographic": False, "_fieldOfView": 60, "_nearClipPlane": 0.3,
            "_farClipPlane": 3200, "_backgroundColor": SKY}]),
        obj("SpeedLines", comps=[{
            "type": "MM_SpeedLineSpawner", "_bow": "Bow", "minSpeed": 180, "maxSpeed": 300, "speedLine": P("SpeedLine"),
            "spawnPoints": ["CameraRig/SpeedLines/Point%d" % i for i in range(8)]}], children=[
            # In the rig's own axes: it looks along its z at the horizon.
            obj("Point%d" % i, pos=(round(16 * math.cos(a), 1), round(10 * math.sin(a), 1), 90))
            for i, a in enumerate([2 * math.pi * (k + 0.5) / 8 for k in range(8)])])])
    monsters_root = obj("Monsters", comps=[{
        "type": "MM_MonsterSpawner", "monsterPrefabs": [P(n) for n in monster_names], "offset": [260, 0, 0],
        "targetMonster": "Earth/Monsters/Monster1"}], children=[
        {"name": "Monster1", "template": P("Monster1"), "position": [260, 0, 0]}])
    clouds_far = [obj("Cloud%d" % i, pos=(round(rng.uniform(400, 2600), 1), round(rng.uniform(70, 140), 1),
                                          round(rng.uniform(-500, 500), 1)),
                      scale=(s, s, s), comps=[mr(meshes["Cloud%d" % (1 + i % 3)], ORDER_STANDING, lit=False)])
                  for i, s in enumerate([round(rng.uniform(0.8, 1.6), 2) for _ in range(10)])]
    earth = obj("Earth", children=[
        obj("Ground", children=[
            obj("StartChunk", comps=[{"type": "MM_Chunk", "_spacing": CHUNK},
                                     box3((1100, 8, HALF_WIDTH * 2), (-50, -4, 0))], children=[
                obj("Ground", comps=[mr(meshes["StartGround"], ORDER_GROUND, lit=False)]),
                prop("Tree0", meshes["TreeRound"], (-40, 0, -60), 1.2, TREE_BOX),
                prop("Tree1", meshes["TreePine"], (-80, 0, 70), 1.3, PINE_BOX),
                prop("Tree2", meshes["TreeRound"], (60, 0, 90), 1.0, TREE_BOX),
                prop("Rock0", meshes["Rock"], (120, 0, -50), 1.2, ROCK_BOX),
                prop("House0", meshes["HouseRed"], (200, 0, 120), 1.3, HOUSE_BOX, 20),
                prop("Tree3", meshes["TreePine"], (260, 0, -110), 1.4, PINE_BOX),
                prop("Mill", meshes["Windmill"], (380, 0, -160), 1.4, ((9, 30, 9), (0, 15, 0)))]),
            obj("Chunks"),
            obj("Clouds", children=clouds_far)]),
        obj("Accelerators", comps=[{
            "type": "MM_AcceleratorSpawner", "Quantity": 28, "_acceleratorPrefab": P("Accelerator"),
            "_minX": 260, "_maxX": 5000, "_minY": 22, "_maxY": 110, "_minZ": -10, "_maxZ": 10}]),
        monsters_root, boss(),
        # Up in the sky, above a floor of clouds; it goes away with the earth in space.
        obj("SkyParts", active=False, children=[
            obj("CloudFloor", pos=(0, 40, 0), comps=[{"type": "MM_FollowerX", "_target": "CameraRig"}], children=[
                obj("Floor", comps=[mr(meshes["CloudFloor"], ORDER_GROUND, lit=False)])])])])
    return {"objects": [
        obj("LevelMaster", comps=[{"type": "LevelMasterMegaMonsters", "_bow": "Bow", "_camera": "CameraRig",
                                   "_ground": "World", "_gravity": [0, -40, 0]}]),
        obj("Fog", comps=[{"type": "Fog", "_color": FOG, "_start": 700, "_end": 3100}]),
        obj("Light", rot=(50, -30, 0), comps=[{"type": "Light", "_color": "#fff4e0ff", "_intensity": 1.0, "_ambient": 0.6}]),
        obj("HorizonPoint"),
        earth, space_scenery(), bow, rig,
        obj("World", comps=[{"type": "MM_EndlessWorld", "_chunkSize": CHUNK, "_startChunks": 15,
                             "_chunksContainer": "Earth/Ground/Chunks",
                             "_chunks": [{"Prefab": P(k), "NumberOfRepetitions": n} for k, n in chunk_order],
                             "_activeChunks": ["Earth/Ground/StartChunk"]}]),
        obj("Sky", comps=[{"type": "MM_Sky", "_flashTime": 0.5, "_flash": "Ui/Flash", "_ground": "Earth/Ground",
                           "_sky": "Earth/SkyParts", "_cloudsPrefabs": [P("Cloud1"), P("Cloud2"), P("Cloud3")]}]),
        obj("Location", comps=[{"type": "MM_LocationManager", "_earth": "Earth", "_space": "Space", "bow": "Bow"}]),
        scene_ui(),
    ]}


def cloud_floor():
    m = Mesh()
    m.ground_quad(-3000, -3000, 3000, 3000, 0, hexc("#f4f9ff"))
    for i in range(26):
        m.disc(rng.uniform(-2800, 2800), rng.uniform(-2800, 2800), rng.uniform(80, 240), rng.uniform(60, 160), 0.5,
               hexc("#ffffff"), n=10)
    return save_mesh("CloudFloor", m)


def pad_mesh():
    m = Mesh()
    m.prism(0, 0, 12, 0, 1.2, hexc("#ffd23d"), n=10, top=hexc("#ffe680"))
    m.prism(0, 0, 7, 1.2, 1.6, hexc("#ff6f91"), n=10)
    return save_mesh("Pad", m)


def main():
    meshes = {
        "Bow": bow_mesh(), "Arrow": arrow_mesh(), "Ring": ring_mesh(), "SpeedLine": speed_line_mesh(),
        "Cloud1": cloud_mesh("Cloud1", 30, 12, 20), "Cloud2": cloud_mesh("Cloud2", 40, 14, 26),
        "Cloud3": cloud_mesh("Cloud3", 24, 10, 18), "TreeRound": tree_round(), "TreePine": tree_pine(),
        "Rock": rock(), "HouseRed": house("HouseRed", "#fff1e0", "#e8174f"),
        "HouseBlue": house("HouseBlue", "#eaf6ff", "#3d88e0"), "HouseYellow": house("HouseYellow", "#fff8d6", "#ff9a3d"),
        "HillGreen": hill("HillGreen", "#86c45a", 40, 26, 34), "HillLight": hill("HillLight", "#a6dc6e", 34, 20, 30),
        "Windmill": windmill(), "StartGround": start_ground(), "CloudFloor": cloud_floor(), "Pad": pad_mesh(),
    }
    write_prefab("Arrow", arrow_template(meshes["Arrow"]))
    write_prefab("Explosion", explosion_template())
    write_prefab("Accelerator", accelerator_template(meshes["Ring"]))
    write_prefab("SpeedLine", speed_line_template(meshes["SpeedLine"]))
    for i in (1, 2, 3):
        write_prefab("Cloud%d" % i, cloud_template("Cloud%d" % i, meshes["Cloud%d" % i]))
    order = chunks(meshes)
    all_monsters = monsters()
    for name, o in all_monsters.items():
        write_prefab(name, o)
    hg.write(os.path.join(hg.ROOT, "Scenes", "MegaMonsters.json"), scene(meshes, order, list(all_monsters)))


if __name__ == "__main__":
    main()
