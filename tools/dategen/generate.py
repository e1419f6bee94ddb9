#!/usr/bin/env python3
"""Writes games 2 and 3 of the dating story as templates the mini-game scene takes in
(Game/Prefabs/MiniGame/MiniGame2, MiniGame3), with the presents, the date places, the partner portraits and
the answer items, all as vector shapes, and points the presents, places and cards of the mini-game record at
them. Run from the repository root, then tools/minigamegen/generate.py so the scene picks the games up."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import sibling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
mg = sibling("minigamegen")
wg = mg.wg
rect, stretch, node, image, box, circle, text, button = mg.rect, mg.stretch, mg.node, mg.image, mg.box, \
    mg.circle, mg.text, mg.button
sprite, grp, heart_points, star_points, title, hlist, write = mg.sprite, mg.grp, mg.heart_points, \
    mg.star_points, mg.title, mg.hlist, mg.write
CARD, SHADOW, DIM, RED, PINK, PLUM = mg.CARD, mg.SHADOW, mg.DIM, mg.RED, mg.PINK, mg.PLUM
GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, SKY, WHITE = mg.GOLD, mg.GOLD_RIM, mg.GREEN, mg.GREEN_SHADOW, mg.SKY, mg.WHITE

MG = mg.MG
PRESENTS = MG + "Presents/"
PLACES = MG + "Backgrounds/"
CARDS = MG + "Cards/"
DATE = MG + "Date/"
EFFECTS = "Game/Prefabs/Effects/"


def poly(name, points, fill, pos=(0, 0), order=0, line=None):
    return sprite(name, "Polygon", (1, 1), fill, pos, order, line=line, points=points)


def ui_heart(name, pos, size, color, active=True):
    """A heart for the canvas: a sprite polygon under a scaled holder."""
    s = size / 100.0
    return node(name, [rect(pos, (size, size))], [grp("Shape", [poly("Heart", heart_points(1.0), color, order=60)],
                                                      scale=(100 * s, 100 * s, 1))], active=active)


# ---------------------------------------------------------------------------------------------------------
# Presents (world units, about 1 unit tall; the hand turns them a quarter, so the model is drawn turned back)

def flowers():
    stems = [sprite("Stem%d" % i, "Box", (0.05, 0.55), "#23a454ff", (x, -0.15), 1, rot=r)
             for i, (x, r) in enumerate([(-0.12, 12), (0, 0), (0.12, -12)])]
    blooms = [sprite("Bloom%d" % i, "Circle", (0.26, 0.26), c, (x, y), 3, line=("#c2305cff", 0.03))
              for i, (x, y, c) in enumerate([(-0.2, 0.18, PINK), (0, 0.28, RED), (0.2, 0.18, "#ff8fb1ff")])]
    hearts = [sprite("Heart%d" % i, "Circle", (0.09, 0.09), GOLD, (x, y), 4)
              for i, (x, y) in enumerate([(-0.2, 0.18), (0, 0.28), (0.2, 0.18)])]
    wrap = poly("Wrap", [(-0.28, 0.02), (0.28, 0.02), (0.1, -0.5), (-0.1, -0.5)], SKY, order=2,
                line=("#3a8fc8ff", 0.03))
    bow = sprite("Bow", "Capsule", (0.3, 0.1), GOLD, (0, -0.18), 5)
    return stems + blooms + hearts + [wrap, bow]


def chocolate():
    box_ = sprite("Box", "RoundedBox", (0.8, 0.6), "#8a4b2fff", (0, 0), 1, line=("#5a2d1cff", 0.04), corner=0.12)
    lid = poly("Lid", [(p[0], p[1] + 0.02) for p in heart_points(0.55)], RED, order=2, line=("#c2305cff", 0.03))
    ribbon_v = sprite("RibbonV", "Box", (0.1, 0.6), GOLD, (0, 0), 3)
    ribbon_h = sprite("RibbonH", "Box", (0.8, 0.1), GOLD, (0, 0), 3)
    knot = sprite("Knot", "Circle", (0.16, 0.16), GOLD_RIM, (0, 0), 4)
    return [box_, lid, ribbon_v, ribbon_h, knot]


def ring():
    case = sprite("Case", "RoundedBox", (0.7, 0.42), "#5a3d5cff", (0, -0.2), 1, corner=0.12)
    cushion = sprite("Cushion", "RoundedBox", (0.55, 0.2), "#e8174fff", (0, -0.12), 2, corner=0.08)
    band = sprite("Band", "Circle", (0.36, 0.36), GOLD, (0, 0.14), 3, line=(GOLD_RIM, 0.05))
    hole = sprite("Hole", "Circle", (0.22, 0.22), "#e8174fff", (0, 0.14), 4)
    gem = poly("Gem", [(0, 0.5), (0.12, 0.38), (0, 0.28), (-0.12, 0.38)], "#aee6ffff", order=5,
               line=(SKY, 0.03))
    shine = sprite("Shine", "Circle", (0.06, 0.06), WHITE, (-0.03, 0.42), 6)
    return [case, cushion, band, hole, gem, shine]


PRESENT_SHAPES = {"CharacterPresentFlowers": flowers, "CharacterPresentChocolate": chocolate,
                  "CharacterPresentRing": ring}


def present_model(pid):
    # Turned back a quarter: the hand turns it a quarter the other way and it stands upright there.
    return grp(pid, [grp("Upright", PRESENT_SHAPES[pid]()) | {"rotation": -90}])


def present_icon(pid):
    return grp(pid + "Icon", [grp("Shape", PRESENT_SHAPES[pid](), scale=(1.5, 1.5, 1))])


# ---------------------------------------------------------------------------------------------------------
# Date places: full-screen canvas pictures; their icons are the same at a small size.

def place_park():
    return [
        node("Sky", [stretch(), {"type": "Image", "_color": "#bfe6ffff", "_raycastTarget": False}]),
        circle("Sun", (600, 330), 220, "#ffe38aff"),
        box("Cloud1", (-520, 330), (360, 110), WHITE, 55), box("Cloud2", (-380, 380), (220, 100), WHITE, 50),
        box("Hill1", (-500, -420), (1500, 700), "#8fdc7aff", shape=2),
        box("Hill2", (650, -470), (1600, 700), "#6fcf6aff", shape=2),
        box("Trunk", (-700, -40), (60, 300), "#a8724cff", 20),
        circle("Crown1", (-700, 150), 300, "#3ccf6eff"), circle("Crown2", (-790, 80), 200, "#23a454ff"),
        box("Bench", (700, -160), (340, 40), "#c98a5eff", 14),
        box("BenchBack", (700, -100), (340, 30), "#c98a5eff", 12),
    ] + [circle("Flower%d" % i, (x, y), 40, c) for i, (x, y, c) in
         enumerate([(-300, -330, PINK), (-150, -380, GOLD), (100, -340, RED), (320, -400, PINK), (520, -330, GOLD)])]


def place_beach():
    return [
        node("Sky", [stretch(), {"type": "Image", "_color": "#ff9a8bff", "_raycastTarget": False}]),
        circle("Sun", (0, 0), 420, "#fff1a8ff"),
        box("Sea", (0, -220), (2200, 420), "#4fa3e0ff"),
        box("Glow", (0, -40), (700, 26), "#ffe38aff", 13), box("Glow2", (0, -100), (480, 20), "#ffe38aff", 10),
        box("Sand", (0, -470), (2200, 300), "#ffe1a8ff", 0),
        box("Palm", (-760, -120), (50, 520), "#a8724cff", 20, rotation=8),
        box("Leaf1", (-700, 150), (360, 70), "#3ccf6eff", 35, rotation=-20),
        box("Leaf2", (-830, 140), (360, 70), "#23a454ff", 35, rotation=25),
        box("Umbrella", (700, -180), (420, 160), PINK, 80),
        box("Pole", (700, -320), (20, 260), WHITE),
    ]


def place_cafe():
    return [
        node("Wall", [stretch(), {"type": "Image", "_color": "#5a3d5cff", "_raycastTarget": False}]),
        box("Window", (0, 180), (900, 460), "#2a2a5aff", 40),
        circle("Moon", (250, 280), 140, "#fff1a8ff"),
    ] + [circle("Star%d" % i, (x, y), 18, WHITE) for i, (x, y) in
         enumerate([(-300, 320), (-150, 230), (-50, 360), (120, 150), (-330, 120)])] + [
        box("Frame", (0, 180), (40, 460), "#c98a5eff"),
        box("Floor", (0, -430), (2200, 300), "#8a4b2fff"),
    ] + [circle("Lamp%d" % i, (x, 470), 70, GOLD) for i, x in enumerate([-700, -350, 350, 700])] + [
        box("Table", (0, -230), (520, 40), WHITE, 18), box("Leg", (0, -330), (40, 200), WHITE, 10),
        box("Candle", (0, -170), (30, 80), "#fff8f0ff", 8), circle("Flame", (0, -115), 30, GOLD),
    ]


PLACES_SHAPES = {"CharacterBackgroundPark": ("Park", place_park), "CharacterBackgroundBeach": ("Beach", place_beach),
                 "CharacterBackgroundCafe": ("Cafe", place_cafe)}


def place_picture(name, build):
    return node(name, [stretch()], build())


def place_icon(name, build):
    # The picture at a tenth of its size, in a rounded frame; the item holds it at scale 1.
    return node(name + "Icon", [rect((0, 40), (192, 108))], [
        node("Frame", [rect((0, 0), (1920, 1080)), {"type": "Mask"}, image("#ffffffff", 1, 160)],
             build(), scale=[0.1, 0.1, 1])])


# ---------------------------------------------------------------------------------------------------------
# Partner portraits: the partner's model on a round backdrop.

def portrait(card_id, model):
    return node(card_id, [rect((0, 0), (420, 420))], [
        circle("Back", (0, 0), 400, "#ffe1ebff"),
        circle("Ring", (0, 0), 400, "#ffffff00"),
        node("Model", [rect((0, -180), (10, 10))], [{"template": model, "name": "Model"}], scale=[190, 190, 1]),
    ])


# ---------------------------------------------------------------------------------------------------------
# Game 2

def card_item():
    tag = lambda name, pos, size, value, fs, col: text(name, pos, size, value, fs, col)  # noqa: E731
    return node("PartnerCard", [rect((0, 0), (600, 780)), image("#ffffff00", 1, 60, raycast=True),
                                {"type": "MiniGame2CharacterCard", "_root": "Root", "_picture": "Root/Face/Picture",
                                 "_title1": "Root/Face/Name", "_title2": "Root/Face/About", "_age": "Root/Face/Age/Text",
                                 "_finalPosition": [1100, -150, 0], "_finalRotation": [0, 0, -28],
                                 "_swipeDstance": 500}], [
        node("Root", [rect((0, 0), (600, 780))], [
            box("Shadow", (0, -12), (600, 780), SHADOW, 60),
            box("Face", (0, 0), (600, 780), CARD, 60, children=[
                box("Top", (0, 150), (540, 440), "#ffd3e2ff", 44),
                node("Picture", [rect((0, 150), (420, 420))]),
                tag("Name", (-40, -160), (440, 90), "", 72, RED),
                node("Age", [rect((200, -160), (130, 80))], [box("Pill", (0, 0), (130, 80), PINK, 40),
                                                              text("Text", (0, 0), (120, 70), "", 48, WHITE)]),
                tag("About", (0, -250), (520, 70), "", 44, PLUM),
                circle("Dot1", (-40, -330), 26, "#ffd3e2ff"), circle("Dot2", (0, -330), 26, PINK),
                circle("Dot3", (40, -330), 26, "#ffd3e2ff"),
            ]),
        ]),
    ])


def round_button(name, pos, d, face, shade, icon):
    return button(name, pos, (d, d), face, shade, [icon], extra=[{"type": "CanvasGroup"}])


def cross(name, pos, size, color):
    return node(name, [rect(pos, (size, size))], [
        box("A", (0, 0), (size, size * 0.22), color, size * 0.11, rotation=45),
        box("B", (0, 0), (size, size * 0.22), color, size * 0.11, rotation=-45)])


def check(name, pos, size, color):
    return node(name, [rect(pos, (size, size))], [
        box("Short", (-size * 0.2, -size * 0.08), (size * 0.45, size * 0.2), color, size * 0.1, rotation=-45),
        box("Long", (size * 0.12, size * 0.05), (size * 0.8, size * 0.2), color, size * 0.1, rotation=45)])


def heart_slot():
    return node("HeartSlot", [rect((0, 0), (120, 120))], [
        ui_heart("Empty", (0, 0), 110, "#f2a7c0ff"),
        ui_heart("Filled", (0, 0), 110, RED),
    ])


def game2_item(name, cls, picture_scale, picture_y):
    item = mg.choose_item(name, cls, picture_scale, picture_y)
    return item


def game2():
    like_icon = ui_heart("Icon", (0, 0), 100, WHITE)
    pass_icon = cross("Icon", (0, 0), 90, WHITE)
    phase1 = node("Phase1", [stretch()], [
        node("Content", [rect((0, 0), (1920, 1080))], [
            node("Hearts", [rect((0, 450), (500, 140)),
                            {"type": "MiniGame2HeartPanel", "_heart": MG + "Date/HeartSlot",
                             "_heartTransform": "Phase1/Content/Hearts/Slots", "_flyHeartPrefab": EFFECTS + "FlyHeart",
                             "_flyHeartReachPrefab": EFFECTS + "FlyHeartReach", "_loveReachPrefab": EFFECTS + "LoveReach"}],
                 [box("Pill", (0, 0), (460, 150), "#ffffffa0", 75),
                  node("Slots", [rect((0, 0), (420, 130)), {"type": "HorizontalLayoutGroup", "_spacing": 20,
                                                            "_childAlignment": 4, "_childControlWidth": False,
                                                            "_childControlHeight": False,
                                                            "_childForceExpandWidth": False,
                                                            "_childForceExpandHeight": False}])]),
            node("Cards", [rect((0, -20), (600, 780))]),
            round_button("ButtonDislike", (-520, -200), 220, "#8e7a99ff", "#5a3d5cff", pass_icon),
            round_button("ButtonLike", (520, -200), 220, PINK, "#c2305cff", like_icon),
            node("DislikeGrow", [rect((-520, -200), (220, 220))], [circle("Face", (0, 0), 220, "#8e7a99ff"),
                                                                   cross("Icon", (0, 0), 90, WHITE)], active=False),
            node("LikeGrow", [rect((520, -200), (220, 220))], [circle("Face", (0, 0), 220, PINK),
                                                               ui_heart("Icon", (0, 0), 100, WHITE)], active=False),
            text("Hint", (0, -470), (1400, 70), "Swipe right to like, left to pass", 44, PLUM),
        ]),
        node("Cover", [stretch(), image(CARD), {"type": "CanvasGroup", "_blocksRaycasts": False}]),
        node("Confetti", [stretch()], [{"template": MG + "Effects/Confetti", "name": "Burst"}], active=False),
    ])
    phase2 = node("Phase2", [stretch()], [
        title("Title", "Pick a present"),
        mg.podium("Podium", (-520, -250), 420),
        node("Character", [rect((-520, -250), (10, 10))]),
        box("Panel", (320, -60), (1080, 560), "#ffffff80", 60),
        hlist("Presents", (320, -40), (1040, 420), 40),
    ], active=False)
    phase3 = node("Phase3", [stretch()], [
        node("Background", [stretch()]),
        title("Title", "Where is the date?"),
        node("Vehicle", [rect((-560, -330), (10, 10))]),
        node("Character", [rect((-380, -320), (10, 10))]),
        hlist("Places", (380, -120), (1040, 420), 40),
        node("Confetti", [stretch()], [{"template": MG + "Effects/Confetti", "name": "Burst"}], active=False),
        node("Continue", [rect((380, -380), (160, 54)), {"type": "CanvasGroup"}], [
            button("ButtonContinue", (0, 0), (160, 54), GREEN, GREEN_SHADOW,
                   [text("Label", (0, 0), (150, 44), "Let's go!", 24, WHITE)], drop=4)], active=False),
    ], active=False)
    ui = {"type": "MiniGame2Ui", "_characterPrefab": MG + "Date/PartnerCard",
          "_scrollCharacters": "Phase1/Content/Cards",
          "_likeButton": "Phase1/Content/ButtonLike", "_dislikeButton": "Phase1/Content/ButtonDislike",
          "_likeClick": "Phase1/Content/ButtonLike", "_dislikeClick": "Phase1/Content/ButtonDislike",
          "_likeButtonScaleAble": "Phase1/Content/LikeGrow", "_dislikeButtonScaleAble": "Phase1/Content/DislikeGrow",
          "_heartsPanel": "Phase1/Content/Hearts", "_content": "Phase1/Content", "_phase1Cover": "Phase1/Cover",
          "_phase1Confetti": "Phase1/Confetti", "_presentPrefab": MG + "Date/PresentItem",
          "_backgroundPrefab": MG + "Date/PlaceItem", "_scrollPresents": "Phase2/Presents",
          "_scrollBackgrounds": "Phase3/Places", "_phase1": "Phase1", "_phase2": "Phase2", "_phase3": "Phase3",
          "_phase2CharacterContainer": "Phase2/Character", "_phase3CharacterContainer": "Phase3/Character",
          "_phase3VehicleContainer": "Phase3/Vehicle", "_phase3Background": "Phase3/Background",
          "_phase3Confetti": "Phase3/Confetti", "_phase3ContinueCanvasGroupButton": "Phase3/Continue",
          "_continueButton": "Phase3/Continue/ButtonContinue",
          "_selectEffectPrefab": MG + "Effects/SelectEffect", "_confirmEffectPrefab": MG + "Effects/ConfirmEffect"}
    return node("MiniGame2", [stretch(), {"type": "MiniGame2Controller", "_ui": "."}, ui], [
        node("Backdrop", [stretch(), {"type": "Image", "_color": "#ffd3e2ff", "_raycastTarget": False}]),
        phase1, phase2, phase3])


# ---------------------------------------------------------------------------------------------------------
# Game 3

def answer_item():
    return node("AnswerItem", [rect((0, 0), (560, 150)), image("#ffffff00", 1, 75, raycast=True),
                               {"type": "ClickTweenerPlayUi", "_data": wg.CLICK},
                               {"type": "MiniGame3Question", "_root": "Root", "_picture": "Root/Picture",
                                "_title": "Root/Face/Text", "_selectedOk": "Root/Ok", "_selectedNo": "Root/No",
                                "_button": "."}], [
        node("Root", [rect((0, 0), (560, 150))], [
            box("Shadow", (0, -10), (560, 150), SHADOW, 75),
            box("Face", (0, 0), (560, 150), CARD, 75, children=[
                text("Text", (0, 0), (500, 130), "", 42, PLUM, extra={"_wrap": True})]),
            node("Picture", [rect((-230, 0), (10, 10))], scale=[40, 40, 1]),
            circle("Ok", (250, 55), 80, GREEN, children=[check("Mark", (0, 0), 50, WHITE)]) | {"active": False},
            circle("No", (250, 55), 80, RED, children=[cross("Mark", (0, 0), 44, WHITE)]) | {"active": False},
        ]),
    ])


def action_button(name, label, face, shade, icon):
    return node(name, [rect((0, 0), (480, 170)), image("#ffffff00", 1, 85, raycast=True),
                       {"type": "ClickTweenerPlayUi", "_data": wg.CLICK},
                       {"type": "MiniGame3Action", "_root": "Action/Actions/%s/Root" % name,
                        "_selected": "Action/Actions/%s/Root/Glow" % name}], [
        node("Root", [rect((0, 0), (480, 170))], [
            box("Glow", (0, 0), (510, 200), GOLD, 100, active=False),
            box("Shadow", (0, -12), (480, 170), shade, 85),
            box("Face", (0, 0), (480, 170), face, 85, children=[
                icon, text("Label", (50, 0), (340, 130), label, 56, WHITE)]),
        ]),
    ])


def date_crown():
    pts = [(-0.5, 0), (-0.55, 0.55), (-0.25, 0.25), (0, 0.65), (0.25, 0.25), (0.55, 0.55), (0.5, 0)]
    return grp("MarriageCrown", [poly("Crown", pts, GOLD, order=70, line=(GOLD_RIM, 0.05)),
                                 sprite("Gem", "Circle", (0.16, 0.16), RED, (0, 0.2), 71)])


def game3():
    stage = node("Stage", [stretch()], [
        node("Background", [stretch()]),
        node("PartnerMovePlace", [rect((420, -300), (10, 10))]),
        node("CharacterVehMovePlace", [rect((-520, -300), (10, 10))]),
        node("CharacterMovePlace", [rect((-160, -300), (10, 10))]),
        node("ForeverFrom", [rect((-100, -300), (10, 10))]),
        node("ForeverTo", [rect((700, -80), (10, 10))]),
        node("Vehicle", [rect((-1400, -300), (10, 10))]),
        # Whole, at her place on the stage: the cloud, the answers and the titles drawn later stay above her.
        node("Partner", [rect((1300, -300), (10, 10)), {"type": "SortingGroup"}]),
        node("Character", [rect((-1400, -300), (10, 10)), mg.rider_group()]),
    ])
    top = node("Top", [rect((0, 455), (700, 110))], [
        box("Track", (0, 0), (560, 60), "#ffffffb0", 30),
        node("Fill", [rect((0, 0), (540, 44)), {"type": "Image", "_color": RED, "_shape": 1, "_cornerRadius": 22,
                                                 "_fillMethod": 1, "_fillAmount": 0, "_raycastTarget": False}]),
        ui_heart("Heart", (-300, 0), 120, RED),
    ])
    # Above the partner's head: she stands under it.
    cloud = node("Cloud", [rect((500, 270), (440, 200))], [
        box("Shadow", (0, -8), (440, 200), SHADOW, 80),
        box("Face", (0, 0), (440, 200), WHITE, 80),
        box("Tail", (-40, -110), (60, 60), WHITE, 10, rotation=45),
        text("Text", (0, 30), (400, 110), "", 34, PLUM, extra={"_wrap": True}),
        node("Pre", [rect((-60, -55), (10, 10))], scale=[40, 40, 1]),
        node("After", [rect((60, -55), (10, 10))], scale=[40, 40, 1]),
    ])
    questions = node("Questions", [stretch()], [
        cloud,
        # The answer pills are 240 high: all of them above the bottom edge.
        node("Answers", [rect((0, -385), (1800, 160)), {"type": "HorizontalLayoutGroup", "_spacing": 40,
                                                       "_childAlignment": 4, "_childControlWidth": False,
                                                       "_childControlHeight": False, "_childForceExpandWidth": False,
                                                       "_childForceExpandHeight": False}]),
    ])
    ring_icon = node("Icon", [rect((-160, 0), (90, 90))], [circle("Band", (0, -6), 80, "#ffffff00"),
                                                           circle("Outer", (0, -6), 80, WHITE),
                                                           circle("Hole", (0, -6), 48, GREEN),
                                                           box("Gem", (0, 34), (36, 36), "#aee6ffff", 6, rotation=45)])
    run_icon = node("Icon", [rect((-160, 0), (90, 90))], [box("Shaft", (6, 0), (70, 20), WHITE, 10),
                                                          box("HeadA", (-22, 14), (44, 20), WHITE, 10, rotation=35),
                                                          box("HeadB", (-22, -14), (44, 20), WHITE, 10, rotation=-35)])
    action = node("Action", [stretch()], [
        title("Title", "Three hearts! Now what?", (0, 300)),
        node("Actions", [rect((0, -420), (1200, 200)), {"type": "HorizontalLayoutGroup", "_spacing": 80,
                                                       "_childAlignment": 4, "_childControlWidth": False,
                                                       "_childControlHeight": False, "_childForceExpandWidth": False,
                                                       "_childForceExpandHeight": False}],
             [action_button("ButtonMarry", "Propose", GREEN, GREEN_SHADOW, ring_icon),
              action_button("ButtonRun", "Run away", "#8e7a99ff", "#5a3d5cff", run_icon)]),
    ], active=False)
    marriage = node("Marriage", [stretch()], [
        title("Title", "Just married!", (0, 420)),
        node("Kid", [rect((0, -60), (10, 10))], active=False),
        node("Confetti", [stretch()], [{"template": MG + "Effects/Confetti", "name": "Burst"}]),
    ] + [ui_heart("Heart%d" % i, (x, y), s, c) for i, (x, y, s, c) in
         enumerate([(-700, 150, 120, PINK), (720, 220, 90, RED), (-560, 330, 70, RED), (600, 380, 110, PINK)])],
        active=False)
    forever = node("Forever", [stretch()], [
        node("Text1", [rect((0, 380), (1400, 110)), {"type": "CanvasGroup", "_alpha": 0}],
             [text("Text", (0, 0), (1400, 110), "Forever alone...", 84, WHITE, outline=("#5a3d5cff", 4))]),
        node("Text2", [rect((0, 270), (1400, 80)), {"type": "CanvasGroup", "_alpha": 0}],
             [text("Text", (0, 0), (1400, 80), "Love will find you next time", 50, WHITE, outline=("#5a3d5cff", 3))]),
    ], active=False)
    sunset = node("Sunset", [stretch()], [
        node("Glow", [stretch(), {"type": "Image", "_color": "#ff7a59a0", "_raycastTarget": False}])])
    forever["children"].insert(0, sunset)
    fade = node("Fade", [stretch(), {"type": "Image", "_color": "#00000000", "_raycastTarget": False}])
    ui = {"type": "MiniGame3Ui", "_characterContainer": "Stage/Character", "_partnerContainer": "Stage/Partner",
          "_vehicleContainer": "Stage/Vehicle", "_backgroundPicture": "Stage/Background",
          "_childContainer": "Marriage/Kid", "_marriageCrown": "Stage/MarriageCrown", "_fade": "Fade",
          "_partnerMovePlace": "Stage/PartnerMovePlace", "_characterMovePlace": "Stage/CharacterMovePlace",
          "_characterVehMovePlace": "Stage/CharacterVehMovePlace", "_questionPhase": "Questions",
          "_chooseQuestionPrefab": DATE + "AnswerItem", "_scrollChooseQuestions": "Questions/Answers",
          "_cloudWindow": "Questions/Cloud", "_cloudText": "Questions/Cloud/Text",
          "_cloudPrePicture": "Questions/Cloud/Pre", "_cloudAfterPicture": "Questions/Cloud/After",
          "_fillBar": "Top/Fill", "_heart": "Top/Heart",
          "_likes": [EFFECTS + "LoveHearts", EFFECTS + "LoveHit"], "_dislikes": [EFFECTS + "BrokeHeart"],
          "_flyHeartPrefab": EFFECTS + "FlyHeart", "_flyHeartReachPrefab": EFFECTS + "FlyHeartReach",
          "_loveReachPrefab": EFFECTS + "LoveReach", "_actionPhase": "Action",
          "_scrollChooseActions": "Action/Actions", "_marryButton": "Action/Actions/ButtonMarry",
          "_runButton": "Action/Actions/ButtonRun", "_marriagePhase": "Marriage", "_foreverAlonePhase": "Forever",
          "_foreverAlonePointerFrom": "Stage/ForeverFrom", "_foreverAlonePointerTo": "Stage/ForeverTo",
          "_foreverAlonePhaseText1": "Forever/Text1", "_foreverAlonePhaseText2": "Forever/Text2"}
    stage["children"].append({"template": DATE + "MarriageCrown", "name": "MarriageCrown", "active": False})
    return node("MiniGame3", [stretch(), {"type": "MiniGame3Controller", "_ui": "."}, ui],
                [stage, top, questions, action, marriage, forever, fade])


# ---------------------------------------------------------------------------------------------------------

def records():
    data = mg.load("MiniGame")
    chars = mg.load("Characters")["_characters"]
    for p in data["_presents"]:
        p["_model"] = PRESENTS + p["_id"]
        p["_icon"] = PRESENTS + p["_id"] + "Icon"
    for b in data["_backgrounds"]:
        name = PLACES_SHAPES[b["_id"]][0]
        b["_picture"] = PLACES + name
        b["_icon"] = PLACES + name + "Icon"
    for c in data["_cards"]:
        c["_picture"] = CARDS + c["_id"]
        # The right answer is not always the first one: every second question has it last.
        for i, q in enumerate(c["_qustions"]["_questions"]):
            right_first = q["Variants"] and q["Variants"][0]["IsRight"]
            if right_first == (i % 2 == 1):
                q["Variants"].reverse()
    mg.save("MiniGame", data)
    models = {(c["_type"], c["_sex"]): c.get("_model3D", "") for c in chars}
    return [(c["_id"], models.get((c["_type"], c["_sex"]), "")) for c in data["_cards"]]


def main():
    for pid in PRESENT_SHAPES:
        write("Resources/" + PRESENTS + pid + ".json", present_model(pid))
        write("Resources/" + PRESENTS + pid + "Icon.json", present_icon(pid))
    for name, build in PLACES_SHAPES.values():
        write("Resources/" + PLACES + name + ".json", place_picture(name, build))
        write("Resources/" + PLACES + name + "Icon.json", place_icon(name, build))
    for card_id, model in records():
        write("Resources/" + CARDS + card_id + ".json", portrait(card_id, model))
    write("Resources/" + DATE + "PartnerCard.json", card_item())
    write("Resources/" + DATE + "HeartSlot.json", heart_slot())
    write("Resources/" + DATE + "PresentItem.json", game2_item("PresentItem", "MiniGame2Present", 110, -30))
    write("Resources/" + DATE + "PlaceItem.json", game2_item("PlaceItem", "MiniGame2Background", 1, -20))
    write("Resources/" + DATE + "AnswerItem.json", answer_item())
    write("Resources/" + DATE + "MarriageCrown.json", date_crown())
    write("Resources/" + MG + "MiniGame2.json", game2())
    write("Resources/" + MG + "MiniGame3.json", game3())


if __name__ == "__main__":
    main()
