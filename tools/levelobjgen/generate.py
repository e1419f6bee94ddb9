#!/usr/bin/env python3
"""Writes the special characters (prude, devil, succubus, zombie) and the level-object templates (mine, love
bomb, lucky box, glass, portal, rope, pin, devil point, death zone) as vector shapes.

Run from the repository root: python3 tools/levelobjgen/generate.py
The special characters reuse the character generator's bodies, faces and layout.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import sibling  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
cg = sibling("charactergen")
shape, group, write, r, darker, lighter = cg.shape, cg.group, cg.write, cg.r, cg.darker, cg.lighter
heart_points = cg.heart_points
FACE, FACE_TOP, FRONT, BACK, BODY, HEAD, ARMS = cg.FACE, cg.FACE_TOP, cg.FRONT, cg.BACK, cg.BODY, cg.HEAD, cg.ARMS

SPECIAL = "Resources/Game/Prefabs/Special/%s.json"
LEVEL = "Resources/Game/Prefabs/Level/%s.json"
INK = cg.INK


def find(obj, name):
    if obj.get("name") == name:
        return obj
    for c in obj.get("children", []):
        f = find(c, name)
        if f:
            return f
    return None


def model_of(ch):
    return find(ch, "Model")


def set_model(ch, kind, extra):
    comp = model_of(ch)["components"][0]
    comp["type"] = kind
    comp.update(extra)


def angry_face(name, eyes, mouth, brow="#2b1d24ff", glow=None, active=False):
    parts = []
    for i, (x, y) in enumerate(eyes):
        s = -1 if x < mouth[0] else 1
        parts.append(shape("Eye%d" % i, "Ellipse", (0.15, 0.12), glow or "#ffffffff", pos=(x, y), order=FACE,
                           line=(INK, 0.018)))
        parts.append(shape("Pupil%d" % i, "Circle", (0.07, 0.07), "#2b1d24ff" if not glow else "#8b0000ff",
                           pos=(x + s * 0.01, y - 0.01), order=FACE_TOP))
        parts.append(shape("Brow%d" % i, "RoundedBox", (0.17, 0.04), brow, pos=(x, y + 0.1), rot=-s * 20,
                           corner=0.02, order=FACE_TOP + 1))
    mx, my = mouth
    parts.append(shape("Mouth", "Polygon", (0.2, 0.08), "#5a2330ff", pos=mouth, order=FACE,
                       points=cg.arc_points(0.18, 0.1, 0, math.pi)))
    return group(name, parts, active=active)


# ---------------------------------------------------------------------------------------------------------
# The prude: a buttoned-up walker in grey with a protest sign (a crossed-out heart)

def prude():
    body = cg.human("#f2d0b0", "#7d8591", "#3e4450", "#8a8f98ff", False, "eur")
    parts, eyes, mouth = body
    parts.append(shape("Glasses", "RoundedBox", (0.5, 0.06), "#2b1d24ff", pos=(0, 0.43), corner=0.03,
                       order=FACE_TOP + 3))
    parts.append(shape("Collar", "Polygon", (0.3, 0.12), "#ffffffff", pos=(0, 0.05), order=BODY + 2,
                       points=[(-0.14, 0.04), (0, -0.06), (0.14, 0.04)]))
    ch = cg.character("CharacterPrude", 0, 0, (parts, eyes, mouth))
    walk = angry_face("Walk", eyes, mouth)
    model = model_of(ch)
    model["children"].append(walk)
    sign = group("Poster", [group("Pole", [group("Sign", [
        shape("Board", "RoundedBox", (0.9, 0.6), "#fff7e0ff", order=FRONT + 2, corner=0.06,
              line=("#7a4a22ff", 0.04)),
        shape("Heart", "Polygon", (0.34, 0.34), "#ff5c8aff", points=heart_points(0.34), order=FRONT + 3),
        shape("Cross1", "RoundedBox", (0.5, 0.06), "#e53935ff", rot=40, corner=0.03, order=FRONT + 4),
        shape("Cross2", "RoundedBox", (0.5, 0.06), "#e53935ff", rot=-40, corner=0.03, order=FRONT + 4)],
        pos=(0, 0.75)),
        shape("Stick", "RoundedBox", (0.07, 1.1), "#9a6a3eff", pos=(0, 0.2), corner=0.03, order=FRONT + 1)],
        pos=(0.42, 0.0))], pos=(0, 0))
    model["children"].append(sign)
    set_model(ch, "CharacterModelHomophobe", {"_walk": "Model/Walk", "_walkAnimator": "Model"})
    model["components"].append({"type": "Animator", "_states": [
        {"Name": "Attack", "Length": 0.4, "Loop": False, "Tracks": [
            {"Target": "Model/Poster/Pole", "Rotate": -60}]},
    ]})
    ch["components"].append({"type": "CharacterBehaviourHomophobe", "_poster": "Model/Poster", "Character": "."})
    return ch


# ---------------------------------------------------------------------------------------------------------
# The devil and the succubus

def horns(color, size=0.22):
    out = []
    for i, s in enumerate((-1, 1)):
        out.append(shape("Horn%d" % i, "Polygon", (size, size), color, pos=(s * 0.22, 0.7), order=HEAD + 3,
                         line=(darker(color), 0.025), points=[(-0.06, -0.05), (0.06, -0.05), (s * 0.09, size)]))
    return out


def devil():
    skin = "#e0533d"
    parts, eyes, mouth = cg.human(skin, "#2b1d24", "#2b1d24", "#2b1d24ff", False, "eur")
    parts += horns("#fff1d6ff")
    parts.append(shape("Tail", "Capsule", (0.08, 0.7), skin + "ff", pos=(0.38, -0.45), rot=-40, order=BACK,
                       line=(darker(skin + "ff"), 0.025)))
    parts.append(shape("TailTip", "Polygon", (0.2, 0.2), skin + "ff", pos=(0.62, -0.2), order=BACK,
                       points=[(0, 0.1), (-0.09, -0.06), (0.09, -0.06)]))
    ch = cg.character("CharacterDevil", 55, 0, (parts, eyes, mouth))
    model = model_of(ch)
    model["children"].append(angry_face("Evil", eyes, mouth, glow="#ffd23fff"))
    set_model(ch, "CharacterModelDevil", {"_evil": "Model/Evil"})
    comp = next(c for c in ch["components"] if c["type"] == "Character")
    comp["type"] = "CharacterDevil"
    comp["_teleportParticle"] = "Puff"
    ch["children"].append(group("Puff", [], active=False, components=[{
        "type": "ParticleSystem", "_playOnAwake": True, "_looping": False, "_duration": 0.4, "_rateOverTime": 0,
        "_bursts": [{"time": 0, "count": 24}], "_maxParticles": 30, "_lifetime": 0.6, "_startSpeedMin": 1,
        "_startSpeedMax": 3, "_direction": 90, "_spread": 360, "_gravity": [0, 0.5],
        "_startColor": "#8b2fc9e0", "_endColor": "#ff5c3a00", "_startSize": 0.35, "_endSize": 0.1,
        "_shapeRadius": 0.4, "_sortingOrder": 20}]))
    return ch


def succubus():
    skin = "#b784e0"
    parts, eyes, mouth = cg.human(skin, "#6a1b9a", "#4a148c", "#2b1d24ff", True, "eur")
    parts += horns("#4a148cff", 0.18)
    for i, s in enumerate((-1, 1)):
        parts.append(shape("Wing%d" % i, "Polygon", (0.6, 0.5), "#4a148cff", pos=(s * 0.42, 0.0), order=BACK,
                           line=("#2b0a4aff", 0.025),
                           points=[(0, 0.1), (s * 0.4, 0.35), (s * 0.32, 0.0), (s * 0.42, -0.15), (0, -0.1)]))
    ch = cg.character("CharacterSuccube", 56, 1, (parts, eyes, mouth))
    model = model_of(ch)
    evil = group("Evil", [
        shape("Heart%d" % i, "Polygon", (0.2, 0.2), "#ff3d6eff", pos=p, points=heart_points(0.2), order=FACE,
              line=("#b0123dff", 0.015)) for i, p in enumerate(eyes)] + [
        shape("Lips", "Ellipse", (0.16, 0.08), "#e0115fff", pos=mouth, order=FACE),
        shape("Wink", "Circle", (0.06, 0.06), "#ffffffcc", pos=(mouth[0] + 0.2, mouth[1] + 0.35), order=FACE_TOP)],
        active=False)
    model["children"].append(evil)
    set_model(ch, "CharacterModelSuccube", {"_evil": "Model/Evil"})
    comp = next(c for c in ch["components"] if c["type"] == "Character")
    comp["type"] = "CharacterSuccube"
    comp["_isADSCharacter"] = False
    return ch


# ---------------------------------------------------------------------------------------------------------
# The zombie: a rag doll of limbs on a walking body, with its sight

def limb(name, pos, size, color, order, extra=None, rot=0):
    o = {"name": name, "layer": 9, "position": r(pos), "components": [
        {"type": "Rigidbody2D", "_mass": 0.2, "_gravityScale": 0, "_angularDrag": 2},
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": r(size)},
        {"type": "HingeJoint2D", "_connectedBody": "."}],
        "children": [shape("Picture", "RoundedBox", size, color, order=order, corner=min(size) * 0.4, rot=rot,
                           line=(darker(color), 0.03))] + (extra or [])}
    return o


def zombie():
    skin, rags, trousers = "#8bc34aff", "#6d5a4bff", "#45556bff"
    head_extra = [
        shape("EyeL", "Circle", (0.16, 0.16), "#fff59dff", pos=(-0.12, 0.04), order=HEAD + 2, line=(INK, 0.02)),
        shape("EyeR", "Circle", (0.11, 0.11), "#fff59dff", pos=(0.13, 0.06), order=HEAD + 2, line=(INK, 0.02)),
        shape("PupilL", "Circle", (0.05, 0.05), "#d32f2fff", pos=(-0.11, 0.03), order=HEAD + 3),
        shape("PupilR", "Circle", (0.04, 0.04), "#d32f2fff", pos=(0.14, 0.05), order=HEAD + 3),
        shape("Mouth", "RoundedBox", (0.3, 0.08), "#3e1f1fff", pos=(0, -0.17), corner=0.03, order=HEAD + 2),
        shape("Tooth", "Box", (0.05, 0.05), "#fffde7ff", pos=(0.05, -0.15), order=HEAD + 3),
        shape("Stitch", "RoundedBox", (0.03, 0.22), INK, pos=(-0.2, 0.2), rot=30, corner=0.01, order=HEAD + 3),
        shape("Hair", "Polygon", (0.6, 0.2), "#4e342eff", pos=(0, 0.3), order=HEAD + 1,
              points=[(-0.3, -0.05), (-0.15, 0.1), (0, 0.0), (0.15, 0.12), (0.3, -0.05)])]
    body = group("Body", [
        limb("LegL", (-0.14, -0.5), (0.2, 0.55), trousers, cg.LEGS),
        limb("LegR", (0.14, -0.5), (0.2, 0.55), trousers, cg.LEGS),
        limb("Torso", (0, -0.05), (0.6, 0.6), rags, BODY,
             [shape("Tear", "Polygon", (0.2, 0.2), skin, pos=(0.12, -0.1), order=BODY + 1,
                    points=[(-0.08, 0.08), (0.1, 0.02), (-0.02, -0.1)])]),
        limb("ArmL", (-0.32, 0.05), (0.5, 0.16), skin, ARMS),
        limb("ArmR", (0.4, 0.1), (0.5, 0.16), skin, ARMS),
        limb("Head", (0, 0.48), (0.62, 0.58), skin, HEAD, head_extra),
    ], components=[{"type": "RagDoll", "MaxLerp": 0.2, "ComeBackTime": 0.5, "PushForce": 2}])
    body["layer"] = 9
    vision = {"name": "Vision", "layer": 11, "position": [0, 0.2], "components": [
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": [9, 3]}, {"type": "ZombieVision", "_zombie": "."}]}
    death = group("DeathParticle", [], active=False, components=[{
        "type": "ParticleSystem", "_playOnAwake": True, "_looping": False, "_duration": 0.5, "_rateOverTime": 0,
        "_bursts": [{"time": 0, "count": 30}], "_maxParticles": 40, "_lifetime": 0.8, "_startSpeedMin": 1,
        "_startSpeedMax": 4, "_direction": 90, "_spread": 360, "_gravity": [0, -3],
        "_startColor": "#7cb342ff", "_endColor": "#33691e00", "_startSize": 0.25, "_endSize": 0.05,
        "_shapeRadius": 0.3, "_sortingOrder": 20}])
    tracks_walk = [{"Target": "Body/LegL", "Rotate": 25}, {"Target": "Body/LegR", "Rotate": 25, "Phase": 0.5},
                   {"Target": "Body/Head", "Rotate": 6}]
    return {"name": "Zombie", "layer": 9, "components": [
        {"type": "Rigidbody2D", "_mass": 1, "_constraints": 4},
        {"type": "CapsuleCollider2D", "_size": [0.7, 1.6], "_material": {"Friction": 0, "Bounciness": 0}},
        {"type": "CharacterZombie", "_deathParticle": "DeathParticle", "_rigid": ".", "_lowerPoint": "Feet",
         "_moveAcceleration": 90, "_ragDoll": "Body", "_animator": ".", "_head": "Body/Head",
         "_animatorScript": ".", "_jumpPower": 250, "_eatDistance": 1.0,
         "_hitSounds": ["zombie_hit"], "_deathSounds": ["zombie_death"], "_activeSounds": ["zombie_active"],
         "_meatyCrunchSounds": ["meaty_crunch"]},
        {"type": "Animator", "_defaultState": "ZombieIdleAnimation", "_states": [
            {"Name": "ZombieWalkAnimation", "Length": 0.7, "Tracks": tracks_walk},
            {"Name": "ZombieIdleAnimation", "Length": 2.0, "Tracks": [{"Target": "Body/Head", "Rotate": 4}]},
            {"Name": "ZombieAttackAnimation", "Length": 0.35, "Tracks": [
                {"Target": "Body/Head", "Rotate": 12, "Move": [0, -0.05, 0]}]}]},
        {"type": "ScriptableAnimator", "Animations": [
            {"Name": "Walk", "Targets": ["Body/Torso"], "Store": [{"Obj": "Body/Torso"}],
             "Data": ["Data/Motion/SwayLoop"]},
            {"Name": "Idle", "Targets": ["Body/ArmL", "Body/ArmR"], "Store": [{"Obj": "Body/ArmL"}, {"Obj": "Body/ArmR"}],
             "Data": ["Data/Motion/BobLoop"]}]}],
        "children": [body, {"name": "Feet", "position": [0, -0.8]}, vision, death]}


# ---------------------------------------------------------------------------------------------------------
# Level objects

def land_mine():
    # Not a ground layer, so walkers do not hop over it but step on it.
    return {"name": "LandMine", "layer": 17, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"},
        {"type": "BoxCollider2D", "_size": [0.8, 0.26]},
        {"type": "LandMine", "_activateForce": 4, "_pushPower": [260, 520], "_rotatePower": 60, "_range": 2.2,
         "_effect": "Blast", "_render": "Light", "_ignoreLayer": 0}],
        "children": [
            {"name": "Sensor", "components": [{"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.9, 0.5]}]},
            shape("Case", "Ellipse", (0.9, 0.34), "#4a4f57ff", order=2, line=("#22252aff", 0.04),
                  gradient=("#33373dff", 270)),
            shape("Dome", "Ellipse", (0.56, 0.4), "#5b616bff", pos=(0, 0.1), order=3, line=("#22252aff", 0.04)),
            shape("Band", "RoundedBox", (0.78, 0.08), "#ffd23fff", pos=(0, -0.02), corner=0.03, order=4),
            shape("Stripe1", "Box", (0.06, 0.08), "#22252aff", pos=(-0.22, -0.02), rot=30, order=5),
            shape("Stripe2", "Box", (0.06, 0.08), "#22252aff", pos=(0, -0.02), rot=30, order=5),
            shape("Stripe3", "Box", (0.06, 0.08), "#22252aff", pos=(0.22, -0.02), rot=30, order=5),
            shape("Lamp", "Circle", (0.16, 0.16), "#b71c1cff", pos=(0, 0.3), order=5, line=("#22252aff", 0.03)),
            shape("Light", "Circle", (0.2, 0.2), "#ff3b30ff", pos=(0, 0.3), order=6,
                  extra={"_color": "#ffffff00"}),
            group("Blast", [], active=False, components=[{
                "type": "ParticleSystem", "_playOnAwake": True, "_looping": False, "_duration": 0.5,
                "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 40}], "_maxParticles": 50, "_lifetime": 0.7,
                "_startSpeedMin": 2, "_startSpeedMax": 6, "_direction": 90, "_spread": 160, "_gravity": [0, -4],
                "_startColor": "#ffb300ff", "_endColor": "#5d403700", "_startSize": 0.45, "_endSize": 0.1,
                "_shapeRadius": 0.3, "_sortingOrder": 30}])]}


def love_bomb():
    return {"name": "LoveBomb", "layer": 13, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"},
        {"type": "CircleCollider2D", "_radius": 0.38},
        {"type": "LoveBomb", "_hitSounds": ["Sex"], "_explosionRadius": 3.5, "_explosionEffect": "Burst",
         "_breakForce": 3}],
        "children": [
            group("Picture", [
                shape("Ball", "Circle", (0.76, 0.76), "#ff4f9aff", order=2, line=("#b0123dff", 0.05),
                      gradient=("#c2185bff", 270)),
                shape("Heart", "Polygon", (0.4, 0.4), "#ffffffff", pos=(0, -0.02), points=heart_points(0.4), order=3),
                shape("Fuse", "RoundedBox", (0.08, 0.24), "#5d4037ff", pos=(0.18, 0.42), rot=-25, corner=0.03,
                      order=1),
                shape("Spark", "Circle", (0.14, 0.14), "#ffd23fff", pos=(0.24, 0.55), order=4)]),
            group("Burst", [
                shape("Ring", "Circle", (4, 4), "#ff4f9a40", order=30, line=("#ff4f9aa0", 0.12))], active=False,
                components=[{"type": "ParticleSystem", "_playOnAwake": True, "_looping": False, "_duration": 0.6,
                             "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 30}], "_maxParticles": 40,
                             "_lifetime": 0.9, "_startSpeedMin": 2, "_startSpeedMax": 5, "_direction": 90,
                             "_spread": 360, "_gravity": [0, 0], "_startColor": "#ff4f9aff",
                             "_endColor": "#ffd6e800", "_startSize": 0.4, "_endSize": 0.15, "_shapeRadius": 0.4,
                             "_sortingOrder": 31}])]}


def lucky_box():
    return {"name": "LuckyBox", "layer": 13, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"},
        {"type": "BoxCollider2D", "_size": [0.9, 0.9]},
        {"type": "LuckyBox", "_hitSounds": ["ChestOpen"], "_hiddenEffect": "Sparkle", "_breakForce": 3}],
        "children": [
            group("Picture", [
                shape("Box", "RoundedBox", (0.9, 0.9), "#42a5f5ff", order=2, corner=0.1, line=("#1565c0ff", 0.05),
                      gradient=("#1e88e5ff", 270)),
                shape("RibbonV", "Box", (0.16, 0.9), "#ffd23fff", order=3),
                shape("RibbonH", "Box", (0.9, 0.16), "#ffd23fff", order=3),
                shape("Mark", "Polygon", (0.3, 0.3), "#ffffffff", pos=(0, 0), order=4,
                      points=[(0, 0.14), (0.04, 0.04), (0.14, 0), (0.04, -0.04), (0, -0.14), (-0.04, -0.04),
                              (-0.14, 0), (-0.04, 0.04)])]),
            group("Sparkle", [], active=False, components=[{
                "type": "ParticleSystem", "_playOnAwake": True, "_looping": False, "_duration": 0.5,
                "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 30}], "_maxParticles": 40, "_lifetime": 0.8,
                "_startSpeedMin": 1.5, "_startSpeedMax": 4, "_direction": 90, "_spread": 200, "_gravity": [0, -3],
                "_startColor": "#ffd23fff", "_endColor": "#ffffff00", "_startSize": 0.25, "_endSize": 0.05,
                "_shapeRadius": 0.4, "_sortingOrder": 30}])]}


def glass():
    shards = []
    for i in range(6):
        y = -0.75 + 0.3 * i
        shards.append({"name": "Shard%d" % i, "layer": 17, "position": [0, round(y, 3)], "active": False,
                       "components": [{"type": "Rigidbody2D", "_mass": 0.3},
                                      {"type": "BoxCollider2D", "_size": [0.18, 0.28], "_isTrigger": True}],
                       "children": [shape("Piece", "Polygon", (0.2, 0.3), "#b3e5fcd0", order=6,
                                          line=("#4fc3f7ff", 0.02),
                                          points=[(-0.09, -0.14), (0.1, -0.1 + 0.04 * (i % 3)), (0.06, 0.15),
                                                  (-0.1, 0.08)])]})
    # A wall to walkers (layer 16) that arrows neither stick in nor glance off.
    return {"name": "Glass", "layer": 16, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"},
        {"type": "BoxCollider2D", "_size": [0.2, 1.8]},
        {"type": "Glass", "_pushForce": 2, "_torqueForce": 200, "_breakForce": 4, "_collider": ".",
         "_glassTrigger": "Area", "_parts": ["Shard%d" % i for i in range(6)]}],
        "children": [
            {"name": "Area", "components": [{"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.5, 1.9]},
                                             {"type": "GlassTrigger", "_glass": "."}],
             "children": [
                 shape("Frame", "RoundedBox", (0.36, 1.86), "#5d8aa8ff", order=4, corner=0.06,
                       line=("#37607aff", 0.03)),
                 shape("Pane", "RoundedBox", (0.26, 1.74), "#bfe9ffd8", order=5, corner=0.04),
                 shape("Shine", "RoundedBox", (0.05, 0.9), "#ffffffd0", pos=(-0.05, 0.3), rot=-12, corner=0.02,
                       order=6),
                 shape("Shine2", "RoundedBox", (0.03, 0.5), "#ffffffa0", pos=(0.05, -0.3), rot=-12, corner=0.015,
                       order=6)]},
        ] + shards}


def portal(color):
    return {"name": "Portal", "components": [{"type": "Portal", "_enter": "Mouth"}], "children": [
        {"name": "Mouth", "layer": 11, "components": [
            {"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.3, 1.4]}, {"type": "PortalTrigger"}]},
        shape("Rim", "Ellipse", (0.8, 1.8), color, order=3, line=("#ffffffc0", 0.05)),
        shape("Mouth", "Ellipse", (0.52, 1.46), "#1a1033ff", order=4),
        shape("Swirl", "Ellipse", (0.3, 1.0), color[:7] + "b0", order=5),
        shape("Core", "Ellipse", (0.12, 0.5), "#ffffffd0", order=6),
        shape("Arrow", "Polygon", (0.3, 0.3), "#ffffffd0", pos=(0.35, 0), order=5,
              points=[(-0.12, 0.1), (0.12, 0), (-0.12, -0.1)])]}


def rope_segment():
    return {"name": "Segment", "layer": 11, "scale": [0.5, 1, 1], "components": [
        {"type": "Rigidbody2D", "_mass": 0.1, "_angularDrag": 1, "_drag": 0.2},
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": [1, 0.3]},
        {"type": "RopeSegment"}]}


def rope():
    return {"name": "Rope", "components": [
        {"type": "Rope", "_pathToRope": "Game/Prefabs/Level/Rope", "_segmentPrefab": "Game/Prefabs/Level/RopeSegment",
         "_render": ".", "_container": "Segments", "_smooth": 0.08, "_breakForce": 0, "_segmentSpacing": 0.25},
        {"type": "LineRenderer", "_startWidth": 0.09, "_endWidth": 0.09, "_startColor": "#a1887fff",
         "_endColor": "#8d6e63ff", "_sortingOrder": 3}],
        "children": [{"name": "Segments"}]}


def pin():
    return {"name": "Pin", "layer": 13, "components": [
        {"type": "Rigidbody2D", "_bodyType": "Static"}, {"type": "Pin", "_rigid": "."}], "children": [
        shape("Plate", "RoundedBox", (0.5, 0.2), "#9aa5b1ff", pos=(0, 0.08), corner=0.06, order=4,
              line=("#5b6670ff", 0.03)),
        shape("Nail", "Circle", (0.18, 0.18), "#cfd8dcff", order=5, line=("#5b6670ff", 0.03))]}


def devil_point():
    """Where the devil pops up: a scorched ring on the ground and a hovering trident mark."""
    return {"name": "DevilPoint", "components": [{"type": "CharacterDevilPoint"}], "children": [
        shape("Scorch", "Ellipse", (1.0, 0.22), "#4a148c70", pos=(0, -0.8), order=1),
        shape("Ring", "Ellipse", (0.8, 0.16), "#00000000", pos=(0, -0.8), order=2, line=("#e53935ff", 0.05)),
        shape("Shaft", "RoundedBox", (0.06, 0.42), "#e53935ff", pos=(0, -0.36), corner=0.02, order=2),
        shape("Prongs", "Polygon", (0.36, 0.2), "#e53935ff", pos=(0, -0.1), order=2,
              points=[(-0.18, 0.1), (-0.12, -0.08), (0.12, -0.08), (0.18, 0.1), (0.1, -0.02), (0.03, 0.12),
                      (-0.03, 0.12), (-0.1, -0.02)])]}


def death_zone():
    return {"name": "DeathZone", "tag": "Respawn", "components": [
        {"type": "BoxCollider2D", "_isTrigger": True, "_size": [1, 1]}, {"type": "DeathZone"}]}


# The teaching cards: one text table, so the texts stay together for translating.
TEACHING = {
    "Glass": ("Glass", "Lovers cannot get through a pane.\nShoot it and it shatters."),
    "LandMine": ("Land mine", "It blows away whoever steps on it.\nShoot it first, from afar."),
    "LoveBomb": ("Love bomb", "Hit it: everyone around it\nfalls in love, two by two."),
    "LuckyBox": ("Lucky box", "Someone waits inside.\nShoot the box open."),
    "Rope": ("Rope", "An arrow cuts a rope and drops\nwhoever hangs from it."),
    "Portal": ("Portals", "A shot into the blue portal\nflies on out of the orange one."),
    "Prude": ("The prude", "Marches up to a new couple\nand drives it apart."),
    "Devil": ("The devil", "Spoils the love of whoever you strike.\nCatch it where it pops up!"),
    "Succubus": ("The succubus", "Lures every character you strike;\neach one who reaches her counts."),
    "Zombie": ("The zombie", "Eats whoever it sees.\nHit an arm or a leg to stop it."),
}
CARD = "Resources/Game/Prefabs/Level/Teaching/%s.json"


def ui(name, x, y, w, h, color=None, shape=0, radius=0, rot=None, children=None, anchor=0.5, extra=None):
    comps = [{"type": "RectTransform", "_anchorMin": [anchor, anchor], "_anchorMax": [anchor, anchor],
              "_pivot": [0.5, 0.5], "_anchoredPosition": [x, y], "_sizeDelta": [w, h]}]
    if color:
        comps.append({"type": "Image", "_color": color, "_shape": shape, "_cornerRadius": radius,
                      "_raycastTarget": False})
    comps += extra or []
    o = {"name": name, "components": comps}
    if rot is not None:
        o["rotation"] = [0, 0, rot]
    if children:
        o["children"] = children
    return o


def text(name, x, y, w, h, value, size, color, outline=False):
    t = {"type": "Text", "_text": value, "_fontSize": size, "_alignment": 4, "_color": color, "_raycastTarget": False}
    if outline:
        t.update({"_outline": True, "_outlineColor": "#ffffff", "_outlineWidth": 4})
    return ui(name, x, y, w, h, extra=[t])


def stretch(name, color=None, children=None):
    o = ui(name, 0, 0, 0, 0, color, children=children)
    o["components"][0].update({"_anchorMin": [0, 0], "_anchorMax": [1, 1]})
    return o


def face(color, eyes="#2b1d24", extra=()):
    return [ui("Head", 0, 0, 200, 200, color, 2), ui("EyeL", -40, 20, 34, 34, eyes, 2),
            ui("EyeR", 40, 20, 34, 34, eyes, 2), ui("Mouth", 0, -45, 80, 16, eyes, 1, 8)] + list(extra)


def picture(topic):
    """The object or character drawn in the card's round frame, big enough to read on a phone."""
    heart = [ui("Point", 0, -18, 110, 110, "#ff4f81", 1, 16, 45), ui("L", -38, 22, 96, 96, "#ff4f81", 2),
             ui("R", 38, 22, 96, 96, "#ff4f81", 2)]
    art = {
        "Glass": [ui("Frame", 0, 0, 150, 270, "#5d8aa8", 1, 10), ui("Pane", 0, 0, 124, 244, "#bfe9ffd9", 1, 6),
                  ui("Shine1", -22, 40, 16, 150, "#ffffffcc", 1, 8, -20), ui("Shine2", 18, -20, 10, 110, "#ffffff99", 1, 5, -20)],
        "LandMine": [ui("Base", 0, -40, 230, 60, "#3b3f46", 1, 24), ui("Dome", 0, 0, 170, 130, "#4a4f57", 2),
                     ui("Light", 0, 30, 46, 46, "#ff3b30", 2), ui("Glow", 0, 30, 80, 80, "#ff3b3040", 2),
                     ui("Stripe", 0, -40, 200, 14, "#ffd54f", 1, 6)],
        "LoveBomb": heart + [ui("Fuse", 30, 100, 14, 60, "#6d4c41", 1, 6, -25), ui("Spark", 46, 134, 30, 30, "#ffd54f", 2)],
        "LuckyBox": [ui("Box", 0, 0, 200, 200, "#ffb300", 1, 24), ui("Lid", 0, 70, 220, 50, "#ffa000", 1, 16),
                     ui("Band", 0, 0, 40, 200, "#e65100cc", 0), text("Mark", 0, -10, 120, 140, "?", 120, "#ffffff")],
        "Rope": [ui("Pin", 0, 130, 40, 40, "#8d6e63", 2), ui("Line", 0, 50, 14, 170, "#a1887f", 1, 6),
                 ui("Cut", 0, 40, 70, 12, "#e8174f", 1, 6, 30), ui("Body", 0, -80, 120, 120, "#ffcc80", 2),
                 ui("EyeL", -22, -70, 18, 18, "#2b1d24", 2), ui("EyeR", 22, -70, 18, 18, "#2b1d24", 2)],
        "Portal": [ui("BlueRing", -70, 0, 120, 220, "#29b6f6", 2), ui("BlueHole", -70, 0, 80, 176, "#0d47a1", 2),
                   ui("OrangeRing", 70, 0, 120, 220, "#ffa726", 2), ui("OrangeHole", 70, 0, 80, 176, "#bf360c", 2)],
        "Prude": face("#f2c6a0", extra=[ui("Stick", 110, -40, 14, 150, "#8d6e63", 1, 6),
                                         ui("Sign", 110, 60, 110, 80, "#ffffff", 1, 10),
                                         ui("No", 110, 60, 70, 14, "#e53935", 1, 6, 35)]),
        "Devil": face("#e53935", extra=[ui("HornL", -60, 100, 40, 80, "#7f0000", 1, 18, 25),
                                         ui("HornR", 60, 100, 40, 80, "#7f0000", 1, 18, -25)]),
        "Succubus": face("#ce93d8", "#4a148c", [ui("Heart", 0, 0, 0, 0, children=[
            ui("P", 95, 75, 50, 50, "#ff4f81", 1, 8, 45), ui("L", 78, 93, 44, 44, "#ff4f81", 2),
            ui("R", 112, 93, 44, 44, "#ff4f81", 2)])]),
        "Zombie": face("#8bc34a", "#1b5e20", [ui("Scar", -40, 70, 60, 10, "#33691e", 1, 5, 15),
                                               ui("ArmL", -130, -40, 90, 34, "#7cb342", 1, 16, -20)]),
    }[topic]
    return ui("Picture", -320, 0, 360, 360, "#ffe3ec", 2, children=art)


def teaching_card(topic):
    title, line = TEACHING[topic]
    button = ui("ButtonGotIt", 190, -175, 420, 120, "#ff4f81", 1, 60,
                extra=[{"type": "ClickTweenerPlayUi", "_data": "Data/Motion/ButtonClick", "_onClickEvent": True}],
                children=[text("Label", 0, 0, 400, 100, "Got it!", 56, "#ffffff")])
    button["components"][1]["_raycastTarget"] = True
    panel = ui("Panel", 0, 0, 1180, 600, children=[
        ui("Shadow", 0, -14, 1180, 600, "#c2406a55", 1, 60), ui("Back", 0, 0, 1180, 600, "#fff8f0", 1, 60),
        picture(topic), text("Title", 190, 165, 700, 120, title, 84, "#e8174f", True),
        text("Line", 190, 20, 720, 160, line, 42, "#5a3d5c"), button])
    return {"name": "TeachingCard" + topic, "components": [
        {"type": "Canvas", "_sortingOrder": 40, "_referenceResolution": [1920, 1080], "_matchWidthOrHeight": 0.5},
        {"type": "TeachingCard", "_root": "Card", "_button": "Card/Panel/ButtonGotIt"}],
        "children": [stretch("Card", children=[stretch("Dim", "#2a0f2ab3"), panel])]}


def main():
    write(SPECIAL % "Prude", prude())
    write(SPECIAL % "Devil", devil())
    write(SPECIAL % "Succubus", succubus())
    write(SPECIAL % "Zombie", zombie())
    write(LEVEL % "LandMine", land_mine())
    write(LEVEL % "LoveBomb", love_bomb())
    write(LEVEL % "LuckyBox", lucky_box())
    write(LEVEL % "Glass", glass())
    write(LEVEL % "PortalBlue", portal("#29b6f6ff"))
    write(LEVEL % "PortalOrange", portal("#ffa726ff"))
    write(LEVEL % "RopeSegment", rope_segment())
    write(LEVEL % "Rope", rope())
    write(LEVEL % "Pin", pin())
    write(LEVEL % "DevilPoint", devil_point())
    write(LEVEL % "DeathZone", death_zone())
    for topic in TEACHING:
        write(CARD % topic, teaching_card(topic))


if __name__ == "__main__":
    main()
