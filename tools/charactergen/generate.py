#!/usr/bin/env python3
"""Writes the character, eye, kid and dummy templates and the CharacterGallery scene as vector shapes.

Run from the repository root: python3 tools/charactergen/generate.py
Every kind shares one object layout (root on layer 9, Model with the NoLove/InLove/Death pictures and the
watching eyes, LowerPoint, SexMarker, Steps, Bubbles and helmets); only the body shapes differ.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
PREFABS = os.path.join(ROOT, "Resources", "Game", "Prefabs")

INK = "#3b2a33ff"  # thin inner lines
OUTLINE_W = 0.03

# Sorting orders inside one character, back to front.
BACK, LEGS, BODY, ARMS, HEAD, FRONT, FACE, FACE_TOP, LOOK, LOOK_TOP, MARKER = range(0, 11)


def r(v):
    return [round(x, 4) for x in v]


def shape(name, kind, size, fill, pos=(0, 0), rot=0, order=BODY, line=None, points=None, corner=None,
          gradient=None, active=True, extra=None):
    c = {"type": "SpriteRenderer", "_shape": kind, "_size": r(size), "_fillColor": fill, "_sortingOrder": order}
    if line:
        c["_outlineColor"], c["_outlineWidth"] = line
    if points:
        c["_points"] = [r(p) for p in points]
    if corner is not None:
        c["_cornerRadius"] = corner
    if gradient:
        c["_gradient"] = True
        c["_gradientColor"], c["_gradientAngle"] = gradient
    if extra:
        c.update(extra)
    o = {"name": name}
    if pos != (0, 0):
        o["position"] = r(pos)
    if rot:
        o["rotation"] = rot
    if not active:
        o["active"] = False
    o["components"] = [c]
    return o


def group(name, children, pos=(0, 0), rot=0, active=True, components=None, scale=None):
    o = {"name": name}
    if pos != (0, 0):
        o["position"] = r(pos)
    if rot:
        o["rotation"] = rot
    if scale:
        o["scale"] = r(scale)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    o["children"] = children
    return o


def darker(hex_color, f=0.7):
    h = hex_color.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join("%02x" % int(v * f) for v in rgb) + "ff"


def lighter(hex_color, f=0.45):
    h = hex_color.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join("%02x" % int(v + (255 - v) * f) for v in rgb) + "ff"


def heart_points(size):
    pts = []
    for i in range(28):
        t = 2 * math.pi * i / 28
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x / 34 * size, (y + 2.5) / 34 * size))
    return pts


def arc_points(w, h, start, end, n=12):
    """A filled half-moon: the chord closes the arc (a smile when start..end spans the lower half)."""
    pts = [(w / 2 * math.cos(a), h / 2 * math.sin(a))
           for a in (start + (end - start) * i / n for i in range(n + 1))]
    return pts


def tri(a, b, c):
    return [a, b, c]


# ---------------------------------------------------------------------------------------------------------
# Eyes (also the templates the dressed models use)

def eye_usual():
    return group("EyeUsual", [
        shape("White", "Ellipse", (0.15, 0.19), "#ffffffff", order=FACE, line=(INK, 0.018)),
        shape("Pupil", "Circle", (0.085, 0.085), "#2b1d24ff", pos=(0.01, -0.01), order=FACE_TOP),
        shape("Shine", "Circle", (0.03, 0.03), "#ffffffff", pos=(0.03, 0.02), order=FACE_TOP + 1),
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": 0}])


def eye_love():
    return group("EyeLove", [
        shape("Heart", "Polygon", (0.2, 0.2), "#ff3d6eff", points=heart_points(0.2), order=FACE,
              line=("#b0123dff", 0.015)),
        shape("Shine", "Circle", (0.035, 0.035), "#ffffffcc", pos=(-0.04, 0.04), order=FACE_TOP),
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": 1}])


def eye_wonder(name="EyeWonder", order=FACE):
    return group(name, [
        shape("White", "Circle", (0.2, 0.2), "#ffffffff", order=order, line=(INK, 0.02)),
        shape("Pupil", "Circle", (0.075, 0.075), "#2b1d24ff", pos=(0, 0.05), order=order + 1),
        shape("Shine", "Circle", (0.025, 0.025), "#ffffffff", pos=(0.018, 0.065), order=order + 2),
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": 2}])


def eye_dead():
    bar = lambda n, rot: shape(n, "RoundedBox", (0.17, 0.045), "#2b1d24ff", rot=rot, corner=0.02, order=FACE)
    return group("EyeDead", [bar("Stroke1", 45), bar("Stroke2", -45)],
                 components=[{"type": "CharacterEye", "_eye": ".", "_type": 3}])


EYES = {"Usual": "Game/Prefabs/Eyes/EyeUsual", "Love": "Game/Prefabs/Eyes/EyeLove",
        "Wonder": "Game/Prefabs/Eyes/EyeWonder", "Dead": "Game/Prefabs/Eyes/EyeDead"}


def eye_instance(kind, name, pos, scale=1.0):
    o = {"template": EYES[kind], "name": name, "position": r(pos)}
    if scale != 1.0:
        o["scale"] = r((scale, scale, 1))
    return o


# ---------------------------------------------------------------------------------------------------------
# Faces: the three state pictures and the watching eyes

def faces(eyes, mouth_at, mouth_w=0.16, eye_scale=1.0, blush=True):
    """eyes: the eye centres (one or two). Returns NoLove, InLove, Death and Look objects."""
    mx, my = mouth_at
    names = ["EyeL", "EyeR"]
    smile = arc_points(mouth_w, mouth_w * 0.8, math.pi, 2 * math.pi)
    grin = arc_points(mouth_w * 1.25, mouth_w * 1.15, math.pi, 2 * math.pi)
    no_love = group("NoLove", [eye_instance("Usual", names[i], p, eye_scale) for i, p in enumerate(eyes)] + [
        shape("Mouth", "Polygon", (mouth_w, mouth_w), "#8c2f3cff", pos=mouth_at, points=smile, order=FACE)])
    love_parts = [eye_instance("Love", names[i], p, eye_scale) for i, p in enumerate(eyes)] + [
        shape("Mouth", "Polygon", (mouth_w, mouth_w), "#8c2f3cff", pos=mouth_at, points=grin, order=FACE),
        shape("Tongue", "Ellipse", (mouth_w * 0.5, mouth_w * 0.3), "#ff7b92ff", pos=(mx, my - mouth_w * 0.38),
              order=FACE_TOP)]
    if blush:
        for i, (ex, ey) in enumerate(eyes):
            love_parts.append(shape("Blush%d" % i, "Ellipse", (0.12, 0.06), "#ff8fa8b0",
                                    pos=(ex + (0.07 if ex >= mx else -0.07), ey - 0.12), order=FACE))
    in_love = group("InLove", love_parts, active=False)
    death = group("Death", [eye_instance("Dead", names[i], p, eye_scale) for i, p in enumerate(eyes)] + [
        shape("Mouth", "RoundedBox", (mouth_w, 0.035), "#5a2330ff", pos=mouth_at, corner=0.015, order=FACE),
        shape("Tongue", "Capsule", (0.06, 0.09), "#ff7b92ff", pos=(mx + 0.03, my - 0.05), order=FACE_TOP)],
        active=False)
    look_eyes = []
    for i, p in enumerate(eyes):
        e = eye_wonder("Eye%d" % (i + 1), LOOK)
        e["position"] = r(p)
        e["active"] = False
        if eye_scale != 1.0:
            e["scale"] = r((eye_scale, eye_scale, 1))
        e.pop("components")
        look_eyes.append(e)
    look = group("Look", look_eyes, components=[{
        "type": "CharacterLookAt", "_eye1": "Model/Look/Eye1", "_eye2": "Model/Look/Eye2" if len(eyes) > 1 else ""}])
    return [no_love, in_love, death, look]


# ---------------------------------------------------------------------------------------------------------
# Bodies, one function per kind. Walkers stand 1.6 tall centred on the root (feet at y = -0.8).

HEAD_Y = 0.38


def legs(color, shoe="#4a3b42ff"):
    out = []
    for i, x in enumerate((-0.15, 0.15)):
        out.append(shape("Leg%d" % i, "RoundedBox", (0.17, 0.34), color, pos=(x, -0.6), corner=0.06, order=LEGS))
        out.append(shape("Shoe%d" % i, "Ellipse", (0.24, 0.11), shoe, pos=(x + (0.03 if x > 0 else -0.03), -0.755),
                         order=LEGS + 1))
    return out


def arms(color, hand, y=-0.15):
    out = []
    for i, x in enumerate((-0.37, 0.37)):
        out.append(shape("Arm%d" % i, "Capsule", (0.14, 0.4), color, pos=(x, y), rot=(12 if x < 0 else -12),
                         order=ARMS, line=(darker(color), OUTLINE_W)))
        out.append(shape("Hand%d" % i, "Circle", (0.13, 0.13), hand, pos=(x * 1.08, y - 0.2), order=ARMS + 1))
    return out


def torso(color, female, y=-0.2):
    if female:
        dress = [(-0.42, -0.48), (0.42, -0.48), (0.25, 0.1), (-0.25, 0.1)]
        return [shape("Dress", "Polygon", (0.84, 0.6), color, pos=(0, y), points=dress, order=BODY,
                      line=(darker(color), OUTLINE_W), gradient=(lighter(color, 0.25), 90))]
    return [shape("Shirt", "RoundedBox", (0.66, 0.64), color, pos=(0, y), corner=0.2, order=BODY,
                  line=(darker(color), OUTLINE_W), gradient=(lighter(color, 0.25), 90))]


def head(skin, y=HEAD_Y, d=0.74):
    return [shape("Head", "Circle", (d, d), skin, pos=(0, y), order=HEAD, line=(darker(skin), OUTLINE_W))]


def human_ears(skin, y=HEAD_Y):
    return [shape("Ear%d" % i, "Ellipse", (0.12, 0.17), skin, pos=(x, y), order=HEAD - 1,
                  line=(darker(skin), OUTLINE_W)) for i, x in enumerate((-0.37, 0.37))]


def bow_tie(color, pos):
    x, y = pos
    return [shape("BowL", "Polygon", (0.2, 0.14), color, pos=pos, order=FRONT + 1,
                  points=[(0, 0), (-0.11, 0.07), (-0.11, -0.07)]),
            shape("BowR", "Polygon", (0.2, 0.14), color, pos=pos, order=FRONT + 1,
                  points=[(0, 0), (0.11, 0.07), (0.11, -0.07)]),
            shape("BowKnot", "Circle", (0.06, 0.06), darker(color, 0.8), pos=pos, order=FRONT + 2)]


def human(skin, shirt, trousers, hair, female, style):
    parts = legs(trousers) + torso(shirt, female) + arms(skin if female else shirt, skin)
    parts += human_ears(skin) + head(skin)
    if style == "eur":
        if female:
            parts.append(shape("HairBack", "RoundedBox", (0.9, 0.85), hair, pos=(0, 0.28), corner=0.3, order=BACK))
            parts.append(shape("Fringe", "Ellipse", (0.78, 0.36), hair, pos=(0, 0.66), order=FRONT))
            parts += bow_tie("#ff5c8aff", (0.26, 0.74))
        else:
            parts.append(shape("Hair", "Polygon", (0.8, 0.35), hair, pos=(0, 0.62), order=FRONT,
                               points=[(-0.38, -0.05), (-0.3, 0.14), (-0.05, 0.2), (0.2, 0.18), (0.38, 0.06),
                                       (0.36, -0.1), (0.15, 0.02), (-0.1, -0.02), (-0.3, -0.12)]))
    elif style == "afro":
        parts.append(shape("Afro", "Circle", (1.0, 1.0), hair, pos=(0, 0.55), order=BACK))
        parts.append(shape("AfroTop", "Ellipse", (0.7, 0.3), hair, pos=(0, 0.73), order=FRONT))
        if female:
            parts.append(shape("Band", "RoundedBox", (0.78, 0.08), "#ffd23fff", pos=(0, 0.66), corner=0.04,
                               order=FRONT + 1))
            for i, x in enumerate((-0.39, 0.39)):
                parts.append(shape("Earring%d" % i, "Circle", (0.07, 0.07), "#ffd23fff", pos=(x, 0.24),
                                   order=FRONT))
    elif style == "ork":
        for i, s in enumerate((-1, 1)):
            parts.append(shape("PointyEar%d" % i, "Polygon", (0.3, 0.2), skin, pos=(s * 0.36, HEAD_Y + 0.04),
                               order=HEAD - 1, line=(darker(skin), OUTLINE_W),
                               points=[(0, -0.07), (s * 0.2, 0.12), (0, 0.08)]))
            parts.append(shape("Tusk%d" % i, "Polygon", (0.06, 0.1), "#fff7e0ff", pos=(s * 0.09, 0.2),
                               order=FACE_TOP + 1, points=[(-0.025, 0), (0.025, 0), (0, 0.08)]))
        parts.append(shape("Brow", "RoundedBox", (0.42, 0.05), darker(skin, 0.55), pos=(0, 0.52), corner=0.02,
                           order=FACE_TOP))
        if female:
            parts.append(shape("Braid", "Capsule", (0.14, 0.6), hair, pos=(-0.3, 0.25), rot=-15, order=BACK))
            parts.append(shape("Topknot", "Circle", (0.26, 0.26), hair, pos=(0, 0.78), order=BACK))
        else:
            parts.append(shape("Belt", "RoundedBox", (0.68, 0.1), "#5b3b24ff", pos=(0, -0.42), corner=0.04,
                               order=BODY + 1))
    return parts, [(-0.13, 0.42), (0.13, 0.42)], (0, 0.25)


def animal(fur, belly, female, kind):
    accent = "#ff5c8aff"
    parts = legs(fur, darker(fur, 0.6))
    parts.append(shape("Body", "Capsule", (0.62, 0.75), fur, pos=(0, -0.2), order=BODY,
                       line=(darker(fur), OUTLINE_W)))
    parts.append(shape("Belly", "Ellipse", (0.38, 0.46), belly, pos=(0, -0.24), order=BODY + 1))
    parts += arms(fur, belly, -0.12)
    parts += head(fur, HEAD_Y, 0.76)
    parts.append(shape("Muzzle", "Ellipse", (0.36, 0.24), belly, pos=(0, 0.27), order=HEAD + 1))
    if kind == "cat":
        for i, s in enumerate((-1, 1)):
            parts.append(shape("Ear%d" % i, "Polygon", (0.3, 0.3), fur, pos=(s * 0.22, 0.62), order=HEAD - 1,
                               line=(darker(fur), OUTLINE_W),
                               points=[(-0.13, -0.06), (0.13, -0.06), (s * 0.06, 0.22)]))
            parts.append(shape("EarIn%d" % i, "Polygon", (0.2, 0.2), "#ffb3c6ff", pos=(s * 0.22, 0.62),
                               order=HEAD - 1, points=[(-0.07, -0.03), (0.07, -0.03), (s * 0.04, 0.14)]))
            for j, dy in enumerate((0.02, -0.03)):
                parts.append(shape("Whisker%d%d" % (i, j), "RoundedBox", (0.22, 0.015), INK,
                                   pos=(s * 0.26, 0.27 + dy), rot=s * (8 - 12 * j), corner=0.007, order=FACE_TOP))
        parts.append(shape("Nose", "Polygon", (0.08, 0.06), "#ff7b92ff", pos=(0, 0.32), order=FACE_TOP,
                           points=[(-0.04, 0.02), (0.04, 0.02), (0, -0.03)]))
        parts.append(shape("Tail", "Capsule", (0.12, 0.7), fur, pos=(0.4, -0.3), rot=-35, order=BACK,
                           line=(darker(fur), OUTLINE_W)))
        if female:
            parts += bow_tie(accent, (0.28, 0.7))
    else:  # dog
        for i, s in enumerate((-1, 1)):
            parts.append(shape("Ear%d" % i, "Ellipse", (0.2, 0.42), darker(fur, 0.75), pos=(s * 0.38, 0.34),
                               rot=s * 18, order=FRONT, line=(darker(fur, 0.55), OUTLINE_W)))
        parts.append(shape("Nose", "Ellipse", (0.13, 0.09), "#2b1d24ff", pos=(0, 0.33), order=FACE_TOP))
        parts.append(shape("Tail", "Capsule", (0.11, 0.45), fur, pos=(0.38, -0.35), rot=-50, order=BACK,
                           line=(darker(fur), OUTLINE_W)))
        if female:
            parts += bow_tie(accent, (0.22, 0.74))
        else:
            parts.append(shape("Collar", "RoundedBox", (0.5, 0.08), "#e53935ff", pos=(0, 0.07), corner=0.04,
                               order=HEAD + 1))
            parts.append(shape("Tag", "Circle", (0.08, 0.08), "#ffd23fff", pos=(0, 0.01), order=HEAD + 2))
    return parts, [(-0.13, 0.45), (0.13, 0.45)], (0, 0.19)


def swimmer(skin, belly, female, kind):
    """Side view facing +x, 1.6 long and about 0.9 tall, centred on the root."""
    line = (darker(skin), OUTLINE_W)
    parts = [
        shape("Body", "Ellipse", (1.45, 0.8), skin, order=BODY, line=line, gradient=(lighter(skin, 0.2), 90)),
        shape("Belly", "Ellipse", (1.0, 0.36), belly, pos=(0.1, -0.17), order=BODY + 1),
        shape("Tail", "Polygon", (0.5, 0.6), skin, pos=(-0.72, 0.0), order=BACK, line=line,
              points=[(0.1, 0.0), (-0.2, 0.3), (-0.12, 0.0), (-0.2, -0.3)]),
        shape("Flipper", "Ellipse", (0.32, 0.14), darker(skin, 0.85), pos=(0.05, -0.2), rot=-30, order=FRONT),
    ]
    if kind == "dolphin":
        parts.append(shape("Snout", "Capsule", (0.4, 0.2), skin, pos=(0.74, -0.05), order=BODY - 1, line=line))
        parts.append(shape("Fin", "Polygon", (0.4, 0.35), skin, pos=(-0.05, 0.35), order=BACK, line=line,
                           points=[(-0.18, 0.0), (0.15, 0.0), (-0.12, 0.3)]))
        parts.append(shape("Blowhole", "Circle", (0.05, 0.05), darker(skin, 0.5), pos=(0.15, 0.38), order=FRONT))
        mouth = (0.62, -0.12)
    else:  # shark
        parts.append(shape("Nose", "Ellipse", (0.5, 0.5), skin, pos=(0.55, 0.03), order=BODY - 1, line=line))
        parts.append(shape("Fin", "Polygon", (0.45, 0.5), skin, pos=(-0.05, 0.35), order=BACK, line=line,
                           points=[(-0.2, 0.0), (0.2, 0.0), (-0.1, 0.45)]))
        for i in range(3):
            parts.append(shape("Gill%d" % i, "RoundedBox", (0.025, 0.18), darker(skin, 0.6),
                               pos=(0.22 - i * 0.07, 0.0), corner=0.01, order=FRONT))
        teeth = [(-0.12 + 0.04 * i, 0.0 if i % 2 == 0 else -0.05) for i in range(7)]
        parts.append(shape("Teeth", "Polygon", (0.26, 0.06), "#ffffffff", pos=(0.56, -0.18), order=FACE_TOP + 2,
                           points=teeth + [(0.12, 0.02), (-0.12, 0.02)]))
        mouth = (0.56, -0.16)
    if female:
        parts += bow_tie("#ff5c8aff", (0.32, 0.38))
    return parts, [(0.48, 0.1)], mouth


def bean(female):
    red = "#e53935ff"
    line = (darker(red), OUTLINE_W)
    parts = [
        shape("Pack", "RoundedBox", (0.3, 0.6), darker(red, 0.8), pos=(-0.45, -0.05), corner=0.1, order=BACK,
              line=line),
        shape("Leg0", "RoundedBox", (0.3, 0.34), red, pos=(-0.18, -0.62), corner=0.1, order=LEGS, line=line),
        shape("Leg1", "RoundedBox", (0.3, 0.34), red, pos=(0.18, -0.62), corner=0.1, order=LEGS, line=line),
        shape("Body", "Capsule", (0.88, 1.35), red, pos=(0, 0.05), order=BODY, line=line,
              gradient=(lighter(red, 0.2), 90)),
        shape("Visor", "Capsule", (0.56, 0.32), "#8fd3f4ff", pos=(0.16, 0.3), order=HEAD, line=(INK, 0.035)),
        shape("VisorShine", "Ellipse", (0.22, 0.07), "#ffffffd0", pos=(0.26, 0.38), order=HEAD + 1),
    ]
    return parts, [(0.04, 0.3), (0.3, 0.3)], (0.16, 0.18)


# ---------------------------------------------------------------------------------------------------------
# The shared pieces of every character

SEX_COLORS = {0: "#2f7de1ff", 1: "#ff4f9aff", 2: "#9b4fe0ff"}


def sex_marker_template(sex):
    c = SEX_COLORS[sex]
    parts = [shape("Ring", "Circle", (0.2, 0.2), "#00000000", line=(c, 0.045), order=MARKER)]
    if sex in (0, 2):  # an arrow up and right
        parts.append(shape("Shaft", "RoundedBox", (0.045, 0.13), c, pos=(0.1, 0.1), rot=-45, corner=0.02,
                           order=MARKER))
        parts.append(shape("Head", "Polygon", (0.1, 0.1), c, pos=(0.15, 0.15), order=MARKER,
                           points=[(0.04, 0.04), (-0.06, 0.03), (0.03, -0.06)]))
    if sex in (1, 2):  # a cross below
        parts.append(shape("Stem", "RoundedBox", (0.045, 0.14), c, pos=(0, -0.16), corner=0.02, order=MARKER))
        parts.append(shape("Bar", "RoundedBox", (0.12, 0.045), c, pos=(0, -0.17), corner=0.02, order=MARKER))
    return group("SexMarker", parts)


# The pieces every character shares are templates of their own, placed by reference.
PARTS = "Game/Prefabs/CharacterParts/"
SEX_NAMES = {0: "Male", 1: "Female", 2: "Hermaphrodite"}


def part(template, name, pos=(0, 0), active=True, scale=None):
    o = {"template": PARTS + template, "name": name}
    if pos != (0, 0):
        o["position"] = r(pos)
    if scale:
        o["scale"] = r((scale, scale, 1))
    if not active:
        o["active"] = False
    return o


def sex_marker(sex, y):
    return part("SexMarker" + SEX_NAMES[sex], "SexMarker", (0, y))


def steps(y):
    return part("Steps", "Steps", (0, y), active=False)


def steps_template():
    return group("Steps", [], components=[{
        "type": "ParticleSystem", "_playOnAwake": True, "_looping": True, "_rateOverTime": 8, "_maxParticles": 12,
        "_lifetime": 0.5, "_startSpeedMin": 0.3, "_startSpeedMax": 0.6, "_direction": 90, "_spread": 70,
        "_gravity": [0, 0], "_startColor": "#e8dccbd0", "_endColor": "#e8dccb00", "_startSize": 0.14,
        "_endSize": 0.3, "_shapeRadius": 0.2, "_sortingOrder": LEGS + 2}])


def bubbles(top):
    return part("Bubbles", "Bubbles", (0, top), active=False)


def bubbles_template():
    return group("Bubbles", [], components=[{
        "type": "ParticleSystem", "_playOnAwake": True, "_looping": True, "_rateOverTime": 3, "_maxParticles": 8,
        "_lifetime": 1.4, "_startSpeedMin": 0.4, "_startSpeedMax": 0.7, "_direction": 90, "_spread": 20,
        "_gravity": [0, 0], "_startColor": "#dff6ffd0", "_endColor": "#dff6ff00", "_startSize": 0.08,
        "_endSize": 0.16, "_shapeRadius": 0.1, "_sortingOrder": MARKER}])


def helmet_templates(d=1.0):
    water = group("WaterHelmet", [
        shape("Water", "Circle", (d, d), "#7fd0ff55", order=LOOK_TOP + 1, line=("#4aa8e0c0", 0.04)),
        shape("Shine", "Ellipse", (d * 0.35, d * 0.12), "#ffffffa0", pos=(-d * 0.2, d * 0.3), rot=20,
              order=LOOK_TOP + 1)])
    space = group("SpaceHelmet", [
        shape("Glass", "Circle", (d, d), "#d8f0ff40", order=LOOK_TOP + 1, line=("#b0bcc8ff", 0.07)),
        shape("Collar", "RoundedBox", (d * 0.8, 0.12), "#b0bcc8ff", pos=(0, -d * 0.5), corner=0.05,
              order=LOOK_TOP + 1),
        shape("Shine", "Ellipse", (d * 0.35, d * 0.12), "#ffffffb0", pos=(-d * 0.2, d * 0.3), rot=20,
              order=LOOK_TOP + 1)])
    return [water, space]


def helmets(centre, d):
    """The helmet templates are one unit across; a smaller head scales them."""
    scale = None if d == 1.0 else d
    return [part("WaterHelmet", "WaterHelmet", centre, active=False, scale=scale),
            part("SpaceHelmet", "SpaceHelmet", centre, active=False, scale=scale)]


def top_of(parts):
    """The highest point of a body's shapes (rotation ignored), to keep the sex marker clear of ears and hats."""
    top = -1.0
    for p in parts:
        x, y = (p.get("position") or [0, 0])[:2]
        c = p["components"][0] if p.get("components") else None
        if c and c.get("_points"):
            top = max(top, y + max(q[1] for q in c["_points"]))
        elif c and c.get("_size"):
            top = max(top, y + c["_size"][1] / 2)
        for child in p.get("children", []):
            top = max(top, y + top_of([child]))
    return top


def character(name, ctype, sex, body, swim=False, ads=None):
    """body: (parts, eye centres, mouth centre) or with a fourth member of options: "eyeScale", "mouthWidth",
    "clearMarker" (raise the sex marker above tall ears or hats)."""
    parts, eyes, mouth = body[:3]
    opts = body[3] if len(body) > 3 else {}
    height = 0.9 if swim else 1.6
    width = 1.6 if swim else 1.0
    face_group = faces(eyes, mouth, mouth_w=opts.get("mouthWidth", 0.16), eye_scale=opts.get("eyeScale", 1.0))
    model = group("Model", group_children(parts) + face_group, components=[{
        "type": "CharacterModel", "_noLove": "Model/NoLove", "_inLove": "Model/InLove", "_death": "Model/Death"}])
    head_centre = (0.45, 0.08) if swim else (0, HEAD_Y + 0.05)
    marker_y = height / 2 + 0.28 if swim else 1.05
    if opts.get("clearMarker"):
        marker_y = round(max(marker_y, top_of(parts) + 0.25), 2)
    children = [model,
                {"name": "LowerPoint", "position": [0, -height / 2]},
                sex_marker(sex, marker_y),
                steps(-height / 2 + 0.05)] + [bubbles(height / 2)] + helmets(head_centre, 0.7 if swim else 1.0)
    # No friction, so a walker pressed against a step still hops it.
    capsule = {"type": "CapsuleCollider2D", "_size": r((width * 0.9, height)) if swim else r((0.7, height)),
               "_material": {"Friction": 0, "Bounciness": 0}}
    if swim:
        capsule["_direction"] = "Horizontal"
    body_comp = {"type": "Rigidbody2D", "_mass": 1, "_constraints": 4}
    if swim:
        body_comp.update({"_gravityScale": 0, "_drag": 2})
    comps = [body_comp, capsule,
             {"type": "BoxCollider2D", "_isTrigger": True, "_size": r((width, height))},
             {"type": "Character", "_type": ctype, "_sex": sex, "_moveType": 1 if swim else 0,
              "_hitSounds": ["ArrowHitOnCharacter"], "_lowerPoint": "LowerPoint", "_model": "Model", "_rigid": ".",
              "_steps": "Steps", "_bubblesEffect": "Bubbles", "_waterHelmet": "WaterHelmet",
              "_spaceHelmet": "SpaceHelmet", "_sexMarker": "SexMarker", "_look": "Model/Look",
              "_colliderSolid": ".", "_isADSCharacter": sex == 2 if ads is None else ads, "_movement": "."},
             {"type": "CharacterMovementWater"} if swim else
             {"type": "CharacterMovementGround", "_char": ".", "_jumpPower": 250, "_moveAcceleration": 150}]
    if swim:
        comps[-1].update({"_char": ".", "_moveAcceleration": 6})
    return {"name": name, "layer": 9, "components": comps, "children": children}


def group_children(parts):
    return [group("Body", parts)]


# ---------------------------------------------------------------------------------------------------------
# Kids, the dummy and the gallery

def kid(couple_id, color):
    skin = lighter(color[:7], 0.35)
    body = color[:7] + "ff"
    return {"name": "Baby" + couple_id, "components": [{"type": "CharacterKid"}], "children": [
        shape("Body", "Circle", (0.5, 0.5), body, pos=(0, -0.12), order=BODY, line=(darker(body), OUTLINE_W)),
        shape("Head", "Circle", (0.44, 0.44), skin, pos=(0, 0.2), order=HEAD, line=(darker(skin), OUTLINE_W)),
        shape("Curl", "Circle", (0.1, 0.1), darker(body, 0.8), pos=(0.02, 0.43), order=HEAD + 1),
        shape("EyeL", "Polygon", (0.08, 0.04), INK, pos=(-0.08, 0.23), order=FACE,
              points=arc_points(0.09, 0.06, math.pi, 2 * math.pi, 8)),
        shape("EyeR", "Polygon", (0.08, 0.04), INK, pos=(0.08, 0.23), order=FACE,
              points=arc_points(0.09, 0.06, math.pi, 2 * math.pi, 8)),
        shape("Cheek0", "Ellipse", (0.08, 0.05), "#ff8fa8b0", pos=(-0.13, 0.15), order=FACE),
        shape("Cheek1", "Ellipse", (0.08, 0.05), "#ff8fa8b0", pos=(0.13, 0.15), order=FACE),
        shape("Pacifier", "Circle", (0.09, 0.09), "#7fd0ffff", pos=(0, 0.1), order=FACE_TOP,
              line=("#2f7de1ff", 0.02)),
    ]}


def dummy():
    return {"name": "Dummy", "layer": 9, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"},
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.9, 1.6]},
        {"type": "Dummy"}],
        "children": [
            shape("Post", "RoundedBox", (0.14, 1.3), "#9a6a3eff", pos=(0, -0.15), corner=0.05, order=LEGS,
                  line=("#5e3d20ff", OUTLINE_W)),
            shape("Foot", "RoundedBox", (0.6, 0.12), "#7a5230ff", pos=(0, -0.74), corner=0.05, order=LEGS,
                  line=("#5e3d20ff", OUTLINE_W)),
            shape("Bar", "RoundedBox", (0.8, 0.1), "#9a6a3eff", pos=(0, 0.05), corner=0.04, order=LEGS,
                  line=("#5e3d20ff", OUTLINE_W)),
            shape("Straw", "Capsule", (0.55, 0.75), "#e8c66aff", pos=(0, 0.0), order=BODY,
                  line=("#b48c2eff", OUTLINE_W)),
            shape("Rope", "RoundedBox", (0.56, 0.06), "#b48c2eff", pos=(0, -0.12), corner=0.02, order=BODY + 1),
            shape("Target", "Circle", (0.6, 0.6), "#ffffffff", pos=(0, 0.5), order=HEAD, line=("#e53935ff", 0.08)),
            shape("Ring", "Circle", (0.36, 0.36), "#ffffffff", pos=(0, 0.5), order=HEAD + 1,
                  line=("#e53935ff", 0.07)),
            shape("Bull", "Circle", (0.12, 0.12), "#e53935ff", pos=(0, 0.5), order=HEAD + 2),
        ]}


WALKERS = [
    # name, type, sex, body
    ("EurMale", 0, 0, lambda: human("#f5cfa8", "#3f8fe0", "#2f4a6d", "#7a4a25ff", False, "eur")),
    ("EurFemale", 0, 1, lambda: human("#f5cfa8", "#ff7aa8", "#2f4a6d", "#e0a040ff", True, "eur")),
    ("AfroMale", 1, 0, lambda: human("#8d5a3b", "#4caf50", "#3a3340", "#241a1eff", False, "afro")),
    ("AfroFemale", 1, 1, lambda: human("#8d5a3b", "#ffb020", "#3a3340", "#241a1eff", True, "afro")),
    ("OrkMale", 2, 0, lambda: human("#7cb342", "#8d6e63", "#4e3b2f", "#3a2a1eff", False, "ork")),
    ("OrkFemale", 2, 1, lambda: human("#8bc34a", "#b07acc", "#4e3b2f", "#3a2a1eff", True, "ork")),
    ("DogMale", 3, 0, lambda: animal("#b07a4a", "#f3dcc0", False, "dog")),
    ("DogFemale", 3, 1, lambda: animal("#d9a66c", "#fbeedd", True, "dog")),
    ("CatMale", 4, 0, lambda: animal("#f39c3d", "#fde7c8", False, "cat")),
    ("CatFemale", 4, 1, lambda: animal("#9e9ea8", "#f1f1f4", True, "cat")),
]
SWIMMERS = [
    ("DolphinMale", 40, 0, lambda: swimmer("#5b9bd5", "#e3f0fb", False, "dolphin")),
    ("DolphinFemale", 40, 1, lambda: swimmer("#7fb0e0", "#eef6fd", True, "dolphin")),
    ("SharkMale", 44, 0, lambda: swimmer("#78909c", "#f1f4f6", False, "shark")),
    ("SharkFemale", 44, 1, lambda: swimmer("#94a7b2", "#f6f8f9", True, "shark")),
]
BEANS = [("AmongUsHermaphrodite", 12, 2, lambda: bean(False))]

KIDS = ["Eur", "Afro", "Ork", "Dog", "Cat", "Dolphin", "Shark", "AmongUs", "EurAfro", "EurOrk", "CatDog"]


def hexfix(parts):
    """Colours written as #rrggbb get full alpha."""
    def walk(v):
        if isinstance(v, dict):
            return {k: walk(x) for k, x in v.items()}
        if isinstance(v, list):
            return [walk(x) for x in v]
        if isinstance(v, str) and v.startswith("#") and len(v) == 7:
            return v + "ff"
        return v
    return walk(parts)


def write(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dumps(hexfix(obj)) + "\n")


def dumps(v, indent=0, lead=0, width=150):
    """JSON with every object or array that fits on one line kept on one line, to keep the files short."""
    flat = json.dumps(v, separators=(", ", ": "))
    if indent + lead + len(flat) <= width or not isinstance(v, (dict, list)) or not v:
        return flat
    pad = " " * (indent + 2)
    if isinstance(v, dict):
        items = [pad + json.dumps(k) + ": " + dumps(x, indent + 2, len(json.dumps(k)) + 2, width)
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(x, indent + 2, 0, width) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def gallery():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "_orthographicSize": 5, "_backgroundColor": "#8fd3f4ff"}]},
        {"name": "Sky", "position": [0, 0.5], "components": [{
            "type": "SpriteRenderer", "_shape": "Box", "_size": [20, 11], "_fillColor": "#8fd3f4ff",
            "_gradient": True, "_gradientColor": "#fbe3f0ff", "_gradientAngle": 270,
            "_sortingLayerName": "Background"}]},
        {"name": "Outlines", "components": [{"type": "OutlineController", "_showOutline": True}]},
    ]

    def ground(name, x, y, w):
        return {"name": name, "position": [x, y], "components": [
            {"type": "SpriteRenderer", "_shape": "RoundedBox", "_size": [w, 0.6], "_cornerRadius": 0.2,
             "_fillColor": "#7ccf6bff", "_gradient": True, "_gradientColor": "#3f9b4aff", "_gradientAngle": 270,
             "_outlineColor": "#2f6f36ff", "_outlineWidth": 0.06, "_sortingLayerName": "Background",
             "_sortingOrder": 2},
            {"type": "BoxCollider2D", "_size": [w, 0.6]}]}

    objects.append(ground("Shelf", 0, 0.0, 19))
    objects.append(ground("Ground", -3.5, -4.4, 12))
    objects.append({"name": "Water", "position": [6, -3.2], "components": [{
        "type": "SpriteRenderer", "_shape": "RoundedBox", "_size": [6, 3.2], "_cornerRadius": 0.2,
        "_fillColor": "#4fb3e8ff", "_gradient": True, "_gradientColor": "#2a78c2ff", "_gradientAngle": 270,
        "_sortingLayerName": "Background", "_sortingOrder": 3}]})

    def put(template, name, x, y, extra=None):
        o = {"template": template, "name": name, "position": [x, y]}
        if extra:
            o.update(extra)
        return o

    walkers = [w[0] for w in WALKERS] + ["AmongUsHermaphrodite"]
    for i, n in enumerate(walkers):
        objects.append(put("Game/Prefabs/Characters/Character" + n, n, -8.0 + i * 1.6, 1.1))
    objects.append(put("Game/Prefabs/Characters/CharacterEurFemale", "InLove", -8.0, -3.3))
    objects.append(put("Game/Prefabs/Characters/CharacterCatMale", "Dead", -6.4, -3.3))
    objects.append(put("Game/Prefabs/Level/Dummy", "Dummy", -4.8, -3.3))
    objects.append(put("Game/Prefabs/Characters/CharacterDogMale", "Watching", -3.4, -3.3, {"rotation": [0, 180, 0]}))
    objects.append(put("Game/Prefabs/Characters/CharacterEurMale", "WatchingToo", -6.4 + 7.6, -3.3))
    for i, n in enumerate(w[0] for w in SWIMMERS):
        objects.append(put("Game/Prefabs/Characters/Character" + n, n, 4.2 + (i % 2) * 2.6,
                           -2.3 - (i // 2) * 1.6))
    for i, k in enumerate(KIDS):
        objects.append(put("Game/Prefabs/Kid/3D/Baby" + k, "Baby" + k, -2.8 + (i % 6) * 0.85,
                           -1.0 - (i // 6) * 0.85))
    objects.append({"name": "Poses", "components": [
        {"type": "CharacterGalleryPose", "_inLove": ["InLove/Model"], "_dead": ["Dead/Model"],
         "_watching": ["Watching/Model/Look", "WatchingToo/Model/Look", "DolphinMale/Model/Look"],
         "_watchPoint": [-1.0, -1.5]}]})
    return {"objects": objects}


def main():
    write("Resources/Game/Prefabs/Eyes/EyeUsual.json", eye_usual())
    write("Resources/Game/Prefabs/Eyes/EyeLove.json", eye_love())
    write("Resources/Game/Prefabs/Eyes/EyeWonder.json", eye_wonder())
    write("Resources/Game/Prefabs/Eyes/EyeDead.json", eye_dead())
    parts = "Resources/" + PARTS
    for sex, name in SEX_NAMES.items():
        write(parts + "SexMarker%s.json" % name, sex_marker_template(sex))
    write(parts + "Steps.json", steps_template())
    write(parts + "Bubbles.json", bubbles_template())
    for helmet in helmet_templates():
        write(parts + helmet["name"] + ".json", helmet)
    for name, ctype, sex, body in WALKERS + BEANS:
        write("Resources/Game/Prefabs/Characters/Character%s.json" % name,
              character("Character" + name, ctype, sex, body()))
    for name, ctype, sex, body in SWIMMERS:
        write("Resources/Game/Prefabs/Characters/Character%s.json" % name,
              character("Character" + name, ctype, sex, body(), swim=True))
    couples = json.load(open(os.path.join(ROOT, "Resources", "Data", "Couples.json")))["_coupleList"]
    colors = {c["_id"]: c["_childColor"] for c in couples}
    for k in KIDS:
        write("Resources/Game/Prefabs/Kid/3D/Baby%s.json" % k, kid(k, colors[k]))
    write("Resources/Game/Prefabs/Level/Dummy.json", dummy())
    write("Scenes/CharacterGallery.json", gallery())


if __name__ == "__main__":
    main()
