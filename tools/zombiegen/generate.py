#!/usr/bin/env python3
"""Writes the zombie shooting round: the scene ZombieShooting and its templates (zombies ordinary and big,
the barrel, the coin, the effects, the praise words and the gold label), all as vector shapes.

Run from the repository root: python3 tools/zombiegen/generate.py
The zombies are built from the character generator's parts; the interface from the home generator's.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import sibling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


cg = sibling("charactergen")
hg = sibling("homegen")
shape, group, r, darker = cg.shape, cg.group, cg.r, cg.darker
INK = cg.INK
node, rect, image, ui, circle, label, button, canvas, heart, stroke = (
    hg.node, hg.rect, hg.image, hg.ui, hg.circle, hg.label, hg.button, hg.canvas, hg.heart, hg.stroke)
CARD, SHADOW, RED, PINK, PLUM, GOLD, GOLD_RIM, GREEN, GREEN_SHADOW, WHITE = (
    hg.CARD, hg.SHADOW, hg.RED, hg.PINK, hg.PLUM, hg.GOLD, hg.GOLD_RIM, hg.GREEN, hg.GREEN_SHADOW, hg.WHITE)
DIM = "#3a1030b3"

FOLDER = "Game/Prefabs/ZombieShooting/"
OUT = os.path.join(hg.ROOT, "Resources", "Game", "Prefabs", "ZombieShooting")
CHAR, GROUND, WALL = 9, 10, 11


def P(name):
    return FOLDER + name


def particles(name, count, life, speed, color, end, size, gravity=-6.0, spread=360, radius=0.2, order=40,
              active=True, play=True, end_size=None):
    c = {"type": "ParticleSystem", "_playOnAwake": play, "_looping": False, "_duration": 0.3, "_rateOverTime": 0,
         "_bursts": [{"time": 0, "count": count}], "_maxParticles": count + 8, "_lifetime": life,
         "_startSpeedMin": speed[0], "_startSpeedMax": speed[1], "_direction": 90, "_spread": spread,
         "_gravity": [0, gravity], "_startColor": color, "_endColor": end, "_startSize": size,
         "_endSize": end_size if end_size is not None else size * 0.3, "_shapeRadius": radius, "_sortingOrder": order}
    return group(name, [], active=active, components=[c])


# ---------------------------------------------------------------------------------------------------------
# Zombies: a limp rag doll of hinged limbs that tears apart when it dies

def limb(name, pos, size, color, order, k, extra=()):
    return {"name": name, "layer": CHAR, "position": r((pos[0] * k, pos[1] * k)), "components": [
        {"type": "Rigidbody2D", "_mass": 0.05 * k, "_gravityScale": 1, "_angularDrag": 1},
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": r((size[0] * k, size[1] * k))},
        {"type": "HingeJoint2D", "_connectedBody": "."}],
        "children": [shape("Picture", "RoundedBox", (size[0] * k, size[1] * k), color, order=order,
                           corner=min(size) * 0.4 * k, line=(darker(color), 0.03 * k))] + list(extra)}


def zombie(name, skin, rags, trousers, k=1.0, big=False):
    s = lambda v: (v[0] * k, v[1] * k)
    head = [
        shape("EyeL", "Circle", s((0.16, 0.16)), "#fff59dff", pos=s((-0.12, 0.04)), order=cg.HEAD + 2, line=(INK, 0.02)),
        shape("EyeR", "Circle", s((0.11, 0.11)), "#fff59dff", pos=s((0.13, 0.06)), order=cg.HEAD + 2, line=(INK, 0.02)),
        shape("PupilL", "Circle", s((0.05, 0.05)), "#d32f2fff", pos=s((-0.11, 0.03)), order=cg.HEAD + 3),
        shape("PupilR", "Circle", s((0.04, 0.04)), "#d32f2fff", pos=s((0.14, 0.05)), order=cg.HEAD + 3),
        shape("Mouth", "RoundedBox", s((0.3, 0.08)), "#3e1f1fff", pos=s((0, -0.17)), corner=0.03 * k, order=cg.HEAD + 2),
        shape("Tooth", "Box", s((0.05, 0.05)), "#fffde7ff", pos=s((0.05, -0.15)), order=cg.HEAD + 3),
        shape("Stitch", "RoundedBox", s((0.03, 0.22)), INK, pos=s((-0.2, 0.2)), rot=30, corner=0.01, order=cg.HEAD + 3),
        shape("Hair", "Polygon", s((0.6, 0.2)), "#4e342eff", pos=s((0, 0.3)), order=cg.HEAD + 1,
              points=[s(p) for p in [(-0.3, -0.05), (-0.15, 0.1), (0, 0.0), (0.15, 0.12), (0.3, -0.05)]])]
    if big:
        head.append(shape("Horn", "Polygon", s((0.2, 0.2)), "#ffe0b2ff", pos=s((0.18, 0.34)), order=cg.HEAD,
                          points=[s(p) for p in [(-0.06, 0), (0.06, 0), (0.02, 0.16)]]))
    body = group("Body", [
        limb("LegL", (-0.14, -0.5), (0.2, 0.55), trousers, cg.LEGS, k),
        limb("LegR", (0.14, -0.5), (0.2, 0.55), trousers, cg.LEGS, k),
        limb("Torso", (0, -0.05), (0.6, 0.6), rags, cg.BODY, k,
             [shape("Tear", "Polygon", s((0.2, 0.2)), skin, pos=s((0.12, -0.1)), order=cg.BODY + 1,
                    points=[s(p) for p in [(-0.08, 0.08), (0.1, 0.02), (-0.02, -0.1)]])]),
        limb("ArmL", (-0.32, 0.05), (0.5, 0.16), skin, cg.ARMS, k),
        limb("ArmR", (0.4, 0.1), (0.5, 0.16), skin, cg.ARMS, k),
        limb("Head", (0, 0.48), (0.62, 0.58), skin, cg.HEAD, k, head),
    ], components=[{"type": "RagDoll", "MaxLerp": 0.2, "ComeBackTime": 0.5, "PushForce": 0.4 * k}])
    body["layer"] = CHAR
    comp = {"type": "ZombieBigZS" if big else "ZombieZS", "_rigid": ".", "BodyRigid": "Body/Torso",
            "_ragDoll": "Body", "_moneyEffect": P("MoneyEffect"), "_coinPrefab": P("Coin"),
            "_bloodEffect": P("BloodEffect"), "_inscriptionPrefab": P("Inscription"),
            "_coinsTextViewPrefab": P("CoinsText"), "_rarityShowInscriptionEffect": 0.35,
            # A round of twenty to forty kills pays about what a group of levels does: the bonus adds to
            # the levels' gold instead of drowning it.
            "_minGold": ZOMBIE_GOLD[0], "_maxGold": ZOMBIE_GOLD[1],
            "_splatSounds": ["zombie_splat1", "zombie_splat2"], "_whooshSounds": ["whoosh1", "whoosh2"]}
    if big:
        comp["_zombiePiecesEffect"] = P("ZombiePieces")
    return {"name": name, "layer": CHAR, "components": [
        {"type": "Rigidbody2D", "_mass": 0.5 * k * k, "_angularDrag": 0.5},
        {"type": "CapsuleCollider2D", "_size": r((0.7 * k, 1.6 * k)), "_material": {"Friction": 0.6, "Bounciness": 0.1}},
        comp], "children": [body]}


ZOMBIE_GOLD = (5, 14)


def barrel():
    red, band = "#e53935ff", "#8e2424ff"
    return {"name": "Barrel", "layer": CHAR, "components": [
        {"type": "Rigidbody2D", "_mass": 0.4, "_angularDrag": 0.5},
        {"type": "BoxCollider2D", "_size": [0.62, 0.82], "_material": {"Friction": 0.6, "Bounciness": 0.1}},
        {"type": "BarrelZS", "_boomEffect": P("BoomEffect"), "_receiver": "Receiver"}], "children": [
        {"name": "Receiver", "layer": CHAR, "components": [
            {"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.7, 0.9]}, {"type": "ArrowEdgeReceiverZS"}]},
        shape("Can", "RoundedBox", (0.62, 0.82), red, order=2, corner=0.1, line=(band, 0.035),
              gradient=("#b71c1cff", 0)),
        shape("BandTop", "RoundedBox", (0.66, 0.08), band, pos=(0, 0.24), corner=0.03, order=3),
        shape("BandBottom", "RoundedBox", (0.66, 0.08), band, pos=(0, -0.24), corner=0.03, order=3),
        shape("Sign", "Polygon", (0.3, 0.26), "#ffd54fff", order=4, line=(INK, 0.02),
              points=[(-0.15, -0.11), (0.15, -0.11), (0, 0.15)]),
        shape("Mark", "RoundedBox", (0.035, 0.1), INK, pos=(0, 0.0), corner=0.015, order=5),
        shape("Shine", "RoundedBox", (0.07, 0.5), "#ffffff55", pos=(-0.19, 0.02), corner=0.03, order=5)]}


def coin():
    return {"name": "Coin", "layer": CHAR, "components": [
        {"type": "Rigidbody2D", "_mass": 0.05},
        {"type": "CircleCollider2D", "_radius": 0.16, "_material": {"Friction": 0.4, "Bounciness": 0.5}},
        {"type": "CoinZS", "_body": "."}], "children": [
        shape("Face", "Circle", (0.32, 0.32), GOLD, order=35, line=(GOLD_RIM, 0.04)),
        shape("Inner", "Circle", (0.18, 0.18), "#ffe082ff", order=36),
        shape("Glint", "RoundedBox", (0.05, 0.12), WHITE, pos=(-0.05, 0.04), rot=20, corner=0.02, order=37)]}


def text_view():
    return {"name": "CoinsText", "components": [
        {"type": "TextRenderer", "_text": "+100", "_size": 0.42, "_color": GOLD, "_outlineColor": "#8a4b00ff",
         "_outlineWidth": 0.06, "_sortingOrder": 60}]}


def burst_star(n, outer, inner):
    return [(math.cos(math.pi * i / n) * (outer if i % 2 == 0 else inner),
             math.sin(math.pi * i / n) * (outer if i % 2 == 0 else inner)) for i in range(2 * n)]


def word(name, text, fill, rim):
    return group(name, [
        shape("Burst", "Polygon", (1.5, 0.8), fill, order=55, line=(rim, 0.04),
              points=[(x * 0.85, y * 0.4) for x, y in burst_star(9, 1.0, 0.78)]),
        {"name": "Text", "components": [{"type": "TextRenderer", "_text": text, "_size": 0.3, "_color": WHITE,
                                         "_outlineColor": rim, "_outlineWidth": 0.04, "_sortingOrder": 56}]},
    ], active=False)


def inscription():
    plain = [("Cool", "COOL!", PINK, "#b0123dff"), ("Splat", "SPLAT!", "#7cb342ff", "#33691eff"),
             ("Awesome", "AWESOME!", "#5bb6f0ff", "#1f6fa8ff")]
    heads = [("Headshot", "HEADSHOT!", RED, "#7a0a28ff"), ("Bullseye", "BULLSEYE!", "#ff9800ff", "#a85a00ff")]
    words = [word(n, t, f, rim) for n, t, f, rim in plain + heads]
    return {"name": "Inscription", "components": [{"type": "InscriptionZS",
                                                    "_inscriptions": [n for n, *_ in plain],
                                                    "_haedShotInscriptions": [n for n, *_ in heads]}],
            "children": words}


def effects():
    return {
        "MoneyEffect": particles("MoneyEffect", 22, 0.9, (3, 7), GOLD, "#ffc83d00", 0.22, gravity=-9, radius=0.3),
        "BloodEffect": particles("BloodEffect", 12, 0.6, (1.5, 4), "#9ccc65ff", "#33691e00", 0.16, gravity=-9,
                                 radius=0.05),
        "BoomEffect": group("BoomEffect", [
            particles("Fire", 40, 0.7, (3, 8), "#ffb300ff", "#e6510000", 0.5, gravity=2, radius=0.4),
            particles("Smoke", 16, 1.2, (1, 2.5), "#6d5a6bcc", "#6d5a6b00", 0.9, gravity=1.5, radius=0.6, order=39,
                      end_size=1.4),
            particles("Sparks", 24, 0.5, (6, 11), "#fff59dff", "#fff59d00", 0.1, gravity=-6, radius=0.2, order=41)]),
        "ZombiePieces": group("ZombiePieces", [
            particles("Chunks", 30, 1.4, (4, 9), "#8bc34aff", "#558b2f00", 0.35, gravity=-12, radius=0.8),
            particles("Drops", 40, 1.0, (3, 7), "#9ccc65ff", "#33691e00", 0.15, gravity=-12, radius=0.6)]),
        "Sky": {"name": "Sky", "components": [{"type": "Sky"}]},
    }


# ---------------------------------------------------------------------------------------------------------
# The scene

def archer():
    flash = lambda n, size, color, rot: shape(n, "Polygon", size, color, order=30, rot=rot,
                                              points=[(x * size[0] / 2, y * size[1] / 2) for x, y in burst_star(6, 1.0, 0.45)])
    fire = group("Fireshot", [
        flash("Flash0", (0.7, 0.7), "#fff59dff", 0),
        flash("Flash1", (0.45, 0.45), WHITE, 30),
        particles("Sparks", 6, 0.18, (2, 4), "#ffd54fff", "#ff8f0000", 0.08, gravity=0, spread=50, radius=0.05,
                  play=False),
    ], pos=(1.05, 0), components=[{"type": "FireshotZS", "_particleSystem": "Archer/Fireshot/Sparks",
                                    "_spriteRenderer": ["Archer/Fireshot/Flash0", "Archer/Fireshot/Flash1"]}])
    figure = {"name": "Figure", "template": "Game/Prefabs/Cupidon/Cupidon", "scale": [0.9, 0.9, 1]}
    return {"name": "Archer", "position": [0, -1.2, 0], "components": [{
        "type": "CupidonZS", "_arrowPrefab": "Game/Prefabs/Cupidon/Arrow", "_rotationSpeed": 12, "_throwForce": 2.4,
        "_aim": "Aim", "_lineAim": "AimLine", "_fireshot": "Archer/Fireshot", "_figure": "Archer/Figure"}], "children": [figure, fire]}


def cloud_seat():
    parts = [("Shade", (0.05, -0.25), (2.6, 0.7), "#cfe2f6ff", 0), ("Left", (-0.75, 0.0), (1.1, 1.1), WHITE, 1),
             ("Middle", (0.05, 0.15), (1.4, 1.4), WHITE, 1), ("Right", (0.85, -0.02), (0.95, 0.95), WHITE, 1),
             ("Base", (0, -0.12), (2.5, 0.6), WHITE, 2)]
    return group("Seat", [shape(n, "Circle" if n not in ("Shade", "Base") else "RoundedBox", s, c, pos=p,
                                order=-30 + o, corner=0.3) for n, p, s, c, o in parts], pos=(0, -2.1))


def ground():
    tufts = [shape("Tuft%d" % i, "Circle", (0.5, 0.34), "#7ed957ff", pos=(-11 + i * 1.1, 0.62), order=31)
             for i in range(21)]
    return {"name": "Ground", "layer": GROUND, "position": [0, -3.2, 0], "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "BoxCollider2D", "_size": [30, 1.3]},
        {"type": "GroundForCoinsZS"}], "children": [
        shape("Dirt", "Box", (30, 1.4), "#a8743fff", order=30, gradient=("#7d5228ff", 270)),
        shape("Grass", "RoundedBox", (30, 0.4), "#6cc04aff", pos=(0, 0.55), corner=0.2, order=32),
        shape("Stone0", "Ellipse", (0.5, 0.26), "#c79a66ff", pos=(-4.2, -0.2), order=31),
        shape("Stone1", "Ellipse", (0.34, 0.2), "#c79a66ff", pos=(2.9, -0.35), order=31),
        shape("Stone2", "Ellipse", (0.42, 0.22), "#c79a66ff", pos=(6.1, -0.1), order=31)] + tufts}


def walls():
    def wall(name, pos, size):
        return {"name": name, "layer": WALL, "position": list(pos), "components": [
            {"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "BoxCollider2D", "_isTrigger": True, "_size": list(size)},
            {"type": "WallZS"}]}
    return node("Walls", children=[wall("Left", (-10.5, 3, 0), (1, 40)), wall("Right", (10.5, 3, 0), (1, 40)),
                                   wall("Top", (0, 16, 0), (22, 1)), wall("Bottom", (0, -5.2, 0), (22, 1))])


def sight():
    return {"name": "Aim", "position": [0, 2, 0], "children": [
        shape("Ring", "Circle", (0.6, 0.6), "#ffffff00", order=50, line=(RED, 0.06)),
        shape("Dot", "Circle", (0.12, 0.12), RED, order=51)] + [
        shape("Tick%d" % i, "RoundedBox", (0.2, 0.06), RED, pos=(math.cos(a) * 0.42, math.sin(a) * 0.42),
              rot=math.degrees(a), corner=0.03, order=51) for i, a in enumerate((0, math.pi / 2, math.pi, 3 * math.pi / 2))]}


def aim_line():
    return {"name": "AimLine", "components": [{"type": "LineRenderer", "_points": [[0, -1.2], [0, 2]],
                                                "_useWorldSpace": True, "_startWidth": 0.05, "_endWidth": 0.05,
                                                "_startColor": "#ffffffcc", "_endColor": "#ffffff33", "_style": 1,
                                                "_dashLength": 0.25, "_gapLength": 0.18, "_sortingOrder": 45}]}


def pill(name, pos, size, anchor, children):
    return node(name, [rect(pos, size, anchor)], [ui("Shadow", (0, -10), size, SHADOW, 1, size[1] / 2),
                                                  ui("Card", (0, 0), size, CARD, 1, size[1] / 2)] + children)


def clock(name, pos):
    return circle(name, pos, 84, RED, [circle("Face", (0, 0), 62, CARD), stroke("Hand0", (0, 0), (0, 20), 9, RED),
                                        stroke("Hand1", (0, 0), (14, 0), 9, RED)])


def coin_icon(name, pos, d):
    return circle(name, pos, d, GOLD_RIM, [circle("Face", (0, 0), d * 0.82, GOLD),
                                           circle("Inner", (0, 0), d * 0.46, "#ffe082ff")])


def stepper(name, y, caption, options=None, lo=0, hi=1, step=0.1, value=0):
    path = "SettingsCanvas/Panel/Card/" + name
    comp = {"type": "OptionStepperUi", "_label": path + "/Value/Text", "_previous": path + "/ButtonPrevious",
            "_next": path + "/ButtonNext", "_value": value}
    if options:
        comp["_options"] = options
    else:
        comp.update({"_min": lo, "_max": hi, "_step": step})

    def arrow_button(bname, x, flip):
        return button(bname, (x, 0), (140, 140), (0.5, 0.5), [
            circle("Shadow", (0, -8), 120, SHADOW), circle("Face", (0, 0), 120, PINK, [
                hg.chevron("Arrow", (0, 0), 1.1, WHITE)], scale=(-1 if flip else 1, 1))])
    return node(name, [rect((0, y), (1000, 150)), comp], [
        label("Caption", (-260, 0), (460, 80), caption, 44, PLUM, align=3),
        arrow_button("ButtonPrevious", 120, True),
        ui("Value", (290, 0), (220, 110), "#f4e6ecff", 1, 55, children=[label("Text", (0, 2), (220, 100), "", 52, RED)]),
        arrow_button("ButtonNext", 460, False)])


def settings_ui():
    card = node("Card", [rect((0, 0), (1160, 900))], [
        ui("Shadow", (0, -12), (1160, 900), SHADOW, 1, 60), ui("Face", (0, 0), (1160, 900), CARD, 1, 60),
        label("Title", (0, 370), (900, 110), "Settings", 80, RED),
        stepper("Style", 250, "Sky style", options=["1", "2", "3"]),
        stepper("ZombieHealth", 110, "Zombie health", options=[str(i) for i in range(13)], value=6),
        stepper("Quantity", -30, "Zombies a second", options=["1", "2", "3", "4"], value=1),
        stepper("Cooldown", -170, "Shot cooldown", lo=0.02, hi=0.3, step=0.01, value=0.08),
        label("CooldownView", (0, -250), (1000, 60), "", 42, PLUM),
        # Inside the card: its lower edge is 450 down.
        button("ButtonClose", (230, -360), (420, 150), (0.5, 0.5), [
            ui("Shadow", (0, -12), (420, 150), GREEN_SHADOW, 1, 75), ui("Face", (0, 0), (420, 150), GREEN, 1, 75),
            label("Text", (0, 4), (380, 120), "Play", 70, WHITE, outline=GREEN_SHADOW)], shape=1, radius=75),
        # Leaves the round for the home screen; the gold shot so far is kept.
        button("ButtonHome", (-230, -360), (420, 150), (0.5, 0.5), [
            ui("Shadow", (0, -12), (420, 150), SHADOW, 1, 75), ui("Face", (0, 0), (420, 150), PINK, 1, 75),
            label("Text", (0, 4), (380, 120), "Home", 70, WHITE)], shape=1, radius=75),
    ])
    panel = node("Panel", [rect(stretch=True)], [ui("Dim", (0, 0), (4000, 4000), DIM), card], active=False)
    gear = button("ButtonZombieSettings", (-130, -130), (170, 170), (1, 1), [
        circle("Shadow", (0, -12), 170, SHADOW), circle("Face", (0, 0), 170, CARD, [hg.gear("Icon", (0, 0), 1.4, PLUM, CARD)])])
    gear["components"][0]["_safeArea"] = True  # clear of a notch
    return canvas("SettingsCanvas", 20, [gear, panel], [{
        "type": "CustomSettingsZS", "_styleDropdown": "SettingsCanvas/Panel/Card/Style",
        "_zombieHealthDropdown": "SettingsCanvas/Panel/Card/ZombieHealth",
        "_quantityPerSecondZombieDropdown": "SettingsCanvas/Panel/Card/Quantity",
        "_cooldownSlider": "SettingsCanvas/Panel/Card/Cooldown", "_cooldownView": "SettingsCanvas/Panel/Card/CooldownView",
        "_skyPrefab": P("Sky"), "_sky": "Sky", "_panel": "SettingsCanvas/Panel",
        "_openButton": "SettingsCanvas/ButtonZombieSettings", "_closeButton": "SettingsCanvas/Panel/Card/ButtonClose",
        "_homeButton": "SettingsCanvas/Panel/Card/ButtonHome"}])


def hud():
    timer = pill("Timer", (0, -100), (360, 130), (0.5, 1), [clock("Clock", (-110, 0)),
                                                            label("Text", (40, 2), (220, 110), "00:30", 72, PLUM)])
    title = node("Title", [rect((0, 80), (1100, 300)), {"type": "BonusLevelImageZS"}], [
        ui("Shadow", (0, -14), (1100, 300), SHADOW, 1, 80), ui("Face", (0, 0), (1100, 300), CARD, 1, 80),
        heart("HeartLeft", (-440, 20), 56, PINK), heart("HeartRight", (440, 20), 56, PINK),
        label("Text", (0, 40), (800, 140), "BONUS ROUND", 110, RED),
        label("Hint", (0, -80), (900, 80), "Hold to shoot the zombies!", 50, PLUM)])
    return canvas("Hud", 10, [timer, title], [{"type": "CountdownZS", "timeInSec": 30, "_view": "Hud/Timer/Text",
                                               "TimesUped": [{"target": "Spawner", "call": "StopSpawn"}]}])


def end_ui():
    card = node("Card", [rect((0, 0), (980, 760))], [
        ui("Shadow", (0, -12), (980, 760), SHADOW, 1, 60), ui("Face", (0, 0), (980, 760), CARD, 1, 60),
        heart("HeartLeft", (-330, 290), 44, PINK), heart("HeartRight", (330, 290), 44, PINK),
        label("Title", (0, 290), (560, 120), "Round over!", 84, RED),
        ui("GoldRow", (0, 110), (620, 170), "#fff0c2ff", 1, 85, children=[
            coin_icon("Coin", (-200, 0), 120), label("Text", (60, 4), (380, 140), "+0", 100, GOLD_RIM)]),
        label("Kills", (0, -50), (800, 80), "0 zombies", 56, PLUM),
        button("ButtonContinue", (0, -230), (560, 170), (0.5, 0.5), [
            ui("Shadow", (0, -14), (560, 170), GREEN_SHADOW, 1, 85), ui("Face", (0, 0), (560, 170), GREEN, 1, 85),
            ui("Shine", (0, 42), (480, 44), "#ffffff40", 1, 22),
            label("Text", (-20, 4), (440, 130), "Continue", 76, WHITE, outline=GREEN_SHADOW),
            hg.chevron("Arrow", (200, 2), 1.2, WHITE)], shape=1, radius=85, sound=False)])
    window = node("Window", [rect(stretch=True)], [ui("Dim", (0, 0), (4000, 4000), DIM), card], active=False)
    return canvas("EndCanvas", 30, [node("EndPanel", [rect(stretch=True), {
        "type": "EndGamePanelZS", "panel": "EndCanvas/EndPanel/Window",
        "_goldText": "EndCanvas/EndPanel/Window/Card/GoldRow/Text", "_killsText": "EndCanvas/EndPanel/Window/Card/Kills",
        "_continueButton": "EndCanvas/EndPanel/Window/Card/ButtonContinue",
        "OnContinue": [{"target": "GameManager", "call": "ContinuePhase"}]}], [window])])


def scene():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "_orthographicSize": 3.6, "_backgroundColor": hg.SKY}]}
    zombies = [P("Zombie%d" % i) for i in range(1, 4)]
    return {"objects": [
        camera,
        {"name": "Sky", "components": [{"type": "Sky"}]},
        {"name": "Clouds", "components": [{"type": "Cloud"}]},
        {"name": "Outline", "components": [{"type": "OutlineController", "_outlineWidth": 0.04}]},
        ground(), walls(), cloud_seat(), archer(), sight(), aim_line(),
        {"name": "Spawner", "components": [{
            "type": "SpawnerZS", "_zombiePrefabs": zombies, "_zombieBigPrefab": P("ZombieBig"),
            "_barrelPrefab": P("Barrel"), "_outlineController": "Outline", "_raritySpawnBarrels": 0.15,
            "SpawnStoped": [{"target": "GameManager", "call": "StopGame"}]}]},
        {"name": "GameManager", "components": [{
            "type": "ZombieShootingGameManager", "_startDelay": 2.0,
            "GameStarted": [{"target": "Archer", "call": "ActivateControl"}, {"target": "Spawner", "call": "StartSpawn"},
                            {"target": "Hud", "call": "Begin"}],
            "GameEnded": [{"target": "Archer", "call": "DeactivateControl"}, {"target": "EndGame", "call": "EndGame"}]}]},
        {"name": "EndGame", "components": [{"type": "EndGameManagerZS", "_confettis": ["ConfettiLeft", "ConfettiRight"],
                                            "_endGamePanel": "EndCanvas/EndPanel"}]},
        {"name": "ConfettiLeft", "template": "Game/Prefabs/Effects/Confetti", "position": [-4.5, -2.5, 0], "active": False},
        {"name": "ConfettiRight", "template": "Game/Prefabs/Effects/Confetti", "position": [4.5, -2.5, 0], "active": False},
        hud(), settings_ui(), end_ui(),
    ]}


def main():
    colours = [("#8bc34aff", "#6d5a4bff", "#45556bff"), ("#9ccc9cff", "#7b4f8aff", "#3e4f5fff"),
               ("#b5c96aff", "#4f7a8aff", "#5d4037ff")]
    for i, (skin, rags, trousers) in enumerate(colours):
        hg.write(os.path.join(OUT, "Zombie%d.json" % (i + 1)), zombie("Zombie%d" % (i + 1), skin, rags, trousers))
    hg.write(os.path.join(OUT, "ZombieBig.json"), zombie("ZombieBig", "#7cb342ff", "#4e342eff", "#263238ff", 1.8, True))
    hg.write(os.path.join(OUT, "Barrel.json"), barrel())
    hg.write(os.path.join(OUT, "Coin.json"), coin())
    hg.write(os.path.join(OUT, "CoinsText.json"), text_view())
    hg.write(os.path.join(OUT, "Inscription.json"), inscription())
    for name, obj in effects().items():
        hg.write(os.path.join(OUT, name + ".json"), obj)
    hg.write(os.path.join(hg.ROOT, "Scenes", "ZombieShooting.json"), scene())


if __name__ == "__main__":
    main()
