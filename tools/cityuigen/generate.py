#!/usr/bin/env python3
"""The city's interface: city_ui() returns the "CityUi" canvas tree that the city scene generator puts in the
scene; run as a script it writes the interface's templates (the place overlay, the build menu's item, the
settle window's cloud and candidate, the collection's tile) and the buildings' menu pictures.

Run from the repository root: python3 tools/cityuigen/generate.py
Every picture is a vector shape built from UI boxes, rounded boxes and circles, in the game's palette.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, sibling  # noqa: E402

HOME = sibling("homegen")
WIN = sibling("windowgen")

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
RESOURCES = os.path.join(ROOT, "Resources")

CARD = "#fff8f0ff"
SHADOW = "#c2406a55"
DIM = "#3a1030b3"
RED = "#e8174fff"
PINK = "#ff4f81ff"
PINK_DARK = "#d12d62ff"
PLUM = "#5a3d5cff"
GOLD = "#ffc83dff"
GOLD_RIM = "#e89a16ff"
GREEN = "#3ccf6eff"
GREEN_SHADOW = "#23a454ff"
SKY = "#5bb6f0ff"
SKY_SHADOW = "#3a8fcfff"
WHITE = "#ffffffff"
LILAC = "#cdbfd9ff"
LILAC_DARK = "#8a7398ff"
CLICK = "Data/Motion/ButtonClick"

node, rect, box, circle, text, stretch = WIN.node, WIN.rect, WIN.box, WIN.circle, WIN.text, WIN.stretch
coin_icon, video_icon = WIN.coin_icon, WIN.video_icon

PREFABS = "Game/Prefabs/City/"
ICONS = "Game/Sprites/Buildings/"


def write(path, obj):
    full = os.path.join(RESOURCES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        dump(obj, f)


def load(name):
    with open(os.path.join(RESOURCES, "Data", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def click(sound=None):
    """The game's button; sound False when the handler plays its own."""
    c = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    if sound is False:
        c["_playSound"] = False
    elif sound is not None:
        c["_clickSound"] = sound
    return c


def pill_button(name, pos, size, color, shade, children, anchor=None, extra=(), active=True, sound=None):
    """A raised rounded button; the press target is the whole pill."""
    corner = min(size) / 2
    r = rect(pos, size, anchor=(anchor, anchor) if anchor else None)
    return node(name, [r, WIN.image("#ffffff00", 1, corner, raycast=True), click(sound)] + list(extra), [
        box("Shadow", (0, -10), size, shade, corner),
        box("Face", (0, 0), size, color, corner, children=[
            box("Shine", (0, size[1] * 0.22), (size[0] - corner, size[1] * 0.2), "#ffffff40", size[1] * 0.1),
        ] + children),
    ], active=active)


def round_button(name, pos, d, face, shade, children, anchor=None, caption=None, sound=None, extra=()):
    r = rect(pos, (d, d), anchor=(anchor, anchor) if anchor else None)
    kids = [circle("Shadow", (0, -10), d, shade), circle("Face", (0, 0), d, face, children=children)]
    if caption:
        kids.append(box("Caption", (0, -d / 2 + 4), (d * 1.05, 56), PINK, 28, children=[
            text("Text", (0, 2), (d * 1.05, 56), caption, 40, WHITE)]))
    return node(name, [r, WIN.image("#ffffff00", 2, 0, raycast=True), click(sound)] + list(extra), kids)


def cross(name, pos, s, color):
    return node(name, [rect(pos, (60 * s, 60 * s))], [
        HOME.stroke("A", (-18 * s, -18 * s), (18 * s, 18 * s), 12 * s, color),
        HOME.stroke("B", (-18 * s, 18 * s), (18 * s, -18 * s), 12 * s, color),
    ])


def kid_head(name, pos, d, skin="#ffe1c7ff", curl="#e8a56fff"):
    return circle(name, pos, d, skin, children=[
        circle("Curl", (d * 0.05, d * 0.5), d * 0.28, curl),
        box("EyeL", (-d * 0.18, d * 0.04), (d * 0.16, d * 0.07), "#3b2a33ff", d * 0.035),
        box("EyeR", (d * 0.18, d * 0.04), (d * 0.16, d * 0.07), "#3b2a33ff", d * 0.035),
        circle("Mouth", (0, -d * 0.22), d * 0.14, "#ff8fa8ff"),
    ])


def puff(name, pos, w, h, color, children=()):
    """A cloud of three bumps on a rounded base, w by h."""
    return node(name, [rect(pos, (w, h))], [
        circle("Left", (-w * 0.24, h * 0.08), h * 0.62, color),
        circle("Top", (w * 0.06, h * 0.2), h * 0.8, color),
        circle("Right", (w * 0.3, h * 0.02), h * 0.52, color),
        box("Base", (0, -h * 0.18), (w, h * 0.52), color, h * 0.26),
    ] + list(children))


# ---------------------------------------------------------------------------------------------------------
# The buildings' pictures in the menu: each place's picture draws the model that goes up there (the same
# colours, roof, storeys and extras per level), seen from the front.

def building_look(place, level):
    """What the front of a place's building shows at a level: colours, width, storeys, roof and extras."""
    look = {"wall": "#fff0d9ff", "roof": "#ef5b4cff", "trim": WHITE, "window": "#7fd0ffff", "door": "#a8743fff",
            "width": 110, "floors": 1 if level == 1 else 2, "roof_kind": "gable", "extras": []}
    if place == 1:  # the cottage: a chimney, then a storey and flower boxes, then a turret
        look.update(wall="#ffe1e1ff" if level == 2 else "#fff0d9ff", width=100 + 10 * min(level, 2))
        look["extras"] = ["chimney"] if level < 3 else ["turret"]
        if level == 3:
            look["trim"] = GOLD
    elif place == 2:  # the bakery: a striped awning, a hip roof, a cupcake on top at the last level
        look.update(wall="#fff3c4ff", roof="#d9824aff", window="#ffe9a8ff", roof_kind="hip", width=106 + 8 * level)
        look["extras"] = ["awning:#ff7aa2ff"] + (["chimney"] if level == 2 else []) + (
            ["cupcake"] if level == 3 else [])
    elif place == 3:  # the school: wide, teal roof, a little tower, then a clock tower
        look.update(wall="#dff3ffff", roof="#3aa6a0ff", roof_kind="hip", width=130 + 8 * level)
        look["extras"] = [[], ["belfry"], ["clock"]][level - 1]
    elif place == 4:  # the tower: narrow, one storey more per level, a dome at the last
        look.update(wall="#e9dcffff", roof="#7a5cd6ff", trim=GOLD, roof_kind="dome" if level == 3 else "hip",
                    width=84, floors=level + 1)
        look["extras"] = ["flag"] if level >= 2 else []
    elif place == 5:  # the sweet shop: a green awning, pink gable, a windmill at the last level
        look.update(wall="#d9f7e4ff", roof="#ff8fa8ff", window="#fff0a8ff", width=96 + 8 * min(level, 2),
                    floors=2 if level == 2 else 1)
        look["extras"] = ["awning:#5ccfa0ff"] + (["windmill"] if level == 3 else [])
    elif place == 6:  # the palace: wide, blue roof, side towers, then a porch
        look.update(wall="#fff6e0ff", roof="#4f8de0ff", trim=GOLD, roof_kind="hip", width=118 + 6 * level, floors=2)
        look["extras"] = (["towers"] if level >= 2 else []) + (["porch"] if level == 3 else [])
    return look


def window(name, pos, s, trim, glass="#7fd0ffff"):
    return box(name, pos, (22 * s, 24 * s), trim, 5 * s, children=[
        box("Glass", (0, 0), (16 * s, 18 * s), glass, 3 * s),
        box("Bar", (0, 0), (16 * s, 3 * s), trim),
    ])


def darker(color, k=0.78):
    c = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % int(v * k) for v in c) + color[7:9]


def cone(name, pos, w, h, color):
    """A pointed cap: a square turned on its corner, squashed to w by h, its lower half behind what it tops."""
    side = w / math.sqrt(2)
    return box(name, pos, (side, side), color, 4, rotation=[0, 0, 45], scale=[1.0, h / w, 1])


def building_icon(place, level):
    look = building_look(place, level)
    wall, roof, trim, glass = look["wall"], look["roof"], look["trim"], look["window"]
    wall_shade, roof_shade = darker(wall, 0.9), darker(roof)
    extras = look["extras"]
    s = 0.85 if look["floors"] >= 3 else 1.0
    floors = look["floors"]
    width = look["width"]
    floor_h = 40 if floors <= 2 else 112 / floors
    ground_y = -66
    body_h = floors * floor_h + 10
    body_y = ground_y + body_h / 2
    top = ground_y + body_h
    parts = [
        circle("Ground", (0, ground_y - 4), 190, "#8ed46aff", size=(190, 46)),
        circle("GroundLight", (-10, ground_y), 150, "#a8e283ff", size=(150, 30)),
        circle("Shade", (6, ground_y + 2), 120, "#00000022", size=(width + 20, 18)),
    ]
    behind, front = [], []
    if "towers" in extras:  # the palace's side towers stand behind its wings
        for k, x in (("L", -width / 2 - 6), ("R", width / 2 + 6)):
            th = body_h + 26
            behind.append(box("Tower" + k, (x, ground_y + th / 2), (30, th), darker(wall, 0.95), 6))
            behind.append(cone("TowerRoof" + k, (x, ground_y + th + 2), 40, 34, roof))
            behind.append(box("TowerFlag" + k, (x + 8, ground_y + th + 26), (14, 10), PINK, 2))
    if "turret" in extras:
        th = body_h + 54
        behind.append(box("Turret", (width / 2 + 4, ground_y + th / 2), (30, th), "#ffd9b3ff", 8))
        behind.append(cone("TurretRoof", (width / 2 + 4, ground_y + th + 4), 42, 40, "#8e6cffff"))
        behind.append(box("TurretFlag", (width / 2 + 12, ground_y + th + 30), (14, 10), PINK, 2))
    if "windmill" in extras:
        th = body_h + 70
        mx = -width / 2 - 4
        behind.append(box("Mill", (mx, ground_y + th / 2), (34, th), "#fff6e8ff", 8))
        behind.append(cone("MillRoof", (mx, ground_y + th + 4), 44, 30, "#ef5b4cff"))
        for k, a in enumerate((45, 135)):
            behind.append(box("Sail%d" % k, (mx, ground_y + th - 12), (84, 12), "#fff6e8ff", 3,
                              rotation=[0, 0, a]))
        behind.append(circle("Hub", (mx, ground_y + th - 12), 12, "#a8743fff"))
    if "chimney" in extras:
        behind.append(box("Chimney", (width * 0.26, top + 22), (16, 40), "#c0704aff", 4))
    if look["roof_kind"] == "gable":
        side = width * 0.72
        behind.append(box("RoofShade", (0, top - 2), (side, side), roof_shade, 10, rotation=[0, 0, 45],
                          scale=[1.0, 0.62, 1]))
        behind.append(box("Roof", (0, top + 4), (side, side), roof, 10, rotation=[0, 0, 45],
                          scale=[1.0, 0.62, 1]))
        roof_top = top + side * 0.62 * 0.7
    elif look["roof_kind"] == "hip":
        front.append(box("RoofShade", (0, top + 8), (width + 14, 22), roof_shade, 8))
        front.append(box("Roof", (0, top + 12), (width + 10, 20), roof, 8))
        front.append(box("RoofTop", (0, top + 28), (width * 0.62, 16), roof, 7))
        roof_top = top + 36
    else:
        front.append(box("Rim", (0, top + 2), (width + 10, 10), trim, 4))
        front.append(circle("Dome", (0, top + width * 0.32), width * 0.9, roof, size=(width * 0.9, width * 0.76)))
        front.append(circle("DomeLight", (-width * 0.16, top + width * 0.44), width * 0.22, "#8e6cffff"))
        roof_top = top + width * 0.66
    parts += behind
    parts.append(box("WallShade", (4, body_y - 4), (width, body_h), wall_shade, 10))
    parts.append(box("Wall", (0, body_y), (width, body_h), wall, 10))
    for f in range(floors):
        y = ground_y + 10 + floor_h * f + floor_h / 2
        if f == 0:
            parts.append(box("Door", (0, ground_y + 22), (24, 40), look["door"], 10, children=[
                circle("Knob", (6, 0), 5, GOLD)]))
            parts.append(window("Window0L", (-width * 0.3, y + 2), s, trim, glass))
            parts.append(window("Window0R", (width * 0.3, y + 2), s, trim, glass))
        else:
            for k, x in enumerate((-width * 0.3, 0, width * 0.3)):
                parts.append(window("Window%d%d" % (f, k), (x, y), s, trim, glass))
            parts.append(box("Ledge%d" % f, (0, ground_y + 10 + floor_h * f), (width + 8, 6), wall_shade, 3))
    for e in extras:
        if e.startswith("awning:"):
            stripe, n = e.split(":")[1], 6
            w = (width + 10) / n
            for k in range(n):
                parts.append(box("Awning%d" % k, (-(width + 10) / 2 + w * (k + 0.5), ground_y + 55), (w, 12),
                                 stripe if k % 2 == 0 else WHITE, 3))
    parts += front
    if "belfry" in extras:
        parts.append(box("Belfry", (0, roof_top + 14), (30, 30), "#fff6e8ff", 4))
        parts.append(cone("BelfryRoof", (0, roof_top + 30), 40, 26, "#ef5b4cff"))
    if "clock" in extras:
        parts.append(box("ClockTower", (0, roof_top + 22), (36, 48), "#fff6e8ff", 4, children=[
            circle("Face", (0, 4), 24, GOLD)]))
        parts.append(cone("ClockRoof", (0, roof_top + 46), 46, 30, "#ef5b4cff"))
        parts.append(box("ClockFlag", (10, roof_top + 68), (14, 10), GOLD, 2))
    if "cupcake" in extras:
        parts.append(box("CupcakeBase", (0, roof_top + 8), (34, 18), "#ffb36bff", 4))
        parts.append(circle("Icing", (0, roof_top + 20), 40, "#ff9ec2ff", size=(42, 28)))
        parts.append(circle("Cherry", (0, roof_top + 36), 12, "#ff3d5aff"))
    if "porch" in extras:
        parts.append(box("Porch", (0, ground_y + 34), (44, 68), "#ffe9c4ff", 6, children=[
            box("PorchDoor", (0, -12), (24, 40), "#ff5c7aff", 10)]))
        parts.append(cone("PorchRoof", (0, ground_y + 70), 56, 30, "#ff5c7aff"))
    if "flag" in extras:
        parts.append(box("Pole", (0, roof_top + 18), (5, 36), PLUM, 2))
        parts.append(box("Flag", (13, roof_top + 28), (22, 16), PINK, 4))
    if level >= 3:
        parts.append(circle("BushL", (-width / 2 - 22, ground_y + 8), 34, "#4caf50ff"))
        parts.append(circle("BushR", (width / 2 + 22, ground_y + 6), 28, "#4caf50ff"))
    return node("Building%d_%d" % (place, level), [rect((0, 0), (200, 200))], parts)


# ---------------------------------------------------------------------------------------------------------
# The place overlay: a cloud over a standing building with its residents and the settle button

def city_building():
    cloud = node("Cloud", [rect((0, 180), (230, 150))], [
        box("Stem", (0, -78), (28, 28), WHITE, 6, rotation=[0, 0, 45]),
        puff("Shadow", (0, -8), 230, 130, SHADOW),
        puff("Puff", (0, 0), 230, 130, WHITE),
        kid_head("Kid", (-52, -6), 62),
        text("Count", (30, -8), (120, 70), "0/3", 50, PLUM),
        round_button("ButtonBuilding", (86, 62), 86, PINK, PINK_DARK, [
            HOME.stroke("V", (0, -17), (0, 17), 12, WHITE),
            HOME.stroke("H", (-17, 0), (17, 0), 12, WHITE),
        ]),
    ], active=False)
    return node("CityBuilding", [rect((0, 0), (10, 10)), {
        "type": "CityBuilding", "_cloud": "Cloud", "_cloudText": "Cloud/Count", "_button": "Cloud/ButtonBuilding"}],
        [cloud])


# ---------------------------------------------------------------------------------------------------------
# The build menu's item

ITEM_W, ITEM_H = 250, 340


def city_build_item():
    card_w, card_h = 226, 268
    face = box("Face", (0, 0), (card_w - 14, card_h - 14), CARD, 30, children=[
        box("Sky", (0, 10), (card_w - 34, card_h - 54), "#e3f4ffff", 24, children=[
            circle("Sun", (62, 78), 34, "#fff1a6ff"),
        ]),
        node("Picture", [rect((0, -8), (200, 200))], scale=[0.86, 0.86, 1]),
        box("Capacity", (-48, 98), (112, 48), PLUM, 24, children=[
            kid_head("Kid", (-28, 0), 38),
            text("Count", (18, 0), (60, 48), "3", 38, WHITE),
        ]),
    ])
    select = node("ButtonSelect", [rect((0, 10), (card_w, card_h)), WIN.image("#ffffff00", 1, 36, raycast=True),
                                   click(False)], [
        box("Shadow", (0, -10), (card_w, card_h), SHADOW, 36),
        box("FreeBorder", (0, 0), (card_w, card_h), PINK, 36, active=False),
        box("AdsBorder", (0, 0), (card_w, card_h), SKY, 36, active=False),
        face,
    ])
    buy = (210, 84)
    y = -128
    free = pill_button("ButtonFree", (0, y), buy, GREEN, GREEN_SHADOW, [
        text("Label", (0, 3), (190, 70), "Build", 46, WHITE, outline=(GREEN_SHADOW, 3))], active=False, sound=False)
    gold = pill_button("ButtonGold", (0, y), buy, GOLD, GOLD_RIM, [
        coin_icon("Coin", (-62, 0), 54),
        text("Price", (22, 3), (130, 70), "0", 44, PLUM),
    ], extra=[{"type": "CanvasGroup"}], active=False, sound=False)
    ads = pill_button("ButtonAds", (0, y), buy, SKY, SKY_SHADOW, [
        node("Video", [rect((-54, 0), (90, 64))], [video_icon("Icon", (0, 0))], scale=[0.7, 0.7, 1]),
        text("Label", (26, 3), (120, 70), "Free", 44, WHITE, outline=(SKY_SHADOW, 3)),
    ], active=False, sound=False)
    root = node("Root", [rect((0, 0), (ITEM_W, ITEM_H))], [select, free, gold, ads])
    return node("CityBuildItem", [rect((0, 0), (ITEM_W, ITEM_H)), {"type": "CanvasGroup", "_alpha": 0}, {
        "type": "CityBuildItemUi", "_root": "Root", "_canvasGroup": ".",
        "_capacity": "Root/ButtonSelect/Face/Capacity/Count", "_priceGold": "Root/ButtonGold/Face/Price",
        "_freeBorder": "Root/ButtonSelect/FreeBorder", "_adsBorder": "Root/ButtonSelect/AdsBorder",
        "_selectButton": "Root/ButtonSelect", "_freeButton": "Root/ButtonFree", "_goldButton": "Root/ButtonGold",
        "_adsButton": "Root/ButtonAds", "_adsButtonGroup": "Root/ButtonGold",
        "_picture": "Root/ButtonSelect/Face/Picture"}], [root])


# ---------------------------------------------------------------------------------------------------------
# The settle window's pieces and the collection's tile

KID_TILE = 200
KID_SCALE = 0.58


def check_badge(name, pos, d):
    return circle(name, pos, d, WHITE, children=[
        circle("Dot", (0, 0), d * 0.84, GREEN, children=[HOME.check_mark("Mark", d * 0.84, WHITE)])])


def kid_tile(name, comps, size, clickable):
    d = size
    kids = [
        box("Shadow", (0, -8), (d, d), SHADOW, 40),
        box("Background", (0, 0), (d, d), LILAC, 40, children=[
            box("Gloss", (0, d * 0.28), (d - 40, d * 0.22), "#ffffff30", d * 0.11),
        ]),
        node("Container", [rect((0, -4), (280, 280))], scale=[d / 280 * 0.92, d / 280 * 0.92, 1]),
        node("Unknown", [rect((0, 0), (d, d))], [
            circle("Ring", (0, 0), d * 0.56, "#ffffff55"),
            text("Mark", (0, 4), (d, d), "?", int(d * 0.5), WHITE, outline=(LILAC_DARK, 4)),
        ], active=False),
        check_badge("Check", (d / 2 - 22, d / 2 - 22), 64),
    ]
    kids[-1]["active"] = False
    extra = [WIN.image("#ffffff00", 1, 40, raycast=True), click()] if clickable else []
    return node(name, [rect((0, 0), (d, d))] + extra + comps, kids)


def settler_item():
    return kid_tile("CityBuildSettlerItem", [{"type": "CanvasGroup"}, {
        "type": "CityBuildSettlerItem", "_noneColor": LILAC, "_background": "Background", "_check": "Check",
        "_unknown": "Unknown", "_container": "Container", "_canvasGroup": ".", "_button": "."}], KID_TILE, True)


def collection_item():
    return kid_tile("CityBuildCollectionItem", [{
        "type": "CityBuildCollectionItem", "_noneColor": LILAC, "_background": "Background", "_check": "Check",
        "_unknown": "Unknown", "_container": "Container"}], 176, False)


def settler_cloud():
    w, h = 300, 220
    empty = node("BackgroundEmpty", [rect((0, 0), (w, h))], [
        puff("Puff", (0, 0), w, h, "#ffffff99"),
        puff("Inner", (0, 0), w - 40, h - 40, "#ffffff55"),
        circle("Plus", (0, -6), 70, "#ffffffcc", children=[
            HOME.stroke("V", (0, -18), (0, 18), 12, LILAC_DARK),
            HOME.stroke("H", (-18, 0), (18, 0), 12, LILAC_DARK),
        ]),
    ])
    occupied = node("BackgroundOccupied", [rect((0, 0), (w, h))], [
        puff("Rim", (0, -6), w + 16, h + 12, "#ffd3dfff"),
        puff("Puff", (0, 0), w, h, WHITE),
        HOME.heart("Heart", (w * 0.36, h * 0.34), 26, PINK),
    ], active=False)
    return node("CityBuildSettlerCloud", [rect((0, 0), (w, h)), {
        "type": "CityBuildSettlerCloudItem", "_backgroundOccupied": "BackgroundOccupied",
        "_backgroundEmpty": "BackgroundEmpty", "_container": "Container"}], [
        empty, occupied,
        node("Container", [rect((0, 0), (280, 280))], scale=[0.62, 0.62, 1]),
    ])


# ---------------------------------------------------------------------------------------------------------
# The canvas tree

def anchored(pos, size, amin, amax, pivot=(0.5, 0.5)):
    return rect(pos, size, anchor=(amin, amax), pivot=pivot)


def row_content(name, height, spacing):
    """The content of a horizontal scroll: children in a row from the left, centred when they are few
    (the menu sizes it to its children)."""
    return node(name, [anchored((0, 0), (0, height), (0, 0.5), (0, 0.5), (0, 0.5)), {
        "type": "HorizontalLayoutGroup", "_spacing": spacing, "_childAlignment": 4, "_padding":
            {"Left": 30, "Right": 30, "Top": 0, "Bottom": 0}}])


def scroll_sheet(name, path, height, content):
    """A rounded sheet along the bottom of the screen whose content scrolls sideways inside it."""
    return node(name, [anchored((0, 16), (-60, height), (0, 0), (1, 0), (0.5, 0)), {
        "type": "ScrollRect", "_content": path + "/Viewport/" + content["name"], "_viewport": path + "/Viewport",
        "_horizontal": True, "_vertical": False}], [
        node("Shadow", [anchored((0, -12), (0, 0), (0, 0), (1, 1)), WIN.image(SHADOW, 1, 60)]),
        node("Face", [anchored((0, 0), (0, 0), (0, 0), (1, 1)), WIN.image("#fff8f0f2", 1, 60, raycast=True)]),
        node("Viewport", [anchored((0, 0), (-40, -20), (0, 0), (1, 1)), WIN.image("#ffffff01", 0, 0, raycast=True),
                          {"type": "Mask"}], [content]),
    ])


MENU_H = 380


def build_menu():
    base = "CityUi/BuildMenu"
    root = base + "/Root"
    sheet = scroll_sheet("Sheet", root + "/Sheet", MENU_H, row_content("Items", ITEM_H, 34))
    free_label = node("FreeLabel", [anchored((0, MENU_H + 62), (640, 100), (0.5, 0), (0.5, 0))], [
        box("Shadow", (0, -8), (640, 100), SHADOW, 50),
        box("Face", (0, 0), (640, 100), PINK, 50, children=[
            text("Text", (0, 3), (600, 90), "Choose a building", 54, WHITE, outline=(PINK_DARK, 3))]),
    ], active=False)
    close = round_button("ButtonClose", (-80, MENU_H + 4), 120, CARD, SHADOW, [cross("Icon", (0, 0), 1.3, PLUM)],
                         anchor=(1, 0))
    close["active"] = False
    cont = pill_button("ButtonContinue", (-260, MENU_H + 160), (420, 150), GREEN, GREEN_SHADOW, [
        text("Label", (-26, 4), (300, 110), "Continue", 64, WHITE, outline=(GREEN_SHADOW, 3)),
        HOME.chevron("Arrow", (156, 2), 1.1, WHITE),
    ], anchor=(1, 0), active=False, sound=False)
    skip = pill_button("ButtonSkip", (-260, MENU_H + 160), (420, 150), LILAC_DARK, PLUM, [
        text("Label", (-36, 4), (260, 110), "Skip", 64, WHITE, outline=(PLUM, 3)),
        HOME.chevron("Arrow1", (110, 2), 1.0, WHITE),
        HOME.chevron("Arrow2", (146, 2), 1.0, WHITE),
    ], anchor=(1, 0))
    return node("BuildMenu", [stretch(), {
        "type": "CityBuildUi", "_buildingPrefab": PREFABS + "CityBuildItem", "_container": root + "/Sheet/Viewport/Items",
        "_root": root, "_freeLabel": root + "/FreeLabel", "_continueButton": root + "/ButtonContinue",
        "_closeButton": root + "/ButtonClose", "_skipButton": root + "/ButtonSkip", "_mapDragHandler": "CityUi/MapDrag",
        "_scroll": root + "/Sheet"}], [node("Root", [dict(stretch(), _safeArea=True)], [sheet, free_label, close, cont, skip])])


def ribbon(name, pos, width, label):
    return WIN.ribbon(name, pos, width, RED, "#b80f3dff",
                      text("Title", (0, 4), (width - 40, 120), label, 70, WHITE, outline=("#b80f3dff", 4)))


def settler(couples):
    base = "CityUi/Settler"
    win = base + "/SettleWindow"
    clouds = node("CloudRoot", [anchored((0, 150), (1400, 260), (0.5, 0.5), (0.5, 0.5))], [
        node("Clouds", [rect((0, 0), (1400, 260)), {
            "type": "HorizontalLayoutGroup", "_spacing": 60, "_childAlignment": 4}]),
    ])
    title = node("Title", [anchored((0, -100), (820, 120), (0.5, 1), (0.5, 1))], [
        box("Shadow", (0, -10), (820, 120), SHADOW, 60),
        box("Face", (0, 0), (820, 120), PINK, 60, children=[
            HOME.heart("HeartL", (-350, 0), 30, WHITE),
            HOME.heart("HeartR", (350, 0), 30, WHITE),
            text("Text", (0, 4), (640, 110), "Select 3 kids", 64, WHITE, outline=(PINK_DARK, 3)),
        ]),
    ])
    kids = scroll_sheet("Kids", win + "/Kids", 290, row_content("List", KID_TILE, 30))
    settle = pill_button("ButtonSettle", (-260, 440), (420, 150), GREEN, GREEN_SHADOW, [
        text("Label", (-30, 4), (280, 110), "Settle", 64, WHITE, outline=(GREEN_SHADOW, 3)),
        node("Check", [rect((140, 2), (90, 90))], [HOME.check_mark("Mark", 90, WHITE)]),
    ], anchor=(1, 0), extra=[{"type": "CanvasGroup", "_alpha": 0.5}], sound=False)
    settle["components"][0]["_safeArea"] = True  # clear of a notch
    window = node("SettleWindow", [stretch()], [
        node("Fade", [stretch(), WIN.image("#3a103055", raycast=True)]),
        title, clouds, kids, settle,
    ], active=False)

    collection_button = round_button("ButtonCollection", (130, MENU_H + 150), 170, CARD, SHADOW, [
        kid_head("Kid", (0, 10), 104),
    ], anchor=(0, 0), caption="Kids", sound=False)
    collection_button["components"][0]["_safeArea"] = True  # clear of a notch
    collection_button["children"].append(circle("Badge", (62, 62), 76, WHITE, children=[
        circle("Dot", (0, 0), 64, RED, children=[text("Count", (0, 2), (64, 64), "0", 38, WHITE)])]))

    columns, cell, gap = 7, 176, 26
    rows = (len(couples) + columns - 1) // columns
    grid_h = rows * cell + (rows - 1) * gap + 40
    cw, ch = 1560, 900
    grid = node("Grid", [anchored((0, 0), (0, grid_h), (0, 1), (1, 1), (0.5, 1)), {
        "type": "GridLayoutGroup", "_cellSize": [cell, cell], "_spacing": [gap, gap], "_constraint": 1,
        "_constraintCount": columns, "_childAlignment": 1, "_padding": {"Left": 0, "Right": 0, "Top": 20,
                                                                          "Bottom": 20}}])
    # Low enough that its close button keeps clear of the gold counter above.
    card = node("Card", [rect((0, -70), (cw, ch))], [
        box("Shadow", (0, -12), (cw, ch), SHADOW, 70),
        box("Face", (0, 0), (cw, ch), CARD, 70, raycast=True, children=[
            node("View", [rect((0, -50), (cw - 120, ch - 220)), WIN.image("#ffe9f0ff", 1, 44, raycast=True),
                          {"type": "Mask"}, {
                              "type": "ScrollRect", "_content": base + "/CollectionWindow/Card/Face/View/Grid",
                              "_viewport": base + "/CollectionWindow/Card/Face/View", "_horizontal": False}],
                 [grid]),
        ]),
        ribbon("Ribbon", (0, ch / 2 + 10), 760, "My kids"),
        round_button("ButtonCloseCollection", (cw / 2 - 40, ch / 2 - 60), 130, CARD, SHADOW,
                     [cross("Icon", (0, 0), 1.4, PLUM)]),
    ])
    collection = node("CollectionWindow", [stretch()], [
        node("Fade", [stretch(), WIN.image(DIM, raycast=True)]),
        card,
    ], active=False)
    return node("Settler", [stretch(), {
        "type": "CityBuildSettlerUi", "_settleWindow": win, "_settleScroll": win + "/Kids/Viewport/List",
        "_settleItem": PREFABS + "CityBuildSettlerItem", "_settleButton": win + "/ButtonSettle",
        "_settleClick": win + "/ButtonSettle", "_settleCloudRoot": win + "/CloudRoot",
        "_settleCloudContainer": win + "/CloudRoot/Clouds", "_settleCloudTitle": win + "/Title/Face/Text",
        "_settleCloudItem": PREFABS + "CityBuildSettlerCloud", "_collectionButton": base + "/ButtonCollection",
        "_collectionWindow": base + "/CollectionWindow",
        "_collectionScroll": base + "/CollectionWindow/Card/Face/View/Grid",
        "_collectionItem": PREFABS + "CityBuildCollectionItem",
        "_closeCollectionButton": base + "/CollectionWindow/Card/ButtonCloseCollection",
        "_kidCounterTitle": base + "/ButtonCollection/Badge/Dot/Count", "_cityBuildUi": "CityUi/BuildMenu",
        "_cityUi": "CityUi"}], [collection_button, window, collection])


def magnifier(name, s):
    return node(name, [rect((0, 0), (80 * s, 80 * s))], [
        HOME.stroke("Handle", (10 * s, -10 * s), (28 * s, -28 * s), 14 * s, PLUM),
        circle("Ring", (-8 * s, 8 * s), 50 * s, PLUM, children=[
            circle("Glass", (0, 0), 32 * s, "#bfe6ffff", children=[circle("Glint", (-6 * s, 6 * s), 10 * s, WHITE)]),
        ]),
    ])


def back_arrow(name, s, color):
    return node(name, [rect((0, 0), (80 * s, 80 * s))], [
        HOME.stroke("Shaft", (-18 * s, 0), (22 * s, 0), 14 * s, color),
        HOME.stroke("Up", (-22 * s, 0), (-4 * s, 18 * s), 14 * s, color),
        HOME.stroke("Down", (-22 * s, 0), (-4 * s, -18 * s), 14 * s, color),
    ])


def blocks(name, s):
    """Three toy blocks, for the kindergarten."""
    return node(name, [rect((0, 0), (90 * s, 90 * s))], [
        box("Left", (-20 * s, -16 * s), (38 * s, 38 * s), SKY, 8 * s, children=[
            text("L", (0, 1), (38 * s, 38 * s), "A", int(30 * s), WHITE)]),
        box("Right", (20 * s, -16 * s), (38 * s, 38 * s), GREEN, 8 * s, children=[
            text("L", (0, 1), (38 * s, 38 * s), "B", int(30 * s), WHITE)]),
        box("Top", (0, 20 * s), (38 * s, 38 * s), PINK, 8 * s, rotation=[0, 0, 8], children=[
            text("L", (0, 1), (38 * s, 38 * s), "C", int(30 * s), WHITE)]),
    ])


def gold_panel():
    panel = WIN.gold_panel("Gold", (-200, -90))
    panel["components"][1]["_title"] = "CityUi/Root/TopBar/Gold/Amount"  # scene paths start at the root
    return panel


def top_bar():
    return node("TopBar", [dict(stretch(), _safeArea=True)], [
        round_button("ButtonExit", (120, -120), 150, CARD, SHADOW, [back_arrow("Icon", 1.3, PLUM)], anchor=(0, 1)),
        round_button("ButtonZoom", (300, -120), 150, CARD, SHADOW, [magnifier("Icon", 1.2)], anchor=(0, 1)),
        gold_panel(),
        round_button("ButtonKindergarten", (-130, -270), 150, CARD, SHADOW, [blocks("Icon", 1.2)], anchor=(1, 1),
                     caption="Nursery",
                     extra=[{"type": "KindergartenEntryUi", "_button": "CityUi/Root/TopBar/ButtonKindergarten"}]),
    ])


def city_ui():
    """The city's interface canvas, as a root object of the City scene."""
    couples = load("Couples")["_coupleList"]
    map_drag = node("MapDrag", [stretch(), WIN.image("#ffffff00", 0, 0, raycast=True),
                                {"type": "MapDragHandler", "_canvas": "CityUi", "_camera": "CityCamera"}])
    return node("CityUi", [
        {"type": "Canvas", "_sortingOrder": -10, "_referenceResolution": [1920, 1080], "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"},
        {"type": "CityUi", "_root": "CityUi/Root", "_mainCanvas": "CityUi", "_buildUi": "CityUi/BuildMenu",
         "_buildingPrefab": PREFABS + "CityBuilding", "_buildingUiContainer": "CityUi/Root/Overlays",
         "_settleUi": "CityUi/Settler", "_exitButton": "CityUi/Root/TopBar/ButtonExit",
         "_zoomButton": "CityUi/Root/TopBar/ButtonZoom"}], [
        map_drag,
        # What the settle window hides: the place overlays and the top bar.
        node("Root", [stretch()], [node("Overlays", [stretch()]), top_bar()]),
        build_menu(),
        settler(couples),
    ])


def main():
    for b in load("Buildings")["_buildingList"]:
        if b["_icon"].startswith(ICONS):
            write(b["_icon"], building_icon(b["_place"], b["_level"]))
    write(PREFABS + "CityBuilding", city_building())
    write(PREFABS + "CityBuildItem", city_build_item())
    write(PREFABS + "CityBuildSettlerCloud", settler_cloud())
    write(PREFABS + "CityBuildSettlerItem", settler_item())
    write(PREFABS + "CityBuildCollectionItem", collection_item())
    # The tests play the interface over a small city of their own.
    fixture = os.path.join(ROOT, "..", "tests", "fixtures", "city", "CityUi.json")
    os.makedirs(os.path.dirname(fixture), exist_ok=True)
    with open(fixture, "w", encoding="utf-8") as f:
        dump(city_ui(), f)


if __name__ == "__main__":
    main()
