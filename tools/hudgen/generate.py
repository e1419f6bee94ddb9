#!/usr/bin/env python3
"""Lays out the level's heads-up display and the pieces it creates, as vector shapes.

Run from the repository root: python3 tools/hudgen/generate.py
Writes the LevelUi rig (Game/Prefabs/Level/LevelUi), its slot and marker templates (HeartSlot, ArrowIcon,
LevelPoint), the tutorial overlays (Tutorial1Ui, Tutorial2Ui, AimChoiceUi), the flying heart and its two bursts
(Game/Prefabs/Effects/FlyHeart*, LoveReach) and the stage previews (Game/Prefabs/StagePreview/Stage<N>).
The canvas works in a 1920x1080 reference. Child order matters where the code addresses children by index:
a heart slot's child 1 is the full heart, an arrow icon's child 0 its picture, a level point's children are
connector, open, current, done, and a stage preview's children 1 and 2 are its locked look.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Resources")
PREFABS = os.path.join(ROOT, "Game", "Prefabs")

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
WHITE = "#ffffffff"
PALE = "#f6cdd9ff"
PALE_DEEP = "#e9a9bdff"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]})
        return r
    r.update({"_anchorMin": list(anchor), "_anchorMax": list(anchor), "_pivot": list(pivot),
              "_anchoredPosition": list(pos), "_sizeDelta": list(size)})
    return r


def image(color, shape=0, radius=0, raycast=False, **extra):
    c = {"type": "Image", "_color": color}
    if shape:
        c["_shape"] = shape
    if radius:
        c["_cornerRadius"] = radius
    if not raycast:
        c["_raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color=WHITE, outline=None, align=4):
    c = {"type": "Text", "_text": value, "_fontSize": size, "_alignment": align, "_color": color,
         "_raycastTarget": False}
    if outline:
        c.update({"_outline": True, "_outlineColor": outline, "_outlineWidth": 4})
    return c


def node(name, components, children=None, active=True, rotation=None, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if rotation is not None:
        n["rotation"] = [0, 0, rotation]
    if scale is not None:
        n["scale"] = [scale, scale, 1]
    n["components"] = components
    if children:
        n["children"] = children
    return n


def box(name, pos, size, color, shape=0, radius=0, rotation=None, active=True, children=None):
    return node(name, [rect(pos, size), image(color, shape, radius)], children, active, rotation)


def circle(name, pos, d, color, children=None):
    return box(name, pos, (d, d), color, shape=2, children=children)


def label(name, pos, size, value, font, color=WHITE, outline=None):
    return node(name, [rect(pos, size), text(value, font, color, outline)])


def heart(name, size, color, pos=(0, 0), active=True, shine=False):
    """A heart of a rotated rounded square and two circles, in a size x size box."""
    s = size
    parts = [
        box("Point", (0, -0.07 * s), (0.6 * s, 0.6 * s), color, shape=1, radius=0.08 * s, rotation=45),
        circle("Left", (-0.2 * s, 0.13 * s), 0.56 * s, color),
        circle("Right", (0.2 * s, 0.13 * s), 0.56 * s, color),
    ]
    if shine:
        parts.append(circle("Shine", (-0.24 * s, 0.2 * s), 0.16 * s, "#ffffffaa"))
    return node(name, [rect(pos, (s, s))], parts, active)


def arrow_icon(name, length, color, tip, fletch, pos=(0, 0), rotation=45):
    """Cupid's arrow pointing right, turned by rotation: feathers, shaft and a heart for a head."""
    L = length
    shaft = 0.1 * L
    return node(name, [rect(pos, (L, L))], [
        box("FletchUp", (-0.36 * L, 0.08 * L), (0.26 * L, 0.11 * L), fletch, shape=1, radius=0.05 * L,
            rotation=40),
        box("FletchDown", (-0.36 * L, -0.08 * L), (0.26 * L, 0.11 * L), fletch, shape=1, radius=0.05 * L,
            rotation=-40),
        box("Shaft", (-0.06 * L, 0), (0.74 * L, shaft), color, shape=1, radius=shaft / 2),
        node("Head", [rect((0.3 * L, 0), (0.42 * L, 0.42 * L))], [heart("Heart", 0.42 * L, tip)], rotation=90),
    ], rotation=rotation)


def triangle(name, pos, size, color, cover, rotation=0):
    """A triangle pointing right: a diamond whose left half is covered in the colour beneath it."""
    return node(name, [rect(pos, (size, size))], [
        box("Diamond", (-size * 0.25, 0), (size * 0.71, size * 0.71), color, shape=1, radius=size * 0.06,
            rotation=45),
        box("Cover", (-size * 0.5, 0), (size * 0.5, size * 0.9), cover),
    ], rotation=rotation)


def restart_icon(color, back, size=90):
    """A round arrow: a ring open at the top right, its head pointing on round the circle."""
    s = size
    return node("Icon", [rect((0, 0), (s, s))], [
        circle("Ring", (0, 0), 0.84 * s, color),
        circle("Hole", (0, 0), 0.48 * s, back),
        box("Gap", (0.24 * s, 0.3 * s), (0.42 * s, 0.34 * s), back, rotation=-30),
        triangle("Head", (0.04 * s, 0.36 * s), 0.5 * s, color, back, rotation=-28),
    ])


def badge(name, d, children, pos=(0, 0)):
    """A round cream badge with its soft shadow."""
    return node(name, [rect(pos, (d, d))], [
        circle("Shadow", (0, -10), d, SHADOW),
        circle("Back", (0, 0), d, CARD),
    ] + children)


def write(path, tree):
    full = os.path.join(PREFABS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        dump(tree, f)


def button(name, pos, size, face, shadow, children, anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True):
    """The game's button: a rounded face on a darker under-edge; the face object takes the taps."""
    w, h = size
    return node(name, [
        rect(pos, size, anchor, pivot),
        image(face, 1, min(h / 2, 56), raycast=True),
        {"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick"},
    ], [
        box("Edge", (0, -10), (w, h), shadow, shape=1, radius=min(h / 2, 56)),
        box("Face", (0, 0), (w, h), face, shape=1, radius=min(h / 2, 56)),
        box("Gloss", (0, h * 0.22), (w - 40, h * 0.28), "#ffffff33", shape=1, radius=h * 0.14),
    ] + children, active)


# ---------------------------------------------------------------------------------------------------------
# Templates the panels fill themselves with


def heart_slot():
    # Child 0: the empty heart, child 1: the full one (hidden until a couple is made).
    return node("HeartSlot", [rect((0, 0), (132, 132))], [
        node("Empty", [rect((0, 0), (132, 132))], [
            circle("Shadow", (0, -10), 132, SHADOW),
            circle("Back", (0, 0), 132, CARD),
            heart("Rim", 92, PALE_DEEP, (0, -2)),
            heart("Hollow", 70, PALE, (0, -1)),
        ]),
        heart("Full", 96, RED, (0, -2), active=False, shine=True),
    ])


def arrow_slot():
    # Child 0 is the picture that a shot shrinks away; the faint socket under it stays as a spent slot.
    return node("ArrowIcon", [rect((0, 0), (104, 104)), image("#f1d3dcff", 2)], [
        node("Picture", [rect((0, 0), (104, 104))], [
            circle("Shadow", (0, -8), 104, SHADOW),
            circle("Back", (0, 0), 104, CARD),
            arrow_icon("Arrow", 84, PLUM, RED, PINK),
        ]),
    ])


def level_point():
    # Children: 0 connector to the next point, 1 open, 2 current (ring), 3 done; all hidden until set.
    return node("LevelPoint", [rect((0, 0), (110, 80))], [
        box("Connector", (55, 0), (110, 16), PALE_DEEP, shape=1, radius=8, active=False),
        node("Open", [rect((0, 0), (48, 48))], [
            circle("Rim", (0, 0), 48, PALE_DEEP),
            circle("Hole", (0, 0), 30, CARD),
        ], active=False),
        node("Current", [rect((0, 0), (72, 72))], [
            circle("Ring", (0, 0), 72, PINK),
            circle("Gap", (0, 0), 54, CARD),
        ], active=False),
        circle("Done", (0, 0), 42, PINK) | {"active": False},
    ])


# ---------------------------------------------------------------------------------------------------------
# The rig


def hearts_panel():
    return node("Hearts", [rect((0, -150), (700, 140), (0.5, 1), (0.5, 1)),
                           {"type": "HeartsPanelUi", "_heart": "Game/Prefabs/Level/HeartSlot",
                            "_heartTransform": "Root/Hearts/Slots",
                            "_flyHeartPrefab": "Game/Prefabs/Effects/FlyHeart",
                            "_flyHeartReachPrefab": "Game/Prefabs/Effects/FlyHeartReach",
                            "_loveReachPrefab": "Game/Prefabs/Effects/LoveReach"}], [
        node("Slots", [rect(stretch=True),
                       {"type": "HorizontalLayoutGroup", "_spacing": 22, "_childAlignment": 4,
                        "_childControlWidth": False, "_childControlHeight": False,
                        "_childForceExpandWidth": False, "_childForceExpandHeight": False}]),
    ])


def arrows_panel():
    return node("Arrows", [rect((40, -40), (640, 110), (0, 1), (0, 1)),
                           {"type": "ArrowCounterUi", "_arrowTransform": "Root/Arrows/Icons",
                            "_arrowPrefab": "Game/Prefabs/Level/ArrowIcon"}], [
        node("Icons", [rect(stretch=True),
                       {"type": "HorizontalLayoutGroup", "_spacing": 16, "_childAlignment": 3,
                        "_childControlWidth": False, "_childControlHeight": False,
                        "_childForceExpandWidth": False, "_childForceExpandHeight": False}]),
    ])


def level_strip():
    return node("LevelProgress", [rect((0, -28), (640, 104), (0.5, 1), (0.5, 1)),
                                  {"type": "LevelProgressUiPanel", "_point": "Game/Prefabs/Level/LevelPoint",
                                   "_container": "Root/LevelProgress/Points",
                                   "_titleFrom": "Root/LevelProgress/From/Number",
                                   "_titleTo": "Root/LevelProgress/To/Number"}], [
        box("Shadow", (0, -10), (640, 104), SHADOW, shape=1, radius=52),
        box("Back", (0, 0), (640, 104), CARD, shape=1, radius=52),
        node("Points", [rect((0, 0), (400, 90)),
                        {"type": "HorizontalLayoutGroup", "_spacing": 0, "_childAlignment": 4,
                         "_childControlWidth": False, "_childControlHeight": False,
                         "_childForceExpandWidth": False, "_childForceExpandHeight": False}]),
        node("From", [rect((-262, 0), (92, 92))], [
            circle("Back", (0, 0), 92, PINK),
            label("Number", (0, 2), (92, 92), "0", 54, WHITE),
        ]),
        node("To", [rect((262, 0), (92, 92))], [
            circle("Rim", (0, 0), 92, GOLD_RIM),
            circle("Back", (0, 3), 80, GOLD),
            label("Number", (0, 2), (92, 92), "1", 54, WHITE, GOLD_RIM),
        ]),
    ])


def gear_icon(color):
    teeth = [box("Tooth%d" % i, (0, 0), (92, 24), color, shape=1, radius=6, rotation=i * 45) for i in range(4)]
    return node("Icon", [rect((0, 0), (92, 92))], teeth + [
        circle("Wheel", (0, 0), 70, color),
        circle("Hole", (0, 0), 30, CARD),
    ])


def corner_button(name, pos, icon, active=True):
    return node(name, [
        rect(pos, (150, 150), (1, 1), (1, 1)),
        image(CARD, 1, 48, raycast=True),
        {"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick"},
    ], [
        box("Shadow", (0, -12), (150, 150), SHADOW, shape=1, radius=48),
        box("Face", (0, 0), (150, 150), CARD, shape=1, radius=48),
        icon,
    ], active)


def new_baby():
    # Below the heart slots (they end 290 under the top), not over them.
    return node("NewBaby", [rect((0, -395), (10, 10), (0.5, 1)),
                            {"type": "NewBabyPanelUi", "_newKidLabel": "Root/NewBaby/Label"}], [
        node("Label", [rect((0, 0), (620, 150))], [
            box("Shadow", (0, -12), (620, 150), SHADOW, shape=1, radius=75),
            box("Back", (0, 0), (620, 150), PINK, shape=1, radius=75),
            box("Gloss", (0, 34), (560, 44), "#ffffff33", shape=1, radius=22),
            heart("Heart", 96, WHITE, (-220, 0)),
            heart("HeartInner", 56, RED, (-220, 0)),
            label("Text", (50, 4), (460, 120), "New baby!", 76, WHITE, "#b3134aff"),
        ], active=False),
    ])


def failed_panel():
    face_h = 160
    return node("FailedPanelUi", [rect(stretch=True),
                                  {"type": "FailedPanelUi", "_root": "FailedPanelUi/Failed",
                                   "_rect": "FailedPanelUi/Failed/FailedPanel",
                                   "_restartButton": "FailedPanelUi/Failed/FailedPanel/ButtonRestart",
                                   "_skipButton": "FailedPanelUi/Failed/FailedPanel/ButtonSkip",
                                   "_closeHint": "FailedPanelUi/Failed/FailedPanel/Hint",
                                   "_plainHint": "FailedPanelUi/Failed/FailedPanel/HintPlain"}], [
        node("Failed", [rect(stretch=True)], [
            node("Dim", [rect(stretch=True), image(DIM, raycast=True)]),
            node("FailedPanel", [rect((0, -1100), (980, 760))], [
                box("Shadow", (0, -12), (980, 760), SHADOW, shape=1, radius=64),
                box("Card", (0, 0), (980, 760), CARD, shape=1, radius=64),
                box("Ribbon", (0, 330), (700, 150), RED, shape=1, radius=75),
                label("Title", (0, 334), (700, 130), "Level failed", 84, WHITE, "#a30f3aff"),
                node("BrokenHeart", [rect((0, 110), (260, 260))], [
                    node("LeftHalf", [rect((-30, -4), (260, 260))], [
                        node("Clip", [rect((-66, 0), (132, 260)), {"type": "Mask"}], [
                            heart("Half", 240, RED, (66, 0), shine=True)]),
                    ], rotation=14),
                    node("RightHalf", [rect((30, 4), (260, 260))], [
                        node("Clip", [rect((66, 0), (132, 260)), {"type": "Mask"}], [
                            heart("Half", 240, RED, (-66, 0))]),
                    ], rotation=-8),
                ]),
                # The first only after a near miss (the code picks one).
                label("Hint", (0, -80), (860, 80), "So close! Try again?", 54, PLUM),
                label("HintPlain", (0, -80), (860, 80), "Not this time. Try again?", 54, PLUM),
                button("ButtonSkip", (-225, -245), (390, face_h), GOLD, GOLD_RIM, [
                    node("Play", [rect((-110, 0), (74, 74))], [
                        circle("Disc", (0, 0), 74, WHITE),
                        triangle("Triangle", (10, 0), 40, GOLD_RIM, WHITE),
                    ]),
                    label("Text", (40, 4), (220, 110), "Skip", 64, WHITE, GOLD_RIM),
                ]),
                button("ButtonRestart", (225, -245), (390, face_h), GREEN, GREEN_SHADOW, [
                    node("Disc", [rect((-110, 0), (74, 74))], [
                        circle("Back", (0, 0), 74, WHITE),
                        node("Scale", [rect((0, 0), (74, 74))], [restart_icon(GREEN_SHADOW, WHITE, 46)]),
                    ]),
                    label("Text", (40, 4), (240, 110), "Retry", 64, WHITE, GREEN_SHADOW),
                ]),
            ]),
        ]),
    ])


def stage_card():
    return node("StageCompleteUi", [rect(stretch=True),
                                    {"type": "StageCompleteUi", "_root": "StageCompleteUi/Card",
                                     "_container": "StageCompleteUi/Card/Panel/Preview",
                                     "_defaultContainer": "StageCompleteUi/Card/Panel/Default",
                                     "_defaultTitle": "StageCompleteUi/Card/Panel/Title"}], [
        node("Card", [rect(stretch=True)], [
            node("Dim", [rect(stretch=True), image(DIM, raycast=True)]),
            node("Panel", [rect((0, 0), (980, 800))], [
                box("Shadow", (0, -12), (980, 800), SHADOW, shape=1, radius=64),
                box("Back", (0, 0), (980, 800), CARD, shape=1, radius=64),
                label("Title", (0, 310), (900, 130), "Stage 2", 104, RED, "#ffffffff"),
                label("Subtitle", (0, 220), (900, 70), "A new stage begins!", 50, PLUM),
                node("Preview", [rect((0, -90), (720, 420))]),
                node("Default", [rect((0, -90), (720, 420))], [
                    box("Back", (0, 0), (720, 420), PALE, shape=1, radius=40),
                    heart("Heart", 220, RED, (0, 0), shine=True),
                ], active=False),
            ]),
        ]),
    ])


def date_notification():
    """The banner that a partner liked the player's character, hidden above the top edge, and its match
    window."""
    banner = node("ButtonDateNotification", [
        rect((0, 0), (820, 170), anchor=(0.5, 1), pivot=(0.5, 0)),
        image("#ffffff00", 1, 60, raycast=True),
        {"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick"},
    ], [
        box("Shadow", (0, -10), (820, 170), SHADOW, shape=1, radius=60),
        box("Face", (0, 0), (820, 170), CARD, shape=1, radius=60),
        heart("Heart", 110, RED, pos=(-320, 0)),
        node("Text", [rect((60, 0), (640, 140)), text("Someone liked you! Tap to see", 46, PLUM)]),
    ], active=False)
    match = node("MatchWindow", [rect(stretch=True)], [
        node("Dim", [rect(stretch=True), image(DIM, raycast=True)]),
        box("Shadow", (0, -14), (1100, 760), SHADOW, shape=1, radius=64),
        box("Card", (0, 0), (1100, 760), CARD, shape=1, radius=64),
        node("Title", [rect((0, 290), (1000, 120)), text("", 64, RED)]),
        box("CharacterPlate", (-250, -40), (360, 420), "#ffe1ebff", shape=1, radius=50),
        node("Character", [rect((-250, -230), (10, 10))]),
        heart("Heart", 130, PINK, pos=(0, -20)),
        box("PartnerPlate", (250, -40), (360, 420), "#ffe1ebff", shape=1, radius=50),
        node("PartnerIcon", [rect((250, -40), (10, 10))]),
        button("ButtonClose", (0, -330), (380, 150), GREEN, GREEN_SHADOW,
               [node("Label", [rect((0, 0), (360, 120)), text("Later", 60)])]),
    ], active=False)
    return node("MiniGameNotification", [rect(stretch=True), {
        "type": "MiniGameNotificationUi", "_root": "MiniGameNotification/ButtonDateNotification",
        "_windowMatch": "MiniGameNotification/MatchWindow",
        "_windowMatchCharacter": "MiniGameNotification/MatchWindow/Character",
        "_windowMatchPartnerIcon": "MiniGameNotification/MatchWindow/PartnerIcon",
        "_windowMatchTitle": "MiniGameNotification/MatchWindow/Title",
        "_openButton": "MiniGameNotification/ButtonDateNotification",
        "_closeButton": "MiniGameNotification/MatchWindow/ButtonClose"}], [banner, match])


def level_ui():
    return {
        "name": "LevelUi",
        "components": [
            # Below every window (the manager hands windows orders from 2), so fades and the splash cover it.
            {"type": "Canvas", "_sortingOrder": 0, "_referenceResolution": [1920, 1080],
             "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"},
            {"type": "GameUi", "_clickHandler": "TouchArea", "_root": "Root", "_heartUi": "Root/Hearts",
             "_fade": "Fade", "_restartButton": "Root/ButtonLevelRestart", "_pauseButton": "Root/ButtonPause",
             "_winDisableObjects": ["TouchArea", "Root/ButtonLevelRestart", "Root/ButtonPause", "Root/Arrows"]},
        ],
        "children": [
            node("TouchArea", [rect(stretch=True), image("#00000000", raycast=True), {"type": "LevelClickHandler"}]),
            # The buttons and counters keep clear of a notch; the touch area and the panels cover everything.
            node("Root", [dict(rect(stretch=True), _safeArea=True)], [
                level_strip(),
                hearts_panel(),
                arrows_panel(),
                corner_button("ButtonLevelRestart", (-40, -40), restart_icon(RED, CARD)),
                corner_button("ButtonPause", (-210, -40), gear_icon(PLUM)),
                new_baby(),
            ]),
            failed_panel(),
            date_notification(),
            stage_card(),
            node("Fade", [rect(stretch=True), image("#000000ff", raycast=True)], active=False),
        ],
    }


# ---------------------------------------------------------------------------------------------------------
# Tutorial overlays (each scene adds one; they go with the first strike)


def tutorial_canvas(name, component, children):
    return {
        "name": name,
        "components": [{"type": "Canvas", "_sortingOrder": 0, "_referenceResolution": [1920, 1080],
                        "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand"}, component],
        "children": children,
    }


def hint_bubble(name, value, width, active=True):
    return node(name, [rect((0, 0), (width, 130))], [
        box("Shadow", (0, -12), (width, 130), SHADOW, shape=1, radius=65),
        box("Back", (0, 0), (width, 130), CARD, shape=1, radius=65),
        label("Text", (0, 2), (width - 60, 110), value, 62, PLUM),
    ], active)


def tutorial1():
    return tutorial_canvas("Tutorial1Ui", {
        "type": "Tutorial1Helper", "_tutorial": ".", "_fill": "Hint/Gauge/Fill",
        "_fillContainer": "Hint/Gauge", "_animFill": "Hint/Gauge/Glow",
        "_releaseLabel": "Hint/Release", "_pullLabel": "Hint/Pull"}, [
        node("Hint", [rect((0, 120), (1000, 360))], [
            hint_bubble("Pull", "Drag back to pull the bow", 900),
            hint_bubble("Release", "Let go to shoot!", 640, active=False),
            node("Gauge", [rect((0, -120), (560, 64))], [
                box("Glow", (0, 0), (600, 104), "#ffc83d88", shape=1, radius=52, active=False),
                box("Rim", (0, 0), (560, 64), PLUM, shape=1, radius=32),
                box("Track", (0, 0), (536, 40), CARD, shape=1, radius=20),
                node("Fill", [rect((0, 0), (536, 40)),
                              image(PINK, 1, 20, _fillMethod=1, _fillAmount=0, _fillOrigin=0)]),
            ], active=False),
        ]),
    ])


def tutorial2():
    return tutorial_canvas("Tutorial2Ui", {"type": "Tutorial2Helper", "_tutorial": "."}, [
        node("Hint", [rect((0, 150), (1200, 160))], [
            hint_bubble("Bubble", "Hit one, then the other!", 1020),
            heart("HeartLeft", 70, RED, (-440, 4)),
            heart("HeartRight", 70, RED, (440, 4)),
        ]),
    ])


def aim_choice():
    """The line the first tutorial shows once its shot has set the aiming direction (one of the two)."""
    return tutorial_canvas("AimChoiceUi", {"type": "CanvasGroup", "_blocksRaycasts": False}, [
        node("Bubble", [rect((0, -300), (1500, 130), anchor=(0.5, 1))], [
            box("Shadow", (0, -12), (1500, 130), SHADOW, shape=1, radius=65),
            box("Back", (0, 0), (1500, 130), CARD, shape=1, radius=65),
            node("Sling", [rect((0, 2), (1440, 110)), text("You aim by pulling back. Switch it in Settings.", 54,
                                                          PLUM)], active=False),
            node("Towards", [rect((0, 2), (1440, 110)), text("You aim at your finger. Switch it in Settings.", 54,
                                                            PLUM)], active=False),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------
# World effects: the heart that flies to the panel, and the bursts where it lands


def heart_polygon(size, dy=0.0):
    pts = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append([round(x / 34 * size, 3), round((y + 2.5) / 34 * size + dy, 3)])
    return pts


def fly_heart():
    return {"name": "FlyHeart", "components": [{"type": "AnimationSinScale", "_speed": 14, "_amount": 0.1}],
            "children": [
                {"name": "Body", "components": [{
                    "type": "SpriteRenderer", "_sortingLayerName": "Foreground", "_shape": "Polygon",
                    "_points": heart_polygon(1.1), "_fillColor": "#ff3d7f", "_gradient": True,
                    "_gradientColor": "#ff8fb3", "_gradientAngle": 90, "_outlineColor": "#ffffff",
                    "_outlineWidth": 0.07, "_sortingOrder": 40}]},
                {"name": "Shine", "position": [-0.2, 0.22, 0], "rotation": [0, 0, 35], "components": [{
                    "type": "SpriteRenderer", "_sortingLayerName": "Foreground", "_shape": "Ellipse",
                    "_size": [0.22, 0.11], "_color": "#ffffffcc", "_sortingOrder": 41}]},
                {"name": "Trail", "components": [{
                    "type": "ParticleSystem", "_rateOverTime": 40, "_lifetime": 0.4, "_startSpeedMin": 0.2,
                    "_startSpeedMax": 0.6, "_spread": 360, "_startColor": "#ffd1e0ff", "_endColor": "#ff3d7f00",
                    "_startSize": 0.18, "_endSize": 0.02, "_shapeRadius": 0.2, "_sortingLayerName": "Foreground",
                    "_sortingOrder": 39}]},
            ]}


def burst(name, count, speed, start, end, size, gravity, order):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "_bursts": [{"time": 0, "count": count}], "_lifetime": 0.9,
         "_startSpeedMin": speed[0], "_startSpeedMax": speed[1], "_spread": 360, "_gravity": gravity,
         "_startColor": start, "_endColor": end, "_startSize": size, "_endSize": 0.03, "_shapeRadius": 0.15,
         "_sortingLayerName": "Foreground", "_sortingOrder": order},
        {"type": "DestroyByTime", "_time": 1.5},
    ]}


# ---------------------------------------------------------------------------------------------------------
# Stage previews: a framed picture of a style's sky and ground (children 1, 2: the locked look)

STYLES = [
    {"sky": ["#bfe9ffff", "#8fd0faff", "#5fb4f2ff"], "sun": "#ffe066ff", "glow": "#fff3b066",
     "hills": ["#8ad46aff", "#6cc04aff"], "soil": "#a8743fff", "stars": False},
    {"sky": ["#ffd28aff", "#f9a592ff", "#f2789bff"], "sun": "#ff9e4fff", "glow": "#ffd0a166",
     "hills": ["#f0b553ff", "#e9a23bff"], "soil": "#b5553aff", "stars": False},
    {"sky": ["#3a4a8cff", "#273466ff", "#141c3dff"], "sun": "#f4f1d0ff", "glow": "#fffbe666",
     "hills": ["#c9dcf2ff", "#e8f4ffff"], "soil": "#6d83a8ff", "stars": True},
]


def stage_preview(index, style):
    w, h = 720, 420
    iw, ih = w - 44, h - 44
    band = ih / 3
    sky = [box("Sky%d" % i, (0, ih / 2 - band * (i + 0.5)), (iw, band + 2), c) for i, c in
           enumerate(reversed(style["sky"]) if style["stars"] else style["sky"])]
    if style["stars"]:
        sky = [box("Sky%d" % i, (0, -ih / 2 + band * (i + 0.5)), (iw, band + 2), c) for i, c in
               enumerate(reversed(style["sky"]))]
    extras = []
    if style["stars"]:
        for i, (x, y) in enumerate([(-250, 140), (-120, 90), (40, 150), (150, 110), (-300, 40), (270, 60)]):
            extras.append(box("Star%d" % i, (x, y), (16, 16), "#fff8c8ff", shape=1, radius=3, rotation=45))
    else:
        for i, (x, y, s) in enumerate([(-200, 110, 1.0), (150, 140, 0.8)]):
            extras.append(node("Cloud%d" % i, [rect((x, y), (180 * s, 80 * s))], [
                circle("A", (-45 * s, -8 * s), 70 * s, "#ffffffee"),
                circle("B", (0, 8 * s), 90 * s, "#ffffffee"),
                circle("C", (48 * s, -8 * s), 66 * s, "#ffffffee"),
            ]))
    picture = node("Picture", [rect(stretch=True)], [
        box("Rim", (0, 0), (w, h), GOLD_RIM, shape=1, radius=44),
        box("Frame", (0, 4), (w - 12, h - 12), GOLD, shape=1, radius=40),
        node("View", [rect((0, 0), (iw, ih)), image("#ffffffff"), {"type": "Mask"}], sky + [
            circle("Glow", (200, 80), 190, style["glow"]),
            circle("Sun", (200, 80), 110, style["sun"]),
        ] + extras + [
            circle("HillBack", (-190, -250), 420, style["hills"][0]),
            circle("HillFront", (170, -290), 480, style["hills"][1]),
            box("Soil", (0, -ih / 2 + 26), (iw, 52), style["soil"]),
            box("Grass", (0, -ih / 2 + 56), (iw, 14), style["hills"][1]),
        ]),
    ])
    shade = box("Shade", (0, 0), (w, h), DIM, shape=1, radius=44)
    lock = node("Lock", [rect((0, 0), (150, 170))], [
        circle("Shackle", (0, 34), 104, "#d9d2dcff"),
        circle("ShackleHole", (0, 34), 64, "#6b4a6dff"),
        box("Body", (0, -30), (150, 110), GOLD, shape=1, radius=22),
        circle("Keyhole", (0, -22), 30, GOLD_RIM),
        box("KeySlot", (0, -44), (12, 34), GOLD_RIM, shape=1, radius=6),
    ])
    return node("Stage%d" % index, [rect(stretch=True)], [picture, shade, lock])


def main():
    write("Level/LevelUi", level_ui())
    write("Level/HeartSlot", heart_slot())
    write("Level/ArrowIcon", arrow_slot())
    write("Level/LevelPoint", level_point())
    write("Level/Tutorial1Ui", tutorial1())
    write("Level/Tutorial2Ui", tutorial2())
    write("Level/AimChoiceUi", aim_choice())
    write("Effects/FlyHeart", fly_heart())
    write("Effects/FlyHeartReach", burst("FlyHeartReach", 18, (2.0, 4.0), "#ffd1e0ff", "#ff3d7f00", 0.3,
                                         [0, -1], 42))
    write("Effects/LoveReach", burst("LoveReach", 10, (1.0, 2.5), "#fff3b0ff", "#ffc83d00", 0.22, [0, 1], 43))
    for i, style in enumerate(STYLES):
        write("StagePreview/Stage%d" % (i + 1), stage_preview(i + 1, style))


if __name__ == "__main__":
    main()
