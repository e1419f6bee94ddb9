#!/usr/bin/env python3
"""Draws the winged archer's model and its skins as vector shapes.

Run from the repository root: python3 tools/archergen/generate.py
Only the "Model" subtree of Game/Prefabs/Cupidon/Cupidon and the CupidonSkin<N> templates are written; the
archer's root, bow, aim pieces and trajectory stay as they are, since stored level solutions replay them.
The archer faces +x. Each skin slot (Body, WingBack, WingFront) keeps one base sprite that a skin hides and
replaces with the same outline in its colours; the slot's detail children are translucent so they suit every
colour. Skins add their distinctive piece to the Head slot.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "charactergen"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, load  # noqa: E402
from generate import arc_points, darker, group, heart_points, hexfix, lighter, r, shape  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
CUPIDON = os.path.join(ROOT, "Resources", "Game", "Prefabs", "Cupidon")

INK = "#3b2a33ff"
SKIN = "#ffd9b3ff"
SKIN_LINE = "#c98f63ff"
HAIR = "#f5c342ff"
HAIR_LINE = "#c9962eff"
LINE_W = 0.035

# Sorting orders, back to front. The arrow uses 1..3 and the bow 3..7, the drawing hand 9.
WING_BACK, WING_FRONT = -9, -6  # each with two feather rows above it
LEG_FAR = LEG_NEAR = -3
TUNIC, TUNIC_DETAIL, EMBLEM = -2, -1, 0
BOW_ARM = 0
FIST = 6
HAIR_BACK, HEAD, EAR, FACE, FACE_TOP, CURLS, ACCESSORY = 6, 7, 8, 9, 10, 9, 11

HEAD_AT = (0.03, 0.9)
HEAD_D = 0.96
# Where the fist holds the bow: on the archer's axis, since the bow stays put when the model mirrors.
GRIP_AT = (0.9, 0.0)


# ---------------------------------------------------------------------------------------------------------
# Outlines

def wing_points(scale=1.15, feathers=6, depth=0.14, start=70.0, end=235.0, samples=8):
    """A fan of rounded feathers from the shoulder (0, 0): long ones up and back, short ones below."""
    pts = [(0.06 * scale, -0.02 * scale)]
    span = (end - start) / feathers
    for i in range(feathers):
        for s in range(samples + 1):
            u = s / samples
            a = start + span * (i + u)
            t = (a - start) / (end - start)
            reach = 0.3 + 0.72 * math.sin(math.pi * min(1.0, 0.15 + t * 1.1)) ** 0.6 * (1 - 0.55 * t)
            rr = reach * scale * (1 - depth * (1 - math.sin(math.pi * u)))
            pts.append((rr * math.cos(math.radians(a)), rr * math.sin(math.radians(a))))
    return pts


def tunic_points():
    """A chubby smock: narrow at the shoulders, round at the belly, three soft scallops at the hem."""
    pts = []
    top, hem = 0.4, -0.44
    for i in range(7):  # neckline, front to back
        a = math.pi * i / 6
        pts.append((0.2 * math.cos(a), top - 0.06 * math.sin(a)))
    for i in range(1, 9):  # back side bulging out
        t = i / 8
        y = top + (hem - top) * t
        pts.append((-(0.24 + 0.2 * math.sin(math.pi * min(1.0, t * 0.85))), y))
    scallops = 3
    x0, x1 = -0.4, 0.42
    for k in range(scallops):
        for s in range(1, 7):
            u = s / 6
            x = x0 + (x1 - x0) * (k + u) / scallops
            pts.append((x, hem - 0.06 * math.sin(math.pi * u)))
    for i in range(1, 8):  # front side, back up to the shoulder
        t = i / 8
        y = hem + (top - hem) * t
        pts.append((0.24 + 0.2 * math.sin(math.pi * min(1.0, (1 - t) * 0.85)), y))
    return pts


def band(a, b, width):
    """A strip from a to b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(a[0] + ox, a[1] + oy), (b[0] + ox, b[1] + oy), (b[0] - ox, b[1] - oy), (a[0] - ox, a[1] - oy)]


def limb(name, a, b, width, fill, order, line=(SKIN_LINE, LINE_W)):
    """A capsule from a to b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy) + width
    rot = round(math.degrees(math.atan2(dy, dx)) - 90, 2)
    return shape(name, "Capsule", (width, length), fill, pos=((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), rot=rot,
                 order=order, line=line)


def star_points(outer, inner, n=5, turn=90):
    return [((outer if i % 2 == 0 else inner) * math.cos(math.radians(turn + 180 * i / n)),
             (outer if i % 2 == 0 else inner) * math.sin(math.radians(turn + 180 * i / n))) for i in range(2 * n)]


# ---------------------------------------------------------------------------------------------------------
# Slot bases (shared by the model and the skins)

WING_BACK_AT, WING_BACK_ROT = (0.04, 0.4), -28
WING_FRONT_AT, WING_FRONT_ROT = (-0.2, 0.26), 6


def wing_base(name, fill, line, order, tip=None):
    return shape(name, "Polygon", (1, 1), fill, points=wing_points(), order=order, line=(line, LINE_W),
                 gradient=(tip or darker(fill, 0.9), 160))


def tunic_base(name, fill, line):
    return shape(name, "Polygon", (1, 1), fill, points=tunic_points(), order=TUNIC, line=(line, LINE_W),
                 gradient=(lighter(fill, 0.3), 90))


def feather_rows(order):
    """Inner feather rows: lighter, smaller scallops, so the wing reads as layered in any colour."""
    return [
        shape("Coverts", "Polygon", (1, 1), "#ffffff38", points=wing_points(0.76, 8, 0.2), order=order + 1,
              line=("#00000024", 0.02)),
        shape("Down", "Polygon", (1, 1), "#ffffff50", points=wing_points(0.44, 7, 0.22), order=order + 2,
              line=("#00000020", 0.018)),
    ]


# ---------------------------------------------------------------------------------------------------------
# The model

def head():
    parts = []
    for i, a in enumerate(range(40, 250, 30)):  # the curly mop behind the head
        rad = math.radians(a)
        parts.append(shape("BackCurl%d" % i, "Circle", (0.34, 0.34), HAIR, pos=(0.4 * math.cos(rad) - 0.03,
                           0.4 * math.sin(rad) + 0.03), order=HAIR_BACK, line=(HAIR_LINE, LINE_W)))
    parts.append(shape("Ear", "Ellipse", (0.15, 0.2), SKIN, pos=(-0.1, -0.04), order=EAR, line=(SKIN_LINE, 0.03)))
    parts.append(shape("EarIn", "Ellipse", (0.06, 0.1), "#f2b48cff", pos=(-0.095, -0.04), order=EAR))
    for i, a in enumerate(range(38, 160, 24)):  # the curls over the brow
        rad = math.radians(a)
        d = 0.25 if i % 2 == 0 else 0.22
        parts.append(shape("Curl%d" % i, "Circle", (d, d), HAIR, pos=(0.38 * math.cos(rad), 0.36 * math.sin(rad)),
                           order=CURLS, line=(HAIR_LINE, LINE_W)))
    parts.append(shape("TopCurl", "Circle", (0.2, 0.2), HAIR, pos=(0.02, 0.52), order=CURLS,
                       line=(HAIR_LINE, LINE_W)))
    parts.append(shape("TopCurlTwist", "Circle", (0.08, 0.08), "#00000000", pos=(0.04, 0.53), order=CURLS,
                       line=(HAIR_LINE, 0.025)))
    for i, (x, y, w) in enumerate(((0.17, 0.02, 0.17), (0.37, 0.01, 0.14))):
        parts.append(group("Eye%d" % i, [
            shape("White", "Ellipse", (w, 0.22), "#ffffffff", order=FACE, line=(INK, 0.022)),
            shape("Pupil", "Circle", (0.11, 0.11), "#2b1d24ff", pos=(w * 0.16, -0.02), order=FACE_TOP),
            shape("Shine", "Circle", (0.04, 0.04), "#ffffffff", pos=(w * 0.16 + 0.025, 0.015), order=FACE_TOP + 1),
        ], pos=(x, y)))
        parts.append(shape("Brow%d" % i, "Polygon", (w, 0.05), HAIR_LINE, pos=(x, y + 0.16), order=FACE,
                           points=arc_points(w * 0.9, 0.08, 0.15 * math.pi, 0.85 * math.pi, 8)))
    parts.append(shape("Nose", "Circle", (0.1, 0.1), SKIN, pos=(0.47, -0.06), order=HEAD, line=(SKIN_LINE, 0.03)))
    parts.append(shape("Smile", "Polygon", (0.2, 0.16), "#8c2f3cff", pos=(0.28, -0.19), order=FACE,
                       points=arc_points(0.2, 0.17, math.pi, 2 * math.pi)))
    parts.append(shape("Tongue", "Ellipse", (0.09, 0.045), "#ff7b92ff", pos=(0.28, -0.245), order=FACE_TOP))
    for i, x in enumerate((0.03, 0.39)):
        parts.append(shape("Blush%d" % i, "Ellipse", (0.15, 0.08), "#ff8fa8b8", pos=(x, -0.15), order=FACE))
    root = shape("Head", "Circle", (HEAD_D, HEAD_D), SKIN, pos=HEAD_AT, order=HEAD, line=(SKIN_LINE, LINE_W),
                 gradient=("#ffe8d1ff", 90))
    root["children"] = parts
    return root


def model():
    wing_back = wing_base("WingBack", "#f4f8ffff", "#aebfd8ff", WING_BACK, "#dfe8f7ff")
    wing_back.update(position=r(WING_BACK_AT), rotation=WING_BACK_ROT)
    wing_back["children"] = feather_rows(WING_BACK)
    wing_front = wing_base("WingFront", "#ffffffff", "#aebfd8ff", WING_FRONT, "#e6eef9ff")
    wing_front.update(position=r(WING_FRONT_AT), rotation=WING_FRONT_ROT)
    wing_front["children"] = feather_rows(WING_FRONT)

    body = tunic_base("Body", "#ff8fb1ff", "#c2527aff")
    heart = [shape("HeartBack", "Polygon", (0.33, 0.33), "#ffffffff", pos=(0.06, -0.15), order=EMBLEM,
                   points=heart_points(0.33)),
             shape("Heart", "Polygon", (0.25, 0.25), "#ff3d6eff", pos=(0.06, -0.14), order=EMBLEM,
                   points=heart_points(0.25))]
    body["children"] = [
        shape("Sash", "Polygon", (1, 1), "#ffffffa0", points=band((0.17, 0.35), (-0.38, -0.1), 0.12),
              order=TUNIC_DETAIL, line=("#0000001c", 0.018)),
        shape("Hem", "Polygon", (1, 1), "#00000018", order=TUNIC_DETAIL,
              points=[(x, y + 0.07) for x, y in tunic_points()[-28:-7]] +
                     [(x, y) for x, y in reversed(tunic_points()[-28:-7])]),
    ] + heart

    legs = [
        limb("LegFar", (-0.16, -0.34), (-0.22, -0.6), 0.25, "#f5c9a0ff", LEG_FAR),
        shape("FootFar", "Ellipse", (0.24, 0.14), "#f5c9a0ff", pos=(-0.18, -0.68), order=LEG_FAR,
              line=(SKIN_LINE, LINE_W)),
        limb("LegNear", (0.13, -0.36), (0.2, -0.6), 0.27, SKIN, LEG_NEAR),
        shape("FootNear", "Ellipse", (0.26, 0.15), SKIN, pos=(0.26, -0.68), order=LEG_NEAR,
              line=(SKIN_LINE, LINE_W)),
    ]
    neck = shape("Neck", "Ellipse", (0.3, 0.24), SKIN, pos=(0.02, 0.42), order=LEG_NEAR, line=(SKIN_LINE, LINE_W))
    bow_arm = [
        limb("BowArm", (0.2, 0.28), (GRIP_AT[0] - 0.06, GRIP_AT[1] + 0.02), 0.16, SKIN, BOW_ARM),
        shape("BowFist", "Circle", (0.2, 0.2), SKIN, pos=GRIP_AT, order=FIST, line=(SKIN_LINE, LINE_W)),
        shape("BowThumb", "Ellipse", (0.1, 0.07), SKIN, pos=(GRIP_AT[0] + 0.03, GRIP_AT[1] + 0.08), order=FIST,
              line=(SKIN_LINE, 0.025)),
    ]
    hand = shape("Hand", "Circle", (0.2, 0.2), SKIN, pos=(0.35, 0.2), order=9, line=(SKIN_LINE, LINE_W))
    hand["children"] = [limb("Forearm", (0.0, 0.0), (-0.3, -0.13), 0.15, SKIN, 8)]
    return {"name": "Model", "children": [wing_back] + legs + [neck, body] + bow_arm + [wing_front, head(), hand]}


# ---------------------------------------------------------------------------------------------------------
# Skins

def halo():
    return group("Hat", [
        shape("Glow", "Ellipse", (0.7, 0.26), "#fff3a040", order=ACCESSORY),
        shape("Ring", "Ellipse", (0.56, 0.17), "#00000000", order=ACCESSORY + 1, line=("#ffd23fff", 0.075)),
        shape("Spark", "Polygon", (0.1, 0.1), "#ffffffff", pos=(0.24, 0.05), order=ACCESSORY + 2,
              points=star_points(0.06, 0.02, 4)),
    ], pos=(0.0, 0.7))


def goggles():
    strap = [(0.45 * math.cos(math.radians(a)), 0.45 * math.sin(math.radians(a)))
             for a in range(30, 196, 15)]
    inner = [(x * 0.8, y * 0.8) for x, y in reversed(strap)]
    parts = [shape("Strap", "Polygon", (1, 1), "#6d4128ff", points=strap + inner, order=ACCESSORY,
                   line=("#4e2f1cff", 0.02))]
    for i, (x, y) in enumerate(((0.12, 0.34), (0.34, 0.25))):
        parts.append(shape("Rim%d" % i, "Circle", (0.23, 0.23), "#b07a4fff", pos=(x, y), order=ACCESSORY + 1,
                           line=("#4e2f1cff", 0.03)))
        parts.append(shape("Glass%d" % i, "Circle", (0.15, 0.15), "#9fe3ffff", pos=(x, y), order=ACCESSORY + 2,
                           gradient=("#e8faffff", 120)))
        parts.append(shape("Glint%d" % i, "Ellipse", (0.06, 0.03), "#ffffffff", pos=(x - 0.025, y + 0.035),
                           rot=30, order=ACCESSORY + 3))
    scarf = "#ff7043ff"
    parts.append(shape("Scarf", "RoundedBox", (0.46, 0.13), scarf, pos=(0.0, -0.5), corner=0.06,
                       order=ACCESSORY, line=(darker(scarf), 0.025)))
    parts.append(shape("ScarfTail", "Polygon", (1, 1), scarf, pos=(-0.18, -0.52), order=ACCESSORY,
                       line=(darker(scarf), 0.025),
                       points=[(0.02, 0.04), (-0.3, 0.02), (-0.42, -0.08), (-0.3, -0.06), (-0.36, -0.16),
                               (-0.04, -0.06)]))
    return group("Hat", parts)


def flower_crown():
    parts = [shape("Vine", "Polygon", (1, 1), "#5fb34aff", order=ACCESSORY, line=("#3f7f2eff", 0.02),
                   points=arc_points(0.9, 0.62, 0.08 * math.pi, 0.92 * math.pi, 12) +
                   list(reversed(arc_points(0.78, 0.5, 0.08 * math.pi, 0.92 * math.pi, 12))))]
    colors = ["#ff6f61ff", "#ffd23fff", "#ff8fb1ff", "#b388ffff", "#ff6f61ff"]
    for i, a in enumerate((25, 60, 95, 130, 160)):
        x, y = 0.43 * math.cos(math.radians(a)), 0.29 * math.sin(math.radians(a))
        petals = []
        for p in range(5):
            pa = math.radians(90 + 72 * p)
            petals.append(shape("Petal%d" % p, "Circle", (0.1, 0.1), colors[i],
                                pos=(0.05 * math.cos(pa), 0.05 * math.sin(pa)), order=ACCESSORY + 1,
                                line=(darker(colors[i], 0.75), 0.015)))
        petals.append(shape("Middle", "Circle", (0.07, 0.07), "#fff3b0ff", order=ACCESSORY + 2))
        parts.append(group("Flower%d" % i, petals, pos=(x, y)))
    for i, (x, y, rot) in enumerate(((0.3, 0.26, -40), (-0.1, 0.35, 20), (-0.36, 0.18, 60))):
        parts.append(shape("Leaf%d" % i, "Ellipse", (0.07, 0.15), "#7ed957ff", pos=(x, y), rot=rot,
                           order=ACCESSORY, line=("#3f7f2eff", 0.015)))
    return group("Hat", parts, pos=(0.0, 0.14))


def night_cap():
    body = [(0.45, 0.22), (0.32, 0.48), (0.08, 0.64), (-0.2, 0.72), (-0.45, 0.68), (-0.66, 0.55), (-0.8, 0.36),
            (-0.68, 0.38), (-0.52, 0.44), (-0.42, 0.32), (-0.45, 0.12)]
    parts = [shape("Cap", "Polygon", (1, 1), "#3949abff", points=body, order=ACCESSORY, line=("#1a237eff", 0.03),
                   gradient=("#5c6bc0ff", 90)),
             shape("Brim", "Polygon", (1, 1), "#e8eaf6ff", order=ACCESSORY + 1, line=("#9fa8daff", 0.02),
                   points=arc_points(0.98, 0.5, 0.0, math.pi, 12) +
                   list(reversed(arc_points(0.86, 0.36, 0.0, math.pi, 12)))),
             shape("Pompom", "Circle", (0.2, 0.2), "#ffffffff", pos=(-0.8, 0.34), order=ACCESSORY + 1,
                   line=("#9fa8daff", 0.025))]
    for i, (x, y, s) in enumerate(((-0.16, 0.56, 0.07), (0.16, 0.42, 0.06), (-0.42, 0.52, 0.05))):
        parts.append(shape("Star%d" % i, "Polygon", (s, s), "#ffe066ff", pos=(x, y), order=ACCESSORY + 2,
                           points=star_points(s, s * 0.45)))
    parts.append(shape("Moon", "Polygon", (0.14, 0.14), "#ffe066ff", pos=(-0.62, 0.5), order=ACCESSORY + 2,
                       points=arc_points(0.12, 0.12, 0.5 * math.pi, 1.5 * math.pi, 10) +
                       list(reversed(arc_points(0.07, 0.12, 0.5 * math.pi, 1.5 * math.pi, 10)))))
    return group("Hat", parts, pos=(0.0, 0.06))


def crown():
    pts = [(-0.3, 0.0), (0.3, 0.0), (0.34, 0.3), (0.17, 0.14), (0.0, 0.36), (-0.17, 0.14), (-0.34, 0.3)]
    parts = [shape("Crown", "Polygon", (1, 1), "#ffd23fff", points=pts, order=ACCESSORY, line=("#b8860bff", 0.03),
                   gradient=("#fff0a0ff", 90)),
             shape("Band", "RoundedBox", (0.6, 0.08), "#f0b400ff", pos=(0, 0.04), corner=0.03, order=ACCESSORY + 1)]
    for i, (x, y, c) in enumerate(((0.0, 0.04, "#e53935ff"), (-0.2, 0.04, "#42a5f5ff"), (0.2, 0.04, "#43a047ff"))):
        parts.append(shape("Jewel%d" % i, "Circle", (0.07, 0.07), c, pos=(x, y), order=ACCESSORY + 2,
                           line=("#ffffffc0", 0.012)))
    for i, (x, y) in enumerate(((-0.34, 0.3), (0.0, 0.36), (0.34, 0.3))):
        parts.append(shape("Pearl%d" % i, "Circle", (0.07, 0.07), "#fffdf0ff", pos=(x, y), order=ACCESSORY + 1))
    return group("Hat", parts, pos=(0.0, 0.42), rot=-8)


def pirate_bandana():
    red = "#e53935ff"
    parts = [shape("Scarf", "Polygon", (1, 1), red, order=ACCESSORY, line=("#8e1b19ff", 0.03),
                   points=arc_points(0.98, 0.66, 0.02 * math.pi, 0.98 * math.pi, 14) +
                   list(reversed(arc_points(0.9, 0.42, 0.05 * math.pi, 0.95 * math.pi, 14)))),
             shape("Knot", "Circle", (0.16, 0.16), red, pos=(-0.44, 0.12), order=ACCESSORY + 1,
                   line=("#8e1b19ff", 0.025)),
             shape("TailA", "Polygon", (1, 1), red, pos=(-0.46, 0.1), order=ACCESSORY, line=("#8e1b19ff", 0.025),
                   points=[(0, 0.03), (-0.3, -0.08), (-0.26, -0.2), (0.02, -0.05)]),
             shape("TailB", "Polygon", (1, 1), red, pos=(-0.46, 0.1), order=ACCESSORY, line=("#8e1b19ff", 0.025),
                   points=[(0, 0.0), (-0.18, -0.3), (-0.06, -0.34), (0.04, -0.04)])]
    for i, (x, y) in enumerate(((-0.2, 0.3), (0.02, 0.4), (0.24, 0.3), (-0.08, 0.2), (0.14, 0.18))):
        parts.append(shape("Dot%d" % i, "Circle", (0.06, 0.06), "#ffffffff", pos=(x, y), order=ACCESSORY + 1))
    parts.append(shape("Earring", "Circle", (0.09, 0.09), "#00000000", pos=(-0.1, -0.16), order=ACCESSORY,
                       line=("#ffd23fff", 0.025)))
    return group("Hat", parts, pos=(0.0, 0.1))


def bunny_ears():
    parts = []
    for i, (x, rot) in enumerate(((-0.16, 18), (0.14, -8))):
        ear = [(0.11 * math.cos(math.radians(a)), 0.34 + 0.36 * math.sin(math.radians(a)))
               for a in range(-90, 271, 20)]
        parts.append(group("Ear%d" % i, [
            shape("Outer", "Polygon", (1, 1), "#ffffffff", points=ear, order=ACCESSORY, line=("#d7b8c8ff", 0.03)),
            shape("Inner", "Polygon", (1, 1), "#ffb3cdff", order=ACCESSORY + 1,
                  points=[(x * 0.55, 0.34 + (y - 0.34) * 0.78) for x, y in ear]),
        ], pos=(x, 0.32), rot=rot))
    parts.append(shape("Band", "Polygon", (1, 1), "#ff8fb1ff", order=ACCESSORY + 2, line=("#c2527aff", 0.02),
                       points=arc_points(0.92, 0.62, 0.1 * math.pi, 0.9 * math.pi, 12) +
                       list(reversed(arc_points(0.84, 0.52, 0.1 * math.pi, 0.9 * math.pi, 12)))))
    parts.append(shape("Bow", "Polygon", (1, 1), "#ff5c8aff", pos=(0.3, 0.26), order=ACCESSORY + 3,
                       line=("#c2406aff", 0.02),
                       points=[(0, 0), (0.1, 0.07), (0.1, -0.07), (0, 0), (-0.1, 0.07), (-0.1, -0.07)]))
    return group("Hat", parts, pos=(0.0, 0.08))


# id: tunic, its line, back wing, front wing, wing line, the head piece.
SKINS = {
    1: ("#f2c14eff", "#b8860bff", "#fffaf0ff", "#ffffffff", "#e0b84cff", halo),
    2: ("#6ec6f0ff", "#1d6f96ff", "#d3f0ffff", "#e8f8ffff", "#6aaed6ff", goggles),
    3: ("#a5d66fff", "#4f8a2bff", "#eefbe0ff", "#f7fff0ff", "#94c46cff", flower_crown),
    4: ("#b39ddbff", "#5e35b1ff", "#4a3f7aff", "#5e548eff", "#2e2a4fff", night_cap),
    5: ("#ef5350ff", "#a82a28ff", "#ffd54fff", "#ffe082ff", "#c79a00ff", crown),
    6: ("#37474fff", "#1c262bff", "#eceff1ff", "#ffffffff", "#90a4aeff", pirate_bandana),
    7: ("#fff0f6ff", "#d7a1b8ff", "#ffd6e7ff", "#ffe8f1ff", "#e59bb8ff", bunny_ears),
}


def skin(n):
    if n == 0:
        return {"name": "CupidonSkin", "components": [{"type": "CupidonModelSkin", "Parts": []}]}
    tunic, tunic_line, back, front, wing_line, piece = SKINS[n]
    parts = [{"Type": 0, "Obj": "BodyPiece"}, {"Type": 1, "Obj": "WingBackPiece"},
             {"Type": 2, "Obj": "WingFrontPiece"}, {"Type": 3, "Obj": "Hat", "HideOriginal": False}]
    children = [tunic_base("BodyPiece", tunic, tunic_line),
                wing_base("WingBackPiece", back, wing_line, WING_BACK),
                wing_base("WingFrontPiece", front, wing_line, WING_FRONT),
                piece()]
    return {"name": "CupidonSkin", "components": [{"type": "CupidonModelSkin", "Parts": parts}],
            "children": children}


# ---------------------------------------------------------------------------------------------------------
# Bows: the limbs' outline and the string stay those of the first bow, so every bow draws and shoots alike.

def read(path):
    return load(path)


def limb_points():
    bow = read(os.path.join(CUPIDON, "Bows", "CupidonBowSkin0.json"))
    limbs = next(c for c in bow["children"] if c["name"] == "Limbs")
    return limbs["components"][0]["_points"]


def tips(color, line, kind):
    """Ornaments at both limb tips: a ball, a heart, a leaf or a star."""
    parts = []
    for i, y in enumerate((0.66, -0.66)):
        if kind == "heart":
            parts.append(shape("Tip%d" % i, "Polygon", (0.2, 0.2), color, pos=(0.02, y), order=6,
                               points=heart_points(0.2), line=(line, 0.02), rot=-90 if y > 0 else 90))
        elif kind == "leaf":
            parts.append(shape("Tip%d" % i, "Ellipse", (0.12, 0.26), color, pos=(0.05, y), order=6,
                               rot=-30 if y > 0 else 30, line=(line, 0.02)))
        elif kind == "star":
            parts.append(shape("Tip%d" % i, "Polygon", (0.22, 0.22), color, pos=(0.02, y), order=6,
                               points=star_points(0.12, 0.05), line=(line, 0.018)))
        else:
            parts.append(shape("Tip%d" % i, "Circle", (0.12, 0.12), color, pos=(0.02, y), order=6,
                               line=(line, 0.02)))
    return parts


def bow_wing(s):
    pts = [(0.0, 0.0), (0.14, 0.1 * s), (0.28, 0.1 * s), (0.22, 0.04 * s), (0.34, 0.04 * s), (0.24, -0.02 * s),
           (0.3, -0.06 * s), (0.1, -0.04 * s)]
    return shape("Wing%s" % ("Up" if s > 0 else "Down"), "Polygon", (1, 1), "#ffffffff", pos=(0.3, 0.12 * s),
                 points=[(x, y) for x, y in pts], order=6, line=("#c9a227ff", 0.015))


# id: limbs, their line, string, grip, tip ornament, extras, the heart on the grip (colour or None)
BOWS = {
    1: ("#f2c14eff", "#b8860bff", "#fffbe6ff", "#ffffffff", "ball", None, "#ff3d7fff"),
    2: ("#ff8fb1ff", "#c2527aff", "#ffffffff", "#ffffffff", "heart", None, "#ffffffff"),
    3: ("#8ecae6ff", "#1d6f96ff", "#e0f7ffff", "#e0f7ffff", "star", None, None),
    4: ("#4e342eff", "#2b1a15ff", "#fff1d6ff", "#f2c14eff", "star", None, "#f2c14eff"),
    5: ("#8d6e63ff", "#4e342eff", "#fff3e0ff", "#7ed957ff", "leaf", "vine", None),
    6: ("#263238ff", "#000000ff", "#ff5252ff", "#ff5252ff", "ball", "flame", None),
    7: ("#ffd23fff", "#b8860bff", "#fffdf0ff", "#ff3d6eff", "heart", "wings", "#ff3d6eff"),
}


def bow_parts(n):
    limbs, line, string, grip, tip, extra, ornament = BOWS[n]
    parts = [
        shape("String", "Box", (0.025, 1.26), string, pos=(-0.02, 0), order=3),
        shape("Limbs", "Polygon", (1, 1), limbs, points=limb_points(), order=4, line=(line, 0.03),
              gradient=(lighter(limbs, 0.35), 0)),
        shape("Grip", "RoundedBox", (0.12, 0.26), grip, pos=(0.28, 0), corner=0.05, order=5, line=(line, 0.02)),
    ] + tips(grip if tip != "leaf" else "#7ed957ff", line, tip)
    if ornament:
        parts.append(shape("Ornament", "Polygon", (0.16, 0.16), ornament, pos=(0.34, 0.0), order=6,
                           points=heart_points(0.16), line=(line, 0.011)))
    if extra == "vine":
        for i, y in enumerate((-0.4, -0.15, 0.15, 0.4)):
            parts.append(shape("Leaf%d" % i, "Ellipse", (0.08, 0.16), "#7ed957ff", pos=(0.27, y), order=6,
                               rot=50 if i % 2 else -50, line=("#3f7f2eff", 0.015)))
    elif extra == "flame":
        for i, y in enumerate((0.34, -0.34)):
            parts.append(shape("Flame%d" % i, "Polygon", (1, 1), "#ff7043ff", pos=(0.3, y), order=6,
                               line=("#ffd23fff", 0.015),
                               points=[(0.0, -0.1), (0.08, 0.0), (0.04, 0.02), (0.1, 0.12), (0.0, 0.05),
                                       (-0.04, 0.1), (-0.05, -0.02)]))
    elif extra == "wings":
        parts += [bow_wing(1), bow_wing(-1)]
    return parts


def bow(n):
    return {"name": "BowSkin", "children": bow_parts(n)}


# ---------------------------------------------------------------------------------------------------------
# Arrows: the first arrow's body, colliders, trigger and trail; only the picture and the trail's colours differ.

def tip_points(kind):
    if kind == "heart":
        return [(y + 0.05, -x) for x, y in heart_points(0.22)]
    if kind == "star":
        return star_points(0.13, 0.055, 5, 0)
    if kind == "leaf":
        return [(0.16 * math.cos(math.radians(a)), 0.07 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    if kind == "diamond":
        return [(0.14, 0.0), (0.0, 0.09), (-0.08, 0.0), (0.0, -0.09)]
    return [(0.12, 0.0), (-0.06, 0.1), (-0.02, 0.0), (-0.06, -0.1)]  # a plain head


# id: shaft, feathers, tip, tip line, tip kind, trail
ARROWS = {
    1: ("#f2c14eff", "#ffe9a8ff", "#ff3d7fff", "#b3124bff", "heart", "#ffd23fff"),
    2: ("#90a4aeff", "#e1f5feff", "#4fc3f7ff", "#0277bdff", "diamond", "#81d4faff"),
    3: ("#6d4c41ff", "#a5d66fff", "#ff6f61ff", "#a83228ff", "heart", "#c8f29bff"),
    4: ("#5e35b1ff", "#d1c4e9ff", "#ffd23fff", "#b8860bff", "star", "#b39ddbff"),
    5: ("#8d6e63ff", "#7ed957ff", "#7ed957ff", "#3f7f2eff", "leaf", "#a5d66fff"),
    6: ("#37474fff", "#ff7043ff", "#ffab40ff", "#e65100ff", "diamond", "#ff7043ff"),
    7: ("#ffffffff", "#ff8fb1ff", "#ff3d6eff", "#b80f3dff", "star", "#ff8fb1ff"),
}


def feather(name, y, color, s):
    return shape(name, "Polygon", (1, 1), color, pos=(-0.45, y), order=1, line=("#00000040", 0.015),
                 points=[(-0.12, 0), (0.12, 0), (0.02, 0.12 * s), (-0.2, 0.12 * s)])


def arrow_model(n):
    shaft, feathers, tip, tip_line, kind, _ = ARROWS[n]
    parts = [
        shape("Shaft", "Box", (1.0, 0.07), shaft, order=2, line=("#00000055", 0.015)),
        feather("FeatherTop", 0.07, feathers, 1),
        feather("FeatherBottom", -0.07, feathers, -1),
        shape("TipPicture", "Polygon", (1, 1), tip, pos=(0.55, 0), order=3, points=tip_points(kind),
              line=(tip_line, 0.025)),
    ]
    for i, x in enumerate((-0.3, -0.22)):
        parts.append(shape("Band%d" % i, "Box", (0.03, 0.09), feathers, pos=(x, 0), order=2))
    return {"name": "Model", "children": parts}


def arrow(n):
    base = read(os.path.join(CUPIDON, "Arrows", "CupidonArrowSkin0.json"))
    trail = ARROWS[n][5]
    for i, child in enumerate(base["children"]):
        if child["name"] == "Model":
            base["children"][i] = arrow_model(n)
        elif child["name"] == "Trail":
            c = child["components"][0]
            c["_startColor"], c["_endColor"] = trail, trail[:7] + "00"
    return base


# ---------------------------------------------------------------------------------------------------------
# Icons: the skins drawn on their own, sized for the shop and the chest (canvas units).

def dressed_model(n):
    """The archer's model in skin n: the slots' pictures in the skin's colours, its head piece on the head."""
    m = model()
    if n == 0:
        return m
    pieces = {c["name"]: c for c in skin(n)["children"]}
    slots = {"Body": "BodyPiece", "WingBack": "WingBackPiece", "WingFront": "WingFrontPiece"}
    for child in m["children"]:
        if child["name"] in slots:
            child["components"] = pieces[slots[child["name"]]]["components"]
        if child["name"] == "Head":
            child["children"].append(pieces["Hat"])
    return m


# The model's large pictures are templates of their own, placed by the archer and by every skin's icon; an icon
# overrides only the fields its skin changes (the colours) and adds the skin's piece after the part's children.
PARTS = "Game/Prefabs/Cupidon/Parts/"
SHARED_PARTS = ("WingBack", "Body", "WingFront", "Head")


def shared_parts():
    return [c for c in hexfix(model())["children"] if c["name"] in SHARED_PARTS]


def placed(m):
    """The model m with its shared parts as instances of their templates."""
    plain = {c["name"]: c for c in shared_parts()}
    children = []
    for c in hexfix(m)["children"]:
        base = plain.get(c["name"])
        if base is None:
            children.append(c)
            continue
        placement = lambda o: {k: v for k, v in o.items() if k not in ("components", "children")}
        own, comp = base["components"][0], c["components"][0]
        if placement(c) != placement(base) or own.keys() != comp.keys() or \
                c["children"][:len(base["children"])] != base["children"]:
            raise SystemExit("archergen: the %s of a skin is not the model's with other colours" % c["name"])
        o = {"template": PARTS + c["name"]}
        changed = {k: v for k, v in comp.items() if v != own[k]}
        if changed:
            o["components"] = [{"type": comp["type"], **changed}]
        if len(c["children"]) > len(base["children"]):
            o["children"] = c["children"][len(base["children"]):]
        children.append(o)
    return dict(m, children=children)


def icon(name, children, scale, pos=(0, 0), rot=0):
    return {"name": name, "position": r(pos) + [0], "rotation": rot, "scale": [scale, scale, 1],
            "children": children}


def cupidon_icon(n):
    return icon("CupidonSkin%dIcon" % n, [placed(dressed_model(n))], 95, pos=(-8, -20))


def bow_icon(n):
    parts = bow_parts(n) if n else read(os.path.join(CUPIDON, "Bows", "CupidonBowSkin0.json"))["children"]
    return icon("CupidonBowSkin%dIcon" % n, parts, 170, pos=(-40, 0), rot=-30)


def arrow_icon(n):
    model = arrow_model(n) if n else next(
        c for c in read(os.path.join(CUPIDON, "Arrows", "CupidonArrowSkin0.json"))["children"] if c["name"] == "Model")
    return icon("CupidonArrowSkin%dIcon" % n, [model], 80, rot=40)


def write(path, obj):
    with open(path, "w") as f:
        dump(hexfix(obj), f)


def main():
    path = os.path.join(CUPIDON, "Cupidon.json")
    archer = read(path)
    index = next(i for i, c in enumerate(archer["children"]) if c["name"] == "Model")
    archer["children"][index] = placed(model())
    # A full draw is a drag of a third of the framed view's height (10 units); the archer scales it with
    # the view, so it stays a third of the screen on taller screens too.
    next(c for c in archer["components"] if c["type"] == "Cupidon")["_teasDistance"] = 3.333
    write(path, archer)
    os.makedirs(os.path.join(CUPIDON, "Parts"), exist_ok=True)
    for part in shared_parts():
        write(os.path.join(CUPIDON, "Parts", part["name"] + ".json"), part)
    for n in range(8):
        write(os.path.join(CUPIDON, "Skins", "CupidonSkin%d.json" % n), skin(n))
    # The first bow and arrow are written by hand; the generator draws the others from them.
    for n in range(1, 8):
        write(os.path.join(CUPIDON, "Bows", "CupidonBowSkin%d.json" % n), bow(n))
        write(os.path.join(CUPIDON, "Arrows", "CupidonArrowSkin%d.json" % n), arrow(n))
    icons = os.path.join(CUPIDON, "Icons")
    os.makedirs(icons, exist_ok=True)
    for n in range(8):
        write(os.path.join(icons, "CupidonSkin%d.json" % n), cupidon_icon(n))
        write(os.path.join(icons, "CupidonBowSkin%d.json" % n), bow_icon(n))
        write(os.path.join(icons, "CupidonArrowSkin%d.json" % n), arrow_icon(n))


if __name__ == "__main__":
    main()
