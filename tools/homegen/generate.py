#!/usr/bin/env python3
"""Writes the home screen: the scene Home, its three backdrops and the stage map's point and icons.

Run from the repository root: python3 tools/homegen/generate.py
Every picture is a vector shape: interface icons are built from UI boxes, rounded boxes and circles (turned
and squashed by their transforms), the backdrops and the archer's cloud from world sprites.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
PREFABS = os.path.join(ROOT, "Resources", "Game", "Prefabs")

CARD = "#fff8f0ff"
SHADOW = "#c2406a55"
RED = "#e8174fff"
PINK = "#ff4f81ff"
PLUM = "#5a3d5cff"
GOLD = "#ffc83dff"
GOLD_RIM = "#e89a16ff"
GREEN = "#3ccf6eff"
GREEN_SHADOW = "#23a454ff"
SKY = "#5bb6f0ff"
WHITE = "#ffffffff"
LILAC = "#cdbfd9ff"
LILAC_DARK = "#8a7398ff"


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        dump(obj, f)


def r(v):
    return round(v, 3)


# ---------------------------------------------------------------------------------------------------------
# Interface pieces

def node(name, comps=(), children=(), pos=None, rot=None, scale=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [r(pos[0]), r(pos[1]), 0]
    if rot:
        o["rotation"] = [0, 0, r(rot)]
    if scale is not None:
        o["scale"] = [r(scale[0]), r(scale[1]), 1]
    o.update(extra)
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=False):
    c = {"type": "RectTransform"}
    if stretch:
        c.update({"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]})
        return c
    if anchor != (0.5, 0.5):
        c["_anchorMin"] = list(anchor)
        c["_anchorMax"] = list(anchor)
    if pivot:
        c["_pivot"] = list(pivot)
    c["_anchoredPosition"] = [r(pos[0]), r(pos[1])]
    c["_sizeDelta"] = [r(size[0]), r(size[1])]
    return c


def image(color, shape=0, radius=0, raycast=False):
    c = {"type": "Image", "_color": color}
    if shape:
        c["_shape"] = shape
    if radius:
        c["_cornerRadius"] = r(radius)
    if not raycast:
        c["_raycastTarget"] = False
    return c


def ui(name, pos, size, color, shape=0, radius=0, children=(), rot=None, scale=None, active=True, anchor=(0.5, 0.5)):
    return node(name, [rect(pos, size, anchor), image(color, shape, radius)], children, rot=rot, scale=scale,
                active=active)


def circle(name, pos, d, color, children=(), scale=None, active=True):
    return ui(name, pos, (d, d), color, 2, children=children, scale=scale, active=active)


def label(name, pos, size, s, font, color, outline=None, align=4):
    c = {"type": "Text", "_text": s, "_fontSize": font, "_alignment": align, "_color": color, "_wrap": False}
    if outline:
        c.update({"_outline": True, "_outlineColor": outline, "_outlineWidth": 4})
    return node(name, [rect(pos, size), c])


def stroke(name, a, b, width, color):
    """A rounded bar from point a to point b."""
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0) + width
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return ui(name, ((x0 + x1) / 2, (y0 + y1) / 2), (length, width), color, 1, width / 2, rot=angle)


def heart(name, pos, a, color):
    """A heart from a turned square and two circles on its upper edges; a is the square's side."""
    o = a * math.sqrt(2) / 4
    return node(name, [rect(pos, (a * 1.6, a * 1.5))], [
        ui("Tip", (0, -a * 0.12), (a, a), color, rot=45),
        circle("Left", (-o, -a * 0.12 + o), a, color),
        circle("Right", (o, -a * 0.12 + o), a, color),
    ])


def check_mark(name, size, color):
    s = size / 100.0
    w = 17 * s
    return node(name, [rect((0, 0), (size, size))], [
        stroke("Short", (-26 * s, 2 * s), (-8 * s, -16 * s), w, color),
        stroke("Long", (-8 * s, -16 * s), (26 * s, 20 * s), w, color),
    ])


def padlock(name, pos, s, metal, face):
    return node(name, [rect(pos, (60 * s, 70 * s))], [
        ui("Shackle", (0, 14 * s), (40 * s, 52 * s), metal, 1, 20 * s),
        ui("ShackleHole", (0, 12 * s), (22 * s, 38 * s), face, 1, 11 * s),
        ui("Body", (0, -12 * s), (56 * s, 42 * s), metal, 1, 9 * s),
        circle("Keyhole", (0, -10 * s), 12 * s, face),
        ui("KeySlot", (0, -18 * s), (5 * s, 12 * s), face, 1, 2 * s),
    ])


def house(name, pos, s, roof, wall, door):
    return node(name, [rect(pos, (80 * s, 80 * s))], [
        ui("Chimney", (16 * s, 20 * s), (10 * s, 22 * s), roof, 1, 2 * s),
        ui("Roof", (0, 6 * s), (44 * s, 44 * s), roof, 1, 5 * s, rot=45),
        ui("Wall", (0, -14 * s), (48 * s, 34 * s), wall, 1, 4 * s),
        ui("Door", (0, -20 * s), (14 * s, 22 * s), door, 1, 5 * s),
        ui("Window", (-14 * s, -9 * s), (10 * s, 10 * s), door, 1, 2 * s),
    ])


def shirt(name, pos, s, color, collar):
    return node(name, [rect(pos, (80 * s, 80 * s))], [
        ui("SleeveLeft", (-22 * s, 10 * s), (22 * s, 40 * s), color, 1, 8 * s, rot=-40),
        ui("SleeveRight", (22 * s, 10 * s), (22 * s, 40 * s), color, 1, 8 * s, rot=40),
        ui("Body", (0, -4 * s), (40 * s, 52 * s), color, 1, 7 * s),
        circle("Collar", (0, 24 * s), 20 * s, collar),
        heart("Heart", (0, -6 * s), 11 * s, collar),
    ])


def gear(name, pos, s, color, hole):
    teeth = [ui("Tooth%d" % i, (0, 0), (15 * s, 68 * s), color, 1, 4 * s, rot=i * 45) for i in range(4)]
    return node(name, [rect(pos, (80 * s, 80 * s))], teeth + [
        circle("Wheel", (0, 0), 52 * s, color),
        circle("Hole", (0, 0), 22 * s, hole),
    ])


def chevron(name, pos, s, color):
    w = 14 * s
    return node(name, [rect(pos, (40 * s, 60 * s))], [
        stroke("Upper", (-8 * s, 18 * s), (10 * s, 0), w, color),
        stroke("Lower", (-8 * s, -18 * s), (10 * s, 0), w, color),
    ])


# ---------------------------------------------------------------------------------------------------------
# The stage map: its point (children in a fixed order) and icons

POINT = 124
FACE = 104
PITCH = 184


def crosshair(name, pos, s, ring, mark):
    """A sight: two rings, four ticks and a dot, for the bonus round."""
    ticks = []
    for i, (dx, dy) in enumerate(((1, 0), (-1, 0), (0, 1), (0, -1))):
        ticks.append(stroke("Tick%d" % i, (dx * 26 * s, dy * 26 * s), (dx * 46 * s, dy * 46 * s), 11 * s, ring))
    return node(name, [rect(pos, (100 * s, 100 * s))], [
        circle("Outer", (0, 0), 76 * s, ring, [circle("Hole", (0, 0), 58 * s, mark)]),
        circle("Inner", (0, 0), 34 * s, ring, [circle("Hole", (0, 0), 18 * s, mark)]),
    ] + ticks + [circle("Dot", (0, 0), 10 * s, ring)])


def monster_face(name, pos, s):
    """A round one-eyed monster with horns, for the monster flight's button."""
    return node(name, [rect(pos, (120 * s, 120 * s))], [
        ui("HornL", (-30 * s, 38 * s), (22 * s, 34 * s), GOLD, rot=25),
        ui("HornR", (30 * s, 38 * s), (22 * s, 34 * s), GOLD, rot=-25),
        circle("Body", (0, 0), 100 * s, "#7bd65aff"),
        circle("Eye", (0, 10 * s), 46 * s, WHITE, [circle("Pupil", (4 * s, -2 * s), 22 * s, PLUM)]),
        ui("Mouth", (0, -26 * s), (40 * s, 12 * s), PLUM, 1, 6 * s)])


def stage_point():
    return node("StagePoint", [rect(size=(POINT, POINT)), image(CARD, 2)], [
        # 0: the road to the next point.
        ui("Connector", (PITCH / 2, 0), (PITCH, 26), CARD, 1, 13, children=[
            ui("Lane", (0, 0), (PITCH - 40, 8), "#ffd3dfff", 1, 4),
        ]),
        # 1: done, with its check mark as child 0.
        circle("Open", (0, 0), FACE, GREEN, [check_mark("Check", FACE, WHITE)], active=False),
        # 2: the group being played.
        circle("PreOpen", (0, 0), FACE, PINK, [
            circle("Inner", (0, 0), 66, CARD),
            heart("Heart", (0, 0), 26, PINK),
        ], active=False),
        # 3: still locked.
        circle("Closed", (0, 0), FACE, LILAC, [padlock("Padlock", (0, 0), 0.9, LILAC_DARK, LILAC)], active=False),
        # 4: where the icon of a date, a building or a stage goes.
        node("Icon", [rect(size=(FACE, FACE))], active=False),
    ])


def icon(name, color, children):
    return node(name, [rect(size=(FACE, FACE)), image(color, 2)], children)


STAGE_ICONS = [
    # sky, hill, sun or moon, stars
    ("#8fd0f5ff", "#6cc04aff", "#ffe066ff", False),
    ("#f7a98fff", "#e9a23bff", "#ff9e4fff", False),
    ("#33428aff", "#e8f4ffff", "#f4f1d0ff", True),
]


def stage_icon(i):
    sky, hill, sun, night = STAGE_ICONS[i]
    parts = [circle("Sun", (18, 20), 28, sun)]
    if night:
        parts += [circle("Star%d" % k, p, 7, "#fff8c8ff") for k, p in enumerate([(-22, 24), (-6, 34), (-30, 6)])]
    parts += [
        circle("HillBack", (24, -26), 70, hill, scale=(1, 0.5)),
        circle("Hill", (-12, -30), 84, hill, scale=(1, 0.45)),
    ]
    return icon("Stage%d" % (i + 1), sky, parts)


# ---------------------------------------------------------------------------------------------------------
# World sprites: the backdrops and the archer's cloud

def sprite(name, pos, size, color, shape=1, order=-100, gradient=None, points=None, scale=None, comps=()):
    c = {"type": "SpriteRenderer", "_shape": shape, "_size": [r(size[0]), r(size[1])], "_fillColor": color,
         "_sortingOrder": order}
    if gradient:
        c.update({"_gradient": True, "_gradientColor": gradient, "_gradientAngle": 90})
    if points:
        c["_points"] = [[r(x), r(y)] for x, y in points]
    return node(name, [c] + list(comps), pos=pos, scale=scale)


def puff_cloud(name, pos, s, light, shade, order, drift=None):
    comps = []
    if drift:
        comps.append({"type": "LevelHomeCloud", "_range": drift[0], "_speed": drift[1]})
    o = node(name, comps, [
        sprite("Shade", (0, -0.08 * s), (2.3 * s, 0.8 * s), shade, 3, order),
        sprite("Left", (-0.55 * s, 0.16 * s), (0.95 * s, 0.95 * s), light, 1, order + 1),
        sprite("Top", (0.1 * s, 0.36 * s), (1.2 * s, 1.2 * s), light, 1, order + 1),
        sprite("Right", (0.68 * s, 0.1 * s), (0.8 * s, 0.8 * s), light, 1, order + 1),
        sprite("Base", (0, 0), (2.2 * s, 0.7 * s), light, 3, order + 1),
    ], pos=pos)
    return o


STYLES = [
    # sky bottom, sky top, sun, sun glow, far hills, near hills, ground top, ground, cloud, cloud shade
    dict(sky=("#c9efffff", "#5bb6f0ff"), sun=("#ffe066ff", "#fff3b066"), far="#9ed98aff", near="#6cc04aff",
         top="#7fd15cff", ground="#a8743fff", cloud=("#ffffffff", "#e3f1ffff"), stars=False),
    dict(sky=("#ffd28aff", "#f2789bff"), sun=("#ff9e4fff", "#ffd0a166"), far="#f0b86aff", near="#e9a23bff",
         top="#f3b64dff", ground="#b5553aff", cloud=("#ffe6eeff", "#f6b8c8ff"), stars=False),
    dict(sky=("#3a4a8cff", "#141c3dff"), sun=("#f4f1d0ff", "#fffbe640"), far="#6d83a8ff", near="#4d5b7aff",
         top="#e8f4ffff", ground="#6d83a8ff", cloud=("#8d9dcaff", "#6f7fb0ff"), stars=True),
]


def hills(name, color, y, bumps, order):
    return node(name, [], [
        sprite("Hill%d" % i, (x, y), (w, h), color, 2, order) for i, (x, w, h) in enumerate(bumps)
    ])


def home_style(i):
    st = STYLES[i]
    sky = [sprite("Sky", (0, 0), (26, 12), st["sky"][0], 0, -120, gradient=st["sky"][1])]
    sun_at = (-6.4, 2.9) if i != 1 else (6.2, 1.4)
    sky += [
        sprite("SunGlow", sun_at, (2.9, 2.9), st["sun"][1], 1, -119),
        sprite("Sun", sun_at, (1.7, 1.7), st["sun"][0], 1, -118),
    ]
    if st["stars"]:
        for k, (x, y) in enumerate([(-4.0, 3.9), (-1.8, 2.6), (1.2, 4.1), (3.8, 3.0), (6.4, 3.9), (7.8, 2.0),
                                    (-7.8, 1.4), (-3.0, 1.2), (4.6, 1.6)]):
            sky.append(sprite("Star%d" % k, (x, y), (0.13, 0.13), "#fff8c8ff", 1, -117))
    clouds = [
        puff_cloud("Cloud0", (-2.6, 3.5), 0.9, st["cloud"][0], st["cloud"][1], -112, (0.5, 0.02)),
        puff_cloud("Cloud1", (3.3, 2.2), 0.7, st["cloud"][0], st["cloud"][1], -112, (0.6, 0.025)),
        puff_cloud("Cloud2", (7.2, 3.8), 0.55, st["cloud"][0], st["cloud"][1], -112, (0.4, 0.018)),
        puff_cloud("Cloud3", (-8.3, 3.0), 0.6, st["cloud"][0], st["cloud"][1], -112, (0.45, 0.02)),
    ]
    land = [
        hills("FarHills", st["far"], -3.0, [(-8.5, 7.5, 3.6), (-2.5, 8.5, 3.0), (3.5, 7.0, 3.8), (9.0, 8.0, 3.2)],
              -110),
        hills("NearHills", st["near"], -3.7, [(-6.0, 9.0, 3.2), (1.0, 10.0, 2.6), (7.5, 9.0, 3.4)], -108),
        sprite("GroundTop", (0, -4.2), (28, 0.9), st["top"], 4, -106),
        sprite("Ground", (0, -5.2), (28, 2.2), st["ground"], 0, -105),
    ]
    return node("HomeStyle%d" % (i + 1), [], sky + clouds + land)


# ---------------------------------------------------------------------------------------------------------
# The scene

def canvas(name, order, children, comps=()):
    return node(name, [{"type": "Canvas", "_sortingOrder": order, "_referenceResolution": [1920, 1080],
                        "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"}] + list(comps), children)


def button(name, pos, size, anchor, children, shape=2, radius=0, sound=True):
    c = {"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick"}
    if not sound:
        c["_playSound"] = False
    return node(name, [rect(pos, size, anchor), image("#00000000", shape, radius, raycast=True), c], children)


def badge(name, pos):
    return circle(name, pos, 80, WHITE, [
        circle("Dot", (0, 0), 66, RED),
        label("Count", (0, 2), (66, 66), "1", 44, WHITE),
    ], active=False)


def tickets_badge(name, pos):
    """The bonus round's tickets: a gold ticket with the count, or a green video button when none is left."""
    return node(name, [rect(pos, (120, 80))], [
        ui("Ticket", (0, 0), (120, 70), GOLD, 1, 18, children=[
            ui("NotchLeft", (-60, 0), (22, 22), CARD, 2),
            ui("NotchRight", (60, 0), (22, 22), CARD, 2),
            ui("Stub", (-30, 0), (4, 46), GOLD_RIM),
            label("Count", (14, 2), (80, 66), "x1", 42, PLUM),
        ]),
        circle("Video", (0, 0), 80, WHITE, [
            circle("Dot", (0, 0), 66, GREEN),
            label("Play", (3, 2), (66, 66), "+1", 36, WHITE),
        ], active=False),
    ])


def caption(text):
    return ui("Caption", (0, -84), (170, 58), PINK, 1, 29, children=[
        label("Text", (0, 2), (170, 58), text, 40, WHITE)])


def round_button(name, pos, anchor, face_children, text, extra=()):
    d = 180
    return button(name, pos, (d, d), anchor, [
        circle("Shadow", (0, -12), d, SHADOW),
        circle("Face", (0, 0), d, CARD, face_children),
        caption(text),
    ] + list(extra))


def home_scene():
    camera = node("Main Camera", [{"type": "Camera", "_orthographicSize": 5, "_backgroundColor": SKY}],
                  pos=(0, 0), tag="MainCamera")
    camera["position"] = [0, 0, -10]

    # The archer on a cloud, in a canvas of its own so its sprites sort among themselves.
    cloud = node("Cloud", [], [
        sprite("Shade", (6, -34), (372, 100), "#cfe2f6ff", 3, -40),
        sprite("Left", (-105, 4), (150, 150), WHITE, 1, -39),
        sprite("Middle", (10, 28), (190, 190), WHITE, 1, -39),
        sprite("Right", (120, -2), (130, 130), WHITE, 1, -39),
        sprite("Base", (0, -14), (350, 84), WHITE, 3, -38),
        sprite("Glint", (-40, 40), (60, 26), "#ffffffff", 3, -37),
    ])
    archer = {"name": "Archer", "template": "Game/Prefabs/Cupidon/Cupidon", "position": [-20, 150, 0],
              "scale": [165, 165, 1]}
    cupidon_canvas = canvas("CupidonCanvas", -30, [
        node("CupidonPlace", [rect((0, -235), (10, 10))], [cloud, node("Cupidon", [], [archer])]),
    ])

    title = node("Title", [rect((0, -92), (640, 136), (0.5, 1))], [
        ui("Shadow", (0, -10), (640, 136), SHADOW, 1, 68),
        ui("Card", (0, 0), (640, 136), CARD, 1, 68),
        heart("HeartLeft", (-250, 0), 38, PINK),
        heart("HeartRight", (250, 0), 38, PINK),
        label("Text", (0, 4), (440, 120), "Stage 1", 88, RED),
    ])
    particle = node("Burst", [{
        "type": "ParticleSystem", "_playOnAwake": False, "_looping": False, "_bursts": [{"time": 0, "count": 36}],
        "_lifetime": 1.1, "_startSpeedMin": 380, "_startSpeedMax": 720, "_direction": 90, "_spread": 160,
        "_gravity": [0, -1100], "_startColor": "#ffc83dff", "_endColor": "#ff4f8100", "_startSize": 20,
        "_endSize": 10, "_shapeRadius": 30, "_sortingOrder": 5}])
    stage_map = node("StageMap", [rect((0, -278), (1260, 190), (0.5, 1)), {
        "type": "StageProgressUi", "_point": "Game/Prefabs/StageProgress/StagePoint",
        "_container": "CanvasTop/StageMap/Points", "_particle": "CanvasTop/StageMap/Burst",
        "_buildIcon": "Game/Prefabs/StageProgress/IconBuild", "_dateIcon": "Game/Prefabs/StageProgress/IconDate",
        "_stagesIcon": ["Game/Prefabs/StageProgress/IconStage%d" % (i + 1) for i in range(3)]}], [
        ui("Shadow", (0, -10), (1260, 190), SHADOW, 1, 95),
        ui("Panel", (0, 0), (1260, 190), "#fff8f0e6", 1, 95),
        node("Points", [rect((0, 0), (1200, 160)), {
            "type": "HorizontalLayoutGroup", "_spacing": PITCH - POINT, "_childAlignment": 4,
            "_childControlWidth": False, "_childControlHeight": False, "_childForceExpandWidth": False,
            "_childForceExpandHeight": False}]),
        particle,
    ])
    top = canvas("CanvasTop", -20, [title, stage_map])

    continue_button = button("ButtonContinue", (0, 110), (640, 176), (0.5, 0), [
        ui("Shadow", (0, -14), (640, 176), GREEN_SHADOW, 1, 88),
        ui("Face", (0, 0), (640, 176), GREEN, 1, 88),
        ui("Shine", (0, 44), (560, 46), "#ffffff40", 1, 23),
        label("Text", (-24, 4), (480, 130), "Continue", 80, WHITE, outline=GREEN_SHADOW),
        chevron("Arrow", (236, 2), 1.3, WHITE),
    ], shape=1, radius=88, sound=False)
    skins = round_button("ButtonSkins", (150, 150), (0, 0), [shirt("Icon", (0, 8), 1.6, PINK, CARD)], "Skins",
                         [badge("Badge", (68, 68))])
    settings = round_button("ButtonSettings", (150, -150), (0, 1), [gear("Icon", (0, 8), 1.5, PLUM, CARD)],
                            "Settings")
    bonus = round_button("ButtonBonus", (-150, -150), (1, 1), [crosshair("Icon", (0, 8), 1.25, RED, CARD)],
                         "Bonus", [tickets_badge("Tickets", (-70, 70))])
    monsters = round_button("ButtonMonsters", (-150, -420), (1, 1), [monster_face("Icon", (0, 8), 1.0)], "Fly",
                            [tickets_badge("Tickets", (-70, 70))])
    for bonus_button in (bonus, monsters):
        at = "CanvasBottom/RootUi/%s/Tickets/" % bonus_button["name"]
        bonus_button["components"].append({"type": "BonusTicketsUi", "_ticket": at + "Ticket",
                                     "_count": at + "Ticket/Count", "_video": at + "Video"})
    city_open = node("Open", [rect(size=(180, 180))], [
        circle("Face", (0, 0), 180, CARD, [house("House", (0, 10), 1.55, RED, GOLD, PLUM)])])
    city_lock = node("Locked", [rect(size=(180, 180))], [
        circle("Face", (0, 0), 180, "#eee6f0ff", [
            house("House", (0, 10), 1.55, LILAC_DARK, LILAC, LILAC_DARK),
            circle("LockBack", (44, -28), 64, CARD, [padlock("Padlock", (0, 2), 0.75, PLUM, CARD)]),
        ])])
    city = button("ButtonCity", (-150, 150), (180, 180), (1, 0), [
        circle("Shadow", (0, -12), 180, SHADOW),
        city_open,
        city_lock,
        caption("City"),
        badge("Badge", (68, 68)),
    ])
    # The corner buttons keep clear of a notch.
    root_ui = node("RootUi", [dict(rect(stretch=True), _safeArea=True)], [continue_button, skins, settings, city, bonus,
                                                                      monsters])
    bottom = canvas("CanvasBottom", -10, [root_ui])

    home_ui = node("HomeUi", [{
        "type": "LevelHomeUi",
        "_canvasTop": "CanvasTop", "_canvasBottom": "CanvasBottom", "_rootUi": "CanvasBottom/RootUi",
        "_skinDot": "CanvasBottom/RootUi/ButtonSkins/Badge",
        "_skinDotText": "CanvasBottom/RootUi/ButtonSkins/Badge/Count",
        "_cityDot": "CanvasBottom/RootUi/ButtonCity/Badge",
        "_cityDotText": "CanvasBottom/RootUi/ButtonCity/Badge/Count",
        "_cupidon": "CupidonCanvas/CupidonPlace/Cupidon",
        "_title": "CanvasTop/Title/Text", "_progressUi": "CanvasTop/StageMap",
        "_cityButtonLock": "CanvasBottom/RootUi/ButtonCity/Locked",
        "_cityButtonOpen": "CanvasBottom/RootUi/ButtonCity/Open",
        "_styleContainer": "Style",
        "_continueButton": "CanvasBottom/RootUi/ButtonContinue",
        "_cityButton": "CanvasBottom/RootUi/ButtonCity",
        "_skinsButton": "CanvasBottom/RootUi/ButtonSkins",
        "_settingsButton": "CanvasBottom/RootUi/ButtonSettings",
        "_bonusButton": "CanvasBottom/RootUi/ButtonBonus",
        "_monstersButton": "CanvasBottom/RootUi/ButtonMonsters",
    }])
    return {"objects": [camera, node("LevelMasterHome", [{"type": "LevelMasterHome"}]), node("Style"),
                        cupidon_canvas, top, bottom, home_ui]}


def main():
    for i in range(3):
        write(os.path.join(PREFABS, "HomeStyle", "HomeStyle%d.json" % (i + 1)), home_style(i))
        write(os.path.join(PREFABS, "StageProgress", "IconStage%d.json" % (i + 1)), stage_icon(i))
    write(os.path.join(PREFABS, "StageProgress", "StagePoint.json"), stage_point())
    write(os.path.join(PREFABS, "StageProgress", "IconDate.json"), icon("Date", GOLD, [
        heart("Back", (12, 8), 30, RED),
        heart("Front", (-8, -6), 36, WHITE),
        heart("FrontFill", (-8, -6), 27, PINK),
    ]))
    write(os.path.join(PREFABS, "StageProgress", "IconBuild.json"), icon("Build", SKY, [
        house("House", (0, 4), 1.15, RED, GOLD, PLUM),
    ]))
    write(os.path.join(ROOT, "Scenes", "Home.json"), home_scene())


if __name__ == "__main__":
    main()
