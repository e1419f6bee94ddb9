#!/usr/bin/env python3
"""Writes the character, eye, kid and dummy templates and the CharacterGallery scene as vector shapes.

Run from the repository root: python3 tools/charactergen/generate.py
Every kind shares one object layout (root on layer 9, Model with the NoLove/InLove/Death pictures and the
watching eyes, LowerPoint, SexMarker, Steps, Bubbles and helmets); only the body shapes differ.
"""
import collections
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import dump, enum_name, enum_value  # noqa: E402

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
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": "Usual"}])


def eye_love():
    return group("EyeLove", [
        shape("Heart", "Polygon", (0.2, 0.2), "#ff3d6eff", points=heart_points(0.2), order=FACE,
              line=("#b0123dff", 0.015)),
        shape("Shine", "Circle", (0.035, 0.035), "#ffffffcc", pos=(-0.04, 0.04), order=FACE_TOP),
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": "Love"}])


def eye_wonder(name="EyeWonder", order=FACE):
    return group(name, [
        shape("White", "Circle", (0.2, 0.2), "#ffffffff", order=order, line=(INK, 0.02)),
        shape("Pupil", "Circle", (0.075, 0.075), "#2b1d24ff", pos=(0, 0.05), order=order + 1),
        shape("Shine", "Circle", (0.025, 0.025), "#ffffffff", pos=(0.018, 0.065), order=order + 2),
    ], components=[{"type": "CharacterEye", "_eye": ".", "_type": "Wonder"}])


def eye_look():
    """The watching eye: the wondering eye drawn above the face, moved by the character's CharacterLookAt."""
    eye = eye_wonder("EyeLook", LOOK)
    eye.pop("components")
    return eye


def eye_dead():
    bar = lambda n, rot: shape(n, "RoundedBox", (0.17, 0.045), "#2b1d24ff", rot=rot, corner=0.02, order=FACE)
    return group("EyeDead", [bar("Stroke1", 45), bar("Stroke2", -45)],
                 components=[{"type": "CharacterEye", "_eye": ".", "_type": "Dead"}])


EYES = {"Usual": "Game/Prefabs/Eyes/EyeUsual", "Love": "Game/Prefabs/Eyes/EyeLove",
        "Wonder": "Game/Prefabs/Eyes/EyeWonder", "Dead": "Game/Prefabs/Eyes/EyeDead",
        "Look": "Game/Prefabs/Eyes/EyeLook"}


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
        e = eye_instance("Look", "Eye%d" % (i + 1), p, eye_scale)
        e["active"] = False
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
             {"type": "Character", "_type": enum_name("game::data::CharacterType", ctype),
              "_sex": enum_name("game::data::SexType", sex), "_moveType": "Water" if swim else "Ground",
              "_hitSounds": ["ArrowHitOnCharacter"], "_lowerPoint": "LowerPoint", "_model": "Model", "_rigid": ".",
              "_steps": "Steps", "_bubblesEffect": "Bubbles", "_waterHelmet": "WaterHelmet",
              "_spaceHelmet": "SpaceHelmet", "_sexMarker": "SexMarker", "_look": "Model/Look",
              "_colliderSolid": ".", "_isADSCharacter": sex == 2 if ads is None else ads, "_movement": "."},
             {"type": "CharacterMovementWater"} if swim else
             {"type": "CharacterMovementGround", "_char": ".", "_jumpPower": 250, "_moveAcceleration": 150}]
    if swim:
        comps[-1].update({"_char": ".", "_moveAcceleration": 6})
    return {"name": name, "layer": 9, "components": comps, "children": children}


# The face pictures (NoLove, InLove, Death and the watching Look) depend only on where the eyes and mouth sit,
# so most kinds share theirs: each different one is a template of its own, numbered in record order.
FACES = PARTS + "Faces/"
FACE_NAMES = ("NoLove", "InLove", "Death", "Look")


def placed_picture(o, folder, shared):
    """o, a shape, as an instance of a template holding its picture (o without its name and placement) that
    the shapes drawn alike share: shared is {text: (path, template)}."""
    picture = {k: v for k, v in o.items() if k not in ("name", "position", "rotation")}
    text = json.dumps(picture, sort_keys=True)
    if text not in shared:
        path = folder + "%d" % (1 + sum(1 for p, _ in shared.values() if p.startswith(folder)))
        shared[text] = (path, dict({"name": path.rsplit("/", 1)[1]}, **picture))
    placed = {"template": shared[text][0], "name": o["name"]}
    placed.update({k: o[k] for k in ("position", "rotation") if k in o})
    return placed


# The mouths' and the kids' closed eyes' curves, the same in many faces.
PICTURES = PARTS + "Pictures/"


def share_pictures(obj, names, shared):
    """Places obj's descendant shapes named in names ({name: template folder}) as shared pictures."""
    for i, c in enumerate(obj.get("children", [])):
        if c.get("name") in names and "children" not in c and "template" not in c:
            obj["children"][i] = placed_picture(c, PICTURES + names[c["name"]], shared)
        else:
            share_pictures(c, names, shared)
    return obj


# A shape drawn alike in many of the characters' files (a blush, a shoe, a tongue) is a shared picture too.
COMMON_USES, COMMON_BYTES = 8, 100


def picture_text(o):
    return json.dumps({k: v for k, v in o.items() if k not in ("name", "position", "rotation")}, sort_keys=True)


def is_shape(o):
    return "children" not in o and "template" not in o and bool(o.get("components"))


def shapes_in(o):
    for c in o.get("children", []):
        if is_shape(c):
            yield c
        else:
            yield from shapes_in(c)


def share_common_pictures(drawn, pictures):
    """drawn: [(path, object)]; places the shapes drawn alike in COMMON_USES places or more as shared pictures."""
    uses = collections.Counter(picture_text(c) for _, o in drawn for c in shapes_in(o))
    common = {t for t, n in uses.items() if n >= COMMON_USES and len(t) > COMMON_BYTES}

    def walk(o):
        for i, c in enumerate(o.get("children", [])):
            if not is_shape(c):
                walk(c)
            elif picture_text(c) in common:
                o["children"][i] = placed_picture(c, PICTURES + "Shape", pictures)
    for _, o in drawn:
        walk(o)


def share_faces(ch, shared, pictures):
    """Replaces the model's face pictures by instances of the face templates in shared ({text: (path, object)}),
    adding the new ones; their mouths are shared pictures (see share_pictures)."""
    model = ch["children"][0]
    for i, face in enumerate(model["children"]):
        if face.get("name") not in FACE_NAMES:
            continue
        face = json.loads(json.dumps(face).replace('"Model/Look/', '"'))  # paths from the template's root
        share_pictures(face, {"Mouth": "Mouth"}, pictures)
        text = json.dumps(face, sort_keys=True)
        if text not in shared:
            n = sum(1 for path, _ in shared.values() if path.startswith(FACES + face["name"]))
            shared[text] = (FACES + "%s%d" % (face["name"], n + 1), face)
        model["children"][i] = {"template": shared[text][0]}
    return ch


# A kind with a figure for the 3D mini game draws the same body there: the body is then a template of its own.
BODIES = PARTS + "Bodies/"


def share_body(model, name):
    """Replaces model's Body child by an instance of the body template of the kind name; returns the body."""
    i = next(i for i, c in enumerate(model["children"]) if c["name"] == "Body")
    body = model["children"][i]
    model["children"][i] = {"template": BODIES + name}
    return body


def group_children(parts):
    return [group("Body", parts)]


# ---------------------------------------------------------------------------------------------------------
# The other kinds. Shared pieces first, then one function per kind: (parts, eye centres, mouth, options).

EYES_H, MOUTH_H = [(-0.13, 0.42), (0.13, 0.42)], (0, 0.25)
EYES_A, MOUTH_A = [(-0.13, 0.45), (0.13, 0.45)], (0, 0.19)
PINK = "#ff5c8aff"
TALL = {"clearMarker": True}


def seg(name, a, b, w, color, order=LEGS, line=None):
    """A capsule from point a to point b."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    rot = round(math.degrees(math.atan2(by - ay, bx - ax)) - 90, 1)
    return shape(name, "Capsule", (w, length + w), color, pos=((ax + bx) / 2, (ay + by) / 2), rot=rot,
                 order=order, line=line)


def horn(name, s, root, ctrl, tip, w, color, order=HEAD - 1, line=True):
    """A tapering horn along a curve from root to tip; s = -1 mirrors it to the left."""
    left, right = [], []
    n = 8
    pts = []
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * root[0] + 2 * (1 - t) * t * ctrl[0] + t * t * tip[0]
        y = (1 - t) ** 2 * root[1] + 2 * (1 - t) * t * ctrl[1] + t * t * tip[1]
        pts.append((s * x, y))
    for i, (x, y) in enumerate(pts):
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, n)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        half = w * (1 - i / n * 0.85) / 2
        left.append((x - dy / d * half, y + dx / d * half))
        right.append((x + dy / d * half, y - dx / d * half))
    poly = left + right[::-1]
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return shape(name, "Polygon", (max(xs) - min(xs), max(ys) - min(ys)), color, points=poly, order=order,
                 line=(darker(color), OUTLINE_W) if line else None)


def pair(fn):
    """fn(i, s) for the left (s = -1) and right (s = 1) piece."""
    out = []
    for i, s in enumerate((-1, 1)):
        out += fn(i, s)
    return out


def pointy_ears(fur, inner, x=0.22, y=0.62, w=0.13, h=0.22, tilt=0.06, name="Ear"):
    return pair(lambda i, s: [
        shape("%s%d" % (name, i), "Polygon", (2 * w, h), fur, pos=(s * x, y), order=HEAD - 1,
              line=(darker(fur), OUTLINE_W), points=[(-w, -0.06), (w, -0.06), (s * tilt, h)]),
        shape("%sIn%d" % (name, i), "Polygon", (w, h), inner, pos=(s * x, y), order=HEAD - 1,
              points=[(-w * 0.55, -0.03), (w * 0.55, -0.03), (s * tilt * 0.7, h * 0.65)])])


def round_ears(fur, inner, x=0.27, y=0.66, d=0.26):
    return pair(lambda i, s: [
        shape("Ear%d" % i, "Circle", (d, d), fur, pos=(s * x, y), order=HEAD - 1, line=(darker(fur), OUTLINE_W)),
        shape("EarIn%d" % i, "Circle", (d * 0.55, d * 0.55), inner, pos=(s * x, y - 0.01), order=HEAD - 1)])


def side_ears(fur, inner, x=0.42, y=0.5, w=0.26, h=0.13, rot=20):
    return pair(lambda i, s: [
        shape("Ear%d" % i, "Ellipse", (w, h), fur, pos=(s * x, y), rot=-s * rot, order=HEAD - 1,
              line=(darker(fur), OUTLINE_W)),
        shape("EarIn%d" % i, "Ellipse", (w * 0.6, h * 0.5), inner, pos=(s * x, y), rot=-s * rot, order=HEAD - 1)])


def lashes(eyes, y=0.09):
    out = []
    for i, (ex, ey) in enumerate(eyes):
        s = -1 if ex < 0 else 1
        for j, (dx, rot) in enumerate(((0.045, 25), (0.075, 50))):
            out.append(shape("Lash%d%d" % (i, j), "RoundedBox", (0.02, 0.07), INK, pos=(ex + s * dx, ey + y - 0.01 * j),
                             rot=-s * rot, corner=0.01, order=FACE_TOP + 2))
    return out


def nose(color, pos, size=(0.13, 0.09)):
    return [shape("Nose", "Ellipse", size, color, pos=pos, order=FACE_TOP)]


def spots(color, places, order=BODY + 2):
    return [shape("Spot%d" % i, "Ellipse", (w, h), color, pos=(x, y), rot=rot, order=order)
            for i, (x, y, w, h, rot) in enumerate(places)]


def beast(fur, belly, head_fur=None, limbs=None, body_w=0.62, head_d=0.76, muzzle=None, muzzle_size=(0.36, 0.24)):
    """The four-legged kinds standing up: the body of the cat and the dog."""
    limbs = limbs or fur
    head_fur = head_fur or fur
    parts = legs(limbs, darker(limbs, 0.6))
    parts.append(shape("Body", "Capsule", (body_w, 0.75), fur, pos=(0, -0.2), order=BODY,
                       line=(darker(fur), OUTLINE_W)))
    parts.append(shape("Belly", "Ellipse", (body_w * 0.61, 0.46), belly, pos=(0, -0.24), order=BODY + 1))
    parts += arms(limbs, belly if limbs == fur else limbs, -0.12)
    parts += head(head_fur, HEAD_Y, head_d)
    if muzzle != "none":
        parts.append(shape("Muzzle", "Ellipse", muzzle_size, muzzle or belly, pos=(0, 0.27), order=HEAD + 1))
    return parts


def tail(color, pos, size, rot, tip=None, order=BACK):
    parts = [shape("Tail", "Capsule", size, color, pos=pos, rot=rot, order=order, line=(darker(color), OUTLINE_W))]
    if tip:
        a = math.radians(rot + 90)
        d = size[1] / 2 - size[0] / 2
        parts.append(shape("TailTip", "Circle", (size[0] * 1.1, size[0] * 1.1), tip,
                           pos=(pos[0] + math.cos(a) * d, pos[1] + math.sin(a) * d), order=order))
    return parts


def person(skin, shirt, trousers, female, shoe="#4a3b42ff", arm=None, head_d=0.74, ears=True):
    parts = legs(trousers, shoe) + torso(shirt, female) + arms(arm or (skin if female else shirt), skin)
    if ears:
        parts += human_ears(skin)
    return parts + head(skin, HEAD_Y, head_d)


def hair_long(color, y=0.28):
    return [shape("HairBack", "RoundedBox", (0.9, 0.85), color, pos=(0, y), corner=0.3, order=BACK),
            shape("Fringe", "Ellipse", (0.78, 0.36), color, pos=(0, 0.66), order=FRONT)]


def hair_short(color):
    return [shape("Hair", "Polygon", (0.8, 0.35), color, pos=(0, 0.62), order=FRONT,
                  points=[(-0.38, -0.05), (-0.3, 0.14), (-0.05, 0.2), (0.2, 0.18), (0.38, 0.06), (0.36, -0.1),
                          (0.15, 0.02), (-0.1, -0.02), (-0.3, -0.12)])]


# Animals ------------------------------------------------------------------------------------------------

def horse(female):
    fur, mane = ("#c98f5a", "#f5ecd9") if female else ("#8a5530", "#3a2418")
    belly = "#f0d7b4"
    parts = beast(fur, belly, muzzle="none")
    parts.append(shape("Snout", "Ellipse", (0.44, 0.32), lighter(fur, 0.45), pos=(0, 0.22), order=HEAD + 1,
                       line=(darker(fur), OUTLINE_W)))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Ellipse", (0.05, 0.07), darker(fur, 0.5),
                                      pos=(s * 0.08, 0.25), order=FACE_TOP)])
    parts += pointy_ears(fur, darker(fur, 0.8), x=0.2, y=0.66, w=0.08, h=0.2, tilt=0.04)
    parts.append(shape("Forelock", "Ellipse", (0.26, 0.2), mane, pos=(0.03, 0.73), rot=-20, order=FRONT))
    parts.append(shape("Mane", "Capsule", (0.2, 0.75), mane, pos=(-0.32, 0.4), rot=12, order=BACK))
    parts += tail(mane, (0.36, -0.35), (0.16, 0.6), -30)
    parts[1]["components"][0]["_fillColor"] = parts[3]["components"][0]["_fillColor"] = "#3b2f2fff"  # hooves
    if female:
        parts.append(shape("Blaze", "Capsule", (0.08, 0.3), "#fff8eeff", pos=(0, 0.5), order=HEAD + 1))
        parts += bow_tie(PINK, (-0.2, 0.78)) + lashes(EYES_A)
    return parts, EYES_A, (0, 0.13), TALL


def sheep(female):
    wool, face = "#fbf8f2", ("#6b5a60" if female else "#3e3438")
    parts = legs(face, "#2b2226ff")
    parts.append(shape("Body", "Capsule", (0.86, 0.8), wool, pos=(0, -0.22), order=BODY, line=("#c9c0b4ff", OUTLINE_W)))
    for i, (x, y, d) in enumerate(((-0.3, 0.05, 0.34), (0.3, 0.05, 0.34), (-0.38, -0.3, 0.36), (0.38, -0.3, 0.36),
                                    (0, -0.5, 0.4), (-0.22, -0.52, 0.32), (0.22, -0.52, 0.32))):
        parts.append(shape("Wool%d" % i, "Circle", (d, d), wool, pos=(x, y), order=BODY,
                           line=("#c9c0b4ff", OUTLINE_W)))
    parts += arms(face, face, -0.12)
    parts += side_ears(face, "#f0b0c0", x=0.4, y=0.44, w=0.28, h=0.13, rot=25)
    parts.append(shape("Head", "Ellipse", (0.62, 0.74), face, pos=(0, 0.36), order=HEAD, line=(darker(face), OUTLINE_W)))
    for i, (x, y, d) in enumerate(((-0.2, 0.7, 0.26), (0, 0.76, 0.28), (0.2, 0.7, 0.26), (-0.08, 0.64, 0.22),
                                    (0.1, 0.64, 0.22))):
        parts.append(shape("Curl%d" % i, "Circle", (d, d), wool, pos=(x, y), order=FRONT,
                           line=("#c9c0b4ff", OUTLINE_W)))
    parts.append(shape("Muzzle", "Ellipse", (0.3, 0.2), lighter(face, 0.25), pos=(0, 0.25), order=HEAD + 1))
    if female:
        parts += bow_tie(PINK, (0.3, 0.8)) + lashes(EYES_A)
    else:
        parts += pair(lambda i, s: [
            shape("Horn%d" % i, "Circle", (0.26, 0.26), "#d9b27aff", pos=(s * 0.33, 0.55), order=FRONT + 1,
                  line=("#9a7440ff", 0.03)),
            shape("HornCurl%d" % i, "Circle", (0.12, 0.12), "#b88d52ff", pos=(s * 0.34, 0.54), order=FRONT + 2)])
    return parts, [(-0.12, 0.43), (0.12, 0.43)], (0, 0.2), TALL


def cow(female, fur="#fbfbf6", spot="#2f2a2e", mushroom=False):
    parts = beast(fur, fur, muzzle="#f7b8c4", muzzle_size=(0.46, 0.28))
    parts += spots(spot, [(-0.18, -0.05, 0.2, 0.16, 20), (0.16, -0.38, 0.22, 0.14, -10), (0.22, 0.0, 0.12, 0.1, 0)])
    parts += spots(spot, [(0.17, 0.58, 0.2, 0.14, -25)], order=HEAD + 1)
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Ellipse", (0.06, 0.05), "#c9707eff", pos=(s * 0.1, 0.28),
                                      order=FACE_TOP)])
    parts += side_ears(fur, "#f7b8c4", x=0.43, y=0.5)
    if not mushroom:
        parts += pair(lambda i, s: [horn("Horn%d" % i, s, (0.2, 0.66), (0.34, 0.72), (0.36, 0.88), 0.09, "#f2e6c8")])
    if female:
        parts += bow_tie(PINK, (-0.24, 0.74)) + lashes(EYES_A)
    elif not mushroom:
        parts.append(shape("Bell", "Circle", (0.16, 0.16), "#ffc93cff", pos=(0, 0.02), order=HEAD + 2,
                           line=("#b88a10ff", 0.025)))
        parts.append(shape("Strap", "RoundedBox", (0.44, 0.06), "#8a3b2bff", pos=(0, 0.09), corner=0.03, order=HEAD + 1))
    parts += tail(fur, (0.38, -0.35), (0.08, 0.5), -40, tip=spot)
    return parts, EYES_A, (0, 0.16), TALL


def mooshroom(female):
    parts, eyes, mouth, opts = cow(female, "#c9352eff", "#f4efe6", mushroom=True)

    def shroom(name, x, y, d, order):
        return [shape(name + "Stem", "RoundedBox", (d * 0.35, d * 0.45), "#f4efe6ff", pos=(x, y - d * 0.22),
                      corner=0.03, order=order),
                shape(name, "Polygon", (d, d * 0.5), "#e53935ff", pos=(x, y), order=order + 1,
                      line=("#8a1c1cff", 0.025), points=arc_points(d, d, 0, math.pi, 10)),
                shape(name + "Dot", "Circle", (d * 0.2, d * 0.2), "#ffffffff", pos=(x - d * 0.15, y + d * 0.22),
                      order=order + 2),
                shape(name + "Dot2", "Circle", (d * 0.15, d * 0.15), "#ffffffff", pos=(x + d * 0.18, y + d * 0.12),
                      order=order + 2)]
    parts += shroom("Shroom", 0.0, 0.8, 0.34, FRONT) + shroom("Shroom2", -0.2, -0.02, 0.24, BODY + 3)
    parts += shroom("Shroom3", 0.2, -0.3, 0.22, BODY + 3)
    return parts, eyes, mouth, opts


def chicken(female):
    body = "#c98a4a" if female else "#fbfaf4"
    parts = bird(body, lighter(body, 0.4) if female else "#fff3d6", "#f7a823")
    comb = "#e5322dff"
    combs = ((0, 0.76, 0.16), (-0.1, 0.72, 0.13), (0.1, 0.72, 0.13)) if female else \
        ((0, 0.8, 0.2), (-0.13, 0.74, 0.17), (0.13, 0.74, 0.17), (0.04, 0.86, 0.12))
    for i, (x, y, d) in enumerate(combs):
        parts.append(shape("Comb%d" % i, "Circle", (d, d), comb, pos=(x, y), order=HEAD - 1, line=(darker(comb), OUTLINE_W)))
    parts.append(shape("Beak", "Polygon", (0.2, 0.16), "#f7a823ff", pos=(0, 0.3), order=FACE_TOP + 1,
                       line=("#b56f0aff", 0.02), points=[(-0.1, 0.04), (0.1, 0.04), (0, -0.11)]))
    parts.append(shape("Wattle", "Ellipse", (0.08, 0.13), comb, pos=(0.04, 0.13), order=FACE_TOP))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.26, 0.68))
    else:
        for i, (c, rot) in enumerate((("#2d6e4e", -20), ("#1f2a44", -40), ("#c0392b", -60))):
            parts.append(shape("Feather%d" % i, "Capsule", (0.16, 0.6), c, pos=(0.38, -0.02 - i * 0.06), rot=rot,
                               order=BACK, line=(darker(c), OUTLINE_W)))
    return parts, EYES_A, (0, 0.17), dict(TALL, mouthWidth=0.12)


def bird(body, belly, leg):
    parts = []
    for i, s in enumerate((-1, 1)):
        parts.append(shape("Leg%d" % i, "Capsule", (0.07, 0.32), leg, pos=(s * 0.14, -0.63), order=LEGS))
        parts.append(shape("Foot%d" % i, "Polygon", (0.24, 0.08), leg, pos=(s * 0.14, -0.78), order=LEGS + 1,
                           points=[(-0.13, -0.02), (-0.03, 0.04), (0, 0.05), (0.03, 0.04), (0.13, -0.02), (0, 0.0)]))
    parts.append(shape("Body", "Ellipse", (0.86, 0.95), body, pos=(0, -0.2), order=BODY, line=(darker(body), OUTLINE_W)))
    parts.append(shape("Belly", "Ellipse", (0.52, 0.6), belly, pos=(0, -0.27), order=BODY + 1))
    parts += pair(lambda i, s: [shape("Wing%d" % i, "Ellipse", (0.26, 0.52), darker(body, 0.85), pos=(s * 0.42, -0.18),
                                      rot=s * 15, order=ARMS, line=(darker(body, 0.6), OUTLINE_W))])
    parts += head(body, HEAD_Y, 0.7)
    return parts


def toucan(female):
    body = "#2b2a33"
    parts = bird(body, "#fff4c2", "#5b8de0")
    parts.append(shape("Throat", "Ellipse", (0.5, 0.36), "#fff4c2ff", pos=(0, 0.2), order=HEAD + 1))
    for i, (ex, ey) in enumerate(EYES_A):
        parts.append(shape("EyeRing%d" % i, "Circle", (0.23, 0.23), "#5bc0ebff", pos=(ex, ey), order=HEAD + 1))
    beak = [(-0.1, 0.38), (0.12, 0.4), (0.36, 0.3), (0.52, 0.12), (0.5, 0.02), (0.34, 0.12), (0.1, 0.24), (-0.08, 0.3)]
    parts.append(shape("Beak", "Polygon", (0.62, 0.4), "#ff8c1aff", order=FACE_TOP + 1, points=beak,
                       line=("#b35a00ff", 0.025), gradient=("#ffd23fff", 0)))
    parts.append(shape("BeakTip", "Polygon", (0.16, 0.12), "#2b2a33ff", order=FACE_TOP + 2,
                       points=[(0.43, 0.2), (0.52, 0.12), (0.5, 0.02), (0.4, 0.1)]))
    parts.append(shape("Crest", "Polygon", (0.2, 0.2), body, pos=(0, 0.7), order=HEAD - 1,
                       points=[(-0.1, 0), (0.12, 0), (0.04, 0.14), (-0.04, 0.1)]))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (-0.24, 0.7))
    else:
        parts += tail(body, (0.0, -0.72), (0.3, 0.3), 0, order=BACK)
    return parts, EYES_A, (-0.12, 0.16), dict(TALL, mouthWidth=0.1)


def lion(female):
    fur, belly = ("#f2c15a", "#fbe8bf") if female else ("#e9a93a", "#fbe3b0")
    parts = beast(fur, belly)
    if not female:
        mane = "#b5581cff"
        for i in range(12):
            a = 2 * math.pi * i / 12
            parts.append(shape("Mane%d" % i, "Circle", (0.36, 0.36), mane, pos=(0.42 * math.cos(a), HEAD_Y + 0.42 * math.sin(a)),
                               order=BACK, line=(darker(mane), OUTLINE_W)))
        parts.append(shape("ManeCore", "Circle", (0.9, 0.9), mane, pos=(0, HEAD_Y), order=BACK))
    parts += round_ears(fur, darker(fur, 0.8), x=0.26, y=0.66, d=0.22)
    parts += nose("#8a4a2bff", (0, 0.32), (0.14, 0.09))
    parts += tail(fur, (0.4, -0.35), (0.09, 0.6), -40, tip="#b5581cff")
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.28, 0.72))
    return parts, EYES_A, MOUTH_A, TALL


def goat(female):
    fur, belly = ("#e8dccb", "#fbf6ee") if female else ("#b59a7c", "#efe4d6")
    parts = beast(fur, belly)
    parts += side_ears(fur, "#e7b3a6", x=0.42, y=0.48, w=0.3, h=0.12, rot=10)
    length = 0.18 if female else 0.3
    parts += pair(lambda i, s: [horn("Horn%d" % i, s, (0.14, 0.68), (0.2, 0.7 + length), (0.38, 0.72 + length * 0.6),
                                     0.1, "#8a8178")])
    parts += nose("#6b4a3bff", (0, 0.32), (0.12, 0.07))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (-0.02, 0.72))
    else:
        parts.append(shape("Beard", "Polygon", (0.2, 0.24), "#7a6248ff", pos=(0, 0.08), order=FACE_TOP,
                           points=[(-0.09, 0.06), (0.09, 0.06), (0.0, -0.16)]))
    parts += tail(fur, (0.3, -0.2), (0.1, 0.22), -50)
    return parts, EYES_A, MOUTH_A, TALL


def pig(female):
    fur = "#f9a9bb" if female else "#f48fa6"
    parts = beast(fur, lighter(fur, 0.35), muzzle="none")
    parts.append(shape("Snout", "Ellipse", (0.26, 0.17), darker(fur, 0.88), pos=(0, 0.29), order=HEAD + 1,
                       line=(darker(fur, 0.7), 0.025)))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Ellipse", (0.05, 0.07), darker(fur, 0.55),
                                      pos=(s * 0.05, 0.29), order=FACE_TOP)])
    parts += pair(lambda i, s: [shape("Ear%d" % i, "Polygon", (0.24, 0.22), darker(fur, 0.92), pos=(s * 0.24, 0.66),
                                      order=HEAD + 1, line=(darker(fur), OUTLINE_W),
                                      points=[(-0.11, -0.04), (0.11, -0.04), (s * 0.1, 0.14)])])
    parts.append(shape("Tail", "Circle", (0.2, 0.2), "#00000000", pos=(0.38, -0.3), order=BACK, line=(darker(fur, 0.85), 0.05)))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (-0.3, 0.74))
    return parts, EYES_A, (0, 0.16), TALL


def tiger(female):
    fur = "#f7a24a" if female else "#f0821e"
    parts = beast(fur, "#fff6ea", muzzle="#fff6ea")
    stripe = "#2b1d24ff"
    parts += round_ears(fur, "#fff6ea", x=0.27, y=0.66, d=0.22)
    for i, (x, y, h, rot) in enumerate(((0, 0.7, 0.16, 0), (-0.1, 0.68, 0.12, 15), (0.1, 0.68, 0.12, -15))):
        parts.append(shape("HeadStripe%d" % i, "Polygon", (0.06, h), stripe, pos=(x, y), rot=rot, order=HEAD + 1,
                           points=[(-0.03, 0.04), (0.03, 0.04), (0, -h)]))
    parts += pair(lambda i, s: [shape("Cheek%d%d" % (i, j), "Polygon", (0.12, 0.05), stripe, pos=(s * 0.36, 0.38 - j * 0.08),
                                      order=HEAD + 1, points=[(0, 0.025), (0, -0.025), (-s * 0.12, 0)]) for j in range(2)])
    for i, y in enumerate((0.05, -0.15, -0.35)):
        parts += pair(lambda k, s: [shape("Stripe%d%d" % (i, k), "Polygon", (0.18, 0.06), stripe, pos=(s * 0.31, y),
                                          order=BODY + 2, points=[(0, 0.03), (0, -0.03), (-s * 0.16, 0)])])
    parts += nose("#e05a7aff", (0, 0.32), (0.12, 0.08))
    parts += tail(fur, (0.42, -0.32), (0.1, 0.65), -40, tip=stripe)
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.28, 0.76))
    return parts, EYES_A, MOUTH_A, TALL


def zebra(female):
    parts = beast("#fbfbf8", "#fbfbf8", muzzle="none")
    stripe = "#2b2a30ff"
    parts.append(shape("Snout", "Ellipse", (0.42, 0.3), "#3b3a40ff", pos=(0, 0.22), order=HEAD + 1))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Ellipse", (0.05, 0.06), "#15141aff", pos=(s * 0.08, 0.25),
                                      order=FACE_TOP)])
    parts += pointy_ears("#fbfbf8", stripe, x=0.2, y=0.66, w=0.08, h=0.2, tilt=0.04)
    for i, y in enumerate((0.58, 0.66)):
        parts.append(shape("Brow%d" % i, "RoundedBox", (0.44 - i * 0.12, 0.04), stripe, pos=(0, y), corner=0.02,
                           order=HEAD + 1))
    for i, y in enumerate((0.05, -0.1, -0.25, -0.4)):
        parts += pair(lambda k, s: [shape("Stripe%d%d" % (i, k), "Polygon", (0.24, 0.07), stripe, pos=(s * 0.32, y),
                                          order=BODY + 2, points=[(0, 0.04), (0, -0.04), (-s * 0.22, 0)])])
    for i in range(2):
        for j, y in enumerate((-0.52, -0.62)):
            parts.append(shape("LegStripe%d%d" % (i, j), "RoundedBox", (0.17, 0.04), stripe, pos=((-0.15, 0.15)[i], y),
                               order=LEGS + 1))
    parts.append(shape("Mane", "Polygon", (0.16, 0.3), stripe, pos=(0, 0.7), order=HEAD - 1,
                       points=[(-0.06, 0), (-0.04, 0.12), (0, 0.2), (0.05, 0.12), (0.07, 0)]))
    parts += tail("#fbfbf8", (0.38, -0.35), (0.07, 0.5), -35, tip=stripe)
    parts[1]["components"][0]["_fillColor"] = parts[3]["components"][0]["_fillColor"] = "#2b2a30ff"
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.26, 0.74))
    return parts, EYES_A, (0, 0.13), TALL


def wolf(female):
    fur = "#a9b0ba" if female else "#7d8591"
    belly = "#eef0f3"
    parts = beast(fur, belly, muzzle="none")
    parts.append(shape("Snout", "Polygon", (0.44, 0.34), belly, pos=(0, 0.26), order=HEAD + 1,
                       points=[(-0.22, 0.12), (0.22, 0.12), (0.12, -0.08), (0, -0.13), (-0.12, -0.08)]))
    parts.append(shape("Mask", "Polygon", (0.5, 0.2), belly, pos=(0, 0.4), order=HEAD + 1,
                       points=[(-0.3, 0.0), (-0.05, 0.0), (0, 0.12), (0.05, 0.0), (0.3, 0.0), (0.2, -0.1), (-0.2, -0.1)]))
    parts += nose("#2b1d24ff", (0, 0.32), (0.12, 0.08))
    parts += pointy_ears(fur, "#e8d8dc", x=0.22, y=0.66, w=0.12, h=0.28, tilt=0.02)
    parts.append(shape("Ruff", "Polygon", (0.6, 0.2), belly, pos=(0, 0.05), order=HEAD + 1,
                       points=[(-0.26, 0.04), (-0.14, -0.1), (-0.06, 0.0), (0, -0.12), (0.06, 0.0), (0.14, -0.1),
                               (0.26, 0.04)]))
    parts.append(shape("Tail", "Ellipse", (0.28, 0.7), fur, pos=(0.42, -0.3), rot=-40, order=BACK,
                       line=(darker(fur), OUTLINE_W)))
    parts.append(shape("TailTip", "Ellipse", (0.18, 0.22), belly, pos=(0.62, -0.08), rot=-40, order=BACK))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.3, 0.66))
    return parts, EYES_A, (0, 0.16), TALL


def bear(female):
    fur = "#a06a3e" if female else "#7a4b2a"
    parts = beast(fur, "#d9b48a", body_w=0.78, head_d=0.8, muzzle_size=(0.34, 0.24))
    parts += round_ears(fur, "#d9b48a", x=0.3, y=0.68, d=0.26)
    parts += nose("#2b1d24ff", (0, 0.32), (0.15, 0.1))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.3, 0.78))
    else:
        parts.append(shape("Scarf", "RoundedBox", (0.6, 0.1), "#e53935ff", pos=(0, 0.05), corner=0.05, order=HEAD + 1))
    return parts, EYES_A, MOUTH_A, TALL


def raccoon(female):
    fur = "#9a9aa6" if female else "#7f7f8c"
    parts = beast(fur, "#e7e7ee", muzzle="#f4f4f8")
    parts.append(shape("Mask", "Capsule", (0.66, 0.22), "#2b2a33ff", pos=(0, 0.45), order=HEAD + 1))
    parts.append(shape("Stripe", "Polygon", (0.1, 0.22), "#4a4a55ff", pos=(0, 0.62), order=HEAD + 1,
                       points=[(-0.04, 0.12), (0.04, 0.12), (0, -0.08)]))
    parts += pointy_ears(fur, "#f4f4f8", x=0.24, y=0.64, w=0.12, h=0.18, tilt=0.05)
    parts += nose("#2b1d24ff", (0, 0.31), (0.11, 0.08))
    parts.append(shape("Tail", "Capsule", (0.2, 0.72), fur, pos=(0.42, -0.3), rot=-40, order=BACK,
                       line=(darker(fur), OUTLINE_W)))
    for i in range(3):
        d = -0.18 + i * 0.16
        a = math.radians(50)
        parts.append(shape("Ring%d" % i, "RoundedBox", (0.2, 0.07), "#2b2a33ff",
                           pos=(0.42 + math.cos(a) * d, -0.3 + math.sin(a) * d), rot=-40, corner=0.03, order=BACK))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.3, 0.7))
    return parts, EYES_A, MOUTH_A, TALL


def monkey(female):
    fur = "#a8683e" if female else "#8a5230"
    face = "#f0cfa0"
    parts = beast(fur, face, muzzle="none")
    parts += pair(lambda i, s: [
        shape("Ear%d" % i, "Circle", (0.26, 0.26), fur, pos=(s * 0.4, 0.42), order=HEAD - 1, line=(darker(fur), OUTLINE_W)),
        shape("EarIn%d" % i, "Circle", (0.15, 0.15), face, pos=(s * 0.4, 0.42), order=HEAD - 1)])
    parts += pair(lambda i, s: [shape("Face%d" % i, "Circle", (0.34, 0.34), face, pos=(s * 0.12, 0.44), order=HEAD + 1)])
    parts.append(shape("Muzzle", "Ellipse", (0.5, 0.3), face, pos=(0, 0.25), order=HEAD + 1))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Circle", (0.04, 0.04), darker(fur, 0.6), pos=(s * 0.04, 0.31),
                                      order=FACE_TOP)])
    parts.append(shape("Tail", "Circle", (0.32, 0.32), "#00000000", pos=(0.42, -0.45), order=BACK, line=(fur, 0.07)))
    parts.append(shape("Banana", "Polygon", (0.3, 0.16), "#ffd93bff", pos=(0.42, -0.3), order=ARMS + 2, rot=-20,
                       line=("#b89a10ff", 0.02), points=arc_points(0.32, 0.26, math.pi, 2 * math.pi, 8)))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.22, 0.74))
    return parts, EYES_A, (0, 0.2), TALL


def fennec(female):
    fur = "#f0c68a" if female else "#e5ad6a"
    parts = beast(fur, "#fff4e4", muzzle="#fff4e4")
    parts += pair(lambda i, s: [
        shape("Ear%d" % i, "Polygon", (0.4, 0.6), fur, pos=(s * 0.28, 0.6), order=HEAD - 1, line=(darker(fur), OUTLINE_W),
              points=[(-0.16, -0.06), (0.16, -0.06), (s * 0.2, 0.5)]),
        shape("EarIn%d" % i, "Polygon", (0.3, 0.45), "#ffc7cfff", pos=(s * 0.28, 0.6), order=HEAD - 1,
              points=[(-0.09, -0.02), (0.09, -0.02), (s * 0.15, 0.38)])])
    parts += nose("#2b1d24ff", (0, 0.32), (0.1, 0.07))
    parts.append(shape("Tail", "Ellipse", (0.3, 0.7), fur, pos=(0.44, -0.3), rot=-45, order=BACK,
                       line=(darker(fur), OUTLINE_W)))
    parts.append(shape("TailTip", "Ellipse", (0.2, 0.24), "#4a3026ff", pos=(0.66, -0.07), rot=-45, order=BACK))
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.0, 0.74))
    return parts, EYES_A, MOUTH_A, TALL


def cartoon_dog(female):
    fur, ear = "#fbfbfb", "#2b2a30"
    parts = beast(fur, fur, head_d=0.82, muzzle="#ffffff", muzzle_size=(0.5, 0.28))
    parts.append(shape("EyePatch", "Ellipse", (0.22, 0.24), "#2b2a30ff", pos=(0.14, 0.46), order=HEAD + 1))
    parts += pair(lambda i, s: [shape("Ear%d" % i, "Ellipse", (0.22, 0.5), ear, pos=(s * 0.42, 0.32), rot=s * 10,
                                      order=FRONT, line=(ear, OUTLINE_W))])
    parts += nose("#2b2a30ff", (0, 0.33), (0.2, 0.13))
    parts.append(shape("Collar", "RoundedBox", (0.52, 0.09), "#e53935ff" if not female else "#9b4fe0ff", pos=(0, 0.02),
                       corner=0.04, order=HEAD + 1))
    parts += tail(fur, (0.35, -0.35), (0.1, 0.4), -50, tip=ear)
    parts += spots("#2b2a30ff", [(-0.14, -0.35, 0.18, 0.14, 10)])
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (-0.26, 0.76))
    return parts, EYES_A, (0, 0.18), TALL


def bat(female):
    fur = "#7a5e9e" if female else "#5b4478"
    wing = "#3b2c52"
    parts = beast(fur, "#c8b4e0", muzzle="none")
    parts += pair(lambda i, s: [
        shape("Wing%d" % i, "Polygon", (0.8, 0.9), wing, pos=(s * 0.3, -0.05), order=BACK, line=(darker(wing), OUTLINE_W),
              points=[(0, 0.3), (s * 0.6, 0.45), (s * 0.66, 0.0), (s * 0.5, 0.08), (s * 0.42, -0.2), (s * 0.28, -0.08),
                      (s * 0.16, -0.3), (0, -0.2)])])
    parts += pointy_ears(fur, "#e8a0c8", x=0.26, y=0.62, w=0.15, h=0.32, tilt=0.1)
    parts += nose("#3b2c52ff", (0, 0.33), (0.1, 0.06))
    parts += pair(lambda i, s: [shape("Fang%d" % i, "Polygon", (0.05, 0.07), "#ffffffff", pos=(s * 0.05, 0.17),
                                      order=FACE_TOP + 1, points=[(-0.025, 0.03), (0.025, 0.03), (0, -0.04)])])
    if female:
        parts += lashes(EYES_A) + bow_tie(PINK, (0.0, 0.74))
    return parts, EYES_A, (0, 0.21), TALL


def gorilla(female):
    fur = "#4a4448" if female else "#2f2b30"
    face = "#8f7f78"
    parts = legs(fur, darker(fur, 0.7))
    parts.append(shape("Body", "Ellipse", (0.92, 0.85), fur, pos=(0, -0.18), order=BODY, line=(darker(fur), OUTLINE_W)))
    parts.append(shape("Chest", "Ellipse", (0.5, 0.42), face, pos=(0, -0.15), order=BODY + 1))
    parts += pair(lambda i, s: [
        seg("Arm%d" % i, (s * 0.42, 0.05), (s * 0.5, -0.58), 0.22, fur, order=ARMS, line=(darker(fur), OUTLINE_W)),
        shape("Hand%d" % i, "Ellipse", (0.2, 0.14), face, pos=(s * 0.5, -0.7), order=ARMS + 1)])
    parts += head(fur, HEAD_Y, 0.72)
    parts.append(shape("Face", "Ellipse", (0.5, 0.5), face, pos=(0, 0.33), order=HEAD + 1))
    parts.append(shape("Brow", "Capsule", (0.14, 0.5), darker(fur, 0.8), pos=(0, 0.54), rot=90, order=FACE_TOP + 1))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Ellipse", (0.06, 0.05), darker(face, 0.5), pos=(s * 0.05, 0.3),
                                      order=FACE_TOP)])
    parts += pair(lambda i, s: [shape("Ear%d" % i, "Circle", (0.14, 0.14), face, pos=(s * 0.36, 0.4), order=HEAD - 1)])
    if female:
        parts += lashes([(-0.13, 0.44), (0.13, 0.44)], 0.08) + bow_tie(PINK, (0.24, 0.68))
    else:
        parts.append(shape("Crest", "Ellipse", (0.3, 0.16), fur, pos=(0, 0.74), order=HEAD - 1))
    return parts, [(-0.13, 0.44), (0.13, 0.44)], (0, 0.2), TALL


def ankha(female):
    fur = "#f2cf5b"
    parts = beast(fur, "#fffaf0", muzzle="#fffaf0")
    blue, gold = "#2a57c4ff", "#ffd23fff"
    parts.append(shape("Nemes", "Polygon", (1.0, 0.9), blue, pos=(0, 0.3), order=BACK, line=("#17336fff", OUTLINE_W),
                       points=[(-0.38, 0.4), (0.38, 0.4), (0.48, -0.3), (0.3, -0.3), (0.2, 0.0), (-0.2, 0.0),
                               (-0.3, -0.3), (-0.48, -0.3)]))
    for i, y in enumerate((-0.2, -0.05, 0.1)):
        parts += pair(lambda k, s: [shape("Band%d%d" % (i, k), "RoundedBox", (0.17, 0.05), gold, pos=(s * 0.38, y),
                                          rot=s * 10, corner=0.02, order=BACK + 1)])
    parts += pointy_ears(fur, "#ffb3c6", x=0.24, y=0.66, w=0.12, h=0.24, tilt=0.05)
    parts.append(shape("Circlet", "RoundedBox", (0.6, 0.07), gold, pos=(0, 0.64), corner=0.03, order=FRONT))
    parts.append(shape("Jewel", "Circle", (0.09, 0.09), "#e53935ff", pos=(0, 0.65), order=FRONT + 1))
    parts += pair(lambda i, s: [shape("Liner%d" % i, "Polygon", (0.12, 0.06), "#2b1d24ff", pos=(s * 0.23, 0.45),
                                      order=FACE_TOP + 2, points=[(0, 0.02), (0, -0.02), (s * 0.12, 0.05)])])
    parts.append(shape("Collar", "Polygon", (0.56, 0.16), gold, pos=(0, 0.04), order=HEAD + 1,
                       points=arc_points(0.56, 0.3, math.pi, 2 * math.pi, 10)))
    parts += nose("#ff7b92ff", (0, 0.31), (0.08, 0.06))
    parts += tail(fur, (0.4, -0.3), (0.1, 0.6), -35)
    return parts, EYES_A, MOUTH_A, TALL


def spider(female):
    body = "#6a3d8a" if female else "#2f2a36"
    line = (darker(body, 0.6), OUTLINE_W)
    parts = []
    for i in range(4):
        for k, s in enumerate((-1, 1)):
            shoulder = (s * 0.22, 0.05 - i * 0.1)
            knee = (s * (0.56 + 0.05 * i), 0.32 - 0.17 * i)
            foot = (s * (0.46 + 0.12 * i), -0.78)
            parts.append(seg("Leg%d%d" % (i, k), shoulder, knee, 0.08, body, order=LEGS, line=line))
            parts.append(seg("Shin%d%d" % (i, k), knee, foot, 0.07, body, order=LEGS, line=line))
    parts.append(shape("Abdomen", "Circle", (0.9, 0.9), body, pos=(0, -0.3), order=BODY, line=line,
                       gradient=(lighter(body, 0.2), 90)))
    parts.append(shape("Mark", "Polygon", (0.2, 0.3), "#e53935ff", pos=(0, -0.35), order=BODY + 1,
                       points=[(-0.09, 0.14), (0.09, 0.14), (0.02, 0.0), (0.09, -0.14), (-0.09, -0.14), (-0.02, 0.0)]))
    parts += head(body, 0.3, 0.7)
    for i, x in enumerate((-0.2, -0.07, 0.07, 0.2)):
        parts.append(shape("SmallEye%d" % i, "Circle", (0.07, 0.07), "#e53935ff", pos=(x, 0.55 - abs(x) * 0.3),
                           order=FACE_TOP))
    parts += pair(lambda i, s: [shape("Fang%d" % i, "Polygon", (0.06, 0.1), "#f4efe6ff", pos=(s * 0.06, 0.06),
                                      order=FACE_TOP + 1, points=[(-0.03, 0.04), (0.03, 0.04), (0, -0.06)])])
    eyes = [(-0.13, 0.34), (0.13, 0.34)]
    if female:
        parts += lashes(eyes) + bow_tie(PINK, (0.24, 0.6))
    return parts, eyes, (0, 0.16), TALL


def snake(female):
    skin = "#b9cf3a" if female else "#4caf50"
    belly = "#fff0a8"
    line = (darker(skin), OUTLINE_W)
    parts = [shape("TailTip", "Polygon", (0.4, 0.2), skin, pos=(0.45, -0.7), order=LEGS, line=line,
                   points=[(-0.1, 0.08), (0.3, -0.02), (-0.1, -0.08)])]
    for i, (w, h, y) in enumerate(((1.0, 0.36, -0.62), (0.84, 0.32, -0.36), (0.66, 0.3, -0.12))):
        parts.append(shape("Coil%d" % i, "Ellipse", (w, h), skin, pos=(0, y), order=BODY + i, line=line))
        parts.append(shape("CoilBelly%d" % i, "Ellipse", (w * 0.6, h * 0.35), belly, pos=(0, y - h * 0.22),
                           order=BODY + i))
        for j, x in enumerate((-w * 0.28, w * 0.28)):
            parts.append(shape("Diamond%d%d" % (i, j), "Polygon", (0.14, 0.12), darker(skin, 0.75), pos=(x, y + h * 0.12),
                               order=BODY + i, points=[(-0.07, 0), (0, 0.05), (0.07, 0), (0, -0.05)]))
    parts.append(shape("Neck", "Capsule", (0.34, 0.5), skin, pos=(0, 0.1), order=ARMS, line=line))
    parts.append(shape("NeckBelly", "Capsule", (0.16, 0.4), belly, pos=(0, 0.08), order=ARMS))
    parts.append(shape("Head", "Ellipse", (0.72, 0.58), skin, pos=(0, 0.44), order=HEAD, line=line))
    parts.append(shape("Tongue", "Polygon", (0.1, 0.2), "#e53935ff", pos=(0, 0.16), order=HEAD - 1,
                       points=[(-0.015, 0.06), (0.015, 0.06), (0.015, -0.05), (0.04, -0.1), (0, -0.07), (-0.04, -0.1),
                               (-0.015, -0.05)]))
    parts += pair(lambda i, s: [shape("Nostril%d" % i, "Circle", (0.03, 0.03), darker(skin, 0.5), pos=(s * 0.05, 0.36),
                                      order=FACE_TOP)])
    eyes = [(-0.15, 0.5), (0.15, 0.5)]
    if female:
        parts += lashes(eyes) + bow_tie(PINK, (0.24, 0.72))
    return parts, eyes, (0, 0.3), dict(TALL, mouthWidth=0.2)


def octopus(female):
    skin = "#f27aa8" if female else "#a25ad8"
    line = (darker(skin), OUTLINE_W)
    parts = [shape("Mantle", "Ellipse", (0.95, 0.78), skin, pos=(0.22, 0.05), rot=-12, order=BODY, line=line,
                   gradient=(lighter(skin, 0.2), 90))]
    for i, (y, rot, ln) in enumerate(((0.2, 80, 0.8), (0.02, 88, 0.9), (-0.14, 96, 0.85), (-0.28, 106, 0.7))):
        a = math.radians(rot + 90)
        cx, cy = -0.1 + math.cos(a) * ln / 2, y + math.sin(a) * ln / 2
        parts.append(shape("Arm%d" % i, "Capsule", (0.16, ln), darker(skin, 0.92), pos=(cx, cy), rot=rot,
                           order=BACK + (i % 2), line=line))
        ex, ey = -0.1 + math.cos(a) * (ln - 0.06), y + math.sin(a) * (ln - 0.06)
        parts.append(shape("Curl%d" % i, "Circle", (0.14, 0.14), "#00000000", pos=(ex, ey + 0.05), order=BACK + 1,
                           line=(darker(skin, 0.92), 0.05)))
        for j in range(3):
            t = 0.3 + j * 0.2
            parts.append(shape("Sucker%d%d" % (i, j), "Circle", (0.05, 0.05), lighter(skin, 0.5),
                               pos=(-0.1 + math.cos(a) * ln * t, y + math.sin(a) * ln * t - 0.05), order=BACK + 2))
    parts += spots(darker(skin, 0.85), [(0.0, 0.28, 0.12, 0.08, 0), (0.2, 0.35, 0.09, 0.06, 0), (-0.1, 0.12, 0.08, 0.06, 0)])
    if female:
        parts += bow_tie("#ffd23fff", (0.1, 0.46))
    else:
        parts.append(shape("Hat", "RoundedBox", (0.3, 0.22), "#2b2a33ff", pos=(0.3, 0.5), rot=-12, corner=0.03,
                           order=FRONT))
        parts.append(shape("Brim", "RoundedBox", (0.44, 0.06), "#2b2a33ff", pos=(0.32, 0.39), rot=-12, corner=0.03,
                           order=FRONT))
    return parts, [(0.48, 0.1)], (0.56, -0.16)


def stickman(n):
    ink = ("#2b2a33", "#d62f2f", "#2f6fd6")[n - 1]
    parts = [seg("Leg0", (0, -0.25), (-0.24, -0.76), 0.09, ink), seg("Leg1", (0, -0.25), (0.24, -0.76), 0.09, ink),
             seg("Spine", (0, -0.25), (0, 0.08), 0.1, ink, order=BODY),
             seg("Arm0", (0, -0.02), (-0.38, -0.32), 0.08, ink, order=ARMS),
             seg("Arm1", (0, -0.02), (0.38, -0.32), 0.08, ink, order=ARMS),
             shape("Head", "Circle", (0.62, 0.62), "#ffffffff", pos=(0, HEAD_Y), order=HEAD, line=(ink, 0.06))]
    if n == 1:
        parts.append(shape("Scarf", "RoundedBox", (0.34, 0.1), "#ff9a1fff", pos=(0, 0.06), corner=0.04, order=HEAD + 1))
        parts.append(shape("ScarfEnd", "RoundedBox", (0.09, 0.28), "#ff9a1fff", pos=(0.1, -0.06), rot=12, corner=0.04,
                           order=HEAD + 1))
    elif n == 2:
        parts.append(shape("Band", "RoundedBox", (0.64, 0.09), ink, pos=(0, 0.54), corner=0.03, order=FRONT))
        for i, rot in enumerate((-60, -80)):
            parts.append(shape("BandTail%d" % i, "RoundedBox", (0.07, 0.26), ink, pos=(0.38, 0.5 - i * 0.06), rot=rot,
                               corner=0.03, order=HEAD - 1))
    else:
        parts.append(shape("Cap", "Polygon", (0.62, 0.3), ink, pos=(0, 0.58), order=FRONT,
                           points=arc_points(0.62, 0.5, 0, math.pi, 10)))
        parts.append(shape("Peak", "RoundedBox", (0.34, 0.07), ink, pos=(0.22, 0.58), corner=0.03, order=FRONT))
    return parts, [(-0.11, 0.4), (0.11, 0.4)], (0, 0.24), {"eyeScale": 0.85}


def block_person(skin, hair, shirt, trousers, female):
    line = lambda c: (darker(c), OUTLINE_W)
    parts = []
    for i, s in enumerate((-1, 1)):
        parts.append(shape("Leg%d" % i, "Box", (0.3, 0.38), trousers, pos=(s * 0.15, -0.6), order=LEGS, line=line(trousers)))
        parts.append(shape("Shoe%d" % i, "Box", (0.3, 0.08), "#6b6b73ff", pos=(s * 0.15, -0.76), order=LEGS + 1))
        parts.append(shape("Arm%d" % i, "Box", (0.2, 0.6), skin, pos=(s * 0.43, -0.12), order=ARMS, line=line(skin)))
        parts.append(shape("Sleeve%d" % i, "Box", (0.2, 0.22), shirt, pos=(s * 0.43, 0.07), order=ARMS + 1))
    parts.append(shape("Shirt", "Box", (0.66, 0.62), shirt, pos=(0, -0.11), order=BODY, line=line(shirt)))
    parts.append(shape("Head", "Box", (0.72, 0.72), skin, pos=(0, 0.4), order=HEAD, line=line(skin)))
    parts.append(shape("Hair", "Box", (0.74, 0.2), hair, pos=(0, 0.68), order=FRONT))
    parts += pair(lambda i, s: [shape("HairSide%d" % i, "Box", (0.1, 0.3 if not female else 0.62), hair,
                                      pos=(s * 0.33, 0.52 if not female else 0.38), order=FRONT)])
    if female:
        parts.append(shape("HairBack", "Box", (0.82, 0.7), hair, pos=(0, 0.3), order=BACK))
        parts += lashes([(-0.15, 0.42), (0.15, 0.42)], 0.08)
    else:
        parts.append(shape("Beard", "Box", (0.3, 0.08), hair, pos=(0, 0.13), order=FACE_TOP))
        parts.append(shape("Nose", "Box", (0.12, 0.06), darker(skin, 0.8), pos=(0, 0.33), order=FACE_TOP))
    return parts, [(-0.15, 0.44), (0.15, 0.44)], (0, 0.24), {"eyeScale": 0.95}


def ender_block():
    side, panel, star = "#dcdca6", "#3a7a66", "#1b1d3a"
    parts = pair(lambda i, s: [shape("Leg%d" % i, "RoundedBox", (0.22, 0.24), "#5a6a50ff", pos=(s * 0.26, -0.68),
                                     corner=0.05, order=LEGS)])
    parts.append(shape("Block", "RoundedBox", (1.0, 1.0), side, pos=(0, -0.1), corner=0.06, order=BODY,
                       line=("#7a7a4aff", 0.04)))
    parts.append(shape("Top", "RoundedBox", (1.0, 0.2), panel, pos=(0, 0.32), corner=0.05, order=BODY + 1))
    parts += pair(lambda i, s: [shape("Panel%d" % i, "Box", (0.1, 0.64), panel, pos=(s * 0.42, -0.16), order=BODY + 1)])
    parts.append(shape("Void", "RoundedBox", (0.64, 0.58), star, pos=(0, -0.14), corner=0.05, order=BODY + 2,
                       gradient=("#3a2a6aff", 90)))
    for i, (x, y) in enumerate(((-0.22, -0.36), (0.2, -0.3), (-0.05, -0.4), (0.24, 0.06), (-0.24, 0.05))):
        parts.append(shape("Star%d" % i, "Circle", (0.04, 0.04), ("#b0f0e0ff", "#ffffffff")[i % 2], pos=(x, y),
                           order=BODY + 3))
    parts.append(shape("EyeOfEnder", "Circle", (0.36, 0.36), "#2fa57aff", pos=(0, 0.56), order=HEAD, line=("#14503aff", 0.04)))
    parts.append(shape("EnderPupil", "Ellipse", (0.12, 0.2), "#14302aff", pos=(0, 0.56), order=HEAD + 1))
    return parts, [(-0.15, -0.04), (0.15, -0.04)], (0, -0.22), TALL


def sponge():
    yellow = "#f7e34a"
    parts = pair(lambda i, s: [
        shape("Leg%d" % i, "Capsule", (0.08, 0.3), yellow, pos=(s * 0.17, -0.6), order=LEGS),
        shape("Sock%d" % i, "RoundedBox", (0.1, 0.14), "#ffffffff", pos=(s * 0.17, -0.66), corner=0.02, order=LEGS + 1),
        shape("SockStripe%d" % i, "RoundedBox", (0.1, 0.03), "#e53935ff", pos=(s * 0.17, -0.62), order=LEGS + 2),
        shape("Shoe%d" % i, "Ellipse", (0.24, 0.12), "#2b2a33ff", pos=(s * 0.2, -0.75), order=LEGS + 2),
        seg("Arm%d" % i, (s * 0.45, 0.0), (s * 0.56, -0.36), 0.07, yellow, order=ARMS),
        shape("Sleeve%d" % i, "Circle", (0.16, 0.16), "#ffffffff", pos=(s * 0.46, -0.02), order=ARMS + 1),
        shape("Hand%d" % i, "Circle", (0.12, 0.12), yellow, pos=(s * 0.57, -0.38), order=ARMS + 1)])
    parts.append(shape("Sponge", "RoundedBox", (0.9, 0.96), yellow, pos=(0, 0.2), corner=0.08, order=BODY,
                       line=("#b8a020ff", 0.04)))
    for i, (x, y, d) in enumerate(((-0.3, 0.55, 0.1), (0.32, 0.6, 0.08), (-0.34, 0.05, 0.12), (0.33, 0.08, 0.1),
                                    (0.28, 0.34, 0.06), (-0.2, 0.62, 0.05))):
        parts.append(shape("Hole%d" % i, "Ellipse", (d, d * 1.2), "#c9b531ff", pos=(x, y), order=BODY + 1))
    parts.append(shape("Shirt", "Box", (0.9, 0.12), "#ffffffff", pos=(0, -0.3), order=BODY + 2))
    parts.append(shape("Shorts", "Box", (0.9, 0.18), "#9a5b24ff", pos=(0, -0.43), order=BODY + 2))
    parts.append(shape("Tie", "Polygon", (0.1, 0.2), "#e53935ff", pos=(0, -0.3), order=BODY + 3,
                       points=[(-0.04, 0.05), (0.04, 0.05), (0.05, -0.12), (0, -0.16), (-0.05, -0.12)]))
    parts.append(shape("Nose", "Capsule", (0.09, 0.16), yellow, pos=(0.02, 0.26), rot=-60, order=FACE_TOP + 2,
                       line=("#b8a020ff", 0.02)))
    parts += pair(lambda i, s: [shape("Tooth%d" % i, "RoundedBox", (0.07, 0.08), "#ffffffff", pos=(s * 0.04, 0.03),
                                      corner=0.015, order=FACE_TOP + 2, line=(INK, 0.012))])
    parts += pair(lambda i, s: [shape("Cheek%d" % i, "Circle", (0.12, 0.12), "#f59a6bff", pos=(s * 0.3, 0.18),
                                      order=BODY + 1)])
    eyes = [(-0.15, 0.42), (0.15, 0.42)]
    parts += lashes(eyes, 0.13)
    return parts, eyes, (0, 0.12), {"eyeScale": 1.35, "mouthWidth": 0.3, "clearMarker": True}


# People -------------------------------------------------------------------------------------------------

def clown():
    parts = person("#f6f2ea", "#d9d3c0", "#d9d3c0", False, shoe="#e53935ff")
    parts += pair(lambda i, s: [shape("Tuft%d" % i, "Circle", (0.3, 0.3), "#e0442aff", pos=(s * 0.36, 0.55 - k * 0.12),
                                      order=HEAD - 1, line=("#9a2a1aff", OUTLINE_W)) for k in range(2)])
    for i, (x, y) in enumerate(((0, -0.05), (0, -0.3))):
        parts.append(shape("Pompom%d" % i, "Circle", (0.1, 0.1), "#e53935ff", pos=(x, y), order=BODY + 1))
    for i in range(7):
        a = math.pi * (1.05 + i * 0.15)
        parts.append(shape("Ruffle%d" % i, "Circle", (0.16, 0.16), "#ffffffff", pos=(0.3 * math.cos(a) * -1, 0.08 + 0.06 * math.sin(a)),
                           order=HEAD + 1, line=(INK, 0.015)))
    parts += nose("#e53935ff", (0, 0.33), (0.12, 0.12))
    parts += pair(lambda i, s: [shape("Paint%d" % i, "Polygon", (0.06, 0.2), "#e53935ff", pos=(s * 0.13, 0.43),
                                      order=FACE - 1, points=[(-0.03, 0.02), (0.03, 0.02), (0, 0.16), (0, -0.16)])])
    parts.append(shape("String", "RoundedBox", (0.015, 0.6), "#8a8a8aff", pos=(0.46, 0.03), order=ARMS))
    parts.append(shape("Balloon", "Ellipse", (0.3, 0.36), "#e53935ff", pos=(0.46, 0.44), order=ARMS, line=("#9a1a1aff", OUTLINE_W)))
    return parts, EYES_H, (0, 0.22), TALL


def terminator():
    parts = person("#d9a383", "#2b2a30", "#3b3a42", False, shoe="#1a1a1eff")
    parts.append(shape("FlatTop", "RoundedBox", (0.64, 0.16), "#3a2a1eff", pos=(0, 0.7), corner=0.05, order=FRONT))
    parts.append(shape("Plate", "Polygon", (0.3, 0.5), "#b9c2ccff", pos=(0, HEAD_Y), order=HEAD + 1,
                       line=("#6a7480ff", 0.02), points=[(0.02, 0.3), (0.2, 0.28), (0.34, 0.1), (0.34, -0.1), (0.2, -0.26),
                                                         (0.06, -0.2), (0.1, 0.0), (0.0, 0.1)]))
    parts.append(shape("Glow", "Circle", (0.2, 0.2), "#ff2b2bc0", pos=(0.13, 0.42), order=FACE - 1))
    parts += pair(lambda i, s: [shape("Lapel%d" % i, "Polygon", (0.2, 0.4), "#1a1a1eff", pos=(0, -0.2), order=BODY + 1,
                                      points=[(s * 0.04, 0.3), (s * 0.2, 0.3), (s * 0.1, -0.1)])])
    parts.append(shape("Tee", "Polygon", (0.1, 0.4), "#5a5a66ff", pos=(0, -0.2), order=BODY + 1,
                       points=[(-0.06, 0.3), (0.06, 0.3), (0.0, -0.1)]))
    return parts, EYES_H, MOUTH_H, TALL


def fnf_girl():
    red = "#d8234a"
    parts = person("#f6d2b8", red, "#f6d2b8", True, shoe="#2b2a33ff")
    parts += [shape("HairBack", "RoundedBox", (0.96, 1.0), "#b0122eff", pos=(0, 0.22), corner=0.35, order=BACK),
              shape("Fringe", "Polygon", (0.8, 0.3), "#b0122eff", pos=(0, 0.62), order=FRONT,
                    points=[(-0.38, -0.1), (-0.3, 0.12), (0, 0.18), (0.3, 0.12), (0.4, -0.06), (0.2, 0.02), (0.05, -0.1),
                            (-0.1, 0.0)])]
    parts.append(shape("Choker", "RoundedBox", (0.3, 0.05), "#2b2a33ff", pos=(0, 0.06), corner=0.02, order=HEAD + 1))
    parts += pair(lambda i, s: [shape("Earring%d" % i, "Circle", (0.08, 0.08), "#2b2a33ff", pos=(s * 0.38, 0.24),
                                      order=FRONT)])
    parts += lashes(EYES_H)
    parts.append(shape("Speaker", "RoundedBox", (0.26, 0.26), "#3b3a42ff", pos=(-0.5, -0.67), corner=0.04, order=BACK))
    parts.append(shape("Cone", "Circle", (0.16, 0.16), "#8a8a96ff", pos=(-0.5, -0.67), order=BACK + 1))
    return parts, EYES_H, MOUTH_H, TALL


def jason():
    parts = person("#e6c4a8", "#4d5a3c", "#3a3a42", False, shoe="#2b2a30ff")
    parts.append(shape("Mask", "Ellipse", (0.64, 0.72), "#f4f1e8ff", pos=(0, 0.38), order=HEAD + 1, line=("#b0a898ff", 0.03)))
    for i, (x, y, rot) in enumerate(((-0.18, 0.6, 30), (0.18, 0.6, -30), (-0.2, 0.24, -30), (0.2, 0.24, 30),
                                      (0, 0.64, 90))):
        parts.append(shape("Chevron%d" % i, "RoundedBox", (0.12, 0.04), "#d62f2fff", pos=(x, y), rot=rot, corner=0.015,
                           order=HEAD + 2))
    for i in range(6):
        parts.append(shape("Hole%d" % i, "Circle", (0.035, 0.035), "#6a625aff",
                           pos=(-0.1 + (i % 3) * 0.1, 0.17 - (i // 3) * 0.06), order=HEAD + 2))
    parts.append(shape("Blade", "Polygon", (0.16, 0.6), "#c9ced6ff", pos=(0.42, -0.32), order=ARMS + 2,
                       line=("#6a7480ff", 0.02), points=[(-0.03, 0.0), (0.05, 0.0), (0.08, -0.5), (-0.02, -0.56)]))
    parts.append(shape("Grip", "RoundedBox", (0.08, 0.16), "#5e3d20ff", pos=(0.42, -0.3), corner=0.02, order=ARMS + 3))
    return parts, EYES_H, (0, 0.27), TALL


def skeleton(female):
    bone, dark = "#f4f1e8", "#3b3540"
    parts = [seg("Leg%d" % i, (s * 0.12, -0.3), (s * 0.16, -0.74), 0.09, bone, line=("#b0a898ff", 0.02))
             for i, s in enumerate((-1, 1))]
    parts += pair(lambda i, s: [shape("Foot%d" % i, "Ellipse", (0.2, 0.08), bone, pos=(s * 0.2, -0.77), order=LEGS + 1)])
    parts.append(shape("Ribcage", "RoundedBox", (0.52, 0.52), dark, pos=(0, -0.12), corner=0.18, order=BODY))
    parts.append(shape("Spine", "RoundedBox", (0.07, 0.6), bone, pos=(0, -0.12), corner=0.03, order=BODY + 1))
    for i in range(4):
        parts.append(shape("Rib%d" % i, "Capsule", (0.07, 0.44 - i * 0.06), bone, pos=(0, 0.02 - i * 0.1), rot=90,
                           order=BODY + 1))
    parts.append(shape("Pelvis", "Ellipse", (0.4, 0.14), bone, pos=(0, -0.36), order=BODY + 1))
    parts += pair(lambda i, s: [
        seg("Arm%d" % i, (s * 0.27, 0.05), (s * 0.38, -0.36), 0.08, bone, order=ARMS, line=("#b0a898ff", 0.02)),
        shape("Hand%d" % i, "Circle", (0.11, 0.11), bone, pos=(s * 0.39, -0.4), order=ARMS + 1)])
    parts += head(bone, HEAD_Y, 0.74)
    eyes = [(-0.14, 0.44), (0.14, 0.44)]
    parts += [shape("Socket%d" % i, "Circle", (0.24, 0.24), dark, pos=p, order=FACE - 1) for i, p in enumerate(eyes)]
    parts.append(shape("NoseHole", "Polygon", (0.08, 0.08), dark, pos=(0, 0.31), order=FACE,
                       points=[(-0.04, -0.03), (0.04, -0.03), (0, 0.04)]))
    parts.append(shape("Jaw", "RoundedBox", (0.38, 0.16), bone, pos=(0, 0.1), corner=0.06, order=HEAD - 1,
                       line=("#b0a898ff", 0.02)))
    for i in range(4):
        parts.append(shape("Tooth%d" % i, "RoundedBox", (0.015, 0.07), dark, pos=(-0.09 + i * 0.06, 0.14), order=FACE))
    if female:
        parts += lashes(eyes, 0.11) + bow_tie(PINK, (0.24, 0.72))
    return parts, eyes, (0, 0.22), TALL


def vampire(female):
    skin = "#e8e0f2"
    parts = person(skin, "#8a1c2b" if female else "#f4f1e8", "#2b2a33", female, shoe="#1a1a1eff",
                   arm="#2b2a33" if not female else skin)
    parts.append(shape("Cape", "Polygon", (1.2, 1.3), "#2b2a33ff", pos=(0, -0.1), order=BACK, line=("#14141aff", OUTLINE_W),
                       points=[(-0.3, 0.25), (-0.6, 0.45), (-0.55, -0.65), (0, -0.55), (0.55, -0.65), (0.6, 0.45),
                               (0.3, 0.25)]))
    parts.append(shape("CapeLining", "Polygon", (1.0, 0.9), "#c0182eff", pos=(0, -0.1), order=BACK,
                       points=[(-0.3, 0.2), (-0.48, 0.36), (-0.45, -0.5), (0.45, -0.5), (0.48, 0.36), (0.3, 0.2)]))
    parts += pair(lambda i, s: [shape("Collar%d" % i, "Polygon", (0.3, 0.4), "#c0182eff", pos=(0, 0.0), order=BACK + 1,
                                      points=[(s * 0.18, 0.05), (s * 0.5, 0.42), (s * 0.42, -0.05)])])
    if female:
        parts += hair_long("#1e1420") + lashes(EYES_H)
        parts.append(shape("Rose", "Circle", (0.12, 0.12), "#e53935ff", pos=(0.26, 0.7), order=FRONT + 1))
    else:
        parts.append(shape("Hair", "Polygon", (0.74, 0.3), "#1e1420ff", pos=(0, 0.6), order=FRONT,
                           points=[(-0.37, -0.1), (-0.3, 0.12), (0, 0.18), (0.3, 0.12), (0.37, -0.1), (0.15, 0.0),
                                   (0, -0.1), (-0.15, 0.0)]))
        parts.append(shape("Vest", "Polygon", (0.3, 0.5), "#8a1c2bff", pos=(0, -0.2), order=BODY + 1,
                           points=[(-0.14, 0.28), (0, 0.0), (0.14, 0.28), (0.14, -0.3), (-0.14, -0.3)]))
    parts += pair(lambda i, s: [shape("Fang%d" % i, "Polygon", (0.05, 0.07), "#ffffffff", pos=(s * 0.045, 0.22),
                                      order=FACE_TOP + 1, points=[(-0.025, 0.03), (0.025, 0.03), (0, -0.05)])])
    return parts, EYES_H, MOUTH_H, TALL


def witch():
    skin = "#a8d67a"
    parts = person(skin, "#6a3d9a", "#2b2a33", True, shoe="#2b2a33ff")
    parts += [shape("HairBack", "RoundedBox", (0.96, 0.8), "#e0702aff", pos=(0, 0.22), corner=0.3, order=BACK)]
    parts.append(shape("Brim", "Ellipse", (1.0, 0.2), "#2b2a33ff", pos=(0, 0.66), order=FRONT, line=("#14141aff", OUTLINE_W)))
    parts.append(shape("Hat", "Polygon", (0.6, 0.7), "#2b2a33ff", pos=(0, 0.66), order=FRONT,
                       line=("#14141aff", OUTLINE_W), points=[(-0.28, 0.02), (0.28, 0.02), (0.1, 0.4), (0.3, 0.62),
                                                              (0.0, 0.45)]))
    parts.append(shape("HatBand", "RoundedBox", (0.5, 0.08), "#9b4fe0ff", pos=(0, 0.73), corner=0.02, order=FRONT + 1))
    parts.append(shape("Buckle", "RoundedBox", (0.1, 0.1), "#ffd23fff", pos=(0, 0.73), corner=0.02, order=FRONT + 2))
    parts += nose(darker(skin, 0.85), (0.02, 0.32), (0.1, 0.12)) + lashes(EYES_H)
    parts.append(shape("Wart", "Circle", (0.04, 0.04), darker(skin, 0.7), pos=(0.12, 0.28), order=FACE_TOP))
    parts.append(shape("Stick", "RoundedBox", (0.05, 1.3), "#8a5a2eff", pos=(0.5, -0.15), rot=-8, corner=0.02, order=ARMS + 2))
    parts.append(shape("Bristles", "Polygon", (0.3, 0.3), "#e8c66aff", pos=(0.59, -0.8), rot=-8, order=ARMS + 2,
                       line=("#b48c2eff", OUTLINE_W), points=[(-0.05, 0.14), (0.05, 0.14), (0.15, -0.12), (-0.15, -0.12)]))
    return parts, EYES_H, MOUTH_H, TALL


def hulk():
    skin = "#5fae3a"
    line = (darker(skin), OUTLINE_W)
    parts = legs("#7b3fa0", "#5fae3a")
    parts.append(shape("Chest", "Polygon", (1.0, 0.7), skin, pos=(0, -0.18), order=BODY, line=line,
                       points=[(-0.5, 0.28), (0.5, 0.28), (0.32, -0.22), (-0.32, -0.22)]))
    parts += pair(lambda i, s: [shape("Pec%d" % i, "Ellipse", (0.3, 0.18), darker(skin, 0.9), pos=(s * 0.15, 0.0),
                                      order=BODY + 1)])
    parts.append(shape("Shorts", "Polygon", (0.7, 0.22), "#7b3fa0ff", pos=(0, -0.44), order=BODY + 1,
                       points=[(-0.34, 0.08), (0.34, 0.08), (0.36, -0.12), (0.2, -0.06), (0.1, -0.14), (-0.05, -0.06),
                               (-0.2, -0.14), (-0.36, -0.1)]))
    parts += pair(lambda i, s: [
        seg("Arm%d" % i, (s * 0.5, 0.04), (s * 0.58, -0.36), 0.26, skin, order=ARMS, line=line),
        shape("Hand%d" % i, "Circle", (0.24, 0.24), skin, pos=(s * 0.6, -0.46), order=ARMS + 1, line=line)])
    parts += human_ears(skin) + head(skin, HEAD_Y, 0.7)
    parts.append(shape("Hair", "Polygon", (0.74, 0.3), "#1e1a1eff", pos=(0, 0.6), order=FRONT,
                       points=[(-0.36, -0.08), (-0.32, 0.14), (-0.16, 0.1), (-0.08, 0.2), (0.06, 0.12), (0.18, 0.2),
                               (0.28, 0.1), (0.36, 0.12), (0.36, -0.08), (0.1, 0.0), (-0.1, -0.04)]))
    parts += pair(lambda i, s: [shape("Brow%d" % i, "RoundedBox", (0.16, 0.05), "#1e1a1eff", pos=(s * 0.13, 0.53),
                                      rot=s * 15, corner=0.02, order=FACE_TOP + 2)])
    return parts, EYES_H, MOUTH_H, TALL


def superman():
    blue = "#2d5fd0"
    parts = person("#f2c8a6", blue, blue, False, shoe="#d62f2fff")
    parts.append(shape("Cape", "Polygon", (1.0, 1.0), "#d62f2fff", pos=(0, -0.2), order=BACK, line=("#8a1a1aff", OUTLINE_W),
                       points=[(-0.3, 0.3), (0.3, 0.3), (0.5, -0.58), (0.2, -0.5), (0, -0.6), (-0.2, -0.5), (-0.5, -0.58)]))
    parts.append(shape("Shield", "Polygon", (0.3, 0.24), "#ffd23fff", pos=(0, -0.06), order=BODY + 1,
                       line=("#d62f2fff", 0.03), points=[(-0.15, 0.07), (-0.09, 0.12), (0.09, 0.12), (0.15, 0.07), (0, -0.12)]))
    parts.append(shape("S", "Polygon", (0.14, 0.16), "#d62f2fff", pos=(0, -0.04), order=BODY + 2,
                       points=[(0.07, 0.08), (-0.07, 0.08), (-0.07, 0.0), (0.03, -0.01), (0.03, -0.03), (-0.05, -0.03),
                               (-0.05, -0.06), (0.07, -0.06), (0.07, 0.03), (-0.03, 0.03), (-0.03, 0.05), (0.07, 0.05)]))
    parts.append(shape("Belt", "RoundedBox", (0.66, 0.07), "#ffd23fff", pos=(0, -0.38), corner=0.02, order=BODY + 1))
    parts.append(shape("Trunks", "RoundedBox", (0.6, 0.12), "#d62f2fff", pos=(0, -0.46), corner=0.04, order=BODY + 1))
    parts += hair_short("#1e1a2eff")
    parts.append(shape("Curl", "Circle", (0.09, 0.09), "#00000000", pos=(-0.04, 0.58), order=FRONT + 1, line=("#1e1a2eff", 0.03)))
    return parts, EYES_H, MOUTH_H, TALL


def doll():
    parts = person("#f6d2b8", "#f08a24", "#f6d2b8", True, shoe="#2b2a33ff")
    parts.append(shape("Shirt", "RoundedBox", (0.46, 0.18), "#ffd93bff", pos=(0, 0.04), corner=0.06, order=BODY + 1))
    parts += pair(lambda i, s: [shape("Strap%d" % i, "RoundedBox", (0.07, 0.26), "#f08a24ff", pos=(s * 0.14, -0.02),
                                      corner=0.02, order=BODY + 2),
                                shape("Sock%d" % i, "RoundedBox", (0.17, 0.14), "#ffffffff", pos=(s * 0.15, -0.66),
                                      corner=0.04, order=LEGS + 1)])
    hair = "#1e1420ff"
    parts += [shape("HairCap", "Polygon", (0.8, 0.4), hair, pos=(0, HEAD_Y), order=FRONT,
                    points=arc_points(0.8, 0.76, 0, math.pi, 12)),
              shape("Fringe", "RoundedBox", (0.66, 0.1), hair, pos=(0, 0.58), corner=0.04, order=FRONT)]
    parts += pair(lambda i, s: [shape("Bunch%d" % i, "Ellipse", (0.2, 0.36), hair, pos=(s * 0.44, 0.36), rot=s * 20,
                                      order=BACK),
                                shape("Tie%d" % i, "Circle", (0.08, 0.08), "#e53935ff", pos=(s * 0.38, 0.5), order=FRONT + 1)])
    parts += pair(lambda i, s: [shape("Rouge%d" % i, "Circle", (0.1, 0.1), "#ff8fa8c0", pos=(s * 0.22, 0.3), order=FACE)])
    parts += lashes(EYES_H)
    return parts, EYES_H, MOUTH_H, TALL


def harley():
    parts = person("#f8f4f2", "#d62f2f", "#2b2a33", True, shoe="#2b2a33ff")
    parts.append(shape("Half", "Polygon", (0.42, 0.6), "#2f3f9aff", pos=(0, -0.2), order=BODY + 1,
                       points=[(0.0, 0.1), (0.25, 0.1), (0.42, -0.48), (0.0, -0.48)]))
    parts += [shape("HairCap", "Polygon", (0.8, 0.4), "#fbe8a6ff", pos=(0, HEAD_Y), order=FRONT,
                    points=arc_points(0.78, 0.74, 0, math.pi, 12))]
    parts.append(shape("TailL", "Capsule", (0.2, 0.5), "#ff6fa8ff", pos=(-0.46, 0.42), rot=25, order=BACK,
                       line=("#c03a78ff", OUTLINE_W)))
    parts.append(shape("TailR", "Capsule", (0.2, 0.5), "#4a8ff0ff", pos=(0.46, 0.42), rot=-25, order=BACK,
                       line=("#2a5ab0ff", OUTLINE_W)))
    parts += pair(lambda i, s: [shape("Tie%d" % i, "Circle", (0.08, 0.08), "#2b2a33ff", pos=(s * 0.36, 0.56), order=FRONT + 1)])
    parts.append(shape("Heart", "Polygon", (0.07, 0.07), "#2b2a33ff", pos=(0.2, 0.3), points=heart_points(0.07), order=FACE))
    parts.append(shape("Choker", "RoundedBox", (0.3, 0.05), "#2b2a33ff", pos=(0, 0.06), corner=0.02, order=HEAD + 1))
    parts.append(shape("Bat", "Capsule", (0.1, 0.8), "#c9965aff", pos=(-0.52, -0.25), rot=10, order=ARMS + 2,
                       line=("#8a5a2eff", OUTLINE_W)))
    parts += lashes(EYES_H)
    return parts, EYES_H, MOUTH_H, TALL


def cyclops():
    skin = "#8fa0e8"
    parts = person(skin, "#9a6a3e", skin, False, shoe="#6b4a2eff", arm=skin)
    parts.append(shape("Toga", "Polygon", (0.7, 0.7), "#c98a4aff", pos=(0, -0.2), order=BODY + 1, line=("#8a5a2eff", OUTLINE_W),
                       points=[(-0.32, 0.3), (-0.1, 0.3), (0.34, -0.2), (0.3, -0.34), (-0.32, -0.34)]))
    parts += spots("#8a5a2eff", [(-0.15, -0.1, 0.08, 0.06, 0), (0.05, -0.25, 0.07, 0.05, 0), (-0.2, -0.28, 0.06, 0.05, 0)],
                   order=BODY + 2)
    parts.append(horn("Horn", 1, (0, 0.68), (0.02, 0.82), (0.08, 0.92), 0.14, "#f2e6c8"))
    parts.append(shape("Club", "Capsule", (0.16, 0.7), "#8a5a2eff", pos=(0.5, -0.15), rot=-15, order=ARMS + 2,
                       line=("#5e3d20ff", OUTLINE_W)))
    parts.append(shape("Brow", "RoundedBox", (0.32, 0.05), darker(skin, 0.6), pos=(0, 0.6), corner=0.02, order=FACE_TOP + 2))
    return parts, [(0, 0.44)], MOUTH_H, {"eyeScale": 1.7, "clearMarker": True}


def alien(female):
    skin = "#7bd65a" if not female else "#9be07a"
    parts = person(skin, "#b8c4d0" if not female else "#c77ae0", "#8a96a6", female, shoe="#5a6676ff", head_d=0.84,
                   ears=False)
    parts += pair(lambda i, s: [seg("Antenna%d" % i, (s * 0.12, 0.7), (s * 0.24, 0.98), 0.04, darker(skin, 0.8), order=HEAD - 1),
                                shape("Bulb%d" % i, "Circle", (0.12, 0.12), "#ff5c8aff" if female else "#ffd23fff",
                                      pos=(s * 0.24, 0.99), order=HEAD)])
    parts.append(shape("Emblem", "Circle", (0.14, 0.14), "#ffd23fff", pos=(0, -0.05), order=BODY + 1,
                       line=("#b88a10ff", 0.02)))
    if female:
        parts += lashes([(-0.15, 0.44), (0.15, 0.44)], 0.12)
    return parts, [(-0.15, 0.44), (0.15, 0.44)], (0, 0.22), {"eyeScale": 1.3, "clearMarker": True}


def alien_gray(female):
    skin = "#c3ccd4" if not female else "#d4cde0"
    parts = legs(skin, darker(skin, 0.7))
    parts.append(shape("Suit", "Capsule", (0.46, 0.7), "#5a6a7aff" if not female else "#9a6ab0ff", pos=(0, -0.2), order=BODY,
                       line=("#34404cff", OUTLINE_W)))
    parts += arms(skin, skin, -0.12)
    parts.append(shape("Head", "Polygon", (0.88, 0.86), skin, pos=(0, 0.4), order=HEAD, line=(darker(skin), OUTLINE_W),
                       points=[(0.44 * math.cos(a), 0.4 * math.sin(a) + 0.06) if math.sin(a) >= 0 else
                               (0.44 * math.cos(a) * (1 + 0.6 * math.sin(a)), 0.4 * math.sin(a) + 0.06)
                               for a in (2 * math.pi * i / 28 for i in range(28))]))
    eyes = [(-0.17, 0.42), (0.17, 0.42)]
    parts += pair(lambda i, s: [shape("Almond%d" % i, "Ellipse", (0.36, 0.22), "#1a1a22ff", pos=(s * 0.18, 0.43), rot=-s * 28,
                                      order=FACE - 1)])
    if female:
        parts += lashes(eyes, 0.1)
    return parts, eyes, (0, 0.18), {"eyeScale": 1.1, "mouthWidth": 0.1}


def huggy():
    blue = "#2a5bd7"
    line = (darker(blue), OUTLINE_W)
    parts = pair(lambda i, s: [
        seg("Leg%d" % i, (s * 0.1, -0.2), (s * 0.16, -0.72), 0.13, blue, line=line),
        shape("Foot%d" % i, "Ellipse", (0.22, 0.12), "#ffd23fff", pos=(s * 0.18, -0.76), order=LEGS + 1),
        seg("Arm%d" % i, (s * 0.2, 0.05), (s * 0.52, -0.62), 0.1, blue, order=ARMS, line=line),
        shape("Hand%d" % i, "Ellipse", (0.18, 0.2), "#ffd23fff", pos=(s * 0.54, -0.68), order=ARMS + 1,
              line=("#b89a10ff", OUTLINE_W))])
    parts.append(shape("Body", "Capsule", (0.44, 0.7), blue, pos=(0, -0.12), order=BODY, line=line))
    parts += head(blue, HEAD_Y, 0.66)
    parts.append(shape("Lips", "Ellipse", (0.46, 0.22), "#e53935ff", pos=(0, 0.2), order=HEAD + 1, line=("#8a1a1aff", 0.02)))
    parts.append(shape("Gums", "Ellipse", (0.36, 0.12), "#2b1d24ff", pos=(0, 0.2), order=HEAD + 2))
    for i in range(6):
        x = -0.14 + i * 0.056
        parts.append(shape("Tooth%d" % i, "Polygon", (0.04, 0.05), "#ffffffff", pos=(x, 0.25), order=HEAD + 3,
                           points=[(-0.02, 0.01), (0.02, 0.01), (0, -0.05)]))
    for i in range(5):
        parts.append(shape("Fuzz%d" % i, "Circle", (0.1, 0.1), blue, pos=(-0.16 + i * 0.08, 0.7), order=HEAD - 1))
    return parts, [(-0.14, 0.47), (0.14, 0.47)], (0, 0.18), {"eyeScale": 1.15, "mouthWidth": 0.12, "clearMarker": True}


def sirenhead():
    skin, metal = "#8a7258", "#9aa3acff"
    line = (darker(skin), OUTLINE_W)
    parts = pair(lambda i, s: [
        seg("Leg%d" % i, (s * 0.08, -0.25), (s * 0.14, -0.76), 0.1, skin, line=line),
        seg("Arm%d" % i, (s * 0.12, 0.05), (s * 0.42, -0.6), 0.08, skin, order=ARMS, line=line)])
    parts.append(shape("Body", "Capsule", (0.3, 0.7), skin, pos=(0, -0.1), order=BODY, line=line))
    parts.append(shape("Pole", "RoundedBox", (0.1, 0.6), darker(skin, 0.85), pos=(0, 0.55), corner=0.03, order=BODY))
    parts.append(shape("Plate", "RoundedBox", (0.5, 0.3), lighter(skin, 0.25), pos=(0, 0.38), corner=0.08, order=HEAD,
                       line=line))
    parts += pair(lambda i, s: [
        shape("Siren%d" % i, "Polygon", (0.46, 0.3), metal, pos=(s * 0.05, 0.76), order=HEAD, line=("#5a636cff", 0.03),
              points=[(0, 0.05), (0, -0.05), (s * 0.4, -0.15), (s * 0.4, 0.15)]),
        shape("Horn%d" % i, "Ellipse", (0.1, 0.3), "#3b4048ff", pos=(s * 0.45, 0.76), order=HEAD + 1)])
    return parts, [(-0.11, 0.4), (0.11, 0.4)], (0, 0.28), {"eyeScale": 0.8, "mouthWidth": 0.12, "clearMarker": True}


def bendy():
    ink, face = "#1e1a1e", "#f4e6c4"
    parts = person(ink, ink, ink, False, shoe="#1e1a1eff", ears=False)
    parts += pair(lambda i, s: [shape("Glove%d" % i, "Circle", (0.17, 0.17), "#ffffffff", pos=(s * 0.4, -0.35),
                                      order=ARMS + 2, line=(INK, 0.02))])
    parts.append(shape("Face", "Ellipse", (0.56, 0.5), face, pos=(0, 0.33), order=HEAD + 1))
    parts += pair(lambda i, s: [horn("Horn%d" % i, s, (0.2, 0.6), (0.42, 0.74), (0.3, 0.96), 0.18, ink, line=False)])
    parts.append(shape("Widow", "Polygon", (0.2, 0.14), ink, pos=(0, 0.58), order=HEAD + 2,
                       points=[(-0.12, 0.04), (0.12, 0.04), (0, -0.08)]))
    parts += bow_tie(ink, (0, 0.04))
    return parts, [(-0.12, 0.4), (0.12, 0.4)], (0, 0.22), TALL


def cerberus():
    fur = "#4a3a40"
    parts = beast(fur, "#8a6a70", muzzle="#6a5058", body_w=0.7)
    parts += pointy_ears(fur, "#c0405a", x=0.2, y=0.64, w=0.1, h=0.24, tilt=0.04)
    parts += nose("#1a1216ff", (0, 0.32), (0.12, 0.08))
    for k, s in enumerate((-1, 1)):
        cx, cy = s * 0.46, 0.18
        parts.append(shape("SideHead%d" % k, "Circle", (0.5, 0.5), fur, pos=(cx, cy), order=HEAD - 2,
                           line=(darker(fur), OUTLINE_W)))
        parts.append(shape("SideSnout%d" % k, "Ellipse", (0.26, 0.16), "#6a5058ff", pos=(cx + s * 0.08, cy - 0.08),
                           order=HEAD - 2))
        parts.append(shape("SideNose%d" % k, "Circle", (0.07, 0.07), "#1a1216ff", pos=(cx + s * 0.12, cy - 0.06),
                           order=HEAD - 2))
        parts.append(shape("SideEar%d" % k, "Polygon", (0.16, 0.2), fur, pos=(cx, cy + 0.2), order=HEAD - 3,
                           points=[(-0.07, -0.04), (0.07, -0.04), (s * 0.04, 0.16)]))
        for j, dx in enumerate((-0.06, 0.06)):
            parts.append(shape("SideEye%d%d" % (k, j), "Circle", (0.07, 0.07), "#ff3b30ff", pos=(cx + dx + s * 0.04, cy + 0.06),
                               order=HEAD - 2))
    parts.append(shape("Collar", "RoundedBox", (0.9, 0.1), "#c0182eff", pos=(0, 0.0), corner=0.04, order=HEAD + 1))
    for i in range(5):
        parts.append(shape("Spike%d" % i, "Polygon", (0.06, 0.08), "#d9dde2ff", pos=(-0.32 + i * 0.16, -0.04),
                           order=HEAD + 2, points=[(-0.03, 0.0), (0.03, 0.0), (0, -0.08)]))
    parts += tail(fur, (0.4, -0.35), (0.09, 0.5), -40, tip="#c0182eff")
    return parts, EYES_A, MOUTH_A, TALL


def by_sex(kind, fn):
    return {kind + "Male": lambda: fn(False), kind + "Female": lambda: fn(True)}


# Every kind a level can place, by record name without the "Character" prefix.
KINDS = {}
for _kind, _fn in (("Horse", horse), ("Sheep", sheep), ("Cow", cow), ("Chicken", chicken), ("Lion", lion),
                   ("Goat", goat), ("Pig", pig), ("Spider", spider), ("Toucan", toucan), ("Alien", alien),
                   ("AlienGray", alien_gray), ("Bat", bat), ("Gorilla", gorilla), ("Skeleton", skeleton),
                   ("Vampire", vampire), ("Wolf", wolf), ("Tiger", tiger), ("Bear", bear), ("Raccon", raccoon),
                   ("Monkey", monkey), ("Fennec", fennec), ("Mooshroom", mooshroom), ("CartoonDog", cartoon_dog),
                   ("Zebra", zebra), ("Snake", snake)):
    KINDS.update(by_sex(_kind, _fn))
KINDS.update({
    "AnkhaFemale": lambda: ankha(True), "ItMale": clown, "TerminatorMale": terminator,
    "FNFGirlfriendFemale": fnf_girl, "JasonVoorheesMale": jason, "WitchFemale": witch, "HuggyWuggyMale": huggy,
    "HulkMale": hulk, "SupermanMale": superman, "CyclopsMale": cyclops,
    "Stickman1Hermaphrodite": lambda: stickman(1), "Stickman2Hermaphrodite": lambda: stickman(2),
    "Stickman3Hermaphrodite": lambda: stickman(3), "SirenheadMale": sirenhead, "BendyMale": bendy,
    "DollSquidGameFemale": doll, "HarleyQueenFemale": harley, "SpongeBobMale": sponge,
    "SteveMale": lambda: block_person("#c68a63", "#4a2f1cff", "#2aa3b3", "#3e3c9e", False),
    "AlexFemale": lambda: block_person("#f0c49a", "#e07b2cff", "#6fbf4a", "#7a5434", True),
    "EnderPortalBlockHermaphrodite": ender_block, "CerberusMale": cerberus,
})
SWIM_KINDS = {"OctopusMale": lambda: octopus(False), "OctopusFemale": lambda: octopus(True)}
# Their templates come with their own behaviour, written elsewhere.
SPECIAL = {"ZombieMale", "DevilMale", "SuccubeFemale"}


# ---------------------------------------------------------------------------------------------------------
# Kids, the dummy and the gallery

# Limbs, clothes and props stay with the grown-ups; a kid wears its kind's head on a baby's body.
NOT_HEAD = ("Arm", "Hand", "Leg", "Shin", "Shoe", "Foot", "Sock", "Tail", "Cape", "Wing", "Club", "Stick",
            "Bristles", "Balloon", "String", "Bat", "Blade", "Grip", "Banana", "Speaker", "Cone", "Glove", "Feather",
            "Sleeve", "Pole", "Lash", "Pack")
# Kinds without a head of their own to lend: their kid is the whole model, small.
WHOLE_KIDS = {12, 14, 37, 38, 39, 40, 43, 44, 50, 53, 57}


def closed_eyes(eyes, w):
    return [shape("Eye%d" % i, "Polygon", (w, w * 0.5), INK, pos=p, order=FACE,
                  points=arc_points(w, w * 0.66, math.pi, 2 * math.pi, 8)) for i, p in enumerate(eyes)]


def mix(c1, c2):
    h1, h2 = c1.lstrip("#"), c2.lstrip("#")
    return "#" + "".join("%02x" % ((int(h1[i:i + 2], 16) + int(h2[i:i + 2], 16)) // 2) for i in (0, 2, 4)) + "ff"


def fill_of(parts, name):
    for p in parts:
        if p["name"] == name:
            return p["components"][0]["_fillColor"]
    return None


# What a mixed kid takes from its second parent: the first parent's parts it loses (by name start) and the
# second parent's parts it wears instead, so the kid shows both kinds.
MIXED_TRAITS = {
    "EurAfro": ((), ("Afro",)),
    "EurOrk": ((), ("PointyEar", "Tusk", "Brow")),
    "AlienMix": (("Head",), ("Head",)),
    "CatDog": (("Ear",), ("Ear",)),
    "Pirate": ((), ("HairBack",)),
    "Hero": ((), ("TailL", "TailR", "Tie")),
}


def kid(couple_id, color, body1, body2=None, whole=False, swim=False, extra=()):
    """body1, body2: the kinds' (parts, eyes, mouth); a mixed kid takes the first kind's head in between skins
    and wears the second parent's traits of MIXED_TRAITS."""
    romper = color[:7] + "ff"
    parts, eyes, mouth = body1[:3]
    parts = json.loads(json.dumps(parts))
    grafted = set()
    if body2 is not None:
        a, b = fill_of(parts, "Head"), fill_of(body2[0], "Head")
        drop, take = MIXED_TRAITS.get(couple_id, ((), ()))
        if drop:
            parts = [p for p in parts if not p["name"].startswith(drop)]
        if take:
            borrowed = json.loads(json.dumps([p for p in body2[0] if p["name"].startswith(take)]))
            grafted = {p["name"] for p in borrowed}
            parts = borrowed + parts  # drawn first: the first parent's own parts of the same order lie on top
        for p in parts:
            if a and b and p["name"] == "Head":
                p["components"][0]["_fillColor"] = mix(a, b)
    face = closed_eyes(eyes, 0.15 if not swim else 0.13) + [
        shape("Pacifier", "Circle", (0.14, 0.14), "#7fd0ffff", pos=mouth, order=FACE_TOP + 3, line=("#2f7de1ff", 0.03))]
    face += [shape("Cheek%d" % i, "Ellipse", (0.12, 0.07), "#ff8fa8b0", pos=(ex + (0.08 if ex >= mouth[0] else -0.08), ey - 0.12),
                   order=FACE) for i, (ex, ey) in enumerate(eyes)]
    children = []
    if whole:
        scale = 0.5 if swim else 0.55
        children.append(group("Model", parts + face, pos=(0, 0.02 if swim else 0.05), scale=(scale, scale, 1)))
        children.append(shape("Bib", "Ellipse", (0.26, 0.16), romper, pos=(0.2 if swim else 0, -0.1 if swim else -0.12),
                              order=FACE_TOP + 4, line=(darker(romper), OUTLINE_W)))
    else:
        head_parts = []
        for p in parts:
            y = (p.get("position") or [0, 0])[1]
            if p["name"] not in grafted and (y < -0.05 or p["name"].startswith(NOT_HEAD)):
                continue
            q = dict(p)
            q["position"] = r((q.get("position", [0, 0])[0], y - HEAD_Y))
            head_parts.append(q)
        face = [dict(f, position=r((f["position"][0], f["position"][1] - HEAD_Y))) for f in face]
        children.append(shape("Body", "Circle", (0.5, 0.5), romper, pos=(0, -0.16), order=BODY,
                              line=(darker(romper), OUTLINE_W)))
        children.append(shape("Belly", "Ellipse", (0.28, 0.22), lighter(romper, 0.5), pos=(0, -0.2), order=BODY + 1))
        children.append(group("Head", head_parts + face, pos=(0, 0.2), scale=(0.6, 0.6, 1)))
    children += list(extra)
    return {"name": "Baby" + couple_id, "components": [{"type": "CharacterKid"}], "children": children}


def kid_extras(couple_id):
    if couple_id == "Pirate":
        return [shape("PirateHat", "Polygon", (0.5, 0.2), "#2b2a33ff", pos=(0, 0.44), order=MARKER,
                      points=[(-0.26, 0.0), (0.26, 0.0), (0.18, 0.12), (0.0, 0.17), (-0.18, 0.12)]),
                shape("Skull", "Circle", (0.06, 0.06), "#ffffffff", pos=(0, 0.51), order=MARKER)]
    if couple_id == "Hero":
        return [shape("Cape", "Polygon", (0.6, 0.5), "#d62f2fff", pos=(0, -0.16), order=BACK,
                      points=[(-0.16, 0.14), (0.16, 0.14), (0.32, -0.26), (-0.32, -0.26)])]
    return []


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


def uncoloured(v):
    """The shapes without their colours."""
    if isinstance(v, dict):
        return {k: uncoloured(x) for k, x in v.items() if not k.endswith("Color")}
    if isinstance(v, list):
        return [uncoloured(x) for x in v]
    return v


def write(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        dump(hexfix(obj), f)


GALLERY_KIDS = ["Eur", "Afro", "Ork", "Dog", "Cat", "Dolphin", "Shark", "AmongUs", "EurAfro", "EurOrk", "CatDog"]


def gallery_base():
    return [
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


def water(name, x, y, w, h):
    return {"name": name, "position": [x, y], "components": [{
        "type": "SpriteRenderer", "_shape": "RoundedBox", "_size": [w, h], "_cornerRadius": 0.2,
        "_fillColor": "#4fb3e8ff", "_gradient": True, "_gradientColor": "#2a78c2ff", "_gradientAngle": 270,
        "_sortingLayerName": "Background", "_sortingOrder": 3}]}


def put(template, name, x, y, extra=None):
    o = {"template": template, "name": name, "position": [round(x, 3), round(y, 3)]}
    if extra:
        o.update(extra)
    return o


def gallery():
    objects = gallery_base()
    objects.append(ground("Shelf", 0, 0.0, 19))
    objects.append(ground("Ground", -3.5, -4.4, 12))
    objects.append(water("Water", 6, -3.2, 6, 3.2))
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
    for i, k in enumerate(GALLERY_KIDS):
        objects.append(put("Game/Prefabs/Kid/3D/Baby" + k, "Baby" + k, -2.8 + (i % 6) * 0.85,
                           -1.0 - (i // 6) * 0.85))
    objects.append({"name": "Poses", "components": [
        {"type": "CharacterGalleryPose", "_inLove": ["InLove/Model"], "_dead": ["Dead/Model"],
         "_watching": ["Watching/Model/Look", "WatchingToo/Model/Look", "DolphinMale/Model/Look"],
         "_watchPoint": [-1.0, -1.5]}]})
    return {"objects": objects}


SHELVES = (1.9, -1.5, -4.9)  # three rows of eleven walkers a page
PER_ROW = 11


def gallery_pages(characters, kid_ids):
    """The kinds not on the first page, three shelves a page, swimmers in a pool at the end; then the kids."""
    walkers = [n for n, swims in characters if not swims]
    swimmers = [n for n, swims in characters if swims] + ["Character" + n for n, _, _, _ in SWIMMERS]
    pages = []
    per_page = PER_ROW * len(SHELVES)
    for start in range(0, len(walkers), per_page):
        chunk = walkers[start:start + per_page]
        objects = gallery_base()
        rows = [chunk[i:i + PER_ROW] for i in range(0, len(chunk), PER_ROW)]
        for row, names in zip(SHELVES, rows):
            objects.append(ground("Shelf%d" % len(objects), 0, row, 19))
            for i, n in enumerate(names):
                objects.append(put("Game/Prefabs/Characters/" + n, n[len("Character"):], -8.0 + i * 1.6, row + 1.1))
        if len(rows) < len(SHELVES) and start + per_page >= len(walkers):
            top = SHELVES[len(rows) - 1] - 0.3
            objects.append(water("Water", 0, (top - 5.2) / 2, 19, top + 5.2))
            objects.append(ground("Seabed", 0, -4.9, 19))
            objects[-1]["components"][0].update({"_fillColor": "#f2d99aff", "_gradientColor": "#d9b86aff", "_sortingOrder": 4,
                                                  "_outlineColor": "#b89650ff"})
            for i, n in enumerate(swimmers):
                objects.append(put("Game/Prefabs/Characters/" + n, n[len("Character"):], -5.5 + (i % 3) * 5.5,
                                   top - 1.6 - (i // 3) * 2.2))
        pages.append({"objects": objects})
    objects = gallery_base()
    for row, start in zip((2.9, 0.4, -2.1, -4.6), range(0, len(kid_ids), PER_ROW)):
        objects.append(ground("Shelf%d" % len(objects), 0, row - 0.55, 19))
        for i, k in enumerate(kid_ids[start:start + PER_ROW]):
            objects.append(put("Game/Prefabs/Kid/3D/Baby" + k, "Baby" + k, -8.0 + i * 1.6, row + 0.6,
                               {"scale": [1.6, 1.6, 1]}))
    pages.append({"objects": objects})
    return pages


# The fields of the records whose kinds and sexes this generator works with as numbers (the records may
# name them).
KIND_FIELDS = {"_type": "game::data::CharacterType", "_type1": "game::data::CharacterType",
               "_type2": "game::data::CharacterType", "_sex": "game::data::SexType"}


def load_data(name):
    data = json.load(open(os.path.join(ROOT, "Resources", "Data", name + ".json")))
    for key in ("_characters", "_coupleList", "_cards"):
        for rec in data.get(key, []):
            for field, enum in KIND_FIELDS.items():
                if field in rec:
                    rec[field] = enum_value(enum, rec[field])
    return data


def builders():
    """Every character record that gets a template here, in record order: (record, builder, swims)."""
    known = {n: (b, False) for n, _, _, b in WALKERS + BEANS}
    known.update({n: (b, True) for n, _, _, b in SWIMMERS})
    known.update({n: (b, False) for n, b in KINDS.items()})
    known.update({n: (b, True) for n, b in SWIM_KINDS.items()})
    out = []
    for rec in load_data("Characters")["_characters"]:
        name = rec["_id"][len("Character"):]
        if name in SPECIAL:
            continue
        if name not in known:
            raise SystemExit("charactergen: no look for the character record " + rec["_id"])
        out.append((rec, known[name][0], known[name][1]))
    return out


def kids(made):
    """One kid per couple record; a kind's kid wears the head of the kind's first record."""
    first = {}
    for rec, build, swims in made:
        first.setdefault(rec["_type"], (build, swims))
    out = []
    for c in load_data("Couples")["_coupleList"]:
        t1, t2 = c["_type1"], c["_type2"]
        b1, swims = first[t1]
        b2 = first[t2][0]() if t2 != t1 else None
        out.append((c["_id"], kid(c["_id"], c["_childColor"], b1(), b2, whole=t1 in WHOLE_KIDS, swim=swims,
                                  extra=kid_extras(c["_id"]))))
    return out


# ---------------------------------------------------------------------------------------------------------
# Mini-game models: the same bodies without physics, feet on the root, for the dating games' screens.

MODELS3D = "Game/Prefabs/Characters3D/"


def model3d(name, body):
    """A CharacterModelBase rig: part 3 the top of the head, 4 and 5 the eye slots (usual eyes in them),
    50 the hand; "Wave" sways the figure, "InLove" makes it hop."""
    parts, eyes, mouth = body[:3]
    opts = body[3] if len(body) > 3 else {}
    mouth_w = opts.get("mouthWidth", 0.16)
    eye_scale = opts.get("eyeScale", 1.0)
    smile = arc_points(mouth_w, mouth_w * 0.8, math.pi, 2 * math.pi)
    slots = [group("EyeSlot%d" % i, [eye_instance("Usual", "Eye", (0, 0), eye_scale)], pos=p)
             for i, p in enumerate(eyes)]
    top = round(min(top_of(parts), 1.0) - 0.1, 3)
    figure = group("Figure", [group("Body", parts),
                              shape("Mouth", "Polygon", (mouth_w, mouth_w), "#8c2f3cff", pos=mouth, points=smile,
                                    order=FACE)] + slots + [
        {"name": "HeadTop", "position": [0, top]},
        {"name": "Hand", "position": [0.42, -0.36]},
        {"name": "Center", "position": [0, -0.1]}], pos=(0, 0.8))
    part_list = [{"Obj": "Figure/HeadTop", "Type": 3}] + \
        [{"Obj": "Figure/EyeSlot%d" % i, "Type": 4 + i} for i in range(len(eyes))] + \
        [{"Obj": "Figure/Hand", "Type": 50}]
    anims = [
        {"Name": "Wave", "Targets": ["Figure"], "Store": [{"Obj": "Figure"}],
         "Data": {"_kind": 1, "_loop": True, "_transitionSpeed": 0.15, "_speed": 0.45, "_start": [0, 0, 0],
                  "_end": [0, 0, 8], "_ease": "InOutSine"}},
        {"Name": "InLove", "Targets": ["Figure"], "Store": [{"Obj": "Figure"}],
         "Data": {"_kind": 0, "_loop": True, "_transitionSpeed": 0.1, "_speed": 0.25, "_start": [0, 0.8, 0],
                  "_end": [0, 1.0, 0]}},
    ]
    return {"name": name, "components": [{"type": "CharacterModelBase", "Animations": anims, "Parts": part_list,
                                          "_center": "Figure/Center"}], "children": [figure]}


def mini_game_kinds():
    """The mini games' characters and the partners their cards name (type and sex)."""
    mg = load_data("MiniGame")
    wanted = set(mg["_characters"])
    pairs = {(c["_type"], c["_sex"]) for c in mg["_cards"]}
    for rec in load_data("Characters")["_characters"]:
        if (rec["_type"], rec["_sex"]) in pairs:
            wanted.add(rec["_id"])
    return wanted


def main():
    write("Resources/Game/Prefabs/Eyes/EyeUsual.json", eye_usual())
    write("Resources/Game/Prefabs/Eyes/EyeLove.json", eye_love())
    write("Resources/Game/Prefabs/Eyes/EyeWonder.json", eye_wonder())
    write("Resources/Game/Prefabs/Eyes/EyeDead.json", eye_dead())
    write("Resources/Game/Prefabs/Eyes/EyeLook.json", eye_look())
    parts = "Resources/" + PARTS
    for sex, name in SEX_NAMES.items():
        write(parts + "SexMarker%s.json" % name, sex_marker_template(sex))
    write(parts + "Steps.json", steps_template())
    write(parts + "Bubbles.json", bubbles_template())
    for helmet in helmet_templates():
        write(parts + helmet["name"] + ".json", helmet)
    made = builders()
    kinds3d = mini_game_kinds()
    faces_made, bodies, pictures = {}, {}, {}
    drawn = []  # (file, object): written once the shapes they share are known
    for rec, build, swims in made:
        ch = character(rec["_id"], rec["_type"], rec["_sex"], build(), swim=swims, ads=rec["_isADSCharacter"])
        if rec["_id"] in kinds3d:
            bodies[rec["_id"]] = share_body(ch["children"][0], rec["_id"])
            drawn.append(("Resources/%s%s.json" % (BODIES, rec["_id"]), bodies[rec["_id"]]))
        drawn.append(("Resources/Game/Prefabs/Characters/%s.json" % rec["_id"], share_faces(ch, faces_made, pictures)))
    drawn += [("Resources/%s.json" % path, face) for path, face in faces_made.values()]
    for rec, build, swims in made:
        if rec["_id"] in kinds3d:
            figure = model3d(rec["_id"], build())
            body = share_body(figure["children"][0], rec["_id"])
            if body != bodies[rec["_id"]]:
                raise SystemExit("charactergen: the figure of %s is not its character's body" % rec["_id"])
            drawn.append(("Resources/%s%s.json" % (MODELS3D, rec["_id"]), figure))
    couples = kids(made)
    drawings = {}
    for couple_id, k in couples:
        # Every couple's kid is a drawing of its own, more than a tint of another (its 2D picture shows the
        # same pieces).
        same = drawings.setdefault(json.dumps(uncoloured(k["children"]), sort_keys=True), couple_id)
        if same != couple_id:
            raise SystemExit("charactergen: the kids of %s and %s are the same drawing" % (same, couple_id))
    for couple_id, k in couples:
        k = share_pictures(k, {"Eye0": "KidEye", "Eye1": "KidEye"}, pictures)
        drawn.append(("Resources/Game/Prefabs/Kid/3D/Baby%s.json" % couple_id, k))
    drawn = [(path, hexfix(o)) for path, o in drawn]  # the colours as written, so alike shapes compare alike
    share_common_pictures(drawn, pictures)
    for path, o in drawn + [("Resources/%s.json" % path, picture) for path, picture in pictures.values()]:
        write(path, o)
    write("Resources/Game/Prefabs/Level/Dummy.json", dummy())
    write("Scenes/CharacterGallery.json", gallery())
    shown = {n for n, _, _, _ in WALKERS + SWIMMERS + BEANS}
    rest = [(rec["_id"], swims) for rec, _, swims in made if rec["_id"][len("Character"):] not in shown]
    for i, page in enumerate(gallery_pages(rest, [c for c, _ in couples])):
        write("Scenes/CharacterGallery%d.json" % (i + 2), page)


if __name__ == "__main__":
    main()
