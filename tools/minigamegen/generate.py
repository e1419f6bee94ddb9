#!/usr/bin/env python3
"""Writes the mini-game scene (game 1's world and screens, the result panel), game 1's item templates, the
outfit pieces, the vehicles and the small effects, all as vector shapes; fills in the mini-game outfits and
models of the character records. Games 2 and 3 are templates of their own
(Game/Prefabs/MiniGame/MiniGame2, MiniGame3): the scene takes each one that exists. Run from the repository
root."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, enum_name, sibling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "content")
wg = sibling("windowgen")
rect, stretch, node, image, box, circle, text, button = wg.rect, wg.stretch, wg.node, wg.image, wg.box, \
    wg.circle, wg.text, wg.button
CARD, SHADOW, DIM, RED, PINK, PLUM = wg.CARD, wg.SHADOW, wg.DIM, wg.RED, wg.PINK, wg.PLUM
GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, SKY, WHITE = wg.GOLD, wg.GOLD_RIM, wg.GREEN, wg.GREEN_SHADOW, wg.SKY, wg.WHITE

MG = "Game/Prefabs/MiniGame/"
SKINS = MG + "Skins/"
VEHICLES = MG + "Vehicles/"
EFFECTS = MG + "Effects/"
ITEMS = MG + "Items/"


def write(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        dump(obj, f)


def r(v):
    return [round(x, 4) for x in v]


# ---------------------------------------------------------------------------------------------------------
# World shapes (sprites)

def sprite(name, kind, size, fill, pos=(0, 0), order=0, line=None, corner=None, points=None, rot=0,
           gradient=None, layer=None, active=True):
    c = {"type": "SpriteRenderer", "_shape": kind, "_size": r(size), "_fillColor": fill, "_sortingOrder": order}
    if line:
        c["_outlineColor"], c["_outlineWidth"] = line
    if corner is not None:
        c["_cornerRadius"] = corner
    if points:
        c["_points"] = [r(p) for p in points]
    if gradient:
        c["_gradient"] = True
        c["_gradientColor"], c["_gradientAngle"] = gradient
    if layer:
        c["_sortingLayerName"] = layer
    o = {"name": name, "position": r(pos)}
    if rot:
        o["rotation"] = rot
    if not active:
        o["active"] = False
    o["components"] = [c]
    return o


def grp(name, children, pos=(0, 0), components=None, scale=None, active=True):
    o = {"name": name, "position": r(pos)}
    if scale:
        o["scale"] = r(scale)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    o["children"] = children
    return o


def heart_points(s, n=24):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x * s / 34, y * s / 34))
    return pts


def star_points(outer, inner, n=5):
    return [((outer if i % 2 == 0 else inner) * math.sin(math.pi * i / n),
             (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / n)) for i in range(2 * n)]


# ---------------------------------------------------------------------------------------------------------
# Outfit pieces: children of the top of the head (part 3), or of the first eye slot for the glasses.

HAT = 30  # above the face and hair
# Drawing orders of whole figures: the crowd of game 1 behind everything else on the ground, a rider between
# its vehicle's body (orders up to 3) and front (orders from 39); the seat table gives each rider its own
# order in that range, 9 where it says nothing.
CROWD = -10
SEAT = 9


def rider_group():
    return {"type": "SortingGroup", "_sortingOrder": SEAT}


def cap():
    return grp("Cap", [
        sprite("Crown", "Polygon", (0.7, 0.4), "#ff4f81ff", order=HAT, line=("#c2305cff", 0.03),
               points=[(-0.34, 0), (-0.3, 0.2), (-0.12, 0.32), (0.12, 0.32), (0.3, 0.2), (0.34, 0)]),
        sprite("Peak", "Ellipse", (0.5, 0.12), "#e8174fff", pos=(0.3, 0.01), order=HAT + 1),
        sprite("Button", "Circle", (0.08, 0.08), "#fff8f0ff", pos=(0, 0.32), order=HAT + 1)])


def flower_crown():
    flowers = []
    colours = ["#ff8fb1ff", "#ffd23dff", "#b57bffff", "#ff8fb1ff", "#5bb6f0ff"]
    for i, x in enumerate((-0.3, -0.15, 0, 0.15, 0.3)):
        y = 0.05 - abs(x) * 0.2
        for k in range(5):
            a = 2 * math.pi * k / 5
            flowers.append(sprite("Petal%d_%d" % (i, k), "Circle", (0.09, 0.09), colours[i],
                                  pos=(x + 0.05 * math.sin(a), y + 0.05 * math.cos(a)), order=HAT))
        flowers.append(sprite("Heart%d" % i, "Circle", (0.06, 0.06), "#fff8f0ff", pos=(x, y), order=HAT + 1))
    return grp("FlowerCrown", [sprite("Vine", "Capsule", (0.06, 0.72), "#3ccf6eff", pos=(0, 0.0), rot=90,
                                      order=HAT - 1)] + flowers)


def top_hat(name="TopHat", band="#e8174fff", body="#3a2a3eff"):
    return grp(name, [
        sprite("Brim", "RoundedBox", (0.78, 0.1), body, pos=(0, 0.02), order=HAT, corner=0.05),
        sprite("Tube", "RoundedBox", (0.5, 0.5), body, pos=(0, 0.29), order=HAT, corner=0.06,
               gradient=("#5a4a5eff", 0)),
        sprite("Band", "Box", (0.5, 0.1), band, pos=(0, 0.1), order=HAT + 1),
        sprite("Heart", "Polygon", (0.12, 0.12), "#ffc83dff", pos=(0.12, 0.1), order=HAT + 2,
               points=heart_points(0.12))])


def sunglasses():
    # On the first eye slot: the pair centred between the two eyes.
    lens = [sprite("Lens%d" % i, "Polygon", (0.24, 0.2), "#ff4f81e0", pos=(x, 0), order=HAT,
                   line=("#5a3d5cff", 0.025), points=heart_points(0.26)) for i, x in enumerate((0, 0.26))]
    return grp("Sunglasses", lens + [sprite("Bridge", "Box", (0.08, 0.025), "#5a3d5cff", pos=(0.13, 0.04),
                                            order=HAT + 1)])


def crown():
    return grp("Crown", [
        sprite("Base", "Polygon", (0.6, 0.36), "#ffc83dff", order=HAT, line=("#e89a16ff", 0.03),
               points=[(-0.28, 0), (-0.3, 0.3), (-0.15, 0.14), (0, 0.34), (0.15, 0.14), (0.3, 0.3), (0.28, 0)]),
        sprite("Gem0", "Circle", (0.08, 0.08), "#e8174fff", pos=(0, 0.1), order=HAT + 1),
        sprite("Gem1", "Circle", (0.06, 0.06), "#5bb6f0ff", pos=(-0.16, 0.07), order=HAT + 1),
        sprite("Gem2", "Circle", (0.06, 0.06), "#5bb6f0ff", pos=(0.16, 0.07), order=HAT + 1)])


PIECES = {"Cap": cap, "FlowerCrown": flower_crown, "TopHat": top_hat, "Sunglasses": sunglasses, "Crown": crown,
          "WeddingHat": lambda: top_hat("WeddingHat", band="#fff8f0ff", body="#2b1d24ff")}
# (suffix, piece, part, category, cost): two free and two advertised outfits, and the wedding one.
OUTFITS = [("Cap", "Cap", 3, 0, 0), ("FlowerCrown", "FlowerCrown", 3, 0, 0), ("TopHat", "TopHat", 3, 0, 1),
           ("Sunglasses", "Sunglasses", 4, 0, 1), ("Wedding", "WeddingHat", 3, 1, 0)]


# ---------------------------------------------------------------------------------------------------------
# Vehicles: the ground line at y = 0, about 2.6 long. The second child is the front that covers the
# rider's legs; game 1 leaves it standing in its container.

def wheel(name, x, d=0.62, rim="#5a3d5cff", hub="#fff8f0ff"):
    return grp(name, [sprite("Tyre", "Circle", (d, d), "#3a2a3eff", order=1),
                      sprite("Hub", "Circle", (d * 0.5, d * 0.5), hub, order=2, line=(rim, 0.04)),
                      sprite("Cap", "Circle", (d * 0.16, d * 0.16), rim, order=3)], pos=(x, d / 2))


def scooter():
    # A leg shield in front of the rider: the seat table sits riders 0 to 1.3 above the ground line.
    return grp("CharacterVehicle1", [
        grp("Body", [sprite("Deck", "RoundedBox", (1.9, 0.24), "#3ccf6eff", pos=(0, 0.4), order=0, corner=0.1,
                            line=("#23a454ff", 0.04)),
                     sprite("Seat", "RoundedBox", (0.8, 0.18), "#5a3d5cff", pos=(-0.45, 1.2), order=0,
                            corner=0.08),
                     sprite("Post", "Box", (0.12, 0.8), "#23a454ff", pos=(-0.45, 0.8), order=0)]),
        grp("Front", [sprite("Shield", "Polygon", (1.2, 1.5), "#3ccf6eff", order=40, line=("#23a454ff", 0.04),
                             points=[(-0.4, 0.3), (0.75, 0.3), (1.0, 1.75), (0.75, 1.85), (0.45, 1.05),
                                     (-0.4, 1.55)]),
                      sprite("Bar", "Capsule", (0.5, 0.08), "#5a3d5cff", pos=(0.9, 2.0), order=41, rot=90),
                      sprite("Lamp", "Circle", (0.2, 0.2), "#ffc83dff", pos=(0.9, 1.45), order=41,
                             line=("#e89a16ff", 0.03)),
                      sprite("Heart", "Polygon", (0.3, 0.3), "#fff8f0ff", pos=(0.1, 0.85), order=41,
                             points=heart_points(0.3))]),
        wheel("WheelBack", -0.7), wheel("WheelFront", 0.8)])


def car():
    # High doors: the seat table sits riders 0 to 1.3 above the ground line, and they look out over them.
    return grp("CharacterVehicle2", [
        grp("Body", [sprite("Back", "RoundedBox", (2.6, 1.4), "#ff4f81ff", pos=(0, 1.0), order=0, corner=0.4,
                            gradient=("#ff8fb1ff", 90), line=("#c2305cff", 0.05)),
                     sprite("Seat", "RoundedBox", (0.5, 0.9), "#5a3d5cff", pos=(-0.55, 1.6), order=-1,
                            corner=0.15)]),
        grp("Front", [sprite("Door", "RoundedBox", (2.4, 1.05), "#ff4f81ff", pos=(0, 1.1), order=40, corner=0.3,
                             gradient=("#ff8fb1ff", 90), line=("#c2305cff", 0.05)),
                      sprite("Stripe", "Box", (2.0, 0.08), "#fff8f0ff", pos=(0, 1.25), order=41),
                      sprite("Heart", "Polygon", (0.34, 0.34), "#fff8f0ff", pos=(0.05, 0.95), order=41,
                             points=heart_points(0.34)),
                      sprite("Glass", "Polygon", (0.4, 0.5), "#bfe6ffc0", order=39, line=("#5a3d5cff", 0.04),
                             points=[(0.5, 1.55), (0.68, 1.55), (0.52, 2.05), (0.44, 2.05)]),
                      sprite("Lamp", "Ellipse", (0.16, 0.12), "#ffc83dff", pos=(1.2, 1.2), order=42)]),
        wheel("WheelBack", -0.75, 0.66), wheel("WheelFront", 0.8, 0.66)])


def carriage():
    return grp("CharacterVehicle3", [
        grp("Body", [sprite("Cabin", "RoundedBox", (2.0, 2.3), "#fff8f0ff", pos=(0, 1.85), order=0, corner=0.6,
                            line=("#e89a16ff", 0.06), gradient=("#ffe9f0ff", 90)),
                     sprite("Window", "Polygon", (1.0, 1.0), "#bfe6ffff", pos=(0, 2.2), order=0,
                            points=heart_points(1.0), line=("#e89a16ff", 0.05)),
                     sprite("Dome", "Polygon", (0.5, 0.5), "#ffc83dff", pos=(0, 3.05), order=1,
                            points=star_points(0.25, 0.11), line=("#e89a16ff", 0.03))]),
        grp("Front", [sprite("Rail", "RoundedBox", (2.3, 1.0), "#ffc83dff", pos=(0, 1.2), order=40, corner=0.25,
                             line=("#e89a16ff", 0.05), gradient=("#ffe07aff", 90)),
                      sprite("Gem", "Polygon", (0.34, 0.34), "#e8174fff", pos=(0, 1.2), order=41,
                             points=heart_points(0.34))]),
        wheel("WheelBack", -0.75, 0.8, rim="#e89a16ff", hub="#ffc83dff"),
        wheel("WheelFront", 0.75, 0.8, rim="#e89a16ff", hub="#ffc83dff")])


# ---------------------------------------------------------------------------------------------------------
# Effects

def sparkle(name, colours, radius):
    """A burst of stars and hearts that pulses; the code removes it after two seconds."""
    bits = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        pts = star_points(0.14, 0.06) if i % 2 == 0 else heart_points(0.22)
        bits.append(sprite("Bit%d" % i, "Polygon", (0.3, 0.3), colours[i % len(colours)],
                           pos=(radius * math.sin(a), radius * math.cos(a)), order=60, points=pts))
    return grp(name, [grp("Burst", bits, components=[{"type": "AnimationSinScale", "_speed": 8, "_amount": 0.25}])])


def tears():
    return {"name": "Tears", "position": [0, -0.05], "components": [{
        "type": "ParticleSystem", "_looping": True, "_rateOverTime": 6, "_lifetime": 0.9, "_startSpeedMin": 0.6,
        "_startSpeedMax": 1.0, "_direction": 250, "_spread": 15, "_gravity": [0, -3], "_startColor": "#5bb6f0ff",
        "_endColor": "#5bb6f000", "_startSize": 0.09, "_endSize": 0.05, "_shapeRadius": 0.03,
        "_sortingOrder": 40}]}


CONFETTI = 100  # above every figure and effect on a mini game's canvas


def confetti():
    """Two cannons in the screen's lower corners, in canvas units: the bits fly up, fall and fade out. It
    plays when it is first shown."""
    def cannon(name, x, direction, colours):
        return rect_free(name, (x, -440), [{
            "type": "ParticleSystem", "_bursts": [{"time": 0, "count": 14}, {"time": 0.3, "count": 10}],
            "_lifetime": 2.8, "_startSpeedMin": 1000, "_startSpeedMax": 1600, "_direction": direction,
            "_spread": 30, "_gravity": [0, -1100], "_startColor": c, "_endColor": c[:7] + "00",
            "_startSize": 30, "_endSize": 20, "_shapeRadius": 40, "_sortingOrder": CONFETTI}
            for c in colours])
    return {"name": "Confetti", "components": [rect((0, 0), (10, 10))], "children": [
        cannon("Left", -820, 68, [PINK, GOLD, SKY]), cannon("Right", 820, 112, [GREEN, "#b57bffff", PINK])]}


def rect_free(name, pos, systems):
    """One object per particle system (an object holds one renderer)."""
    return {"name": name, "components": [rect(pos, (10, 10))], "children": [
        {"name": "Bits%d" % i, "components": [system]} for i, system in enumerate(systems)]}


def love_effect():
    # The game sets it at scale 100: its hearts are drawn at a hundredth.
    return grp("LoveEffect", [{"template": "Game/Prefabs/Effects/LoveHearts", "name": "Hearts",
                               "position": [0, -0.024], "scale": [0.01, 0.01, 1]}])


# ---------------------------------------------------------------------------------------------------------
# Game 1 item templates (UI)

def video_icon(name, pos):
    return node(name, [rect(pos, (70, 50))], [
        box("Screen", (-6, 0), (52, 44), WHITE, 10),
        box("Play", (24, 0), (26, 34), WHITE, shape=0, rotation=0),
    ])


def character_item():
    return node("CharacterItem", [rect((0, 0), (280, 360)), image("#ffffff00", 1, 40, raycast=True),
                                  {"type": "ClickTweenerPlayUi", "_data": wg.CLICK},
                                  {"type": "MiniGame1Character", "_container": "Container", "_selected": "Selected",
                                   "_button": "."}], [
        box("Selected", (0, 0), (300, 380), PINK, 50, active=False),
        box("Shadow", (0, -12), (280, 360), SHADOW, 40),
        box("Face", (0, 0), (280, 360), CARD, 40, children=[
            box("Floor", (0, -120), (200, 50), "#ffe1ebff", shape=2)]),
        node("Container", [rect((0, -125), (10, 10))]),
    ])


def choose_item(name, cls, picture_scale, picture_y):
    free = button("ButtonFree", (0, -230), (230, 140), GREEN, GREEN_SHADOW,
                  [text("Label", (0, 0), (220, 100), "Take", 48, WHITE)], active=False)
    ads = button("ButtonAds", (0, -230), (230, 140), GOLD, GOLD_RIM,
                 [video_icon("Video", (-62, 0)), text("Label", (30, 0), (150, 100), "Free", 46, PLUM)],
                 active=False)
    return node(name, [rect((0, 0), (250, 300)), image("#ffffff00", 1, 40, raycast=True),
                       {"type": "ClickTweenerPlayUi", "_data": wg.CLICK},
                       {"type": cls, "_root": "Root", "_container": "Root", "_picture": "Root/Picture",
                        "_freeBorder": "Root/FreeBorder", "_adsBorder": "Root/AdsBorder",
                        "_freeButton": "Root/ButtonFree", "_adsButton": "Root/ButtonAds", "_button": "."}], [
        node("Root", [rect((0, 0), (250, 300))], [
            box("Shadow", (0, -12), (250, 300), SHADOW, 40),
            box("FreeBorder", (0, 0), (262, 312), GREEN, 46),
            box("AdsBorder", (0, 0), (262, 312), GOLD, 46, children=[
                circle("Badge", (100, 130), 70, GOLD_RIM, children=[
                    box("Play", (4, 0), (26, 30), WHITE)])]),
            box("Face", (0, 0), (236, 286), CARD, 38),
            node("Picture", [rect((0, picture_y), (10, 10))], scale=[picture_scale, picture_scale, 1]),
            free, ads,
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------
# The scene

def canvas(name, order, comps=(), children=(), active=True):
    return node(name, [{"type": "Canvas", "_referenceResolution": [1920, 1080], "_matchWidthOrHeight": 0.5, "_screenMatchMode": "Expand",
                        "_sortingOrder": order}] + list(comps), list(children), active=active)


def title(name, value, pos=(0, 440), order=0):
    # A canvas of its own in its parent canvas's order, drawn after the parent: the figures and effects on
    # the stage (drawn at their sorting orders) stay under it.
    return node(name, [rect(pos, (1200, 150), anchor=((0.5, 0.5), (0.5, 0.5))),
                       {"type": "Canvas", "_sortingOrder": order}], [
        box("Ribbon", (0, -8), (900, 130), "#c2305cff", 65),
        box("Face", (0, 0), (900, 130), PINK, 65),
        text("Text", (0, 0), (860, 120), value, 70, WHITE, outline=("#c2305cff", 3)),
    ])


def hlist(name, pos, size, spacing):
    return node(name, [rect(pos, size), {"type": "HorizontalLayoutGroup", "_spacing": spacing,
                                          "_childAlignment": 4, "_childControlWidth": False,
                                          "_childControlHeight": False, "_childForceExpandWidth": False,
                                          "_childForceExpandHeight": False}])


def backdrop():
    return box("Backdrop", (0, 0), (0, 0), "#ffe1ebff", children=[]) | {
        "components": [stretch(), {"type": "Image", "_color": "#ffe1ebff", "_raycastTarget": True}]}


def podium(name, pos, w):
    return node(name, [rect(pos, (w, 90))], [box("Shadow", (0, -10), (w, 90), "#f2a7c0ff", shape=2),
                                             box("Top", (0, 0), (w, 90), "#fff8f0ff", shape=2)])


def game1_ui():
    phase1 = node("Phase1", [stretch()], [
        title("Title", "Who needs love?"),
        box("Panel", (0, 20), (1500, 520), "#ffffff80", 60),
        hlist("Characters", (0, 30), (1400, 420), 40),
        node("ButtonConfirm", [rect((0, -390), (420, 160)), {"type": "CanvasGroup"}], [
            button("Button", (0, 0), (420, 160), GREEN, GREEN_SHADOW,
                   [text("Label", (0, 0), (400, 120), "Choose", 64, WHITE)])]),
    ])
    phase2 = node("Phase2", [stretch()], [
        title("Title", "Dress up!"),
        podium("Podium", (-520, -130), 420),
        node("CharacterContainer", [rect((-520, -140), (10, 10))]),
        hlist("Skins", (260, -20), (1200, 320), 30),
    ], active=False)
    phase3 = node("Phase3", [stretch()], [
        title("Title", "Pick a ride!"),
        podium("Podium", (-330, -130), 900),
        node("VehicleContainer", [rect((-160, -150), (10, 10))]),
        node("CharacterContainer", [rect((-620, -140), (10, 10))]),
        hlist("Cars", (490, -20), (860, 320), 20),
        node("Confetti", [stretch()], [{"template": EFFECTS + "Confetti", "name": "Burst"}], active=False),
        button("ButtonLater", (760, 440), (300, 140), SKY, "#3a8cc4ff",
               [text("Label", (0, 0), (280, 100), "Later", 52, WHITE)]),
    ], active=False)
    ui = {"type": "MiniGame1Ui", "_characterPrefab": ITEMS + "CharacterItem", "_skinPrefab": ITEMS + "SkinItem",
          "_vehiclePrefab": ITEMS + "VehicleItem", "_scrollCharacters": "MiniGame1/UiCanvas/Phase1/Characters",
          "_scrollSkins": "MiniGame1/UiCanvas/Phase2/Skins", "_scrollCars": "MiniGame1/UiCanvas/Phase3/Cars",
          "_phase1": "MiniGame1/UiCanvas/Phase1", "_phase2": "MiniGame1/UiCanvas/Phase2",
          "_phase3": "MiniGame1/UiCanvas/Phase3",
          "_phase1ConfirmButton": "MiniGame1/UiCanvas/Phase1/ButtonConfirm/Button",
          "_phase1ConfirmButtonCanvasGroup": "MiniGame1/UiCanvas/Phase1/ButtonConfirm",
          "_phase2CharacterContainer": "MiniGame1/UiCanvas/Phase2/CharacterContainer",
          "_phase3CharacterContainer": "MiniGame1/UiCanvas/Phase3/CharacterContainer",
          "_phase3VehicleContainer": "MiniGame1/UiCanvas/Phase3/VehicleContainer",
          "_selectEffectPrefab": EFFECTS + "SelectEffect", "_confirmEffectPrefab": EFFECTS + "ConfirmEffect",
          "_confetti": "MiniGame1/UiCanvas/Phase3/Confetti", "_continueButton": "MiniGame1/UiCanvas/Phase3/ButtonLater"}
    # The confirm button's own name is what a player taps.
    phase1["children"][3]["children"][0]["name"] = "ButtonConfirm"
    ui["_phase1ConfirmButton"] = "MiniGame1/UiCanvas/Phase1/ButtonConfirm/ButtonConfirm"
    return canvas("UiCanvas", 0, [ui], [backdrop(), phase1, phase2, phase3], active=False)


def world():
    bg = "Background"
    objs = [sprite("Sky", "Box", (80, 40), "#8fd3f4ff", pos=(0, 6), layer=bg, gradient=("#ffe1ebff", 270)),
            sprite("Sun", "Circle", (3, 3), "#ffe07aff", pos=(9, 8), layer=bg, order=1)]
    for i, (x, w, c) in enumerate([(-14, 16, "#9be08aff"), (2, 20, "#7ccf6bff"), (16, 16, "#9be08aff")]):
        objs.append(sprite("Hill%d" % i, "Ellipse", (w, 8), c, pos=(x, -3.5), layer=bg, order=2))
    objs.append(sprite("Ground", "Box", (80, 12), "#7ccf6bff", pos=(0, -10), layer=bg, order=3,
                       gradient=("#3f9b4aff", 270)))
    objs.append(sprite("Road", "Box", (80, 1.2), "#f2d99aff", pos=(0, -4.6), layer=bg, order=4))
    for i in range(14):
        x = -24 + i * 3.7
        objs.append(sprite("Flower%d" % i, "Polygon", (0.5, 0.5), [PINK, GOLD, "#b57bffff"][i % 3],
                           pos=(x, -5.6 - (i % 2) * 0.5), layer=bg, order=5, points=heart_points(0.5)))
    # Each of the crowd stands whole behind the road, the ride and its rider (tears and hearts with it).
    crowd = [{"type": "SortingGroup", "_sortingOrder": CROWD}]
    lonely = grp("NoLovePeople", [{"name": "Spot%d" % i, "position": [-6.5 + i * 2.2, -4.0], "components": crowd}
                                  for i in range(3)])
    love = grp("LovePeople", [{"name": "Spot%d" % i, "position": [2.0 + i * 1.6, -4.0], "components": crowd}
                              for i in range(6)])
    # The closing turns the ride about y (it faces left), so it drives off to the left, front first.
    marks = [{"name": n, "position": p} for n, p in [
        ("CameraPoint1", [-4.3, -1.6]), ("CameraPoint2", [0, -0.8]), ("ToBeContinueVehicle", [-3, -5.2]),
        ("CharacterMovePlace", [-26, -5.2]), ("VehicleMovePlace", [-26, -5.2])]]
    rider = {"name": "ToBeContinueCharacter", "position": [-3, -5.2], "components": [rider_group()]}
    return grp("World", objs + [lonely, love, rider] + marks)


def world_canvas():
    start = node("ButtonStart", [rect((0, 300), (360, 130)), {"type": "CanvasGroup"}, image("#ffffff00", 1, 65, True),
                                 {"type": "ClickTweenerPlayUi", "_data": wg.CLICK}], [
        box("Shadow", (0, -10), (360, 130), GREEN_SHADOW, 65),
        box("Face", (0, 0), (360, 130), GREEN, 65, children=[
            text("Label", (0, 0), (340, 110), "Find love!", 54, WHITE, outline=("#23a454ff", 3))]),
    ], active=False, scale=[1, 1, 1])
    fade = box("Fade", (0, 0), (0, 0), DIM, active=False) | {"components": [stretch(), image(DIM)]}
    banner = node("ExitBanner", [rect((-1900, 0), (1400, 220))], [
        box("Shadow", (0, -12), (1400, 220), "#c2305cff", 110),
        box("Face", (0, 0), (1400, 220), PINK, 110, children=[
            text("Label", (0, 0), (1300, 180), "To be continued...", 96, WHITE, outline=("#c2305cff", 4))]),
    ], active=False)
    return canvas("WorldCanvas", 0, [], [start, fade, banner])


def game1():
    ctrl = {"type": "MiniGame1Controller", "_ui": "MiniGame1/UiCanvas", "_world": "MiniGame1/World",
            "_continueButton": "MiniGame1/WorldCanvas/ButtonStart",
            "_continueCanvasGroupButton": "MiniGame1/WorldCanvas/ButtonStart",
            "_noLovePeople": "MiniGame1/World/NoLovePeople", "_lovePeople": "MiniGame1/World/LovePeople",
            "_tearsPrefab": EFFECTS + "Tears", "_lovePrefab": EFFECTS + "LoveEffect", "_camera": "Main Camera",
            "_cameraPoint1": "MiniGame1/World/CameraPoint1", "_cameraPoint2": "MiniGame1/World/CameraPoint2",
            "_toBeContinueCharacterTransform": "MiniGame1/World/ToBeContinueCharacter",
            "_toBeContinueVehicleTransform": "MiniGame1/World/ToBeContinueVehicle",
            "_toBeContinueCharacterMovePlace": "MiniGame1/World/CharacterMovePlace",
            "_toBeContinueVehicleMovePlace": "MiniGame1/World/VehicleMovePlace",
            "_toBeContinueFade": "MiniGame1/WorldCanvas/Fade",
            "_continueButtonExit": "MiniGame1/WorldCanvas/ExitBanner"}
    return {"name": "MiniGame1", "active": False, "components": [ctrl],
            "children": [world(), world_canvas(), game1_ui()]}


def gear_icon(name, pos):
    teeth = [box("Tooth%d" % i, (0, 0), (22, 76), WHITE, 6, rotation=i * 45) for i in range(4)]
    return node(name, [rect(pos, (80, 80))], teeth + [circle("Ring", (0, 0), 56, WHITE),
                                                      circle("Hole", (0, 0), 24, SKY)])


def padlock(name, pos):
    return node(name, [rect(pos, (70, 80))], [
        box("Shackle", (0, 18), (46, 50), "#ffffff00", 23, children=[
            box("L", (-17, 0), (12, 50), WHITE, 6), box("R", (17, 0), (12, 50), WHITE, 6),
            box("T", (0, 20), (46, 12), WHITE, 6)]),
        box("Body", (0, -14), (70, 50), WHITE, 12)])


RESULT_ORDER = 1  # above the games' canvases, below the windows


def result_canvas():
    panel = node("Panel", [rect((0, -1200), (1100, 760))], [
        box("Shadow", (0, -14), (1100, 760), SHADOW, 64),
        box("Card", (0, 0), (1100, 760), CARD, 64),
        title("Title", "Sweet story!", (0, 330), order=RESULT_ORDER),
        node("Kids", [rect((0, 110), (800, 200))], [
            box("Plate", (0, 0), (640, 180), "#ffe1ebff", 90),
            node("Heart", [rect((-170, 0), (130, 130)), {"type": "Text", "_text": "♥", "_fontSize": 130,
                                                         "_alignment": 4, "_color": RED}]),
            text("KidsCount", (40, 0), (200, 150), "0", 110, PLUM),
            text("Label", (200, -50), (260, 60), "kids", 44, PLUM),
        ]),
        button("ButtonCity", (-250, -200), (380, 160), SKY, "#3a8cc4ff",
               [wg.house_icon("House", WHITE) | {"components": [rect((-110, 0), (80, 80))]},
                text("Label", (40, 0), (240, 120), "City", 60, WHITE)]),
        node("CityLock", [rect((-250, -200), (380, 160))], [
            box("Shadow", (0, -10), (380, 160), "#9d8fa0ff", 80),
            box("Face", (0, 0), (380, 160), "#c9bccbff", 80, children=[
                padlock("Lock", (-110, 0)), text("Label", (40, 0), (240, 120), "City", 60, WHITE)])]),
        button("ButtonNext", (250, -200), (380, 160), GREEN, GREEN_SHADOW,
               [text("Label", (0, 0), (360, 120), "Next", 64, WHITE)]),
        # Under the title ribbon (it reaches 450 out), beside the kids.
        button("ButtonSettings", (470, 170), (150, 150), SKY, "#3a8cc4ff", [gear_icon("Gear", (0, 0))]),
    ])
    root = node("Root", [stretch()], [box("Dim", (0, 0), (0, 0), DIM) | {"components": [stretch(), image(DIM, raycast=True)]},
                                      panel], active=False)
    win = {"type": "MiniGameResultWindow", "_root": "ResultCanvas/Root", "_rect": "ResultCanvas/Root/Panel",
           "_kidsCount": "ResultCanvas/Root/Panel/Kids/KidsCount", "_cityButton": "ResultCanvas/Root/Panel/ButtonCity",
           "_cityButtonLock": "ResultCanvas/Root/Panel/CityLock", "_nextButton": "ResultCanvas/Root/Panel/ButtonNext",
           "_cityClick": "ResultCanvas/Root/Panel/ButtonCity",
           "_settingsButton": "ResultCanvas/Root/Panel/ButtonSettings", "_title": "ResultCanvas/Root/Panel/Title/Text"}
    # Below the windows, which the manager gives orders from 2.
    return canvas("ResultCanvas", RESULT_ORDER, [win], [root])


def scene():
    master = {"type": "LevelMasterMiniGame", "_miniGame1Controller": "MiniGame1",
              "_windowResult": "ResultCanvas"}
    games = []
    for n in (2, 3):
        if os.path.exists(os.path.join(ROOT, "Resources", MG + "MiniGame%d.json" % n)):
            games.append({"template": MG + "MiniGame%d" % n, "name": "MiniGame%d" % n, "active": False})
            master["_miniGame%dController" % n] = "GameCanvas/MiniGame%d" % n
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "_orthographicSize": 5, "_backgroundColor": "#ffd3e2ff"}]},
        game1(),
        canvas("GameCanvas", 0, [], games),
        result_canvas(),
        {"name": "LevelMasterMiniGame", "components": [master]},
    ]}


# ---------------------------------------------------------------------------------------------------------
# Records

def load(name):
    return json.load(open(os.path.join(ROOT, "Resources", "Data", name + ".json")))


def save(name, obj):
    # Records stay readable, one level of nesting a space: designers edit them by hand too.
    with open(os.path.join(ROOT, "Resources", "Data", name + ".json"), "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def records():
    mg = load("MiniGame")
    for v in mg["_vehicles"]:
        v["_model"] = VEHICLES + v["_id"]
        v["_icon"] = VEHICLES + v["_id"]
    save("MiniGame", mg)
    chars = load("Characters")
    pairs = {(c["_type"], c["_sex"]) for c in mg["_cards"]}
    for rec in chars["_characters"]:
        if rec["_id"] in mg["_characters"] or (rec["_type"], rec["_sex"]) in pairs:
            rec["_model3D"] = "Game/Prefabs/Characters3D/" + rec["_id"]
        if rec["_id"] in mg["_characters"]:
            rec["_skins"] = [{"_id": rec["_id"] + "Skin" + suffix, "_type": rec["_type"],
                              "_parts": [{"Type": part, "Obj": SKINS + piece, "HideOriginal": False}],
                              "_icon": SKINS + piece,
                              "_catergory": enum_name("game::data::CharacterSkin::CategoryType", cat),
                              "_cost": enum_name("game::data::CharacterSkin::CostType", cost)}
                             for suffix, piece, part, cat, cost in OUTFITS]
    save("Characters", chars)


def main():
    for name, build in PIECES.items():
        write("Resources/" + SKINS + name + ".json", build())
    for build in (scooter, car, carriage):
        v = build()
        write("Resources/" + VEHICLES + v["name"] + ".json", v)
    write("Resources/" + EFFECTS + "SelectEffect.json", sparkle("SelectEffect", [PINK, GOLD, SKY], 0.9))
    write("Resources/" + EFFECTS + "ConfirmEffect.json", sparkle("ConfirmEffect", [GOLD, GREEN, PINK], 1.4))
    write("Resources/" + EFFECTS + "Tears.json", tears())
    write("Resources/" + EFFECTS + "Confetti.json", confetti())
    write("Resources/" + EFFECTS + "LoveEffect.json", love_effect())
    write("Resources/" + ITEMS + "CharacterItem.json", character_item())
    write("Resources/" + ITEMS + "SkinItem.json", choose_item("SkinItem", "MiniGame1Skin", 150, -20))
    write("Resources/" + ITEMS + "VehicleItem.json", choose_item("VehicleItem", "MiniGame1Vehicle", 70, -60))
    records()
    write("Scenes/MiniGame.json", scene())


if __name__ == "__main__":
    main()
