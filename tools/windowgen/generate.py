#!/usr/bin/env python3
"""Writes the level result windows (the win window and the two gold windows), their slot-line and coin
templates and the kids' 2D pictures as vector shapes. Run from the repository root."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

CARD = "#fff8f0ff"
SHADOW = "#c2406a55"
DIM = "#3a1030b3"
RED = "#e8174fff"
PINK = "#ff4f81ff"
PLUM = "#5a3d5cff"
GOLD = "#ffc83dff"
GOLD_RIM = "#e89a16ff"
GREEN = "#3ccf6eff"
GREEN_SHADOW = "#23a454ff"
SKY = "#5bb6f0ff"
WHITE = "#ffffffff"
CLICK = "Data/Motion/ButtonClick"


# ---------------------------------------------------------------------------------------------------------
# Building blocks

def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"type": "RectTransform", "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if anchor:
        r["_anchorMin"], r["_anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["_pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), anchor=((0, 0), (1, 1)))


def node(name, comps, children=None, active=True, rotation=None, scale=None, position=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(color, shape=0, corner=0, raycast=False):
    c = {"type": "Image", "_color": color}
    if shape:
        c["_shape"] = shape
    if corner:
        c["_cornerRadius"] = corner
    if not raycast:
        c["_raycastTarget"] = False
    return c


def box(name, pos, size, color, corner=0, shape=None, rotation=None, children=None, raycast=False,
        active=True, scale=None):
    s = shape if shape is not None else (1 if corner else 0)
    return node(name, [rect(pos, size), image(color, s, corner, raycast)], children, active, rotation, scale)


def circle(name, pos, d, color, children=None, size=None):
    return box(name, pos, size or (d, d), color, shape=2, children=children)


def text(name, pos, size, value, font_size, color, outline=None, align=4, extra=None):
    c = {"type": "Text", "_text": value, "_fontSize": font_size, "_alignment": align, "_color": color}
    if outline:
        c.update({"_outline": True, "_outlineColor": outline[0], "_outlineWidth": outline[1]})
    if extra:
        c.update(extra)
    return node(name, [rect(pos, size), c])


def shadowed(name, pos, size, color, shade, corner, children, comps=(), drop=12):
    """A raised panel: its shadow below it, then the face with its content."""
    return node(name, [rect(pos, size)] + list(comps), [
        box("Shadow", (0, -drop), size, shade, corner),
        box("Face", (0, 0), size, color, corner, children=children),
    ])


def button(name, pos, size, color, shade, children, sound=None, extra=(), drop=10, active=True):
    click = {"type": "ClickTweenerPlayUi", "_data": CLICK}
    if sound:
        click["_clickSound"] = sound
    corner = min(size) / 2
    o = node(name, [rect(pos, size), image("#ffffff00", 1, corner, raycast=True), click] + list(extra), [
        box("Shadow", (0, -drop), size, shade, corner),
        box("Face", (0, 0), size, color, corner, children=[
            box("Shine", (0, size[1] * 0.22), (size[0] - corner, size[1] * 0.22), "#ffffff40", size[1] * 0.11),
        ] + children),
    ], active=active)
    return o


def star(name, pos, d, rotation=0):
    """A golden star with a darker rim, drawn from the font's star sign."""
    return node(name, [rect(pos, (d, d))], [
        text("Rim", (0, -4), (d, d), "★", int(d * 0.98), GOLD_RIM),
        text("Star", (0, 0), (d, d), "★", int(d * 0.9), GOLD, outline=("#fff1b8ff", 2)),
    ], rotation=[0, 0, rotation])


def star_back(name, pos, d):
    return node(name, [rect(pos, (d, d)), {"type": "CanvasGroup", "_alpha": 0}], [
        circle("Glow", (0, 0), d, "#ffe79a88"),
        circle("Core", (0, 0), d * 0.62, "#fff3c4aa"),
    ], active=False)


def ribbon(name, pos, width, color, shade, label_node, anchor=None):
    h = 140
    tail = "#b80f3dff" if color == RED else "#1f8f47ff"
    return node(name, [rect(pos, (width, h), anchor)], [
        box("TailL", (-width / 2 + 10, -26), (160, 110), tail, 18, rotation=[0, 0, 8]),
        box("TailR", (width / 2 - 10, -26), (160, 110), tail, 18, rotation=[0, 0, -8]),
        box("Shade", (0, -10), (width, h), shade, 36),
        box("Band", (0, 0), (width, h), color, 36, children=[
            box("Shine", (0, 38), (width - 80, 22), "#ffffff35", 11),
        ]),
        label_node,
    ])


def coin_icon(name, pos, d):
    return circle(name, pos, d, GOLD_RIM, children=[
        circle("Face", (0, d * 0.04), d * 0.86, GOLD, children=[
            circle("Inner", (0, 0), d * 0.58, "#ffdd7aff"),
            box("Mark", (0, 0), (d * 0.12, d * 0.36), GOLD_RIM, d * 0.06),
            circle("Shine", (-d * 0.2, d * 0.2), d * 0.16, "#ffffffaa"),
        ]),
    ])


def video_icon(name, pos):
    return node(name, [rect(pos, (90, 64))], [
        box("Body", (-10, 0), (64, 56), WHITE, 14),
        box("Lens", (26, 0), (34, 34), WHITE, 6, rotation=[0, 0, 45]),
        circle("Dot", (-10, 0), 18, GREEN_SHADOW),
    ])


def gold_panel(name, pos):
    """The gold counter in the top right corner; child 0 is the icon coins fly to."""
    return node(name, [dict(rect(pos, (320, 110), anchor=((1, 1), (1, 1))), _safeArea=True),
                       {"type": "CurrencyPanel", "_showReceivingMoney": True, "_title": "%s/Amount" % name}], [
        coin_icon("Icon", (-110, 4), 96),
        box("Back", (50, 0), (220, 84), "#5a3d5ccc", 42),  # beside the coin: the coin is drawn first
        text("Amount", (40, 0), (200, 80), "0", 54, WHITE, outline=(PLUM, 2)),
    ])


def confetti(name, pos, direction, colors):
    return node(name, [rect(pos, (10, 10))], [
        node("Bits%d" % i, [{
            "type": "ParticleSystem", "_playOnAwake": False,
            "_bursts": [{"time": 0, "count": 16}, {"time": 0.25, "count": 10}],
            "_lifetime": 2.4, "_startSpeedMin": 700, "_startSpeedMax": 1250, "_direction": direction,
            "_spread": 40, "_gravity": [0, -1100], "_startColor": c, "_endColor": c[:7] + "00",
            "_startSize": 26, "_endSize": 18, "_shapeRadius": 30}])
        for i, c in enumerate(colors)])


def canvas_root(name, window, fields, children):
    return {"name": name, "components": [
        {"type": "Canvas", "_renderMode": 1, "_referenceResolution": [1920, 1080], "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"},
        dict({"type": window}, **fields)], "children": children}


# ---------------------------------------------------------------------------------------------------------
# Icons on the win window's buttons

def arrow_icon(name, pos, color):
    """A chevron pointing right."""
    return node(name, [rect(pos, (70, 80))], [
        box("Up", (0, 16), (56, 20), color, 10, rotation=[0, 0, -45]),
        box("Down", (0, -16), (56, 20), color, 10, rotation=[0, 0, 45]),
    ])


def restart_icon(name, face):
    return node(name, [rect((0, 0), (100, 100))], [
        circle("Ring", (0, 0), 76, WHITE),
        circle("Hole", (0, 0), 44, face),
        box("Gap", (22, 22), (34, 34), face),
        box("Head", (8, 32), (30, 30), WHITE, 4, rotation=[0, 0, 45]),
    ])


def house_icon(name, face):
    return node(name, [rect((0, 0), (100, 100))], [
        box("Roof", (0, 14), (58, 58), WHITE, 8, rotation=[0, 0, 45]),
        box("Body", (0, -16), (64, 50), WHITE, 6),
        box("Door", (0, -26), (20, 30), face, 6),
    ])


# ---------------------------------------------------------------------------------------------------------
# The win window

LINE_HEIGHT = 116
ROW_SCALE = 1.45  # a tile (110 x 0.6, scaled) and a shelf fit one line


def slots_line():
    slots = [box("Slot%d" % i, (-105 + 70 * i, 0), (110, 110), "#ffffff00", 30, scale=[0.6, 0.6, 1])
             for i in range(4)]
    return node("SlotsLineForWinWindow", [rect((0, 0), (900, LINE_HEIGHT)), {
        "type": "SlotsLineForWinWindow", "_slots": ["Row/Slot%d" % i for i in range(4)]}], [
        box("Shelf", (0, -46), (640, 18), "#f7c6d6ff", 9),
        box("ShelfShine", (0, -42), (600, 6), "#ffffff80", 3),
        # The tiles stand on the shelf, not in it.
        node("Row", [rect((0, 12), (300, 72))], slots, scale=[ROW_SCALE, ROW_SCALE, 1]),
    ])


def floating_hearts(name):
    """Hearts rising behind the card, drawn by a camera of their own into a picture the window shows
    (a UiCamera): the effect plays in canvas units, whatever the screen."""
    path = name + "/"
    return node(name, [stretch()], [
        node("Picture", [rect((0, 0), (1920, 1080)), {"type": "RawImage", "_raycastTarget": False}]),
        node("Camera", [{"type": "Camera", "_clearFlags": 1},
                        {"type": "UiCamera", "_particlesCamera": path + "Camera", "_targetImage": path + "Picture",
                         "_renderRect": name}], [
            node("Rise%d" % i, [{
                "type": "ParticleSystem", "_playOnAwake": True, "_looping": True, "_rateOverTime": 5,
                "_lifetime": 5, "_startSpeedMin": 90, "_startSpeedMax": 170, "_direction": 90, "_spread": 12,
                "_gravity": [0, 0], "_startColor": c, "_endColor": c[:7] + "00", "_startSize": size,
                "_endSize": size * 0.4, "_shapeRadius": 200}], position=[x, -560])
            for i, (x, c, size) in enumerate([(-760, "#ff6f9aee", 34), (760, "#ff6f9aee", 34),
                                               (-560, "#ffd75cdd", 22), (560, "#ffd75cdd", 22)])]),
    ])


def window_level_win():
    fields = {
        "_rect": "Card/Face/Kids", "_kidsCount": "Card/Face/Kids/Badge/Count",
        "_amazingText": "Card/Ribbon/Title", "_stageText": "Card/Face/Kids/Stage",
        "_restartButton": "Card/Face/Buttons/ButtonRestart",
        "_cityButton": "Card/Face/Buttons/ButtonCity", "_nextButtonTransform": "Card/Face/Buttons/ButtonNext",
        "_fade": "Fade",
        "_objectForDisable": [],
        "_hideObjects": ["Card/Face/Kids/Stage", "Card/Face/Kids/Badge", "Card/Face/Kids/Viewport"],
        "_panel": "Card/Face/Kids",
        "_slotsPrefab": "Game/Prefabs/Windows/Parts/SlotsLineForWinWindow",
        "_containerForSlots": "Card/Face/Kids/Viewport/Rows",
        "_stars": ["Card/Stars/Star0", "Card/Stars/Star1", "Card/Stars/Star2"],
        "_starsBack": ["Card/Stars/Back0", "Card/Stars/Back1", "Card/Stars/Back2"],
        "_scrollViewRectTransform": "Card/Face/Kids/Viewport",
        "_nextClick": "Card/Face/Buttons/ButtonNext",
        "_restartClick": "Card/Face/Buttons/ButtonRestart",
        "_cityClick": "Card/Face/Buttons/ButtonCity",
        "_card": "Card", "_cardHeightWithoutKids": 520,
    }
    w, h = 1180, 900
    kids = node("Kids", [rect((0, -236), (1000, 470), anchor=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)),
                         image("#ffe9f0ff", 1, 44)], [
        node("Stage", [rect((-80, -50), (700, 70), anchor=((0.5, 1), (0.5, 1))),
                       {"type": "Text", "_text": "Stage 1 kids:", "_fontSize": 50, "_alignment": 4,
                        "_color": PLUM}]),
        node("Badge", [rect((350, -50), (150, 70), anchor=((0.5, 1), (0.5, 1)))], [
            box("Back", (0, 0), (150, 70), PINK, 35),
            circle("Head", (-40, 0), 44, "#ffe1c7ff", children=[circle("Curl", (2, 22), 12, "#e8a56fff")]),
            text("Count", (22, 0), (90, 70), "0", 46, WHITE),
        ]),
        node("Viewport", [rect((0, -262), (960, 3 * LINE_HEIGHT), anchor=((0.5, 1), (0.5, 1))),
                          image("#ffffff01", 0, 0, raycast=True), {"type": "Mask"},
                          {"type": "ScrollRect", "_content": "Card/Face/Kids/Viewport/Rows",
                           "_viewport": "Card/Face/Kids/Viewport", "_horizontal": False}], [
            node("Rows", [rect((0, 0), (960, 3 * LINE_HEIGHT), anchor=((0.5, 0), (0.5, 0)), pivot=(0.5, 0)),
                          {"type": "VerticalLayoutGroup", "_spacing": 0, "_childAlignment": 7,
                           "_childControlWidth": True, "_childControlHeight": False,
                           "_childForceExpandWidth": True, "_childForceExpandHeight": False}]),
        ]),
    ])
    # The stars and the ribbon hang from the card's top, the buttons stand on its bottom: without kids the
    # card folds up between them.
    top, bottom = ((0.5, 1), (0.5, 1)), ((0.5, 0), (0.5, 0))
    buttons = node("Buttons", [rect((0, 110), (1000, 180), anchor=bottom)], [
        button("ButtonRestart", (-300, 0), (160, 160), SKY, "#3a8fcfff", [restart_icon("Icon", SKY)]),
        button("ButtonCity", (-480, 0), (160, 160), "#b07be8ff", "#8350c0ff", [house_icon("Icon", "#b07be8ff")],
               active=False),
        button("ButtonNext", (170, 0), (500, 170), GREEN, GREEN_SHADOW, [
            text("Label", (-40, 4), (300, 110), "Next", 76, WHITE, outline=(GREEN_SHADOW, 3)),
            arrow_icon("Arrow", (150, 2), WHITE),
        ]),
    ])
    card = node("Card", [rect((0, -60), (w, h))], [
        node("Shadow", [rect((0, -12), (0, 0), anchor=((0, 0), (1, 1))), image(SHADOW, 1, 70)]),
        node("Face", [stretch(), image(CARD, 1, 70)], [kids, buttons]),
        node("Stars", [rect((0, -125), (600, 200), anchor=top)], [
            star_back("Back0", (-170, -12), 150), star_back("Back1", (0, 8), 190), star_back("Back2", (170, -12), 150),
            star("Star0", (-170, -12), 120, 14), star("Star1", (0, 8), 155), star("Star2", (170, -12), 120, -14),
        ]),
        ribbon("Ribbon", (0, 20), 800, RED, "#b80f3dff",
               text("Title", (0, 4), (760, 120), "Amazing!", 88, WHITE, outline=("#b80f3dff", 4)), anchor=top),
    ])
    return canvas_root("WindowLevelWin", "WindowLevelWin", fields, [
        node("Fade", [stretch(), image(DIM, raycast=True)]),
        floating_hearts("Hearts"),
        card,
    ])


# ---------------------------------------------------------------------------------------------------------
# The gold windows

def coin_pile(name, pos):
    """A heap of gold coins with a big coin in front and sparkles."""
    stack = []
    for i, (x, y) in enumerate([(-120, -90), (-40, -100), (40, -100), (120, -90), (-80, -50), (0, -58),
                                (80, -50), (-40, -12), (40, -12), (0, 26)]):
        stack.append(box("Rim%d" % i, (x, y - 8), (130, 62), GOLD_RIM, shape=2))
        stack.append(box("Coin%d" % i, (x, y), (130, 62), GOLD, shape=2, children=[
            box("Inner", (0, 0), (84, 34), "#ffdd7aff", shape=2)]))
    return node(name, [rect(pos, (380, 380))], [
        circle("Halo", (0, 0), 380, "#fff0b866"),
    ] + stack + [
        coin_icon("Front", (70, 40), 150),
        coin_icon("Side", (-90, 60), 110),
        node("Sparkle0", [rect((-150, 140), (44, 44))], [box("A", (0, 0), (10, 44), WHITE, 5),
                                                          box("B", (0, 0), (44, 10), WHITE, 5)]),
        node("Sparkle1", [rect((160, 150), (34, 34))], [box("A", (0, 0), (8, 34), WHITE, 4),
                                                         box("B", (0, 0), (34, 8), WHITE, 4)]),
    ])


def window_completed(name, title, ribbon_color, ribbon_shade, declined, watched, more_fields=None):
    base = "Card/Face/"
    fields = {
        "_icon": base + "Icon", "_stars": ["Card/Stars/Star0", "Card/Stars/Star1", "Card/Stars/Star2"],
        "_starsBack": ["Card/Stars/Back0", "Card/Stars/Back1", "Card/Stars/Back2"],
        "_buttonNext": base + "ButtonAds", "_buttonNoThanks": base + "ButtonNoThanks",
        "_panel": "Gold", "_coinContainer": base + "Coins", "_coin": "Game/Prefabs/Windows/Parts/Coin",
        "_particles": ["Confetti/Left/Bits%d" % i for i in range(3)] + ["Confetti/Right/Bits%d" % i for i in range(3)],
        "_adsClick": base + "ButtonAds", "_noThanksClick": base + "ButtonNoThanks",
    }
    fields.update(more_fields or {})
    w, h = 1080, 900
    ads = button("ButtonAds", (0, -190), (560, 170), GREEN, GREEN_SHADOW, [
        video_icon("Video", (-170, 2)),
        text("Label", (50, 4), (380, 120), "x2 %d" % watched, 72, WHITE, outline=(GREEN_SHADOW, 3)),
    ], extra=[{"type": "CanvasGroup"}], active=False)
    no_thanks = node("ButtonNoThanks", [rect((0, -362), (400, 140)), image("#ffffff00", 1, 70, raycast=True),
                                        {"type": "ClickTweenerPlayUi", "_data": CLICK}, {"type": "CanvasGroup"}], [
        box("Face", (0, 0), (400, 140), "#f3e6eeff", 70),
        coin_icon("Coin", (-90, 0), 76),
        text("Label", (40, 2), (220, 100), str(declined), 60, PLUM),
    ], active=False)
    card = node("Card", [rect((0, -60), (w, h))], [
        box("Shadow", (0, -12), (w, h), SHADOW, 70),
        box("Face", (0, 0), (w, h), CARD, 70, children=[
            coin_pile("Icon", (0, 50)),
            node("Coins", [rect((0, 50), (10, 10))]),
            ads, no_thanks,
        ]),
        node("Stars", [rect((0, h / 2 - 135), (700, 200))], [
            star_back("Back0", (-160, -12), 120), star_back("Back1", (0, 8), 145), star_back("Back2", (160, -12), 120),
            star("Star0", (-160, -12), 95, 16), star("Star1", (0, 8), 118), star("Star2", (160, -12), 95, -16),
        ]),
        ribbon("Ribbon", (0, h / 2 + 10), 760, ribbon_color, ribbon_shade,
               text("Title", (0, 4), (720, 120), title, 80, WHITE, outline=(ribbon_shade, 4))),
    ])
    return canvas_root(name, name, fields, [
        node("Fade", [stretch(), image(DIM, raycast=True)]),
        circle("Glow", (0, 40), 1000, "#ffe7a040"),
        card,
        gold_panel("Gold", (-210, -80)),
        node("Confetti", [stretch()], [
            confetti("Left", (-620, -300), 62, [PINK, GOLD, SKY]),
            confetti("Right", (620, -300), 118, ["#ff8fb0ff", GREEN, GOLD]),
        ]),
    ])


def coin():
    return node("Coin", [rect((0, 0), (70, 70))], [coin_icon("Icon", (0, 0), 70)])


def darker(hex_color, f=0.7):
    r, g, b = (int(hex_color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02xff" % tuple(int(v * f) for v in (r, g, b))


# ---------------------------------------------------------------------------------------------------------
# The kids' 2D pictures (the win window's slots, the city's collection and settle window, the kindergarten)

def kid_2d(couple_id):
    """The kid's own figure (tools/charactergen draws it from its parents' kinds) laid flat on a halo; the
    picture reads the figure's template, so the two never differ and the figure's shapes ship once."""
    return node("Baby%sUi" % couple_id, [rect((0, 0), (280, 280))], [
        circle("Halo", (0, 0), 280, "#fffaf5ee"),
        node("Figure", [rect((0, -4), (236, 236)),
                        {"type": "TemplateImage", "_template": "Game/Prefabs/Kid/3D/Baby" + couple_id,
                         "_raycastTarget": False}]),
    ])


def write(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        dump(obj, f)


def main():
    windows = "Resources/Game/Prefabs/Windows/"
    write(windows + "WindowLevelWin.json", window_level_win())
    write(windows + "WindowLevelCompleted.json",
          window_completed("WindowLevelCompleted", "Group complete!", RED, "#b80f3dff", 420, 840))
    write(windows + "WindowLevelCompletedGreen.json",
          window_completed("WindowLevelCompletedGreen", "Sweet story!", GREEN, GREEN_SHADOW, 1260, 2520,
                           {"_title": "Card/Ribbon/Title"}))
    write(windows + "Parts/SlotsLineForWinWindow.json", slots_line())
    write(windows + "Parts/Coin.json", coin())
    couples = json.load(open(os.path.join(ROOT, "Resources", "Data", "Couples.json")))["_coupleList"]
    for c in couples:
        write("Resources/Game/Prefabs/Kid/2D/Baby%sUi.json" % c["_id"], kid_2d(c["_id"]))


if __name__ == "__main__":
    main()
