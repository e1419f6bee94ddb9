#!/usr/bin/env python3
"""Writes the kindergarten: the scene Kindergarten and the chooser's entry template.

Run from the repository root: python3 tools/kindergartengen/generate.py
The room is a long strip of three pages that slides under the camera: a peach wall with windows and
bunting, a wooden floor, a play mat per page with six numbered spots and the toys around them. Every
picture is a vector shape; the interface reuses the home screen's pieces.
"""
import io
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, sibling  # noqa: E402

home = sibling("homegen")
node, rect, image, ui, circle, label = home.node, home.rect, home.image, home.ui, home.circle, home.label
heart, check_mark, stroke, chevron, canvas, button = (home.heart, home.check_mark, home.stroke, home.chevron,
                                                      home.canvas, home.button)
CARD, SHADOW, RED, PINK, PLUM = home.CARD, home.SHADOW, home.RED, home.PINK, home.PLUM
GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, SKY, WHITE = (home.GOLD, home.GOLD_RIM, home.GREEN, home.GREEN_SHADOW,
                                                   home.SKY, home.WHITE)
LILAC, LILAC_DARK = home.LILAC, home.LILAC_DARK
r = home.r

ROOT = home.ROOT
PREFABS = home.PREFABS
ITEM = "Game/Prefabs/Kindergarten/KindergartenPlacerItem"

PAGES = 3
PAGE_WIDTH = 36.0          # world units between page centres; the camera shows 35.6 of them at 16:9
CAMERA_SIZE = 10.0         # half the view's height at the floor
CAMERA_DEPTH = 20.0        # the floor's distance from the camera (the pointer meets it there)
SLIDE = PAGE_WIDTH * 0.6   # a drag this far from the page's rest turns the page
COLUMNS = (-9.6, 0.0, 9.6)
ROWS = (-0.6, -5.0)
WALL_DEPTH = 5.0           # the wall behind the floor, so it slides slower when the pages turn
WALL_SCALE = (CAMERA_DEPTH + WALL_DEPTH) / CAMERA_DEPTH        # spot centres: the back row, then the front row
KID_SCALE = 14.0           # the spot's container; with the controller's 0.3 a kid stands 4 units tall
MATS = [("#ffc2d4ff", "#ff8fb0ff"), ("#bfe3ffff", "#7cc3f2ff"), ("#c6f0cfff", "#86d69bff")]
CUSHIONS = ["#ff6f96ff", "#ffb347ff", "#7cc3f2ff", "#b084e8ff", "#5fd08aff", "#ffd65aff"]


def world(name, comps=(), children=(), pos=(0, 0), scale=None, rot=None, z=0.0, active=True):
    o = {"name": name, "position": [r(pos[0]), r(pos[1]), r(z)]}
    if not active:
        o["active"] = False
    if rot:
        o["rotation"] = [0, 0, r(rot)]
    if scale is not None:
        o["scale"] = [r(scale[0]), r(scale[1]), 1]
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def shape(name, pos, size, color, kind="Box", order=0, gradient=None, outline=None, points=None, radius=None,
          rot=None, scale=None, comps=()):
    c = {"type": "SpriteRenderer", "_shape": kind, "_size": [r(size[0]), r(size[1])], "_fillColor": color,
         "_sortingOrder": order}
    if gradient:
        c.update({"_gradient": True, "_gradientColor": gradient, "_gradientAngle": 90})
    if outline:
        c.update({"_outlineColor": outline[0], "_outlineWidth": outline[1]})
    if points:
        c["_points"] = [[r(x), r(y)] for x, y in points]
    if radius:
        c["_cornerRadius"] = r(radius)
    return world(name, [c] + list(comps), pos=pos, rot=rot, scale=scale)


def text(name, pos, s, size, color, order, outline=None):
    c = {"type": "TextRenderer", "_text": s, "_size": size, "_color": color, "_sortingOrder": order}
    if outline:
        c.update({"_outlineColor": outline, "_outlineWidth": size * 0.08})
    return world(name, [c], pos=pos)


def sway(angle, speed):
    return {"type": "AnimationSinRotate", "_speed": speed, "_maxAngle": angle, "_axis": [0, 0, 1]}


def bob(distance, speed):
    return {"type": "AnimationSinMove", "_speed": speed, "_maxDistance": distance, "_axis": [0, 1, 0]}


# ---------------------------------------------------------------------------------------------------------
# The room

def window(name, x, y):
    """An arched window onto a sunny sky with a drifting cloud."""
    w, h = 6.0, 5.4
    cloud = world("Cloud", [{"type": "LevelHomeCloud", "_range": 0.9, "_speed": 0.05}], [
        shape("Left", (-0.6, 0), (1.3, 1.1), WHITE, "Circle", -88),
        shape("Top", (0.1, 0.35), (1.5, 1.4), WHITE, "Circle", -88),
        shape("Right", (0.8, 0), (1.1, 0.95), WHITE, "Circle", -88),
    ], pos=(-0.8, 0.9))
    return world(name, [], [
        shape("Shadow", (0.25, -0.3), (w + 0.9, h + 0.9), "#e9b99466", "RoundedBox", -92, radius=3.3),
        shape("Frame", (0, 0), (w + 0.8, h + 0.8), WHITE, "RoundedBox", -91, radius=3.3),
        shape("Sky", (0, 0), (w, h), "#d8f1ffff", "RoundedBox", -90, gradient="#79c7f5ff", radius=3.0),
        shape("Sun", (1.7, 1.6), (1.5, 1.5), "#ffe066ff", "Circle", -89,
              comps=[{"type": "AnimationSinScale", "_speed": 1.6, "_amount": 0.06}]),
        cloud,
        shape("HillBack", (1.0, -1.75), (3.4, 1.5), "#a8e08cff", "Ellipse", -89),
        shape("Hill", (-0.5, -2.0), (4.0, 1.4), "#8fd672ff", "Ellipse", -88),
        shape("BarV", (0, 0), (0.3, h), WHITE, "Box", -87),
        shape("BarH", (0, -0.4), (w, 0.3), WHITE, "Box", -87),
        shape("Sill", (0, -h / 2 - 0.45), (w + 1.8, 0.55), "#fff3e6ff", "RoundedBox", -86, radius=0.27),
        shape("Plant", (-2.4, -h / 2 + 0.35), (1.2, 1.0), "#ff8a65ff", "RoundedBox", -85, radius=0.25),
        shape("Leaf0", (-2.7, -h / 2 + 1.25), (0.7, 1.2), "#5fc26aff", "Ellipse", -86, rot=20),
        shape("Leaf1", (-2.1, -h / 2 + 1.35), (0.7, 1.3), "#4fb35cff", "Ellipse", -86, rot=-18),
    ], pos=(x, y))


def bunting(name, x0, x1, y, colors):
    """Little flags on a string that sags between two pins; the string sways gently."""
    flags = []
    n = 6
    for i in range(n):
        t = (i + 0.5) / n
        fx = x0 + (x1 - x0) * t
        fy = y - 1.1 * math.sin(math.pi * t)
        flags.append(shape("Flag%d" % i, (fx - (x0 + x1) / 2, fy - y), (1.1, 1.3), colors[i % len(colors)],
                           "Polygon", -80, points=[(-0.55, 0.0), (0.55, 0.0), (0.0, -1.2)]))
    string = []
    for i in range(n + 1):
        ta, tb = i / (n + 1), (i + 1) / (n + 1)
        a = (x0 + (x1 - x0) * ta - (x0 + x1) / 2, -1.1 * math.sin(math.pi * ta))
        b = (x0 + (x1 - x0) * tb - (x0 + x1) / 2, -1.1 * math.sin(math.pi * tb))
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        string.append(shape("String%d" % i, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 0.02), (length + 0.05, 0.1),
                            "#c98a5cff", "Box", -81, rot=math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    return world(name, [sway(1.2, 0.9)], string + flags, pos=((x0 + x1) / 2, y))


# The buntings in the same colours are one template each: {text: (template path, object)}.
BUNTINGS = {}


def placed_bunting(o):
    body = {k: v for k, v in o.items() if k not in ("name", "position")}
    text = io.StringIO()
    dump(body, text)  # alike as written (a -0.0 is written as 0)
    text = text.getvalue()
    if text not in BUNTINGS:
        name = "Bunting%d" % (len(BUNTINGS) + 1)
        BUNTINGS[text] = ("Game/Prefabs/Kindergarten/" + name, dict({"name": name}, **body))
    return {"template": BUNTINGS[text][0], "name": o["name"], "position": o["position"]}


def poster(name, x, y, kind):
    """A child's drawing pinned to the wall: a heart, a sun or a house."""
    paper = [
        shape("Shadow", (0.15, -0.2), (4.0, 3.2), "#e9b99455", "RoundedBox", -84, radius=0.3),
        shape("Paper", (0, 0), (4.0, 3.2), "#fffdf8ff", "RoundedBox", -83, radius=0.3, rot=0),
        shape("Pin", (0, 1.35), (0.4, 0.4), RED, "Circle", -80),
    ]
    if kind == 0:
        art = [shape("HeartL", (-0.42, 0.2), (1.1, 1.1), PINK, "Circle", -82),
               shape("HeartR", (0.42, 0.2), (1.1, 1.1), PINK, "Circle", -82),
               shape("HeartTip", (0, -0.25), (1.2, 1.2), PINK, "Box", -82, rot=45)]
    elif kind == 1:
        art = [shape("Ray%d" % i, (0, 0), (2.4, 0.16), "#ffb347ff", "Capsule", -82, rot=i * 30) for i in range(6)]
        art += [shape("Sun", (0, 0), (1.3, 1.3), "#ffd65aff", "Circle", -81)]
    else:
        art = [shape("Roof", (0, 0.35), (1.9, 1.0), RED, "Polygon", -82, points=[(-1.1, 0), (1.1, 0), (0, 1.0)]),
               shape("Wall", (0, -0.35), (1.6, 1.3), SKY, "Box", -82),
               shape("Door", (0, -0.6), (0.45, 0.8), PLUM, "RoundedBox", -81, radius=0.2)]
    return world(name, [sway(2.0, 0.7)], paper + art, pos=(x, y), rot=(-4 if kind % 2 else 3))


def room():
    """The wall and floor under all three pages, with margins so a clamped drag never shows an edge.

    The floor stands at the pages' depth; the wall stands WALL_DEPTH further back, drawn WALL_SCALE larger
    so it looks the same at rest, and so slides slower than the floor while the pages turn. Inside the
    wall, x and y are what the camera shows when the page is at rest (a page's wall is W / WALL_SCALE on).
    """
    left, right = -PAGE_WIDTH / 2 - 12, PAGE_WIDTH * (PAGES - 0.5) + 12
    width, mid = right - left, (left + right) / 2
    floor = [shape("Floor", (mid, -6.0), (width, 12.5), "#e9a96fff", "Box", -97, gradient="#f4c38dff")]
    for i in range(int(width // 6) + 1):
        floor.append(shape("Plank%d" % i, (left + 3 + i * 6, -6.0), (0.09, 12.5), "#d99360aa", "Box", -96))
    for k, y in enumerate((-2.6, -5.9, -9.2)):
        floor.append(shape("Seam%d" % k, (mid, y), (width, 0.07), "#d9936088", "Box", -96))

    pitch = PAGE_WIDTH / WALL_SCALE
    w_left, w_right = -24.0, pitch * (PAGES - 1) + 24.0
    w_width, w_mid = w_right - w_left, (w_left + w_right) / 2
    wall = [
        shape("Paint", (w_mid, 6.0), (w_width, 12.0), "#ffe2c4ff", "Box", -100, gradient="#fff1e2ff"),
        shape("Wainscot", (w_mid, 1.4), (w_width, 2.4), "#ffd0b0ff", "Box", -99),
        shape("Rail", (w_mid, 2.7), (w_width, 0.36), WHITE, "RoundedBox", -98, radius=0.18),
        shape("Skirting", (w_mid, 0.3), (w_width, 0.5), "#f7b98fff", "Box", -98),
    ]
    for i in range(int(w_width // 3)):
        wall.append(shape("Stripe%d" % i, (w_left + 1.5 + i * 3, 6.6), (1.2, 7.0), "#ffffff30", "Box", -99))
    flags = [RED, GOLD, SKY, GREEN, PINK, "#b084e8ff"]
    swag = 17.0
    for i in range(int(w_width // swag) + 1):
        x0 = w_left + i * swag
        wall.append(placed_bunting(bunting("Bunting%d" % i, x0, x0 + swag, 10.4, flags[i % 3:] + flags[:i % 3])))
    for p in range(PAGES):
        cx = p * pitch
        wall.append(window("Window%d" % p, cx - 9.6 if p != 1 else cx + 9.6, 5.5))
        wall.append(poster("Drawing%d" % p, cx + 8.5 if p != 1 else cx - 8.5, 5.6, p))
    return world("Room", [], [
        world("Wall", [], wall, z=WALL_DEPTH, scale=(WALL_SCALE, WALL_SCALE)),
        world("Floor", [], floor),
    ])


# ---------------------------------------------------------------------------------------------------------
# Toys

def ball(name, pos, s, a, b):
    return world(name, [sway(8, 1.3)], [
        shape("Shade", (0.1 * s, -0.95 * s), (1.8 * s, 0.45 * s), "#00000022", "Ellipse", -60),
        shape("Ball", (0, 0), (1.8 * s, 1.8 * s), a, "Circle", -59, outline=("#00000022", 0.05)),
        shape("Band", (0, 0), (1.8 * s, 0.55 * s), b, "Ellipse", -58),
        shape("Shine", (-0.45 * s, 0.45 * s), (0.45 * s, 0.3 * s), "#ffffffaa", "Ellipse", -57, rot=30),
    ], pos=pos)


def blocks(name, pos):
    cubes = [((-0.95, 0), "#ff6f96ff", "A"), ((0.95, 0), "#7cc3f2ff", "B"), ((0, 1.75), "#ffd65aff", "C")]
    parts = [shape("Shade", (0, -0.95), (4.0, 0.5), "#00000022", "Ellipse", -62)]
    for i, ((x, y), c, letter) in enumerate(cubes):
        parts += [shape("Cube%d" % i, (x, y), (1.75, 1.75), c, "RoundedBox", -61, radius=0.25,
                        outline=("#00000026", 0.06)),
                  text("Letter%d" % i, (x, y + 0.02), letter, 1.15, WHITE, -60, outline="#00000040")]
    return world(name, [], parts, pos=pos)


def teddy(name, pos, s):
    fur, light = "#c98a5cff", "#f2c9a0ff"
    return world(name, [sway(3, 1.1)], [
        shape("Shade", (0, -1.5 * s), (2.6 * s, 0.5 * s), "#00000022", "Ellipse", -62),
        shape("EarL", (-0.62 * s, 1.35 * s), (0.7 * s, 0.7 * s), fur, "Circle", -61),
        shape("EarR", (0.62 * s, 1.35 * s), (0.7 * s, 0.7 * s), fur, "Circle", -61),
        shape("Body", (0, -0.45 * s), (2.0 * s, 2.2 * s), fur, "Ellipse", -61),
        shape("Tummy", (0, -0.55 * s), (1.2 * s, 1.3 * s), light, "Ellipse", -60),
        shape("Head", (0, 0.85 * s), (1.7 * s, 1.5 * s), fur, "Ellipse", -60),
        shape("Snout", (0, 0.65 * s), (0.8 * s, 0.55 * s), light, "Ellipse", -59),
        shape("Nose", (0, 0.75 * s), (0.3 * s, 0.2 * s), "#5a3d3cff", "Ellipse", -58),
        shape("EyeL", (-0.35 * s, 1.05 * s), (0.18 * s, 0.18 * s), "#3b2a33ff", "Circle", -58),
        shape("EyeR", (0.35 * s, 1.05 * s), (0.18 * s, 0.18 * s), "#3b2a33ff", "Circle", -58),
        shape("Bow", (0, 0.2 * s), (0.9 * s, 0.35 * s), RED, "Capsule", -58),
        shape("PawL", (-0.7 * s, -1.3 * s), (0.7 * s, 0.5 * s), light, "Ellipse", -59),
        shape("PawR", (0.7 * s, -1.3 * s), (0.7 * s, 0.5 * s), light, "Ellipse", -59),
    ], pos=pos)


def rings(name, pos):
    colors = ["#ff6f96ff", "#ffb347ff", "#ffd65aff", "#5fd08aff", "#7cc3f2ff"]
    parts = [shape("Shade", (0, -0.1), (2.8, 0.45), "#00000022", "Ellipse", -62),
             shape("Pole", (0, 1.5), (0.3, 3.0), "#e9c79aff", "Capsule", -61)]
    for i, c in enumerate(colors):
        w = 2.4 - i * 0.38
        parts.append(shape("Ring%d" % i, (0, 0.3 + i * 0.5), (w, 0.62), c, "Capsule", -60,
                           outline=("#00000022", 0.05)))
    parts.append(shape("Top", (0, 2.95), (0.6, 0.6), RED, "Circle", -59))
    return world(name, [], parts, pos=pos)


def duck(name, pos, s):
    return world(name, [bob(0.12, 2.2)], [
        shape("Shade", (0, -0.7 * s), (2.0 * s, 0.4 * s), "#00000022", "Ellipse", -62),
        shape("Body", (0, -0.1 * s), (2.0 * s, 1.2 * s), "#ffd65aff", "Ellipse", -61),
        shape("Wing", (0.2 * s, -0.05 * s), (0.9 * s, 0.55 * s), "#ffc233ff", "Ellipse", -60, rot=-10),
        shape("Head", (-0.6 * s, 0.6 * s), (0.95 * s, 0.95 * s), "#ffd65aff", "Circle", -60),
        shape("Beak", (-1.15 * s, 0.5 * s), (0.55 * s, 0.28 * s), "#ff8a3dff", "Capsule", -59),
        shape("Eye", (-0.7 * s, 0.75 * s), (0.15 * s, 0.15 * s), "#3b2a33ff", "Circle", -59),
    ], pos=pos)


def toys(p):
    cx = p * PAGE_WIDTH
    sets = [
        [blocks("Blocks", (cx - 15.6, -3.0)), ball("Ball", (cx + 15.6, -7.4), 1.0, "#ff6f96ff", WHITE),
         duck("Duck", (cx + 15.4, -2.4), 0.8)],
        [teddy("Teddy", (cx - 15.6, -6.6), 1.0), rings("Rings", (cx + 15.6, -4.0)),
         ball("Ball", (cx - 15.4, -1.8), 0.8, GOLD, RED)],
        [duck("Duck", (cx - 15.4, -3.2), 1.0), ball("Ball", (cx + 15.6, -7.2), 1.1, "#7cc3f2ff", GOLD),
         blocks("Blocks", (cx + 15.6, -2.6))],
    ]
    return sets[p]


# ---------------------------------------------------------------------------------------------------------
# Spots

def plus_marker():
    """The bobbing add marker: a white bubble with a pink plus."""
    return world("Add", [], [
        shape("Shadow", (0.08, -0.12), (1.75, 1.75), "#c2406a44", "Circle", 19),
        shape("Bubble", (0, 0), (1.75, 1.75), WHITE, "Circle", 20, outline=("#ff8fb0ff", 0.09)),
        shape("Across", (0, 0), (0.95, 0.28), PINK, "RoundedBox", 21, radius=0.14),
        shape("Down", (0, 0), (0.28, 0.95), PINK, "RoundedBox", 21, radius=0.14),
    ])


PLACE = "Game/Prefabs/Kindergarten/KindergartenPlace"
MAT_Y = -1.7


def place_template():
    """What every spot shares: the shadow, the mat's shine, the number badge, the kid's container and the add
    marker. Each spot in the scene instances it and adds its own cushion and number."""
    return world("KindergartenPlace", [{
        "type": "KinderGartenPlace", "_addObj": "Marker/Add", "_container": "Kid", "_tapSize": [6.4, 5.6]}], [
        shape("Shadow", (0.1, MAT_Y - 0.25), (4.6, 1.6), "#00000026", "Ellipse", -52),
        shape("Top", (0, MAT_Y + 0.12), (3.5, 0.95), "#ffffff40", "Ellipse", -50),
        shape("BadgeRim", (1.85, MAT_Y - 0.45), (1.25, 1.25), WHITE, "Circle", -49),
        shape("Badge", (1.85, MAT_Y - 0.45), (1.02, 1.02), PLUM, "Circle", -48),
        world("Kid", [], pos=(0, MAT_Y + 1.3), scale=(KID_SCALE, KID_SCALE)),
        world("Marker", [], [plus_marker()], pos=(0, 0.4)),
    ])


def spot(number, pos, cushion):
    o = world("Place%d" % number, [], [
        shape("Cushion", (0, MAT_Y), (4.4, 1.5), cushion, "Ellipse", -51, outline=("#ffffffaa", 0.08)),
        text("Number", (1.85, MAT_Y - 0.42), str(number), 0.72 if number < 10 else 0.6, WHITE, -47),
    ], pos=pos)
    return dict({"template": PLACE}, **o)


def page(p):
    cx = p * PAGE_WIDTH
    light, rim = MATS[p]
    mat = [
        shape("MatShadow", (cx + 0.3, -3.9), (28.4, 9.6), "#b9743f55", "RoundedBox", -66, radius=2.6),
        shape("Mat", (cx, -3.6), (28.0, 9.4), rim, "RoundedBox", -65, radius=2.5),
        shape("MatInner", (cx, -3.6), (26.6, 8.0), light, "RoundedBox", -64, radius=2.0),
    ]
    for k in range(7):
        mat.append(shape("Speck%d" % k, (cx - 11.7 + k * 3.9, -7.1 + (k % 2) * 0.2), (0.6, 0.35), "#ffffff66",
                         "Ellipse", -63))
    spots = []
    for row, y in enumerate(ROWS):
        for col, x in enumerate(COLUMNS):
            n = p * 6 + row * 3 + col + 1
            spots.append(spot(n, (cx + x, y), CUSHIONS[(row * 3 + col + p) % len(CUSHIONS)]))
    return world("Page%d" % p, [], mat + toys(p) + spots)


# ---------------------------------------------------------------------------------------------------------
# The interface: exit, title, page dots, the chooser

def page_dots():
    dots = []
    for i in range(PAGES):
        dots.append(node("Dot%d" % i, [rect(size=(64, 64)), image(CARD, 2)], [
            # child 0: the current page's mark
            circle("Current", (0, 0), 44, PINK, active=(i == 0)),
        ]))
    width = PAGES * 64 + (PAGES - 1) * 30
    pill = ui("DotsBack", (0, 48), (width + 56, 92), "#5a3d5c66", 1, 46, anchor=(0.5, 0))
    return pill, node("Dots", [rect((0, 48), (width, 64), (0.5, 0)), {
        "type": "HorizontalLayoutGroup", "_spacing": 30, "_childAlignment": 4, "_childControlWidth": False,
        "_childControlHeight": False, "_childForceExpandWidth": False, "_childForceExpandHeight": False}], dots)


def close_cross(name, pos, s, color):
    w = 16 * s
    return node(name, [rect(pos, (60 * s, 60 * s))], [
        stroke("A", (-18 * s, -18 * s), (18 * s, 18 * s), w, color),
        stroke("B", (-18 * s, 18 * s), (18 * s, -18 * s), w, color),
    ])


def title_plate():
    return node("Title", [rect((0, -90), (700, 132), (0.5, 1))], [
        ui("Shadow", (0, -10), (700, 132), SHADOW, 1, 66),
        ui("Card", (0, 0), (700, 132), CARD, 1, 66),
        heart("HeartLeft", (-282, 0), 36, PINK),
        heart("HeartRight", (282, 0), 36, PINK),
        label("Text", (0, 4), (520, 116), "Kindergarten", 76, RED),
    ])


COLS, CELL, GAP = 11, 136, 14


def chooser():
    grid_w = COLS * CELL + (COLS - 1) * GAP
    grid_h = 4 * CELL + 3 * GAP
    card_w, card_h = grid_w + 150, grid_h + 270
    close = button("ButtonClose", (card_w / 2 - 40, card_h / 2 - 40), (150, 150), (0.5, 0.5), [
        circle("Shadow", (0, -10), 130, SHADOW),
        circle("Face", (0, 0), 130, RED, [close_cross("Cross", (0, 0), 1.5, WHITE)]),
    ])
    window = node("Window", [rect(stretch=True)], [
        node("Dim", [rect(stretch=True), image("#3a1030b3", raycast=True)]),
        node("Card", [rect((0, -10), (card_w, card_h))], [
            ui("Shadow", (0, -12), (card_w, card_h), SHADOW, 1, 70),
            ui("Face", (0, 0), (card_w, card_h), CARD, 1, 70),
            ui("Ribbon", (0, card_h / 2 - 2), (640, 124), PINK, 1, 62, children=[
                label("Text", (0, 4), (600, 110), "Choose a kid", 66, WHITE, outline="#d63a69ff"),
            ]),
            label("Hint", (0, card_h / 2 - 118), (1200, 60), "Tap a kid to put it on this spot", 42, PLUM),
            ui("Well", (0, -40), (grid_w + 60, grid_h + 60), "#f6e8dcff", 1, 44),
            node("Kids", [rect((0, -40), (grid_w, grid_h)), {
                "type": "GridLayoutGroup", "_cellSize": [CELL, CELL], "_spacing": [GAP, GAP],
                "_constraint": 1, "_constraintCount": COLS, "_childAlignment": 1}]),
            close,
        ]),
    ], active=False)
    return node("Placer", [rect(stretch=True), {
        "type": "KindergartenPlacerUi", "_root": "KindergartenUi/Placer/Window",
        "_container": "KindergartenUi/Placer/Window/Card/Kids", "_itemPrefab": ITEM}], [window])


def placer_item():
    s = CELL
    check = circle("Check", (s / 2 - 20, s / 2 - 20), 56, WHITE, [
        circle("Dot", (0, 0), 46, GREEN, [check_mark("Mark", 46, WHITE)]),
    ], active=False)
    unknown = node("Unknown", [rect(size=(s, s))], [
        circle("Head", (0, 18), 58, LILAC_DARK),
        ui("Body", (0, -34), (78, 52), LILAC_DARK, 1, 26),
        label("Mark", (0, 18), (58, 58), "?", 44, LILAC),
    ], active=False)
    return node("KindergartenPlacerItem", [
        rect(size=(s, s)), image("#00000000", 1, 30, raycast=True),
        {"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick"},
        {"type": "KindergartenPlacerUiItem", "_noneColor": LILAC, "_background": "Background",
         "_check": "Check", "_unknown": "Unknown", "_container": "Picture", "_button": "."},
    ], [
        ui("Shadow", (0, -8), (s, s), "#c2406a40", 1, 30),
        ui("Background", (0, 0), (s, s), LILAC, 1, 30),
        ui("Shine", (0, s / 2 - 22), (s - 36, 18), "#ffffff50", 1, 9),
        node("Picture", [rect(size=(s, s))], scale=(0.46, 0.46)),
        unknown,
        check,
    ])


def clear_of_notch(n):
    """Keeps a button anchored to the screen's edge inside the safe area."""
    n["components"][0]["_safeArea"] = True
    return n


def exit_button():
    d = 170
    return clear_of_notch(button("ButtonExit", (140, -140), (d, d), (0, 1), [
        circle("Shadow", (0, -12), d, SHADOW),
        circle("Face", (0, 0), d, CARD, [
            node("Arrow", [rect(size=(80, 80))], [chevron("Chevron", (-4, 0), 1.7, PLUM)], scale=(-1, 1)),
        ]),
    ]))


def scene():
    # A perspective camera that shows the floor CAMERA_SIZE up and down at the pointer's depth.
    fov = 2 * math.degrees(math.atan(CAMERA_SIZE / CAMERA_DEPTH))
    camera = world("Main Camera", [{"type": "Camera", "_orthographic": False, "_fieldOfView": round(fov, 4),
                                    "_nearClipPlane": 0.3, "_farClipPlane": 100, "_orthographicSize": CAMERA_SIZE,
                                    "_backgroundColor": "#ffe2c4ff"}], z=-CAMERA_DEPTH)
    camera["tag"] = "MainCamera"
    view = world("View", [], [room()] + [page(p) for p in range(PAGES)])
    dots = page_dots()
    ui_root = canvas("KindergartenUi", 10, [
        title_plate(), exit_button(), dots[0], dots[1], chooser(),
    ], [{
        "type": "KindergartenUi", "_view": "View", "_viewSize": [PAGE_WIDTH, 0, 0],
        "_minPos": [-PAGE_WIDTH * (PAGES - 1), 0, 0], "_maxPos": [0, 0, 0], "_maxDistanceToSlide": SLIDE,
        "_indexPointers": ["KindergartenUi/Dots/Dot%d" % i for i in range(PAGES)],
        "_placeUiWindow": "KindergartenUi/Placer",
        "_closeButton": "KindergartenUi/Placer/Window/Card/ButtonClose"}])
    master = world("LevelMasterKindergarten", [{
        "type": "LevelMasterKindergarten", "_exitButton": "KindergartenUi/ButtonExit"}])
    return {"objects": [camera, master, view, ui_root]}


def main():
    home.write(os.path.join(PREFABS, "Kindergarten", "KindergartenPlacerItem.json"), placer_item())
    home.write(os.path.join(PREFABS, "Kindergarten", "KindergartenPlace.json"), place_template())
    home.write(os.path.join(ROOT, "Scenes", "Kindergarten.json"), scene())
    for path, bunting_template in BUNTINGS.values():
        home.write(os.path.join(ROOT, "Resources", path + ".json"), bunting_template)


if __name__ == "__main__":
    main()
