#!/usr/bin/env python3
"""Writes the scenes of stages 2 to 6 (the level objects, ropes and portals, the special characters, then the
farm and the wild, then water and night) and appends them to the level catalogue. Run from the repository root:
python3 tools/levelobjgen/levels.py, then build/run/levelcheck --solve for the levels changed.
Each scene is a plain level file afterwards; re-running rewrites these scenes only.

Rules the levels keep: nothing a player must see or hit lies above y = 3 (the HUD's buttons sit over the top
corners at every screen shape); portals send shots down or across into the play area; every stage has levels
with a character more than its couples need (one the mini game can play: a lonely heart for the story).
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
GROUND_TOP = -3.5
P = "Game/Prefabs/"


def header(name_style):
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "_orthographicSize": 5}, {"type": "CameraController", "_size": 5}]},
        {"name": "Sky", "components": [{"type": "Sky"}]},
        {"name": "Clouds", "components": [{"type": "Cloud"}]},
    ]


def box(kind, name, x, y, w, h):
    return {"name": name, "template": P + "Level/" + kind, "position": [x, y, 0], "scale": [w, h, 1]}


def obj(template, name, x, y, rot=None, extra=None):
    o = {"name": name, "template": P + template, "position": [round(x, 3), round(y, 3), 0]}
    if rot is not None:
        o["rotation"] = rot
    if extra:
        o.update(extra)
    return o


def who(kind, name, x, top, facing_left=False):
    """A character standing on a surface whose top is at y = top."""
    return obj("Characters/Character" + kind, name, x, top + 0.85, [0, 180, 0] if facing_left else None)


def special(kind, name, x, top, facing_left=False):
    return obj("Special/" + kind, name, x, top + 0.85 if kind != "Zombie" else top + 0.9,
               [0, 180, 0] if facing_left else None)


def rope(name, x, top, count, load):
    """A rope hanging from a pin at (x, top), count segments 0.25 apart, the last one holding load."""
    segs = []
    for i in range(count):
        s = {"name": "S%d" % i, "template": P + "Level/RopeSegment", "position": [0, round(-0.25 * i, 3)]}
        if i == count - 1 and load:
            s["components"] = [{"type": "RopeSegment", "_attach": [load]}]
        segs.append(s)
    return [
        {"name": name, "position": [x, top, 0], "components": [
            {"type": "Rope", "_pathToRope": P + "Level/Rope", "_segmentPrefab": P + "Level/RopeSegment",
             "_render": name, "_container": name + "/Segments", "_smooth": 0.08, "_breakForce": 0,
             "_segmentSpacing": 0.25},
            {"type": "LineRenderer", "_startWidth": 0.09, "_endWidth": 0.09, "_startColor": "#a1887fff",
             "_endColor": "#8d6e63ff", "_sortingOrder": 3}],
         "children": [{"name": "Segments", "children": segs}]},
        obj("Level/Pin", name + "Pin", x, top, extra={"components": [{"type": "Pin", "_rigid": name + "Pin",
                                                                        "_attach": [name + "/Segments/S0"]}]}),
    ]


def hanging(kind, name, x, top, count):
    """A character tied under a rope of count segments from (x, top)."""
    y = top - 0.25 * (count - 1) - 0.95
    return rope(name + "Rope", x, top, count, name) + [obj("Characters/Character" + kind, name, x, y)]


def portal(color, name, x, y, z, twin=None, reverse=False):
    comp = {"type": "Portal", "_enter": name + "/Mouth", "_reverse": reverse}
    if twin:
        comp["_connectedPortal"] = twin
    return obj("Level/Portal" + color, name, x, y, [0, 0, z], extra={"components": [comp]})


def lucky(name, x, y, inside):
    return obj("Level/LuckyBox", name, x, y, extra={"components": [{"type": "LuckyBox", "_hiddenObjectPrefabs": [
        P + "Characters/Character" + k for k in inside]}]})


def scene(level_parts, actors, require=1, ground=None):
    objs = header(0)
    floor = ground if ground is not None else [box("Ground", "Ground", 0, -4.25, 18, 1.5)]
    objs.append({"name": "Level", "components": [{"type": "TileController", "_tilesOrigin": [
        "#6cc04aff", "#a8743fff", "#9aa5b1ff"]}], "children": floor + [
        obj("Level/Platform", "Platform", -7, -1.75)] + level_parts})
    objs.append(obj("Level/LevelMaster", "LevelMaster", 0, 0,
                    extra={"components": [{"type": "LevelMaster", "requireCouples": require}]}))
    objs[-1].pop("position")
    objs.append({"name": "LevelUi", "template": P + "Level/LevelUi"})
    objs.append(obj("Cupidon/Cupidon", "Cupidon", -7, -0.9))
    objs += actors
    return {"objects": objs}


G = GROUND_TOP


def lonely(kind, x=-4.4, top=G):
    """A character more than the couples need, off the natural line of fire (under the archer's shots)."""
    return who(kind, "Lonely" + kind, x, top)


def water(x, w, depth, points):
    """A pool: its floor, the water and the swimmers' way points (each joined to its neighbours)."""
    names = ["WayPoints/P%d" % i for i in range(len(points))]
    pts = []
    for i, (px, py) in enumerate(points):
        near = [names[j] for j in (i - 1, i + 1) if 0 <= j < len(points)]
        pts.append({"name": "P%d" % i, "position": [px, py, 0],
                    "components": [{"type": "CharacterMovementWaterWayPoint", "Neighborhoods": near}]})
    parts = [box("Ground", "PoolFloor", x, G - 1.3, w, 0.4),
             {"name": "Water", "template": P + "Level/Water", "position": [x, G - 1.1 + depth / 2, 0],
              "scale": [w, depth, 1]}]
    actors = [{"name": "WayPoints", "components": [
        {"type": "CharacterMovementWaterWayPointController", "WayPoints": names}], "children": pts}]
    return parts, actors


def swimmer(kind, name, x, y, facing_left=False):
    return obj("Characters/Character" + kind, name, x, y, [0, 180, 0] if facing_left else None)


def shed(name, x, w, h, top=G):
    """Walls either side and a roof: whoever stands inside can be reached by a love bomb's burst, never by an arrow."""
    y = top + h / 2
    return [box("Wood", name + "Roof", x, top + h + 0.2, w, 0.4),
            box("Wood", name + "WallLeft", x - w / 2 + 0.2, y, 0.4, h),
            box("Wood", name + "WallRight", x + w / 2 - 0.2, y, 0.4, h)]


def stage2():
    """Glass, mines, love bombs and lucky boxes: one at a time, then together."""
    return [
        # Glass must break before the lovers can meet.
        ("Level13", 3, scene([], [who("EurMale", "EurMale", -1.5, G), who("EurFemale", "EurFemale", 4.5, G, True),
                                  obj("Level/Glass", "Glass", 1.8, G + 0.9)])),
        # A mine between two lovers: set it off first.
        ("Level14", 3, scene([], [who("CatMale", "CatMale", -2.5, G), who("CatFemale", "CatFemale", 6.5, G, True),
                                  obj("Level/LandMine", "Mine", 2.0, G + 0.13)])),
        # A love bomb pairs the two beside it with one arrow: the lovers sit in a shed no arrow gets into, the
        # bomb on its roof.
        ("Level15", 1, scene(shed("Shed", 3.6, 5.6, 2.1),
                             [who("DogMale", "DogMale", 2.2, G), who("DogFemale", "DogFemale", 5.0, G, True),
                              obj("Level/LoveBomb", "Bomb", 3.6, 0.3)])),
        # The partner waits in a lucky box.
        ("Level16", 3, scene([box("Wood", "Ledge", 4, -0.6, 3, 0.4)],
                             [who("AfroMale", "AfroMale", 0, G), lucky("Box", 4, 0.05, ["AfroFemale"]),
                              lonely("SheepMale")])),
        # Glass guards a mine: break the pane, spare the lovers.
        ("Level17", 3, scene([], [who("PigMale", "PigMale", -3, G), who("PigFemale", "PigFemale", 6.5, G, True),
                                  obj("Level/Glass", "Glass", 4.2, G + 0.9),
                                  obj("Level/LandMine", "Mine", 1.2, G + 0.13)])),
        # A bomb for two couples in one shed, two arrows.
        ("Level18", 2, scene(shed("Shed", 3.5, 6.0, 2.1),
                             [who("EurMale", "EurMale", 1.4, G), who("EurFemale", "EurFemale", 2.6, G),
                              who("CatMale", "CatMale", 4.4, G, True), who("CatFemale", "CatFemale", 5.6, G, True),
                              obj("Level/LoveBomb", "Bomb", 3.5, -0.4)], require=2)),
        # A lucky box behind glass.
        ("Level19", 3, scene([box("Wood", "Ledge", 5.5, -0.6, 3, 0.4)],
                             [who("SheepMale", "SheepMale", 0, G), obj("Level/Glass", "Glass", 3.6, 0.5),
                              lucky("Box", 5.5, 0.05, ["SheepFemale"])])),
        # Mine and bomb: the bomb pairs the two; a mine waits at the ledge's end for a lover that overshoots.
        ("Level20", 3, scene([box("Wood", "Ledge", 4.5, -1.2, 7.4, 0.4)],
                             [who("AfroMale", "AfroMale", 2.1, -1.0), who("AfroFemale", "AfroFemale", 4.9, -1.0, True),
                              obj("Level/LoveBomb", "Bomb", 3.5, 0.8), obj("Level/LandMine", "Mine", 7.4, -0.87)])),
    ]


def stage3():
    """Ropes and portals."""
    return [
        # A lover hangs on a rope: cut it down.
        ("Level21", 3, scene([], [who("EurMale", "EurMale", 0.5, G), lonely("HorseMale")] +
                             hanging("EurFemale", "EurFemale", 3.0, 1.5, 5))),
        # Two hang apart: cut both.
        ("Level22", 4, scene([], hanging("ChickenMale", "ChickenMale", 1.0, 2.0, 4) + hanging("ChickenFemale", "ChickenFemale", 4.5, 2.0, 4))),
        # A wall to the sky: only the portal leads the shot over it.
        ("Level23", 3, scene([box("Metal", "Wall", 1, 1.75, 0.6, 10.5)],
                             [who("DogMale", "DogMale", 4.4, G), who("DogFemale", "DogFemale", 5.8, G, True),
                              portal("Blue", "PortalIn", -3, 1.5, 180, "PortalOut"),
                              portal("Orange", "PortalOut", 5.0, 2.0, -120)])),
        # A rope behind glass.
        ("Level24", 3, scene([], [who("GoatMale", "GoatMale", -1.5, G), obj("Level/Glass", "Glass", 2.2, 1.2)] +
                             hanging("GoatFemale", "GoatFemale", 4.5, 2.8, 7))),
        # Through the portal to a rope.
        ("Level25", 4, scene([],
                             [who("AfroMale", "AfroMale", 6.5, G, True),
                              portal("Blue", "PortalIn", -3, 2.5, 180, "PortalOut"),
                              portal("Orange", "PortalOut", 6.2, 1.9, 180)] +
                             hanging("AfroFemale", "AfroFemale", 3, 2.5, 6))),
        # A portal over a mine.
        ("Level26", 3, scene([],
                             [who("EurMale", "EurMale", 2.0, G), who("EurFemale", "EurFemale", 7.6, G, True),
                              obj("Level/LandMine", "Mine", 4.8, G + 0.13),
                              portal("Blue", "PortalIn", -3.5, 2.2, 180, "PortalOut"),
                              portal("Orange", "PortalOut", 4.8, 2.2, -90)])),
        # A rope and a lucky box.
        ("Level27", 4, scene([box("Wood", "Ledge", 6, -0.6, 2.6, 0.4)],
                             [lucky("Box", 6, 0.05, ["CatFemale"])] + hanging("CatMale", "CatMale", 2.5, 3, 8))),
    ]


def stage4():
    """The prude, the devil, the succubus and the zombie."""
    return [
        ("Level28", 3, scene([], [who("EurMale", "EurMale", -1, G), who("EurFemale", "EurFemale", 3, G, True),
                                  special("Prude", "Prude", 7, G, True), lonely("OrkMale")])),
        ("Level29", 3, scene([], [who("CatMale", "CatMale", 0, G), who("CatFemale", "CatFemale", 5, G, True),
                                  special("Devil", "Devil", 7.5, G, True),
                                  obj("Level/DevilPoint", "Spot1", 1.5, G + 0.85),
                                  obj("Level/DevilPoint", "Spot2", 6, G + 0.85)])),
        # Each one lured to the succubus counts as a couple; she counts among the characters present.
        ("Level30", 3, scene([], [who("DogMale", "DogMale", -1, G), who("OrkMale", "OrkMale", 2.5, G),
                                  who("EurMale", "EurMale", 0.8, G),
                                  special("Succubus", "Succubus", 7, G, True)], require=2)),
        ("Level31", 3, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("AfroMale", "AfroMale", 3.5, -0.4), who("AfroFemale", "AfroFemale", 6.5, -0.4, True),
                              special("Zombie", "Zombie", 1, G)])),
        ("Level32", 4, scene([], [who("LionMale", "LionMale", -2, G), who("LionFemale", "LionFemale", 2, G, True),
                                  special("Prude", "Prude", 4.5, G, True), special("Devil", "Devil", 7.5, G, True),
                                  obj("Level/DevilPoint", "Spot1", 0, G + 0.85), obj("Level/LandMine", "Mine", 3.2, G + 0.13)])),
        ("Level33", 4, scene([],
                             [who("CatMale", "CatMale", -1.5, G), who("DogMale", "DogMale", 1.5, G),
                              who("AfroMale", "AfroMale", 3.0, G), obj("Level/Glass", "Glass", -2.9, G + 0.9),
                              special("Zombie", "Zombie", 7.2, G, True), special("Succubus", "Succubus", -4.2, G)], require=2)),
        ("Level34", 5, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("BearMale", "BearMale", 3.2, -0.4), who("BearFemale", "BearFemale", 6.8, -0.4, True),
                              special("Prude", "Prude", 0, G), special("Zombie", "Zombie", 7, G, True),
                              obj("Level/Glass", "Glass", 4.2, 0.5), obj("Level/LoveBomb", "Bomb", 5.2, 2.0)])),
    ]


def stage5():
    """The farm and the wild: new kinds every level, with every object met so far, ending in three couples."""
    return [
        ("Level35", 2, scene([], [who("HorseMale", "HorseMale", 0.5, G), who("HorseFemale", "HorseFemale", 5, G, True),
                                  lonely("SheepMale")])),
        ("Level36", 2, scene([], [who("SheepMale", "SheepMale", -1, G), who("SheepFemale", "SheepFemale", 6, G, True),
                                  obj("Level/Glass", "Glass", 2.5, G + 0.9)])),
        ("Level37", 3, scene([box("Wood", "Ledge", 4.5, -0.6, 4, 0.4)],
                             [who("CowMale", "CowMale", -1, G), who("CowFemale", "CowFemale", 6.5, G, True),
                              who("ChickenMale", "ChickenMale", 3.2, -0.4), who("ChickenFemale", "ChickenFemale", 5.8, -0.4, True)],
                             require=2)),
        ("Level38", 3, scene([], [who("LionMale", "LionMale", -1.5, G), who("LionFemale", "LionFemale", 6.8, G, True),
                                  obj("Level/LandMine", "Mine", 2.6, G + 0.13), lonely("HorseMale")])),
        ("Level39", 2, scene([box("Wood", "LedgeLeft", 1.5, -0.8, 3, 0.4), box("Wood", "LedgeRight", 6, -0.8, 3, 0.4)],
                             [who("PigMale", "PigMale", 0.8, -0.6), who("PigFemale", "PigFemale", 6.6, -0.6, True),
                              who("GoatMale", "GoatMale", 2, G), who("GoatFemale", "GoatFemale", 5.5, G, True),
                              obj("Level/LoveBomb", "Bomb", 3.8, -2.2)], require=2)),
        ("Level40", 3, scene([box("Wood", "Ledge", 6, -0.6, 3, 0.4)],
                             [who("SpiderMale", "SpiderMale", -1, G),
                              who("ToucanMale", "ToucanMale", 5.2, -0.4), who("ToucanFemale", "ToucanFemale", 6.9, -0.4, True)] +
                             hanging("SpiderFemale", "SpiderFemale", 2.5, 2.8, 7), require=2)),
        ("Level41", 3, scene([box("Wood", "Ledge", 6, -0.6, 3, 0.4)],
                             [who("AlienMale", "AlienMale", -1.5, G), lucky("Box", 6, 0.05, ["AlienFemale"]),
                              who("AlienGrayMale", "AlienGrayMale", 1.5, G), who("AlienGrayFemale", "AlienGrayFemale", 3.5, G, True)],
                             require=2)),
        ("Level42", 4, scene([], [who("GorillaMale", "GorillaMale", -2, G), who("GorillaFemale", "GorillaFemale", 7, G, True),
                                  obj("Level/Glass", "Glass", 3.0, G + 0.9)] +
                             hanging("BatMale", "BatMale", 1.5, 2.8, 6) + hanging("BatFemale", "BatFemale", 4.5, 2.8, 8),
                             require=2)),
        ("Level43", 3, scene([], [who("TigerMale", "TigerMale", 1.0, G), who("TigerFemale", "TigerFemale", 4.0, G, True),
                                  special("Prude", "Prude", 7, G, True), lonely("DogMale")])),
        ("Level44", 3, scene([box("Wood", "Ledge", 4.5, -0.6, 5, 0.4)],
                             [who("BearMale", "BearMale", 2.6, -0.4), who("BearFemale", "BearFemale", 6.4, -0.4, True),
                              who("RacconMale", "RacconMale", -1, G), who("RacconFemale", "RacconFemale", 7, G, True),
                              obj("Level/LandMine", "Mine", 3, G + 0.13)], require=2)),
        ("Level45", 3, scene([box("Metal", "Wall", 1, -1.75, 0.6, 3.5)],
                             [who("MonkeyMale", "MonkeyMale", 3, G), who("MonkeyFemale", "MonkeyFemale", 7, G, True),
                              portal("Blue", "PortalIn", -3, 2.2, 180, "PortalOut"),
                              portal("Orange", "PortalOut", 3.1, 2.4, -130)])),
        ("Level46", 3, scene([], [who("FennecMale", "FennecMale", -1, G), who("FennecFemale", "FennecFemale", 4, G, True),
                                  special("Devil", "Devil", 7.2, G, True),
                                  obj("Level/DevilPoint", "Spot1", 1.5, G + 0.85),
                                  obj("Level/DevilPoint", "Spot2", 5.8, G + 0.85)])),
        ("Level47", 4, scene([box("Wood", "Ledge", 4.5, -0.4, 5, 0.4)],
                             [who("ZebraMale", "ZebraMale", -1.5, G), who("ZebraFemale", "ZebraFemale", 2.5, G, True),
                              who("MooshroomMale", "MooshroomMale", 2.8, -0.2), who("MooshroomFemale", "MooshroomFemale", 6.2, -0.2, True),
                              who("CartoonDogMale", "CartoonDogMale", 5, G), who("CartoonDogFemale", "CartoonDogFemale", 7.5, G, True),
                              obj("Level/LoveBomb", "Bomb", 4.5, 1.4), obj("Level/Glass", "Glass", 3.8, G + 0.9)],
                             require=3)),
        ("Level48", 4, scene([box("Metal", "WallA", 1.6, -2.9, 0.4, 1.2), box("Metal", "WallB", 5.2, -2.9, 0.4, 1.2)],
                             [who("CowMale", "CowMale", -1.5, G), who("CowFemale", "CowFemale", 0.8, G, True),
                              who("LionMale", "LionMale", 2.5, G), who("LionFemale", "LionFemale", 4.4, G, True),
                              who("GoatMale", "GoatMale", 6, G), who("GoatFemale", "GoatFemale", 7.6, G, True),
                              lonely("DogMale", -4.2)], require=3)),
    ]


def pool_scene(parts, actors, require=1):
    floor, ways = water(4, 10, 3.7, [(1.2, -2.2), (4, -1.8), (6.8, -2.2)])
    return scene(floor + parts, ways + actors, require, ground=[box("Ground", "Ground", -5, -4.25, 8, 1.5)])


def stage6():
    """Water and night: swimmers in the pool, the horror kinds, every object and special character together."""
    return [
        ("Level49", 2, pool_scene([box("Wood", "Rock", 0.3, -1.6, 0.5, 1.6)], [swimmer("DolphinMale", "DolphinMale", 1.2, -2.4),
                                       swimmer("DolphinFemale", "DolphinFemale", 6.8, -2.2, True), lonely("OrkMale")])),
        ("Level50", 2, pool_scene([box("Wood", "Reef", 4, -3.8, 1.2, 1.6)],
                                  [swimmer("SharkMale", "SharkMale", 1.2, -2.4),
                                   swimmer("SharkFemale", "SharkFemale", 6.8, -2.2, True)])),
        ("Level51", 3, pool_scene([box("Wood", "Ledge", 4, 0.2, 4, 0.4)],
                                  [swimmer("OctopusMale", "OctopusMale", 1.2, -2.4),
                                   swimmer("OctopusFemale", "OctopusFemale", 6.8, -2.2, True),
                                   who("SkeletonMale", "SkeletonMale", 2.5, 0.4),
                                   who("SkeletonFemale", "SkeletonFemale", 5.5, 0.4, True),
                                   obj("Level/Glass", "Glass", 4.0, 1.3)], require=2)),
        ("Level52", 3, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("VampireMale", "VampireMale", -1, G), who("VampireFemale", "VampireFemale", 6.5, G, True),
                              who("WolfMale", "WolfMale", 3.2, -0.4), who("WitchFemale", "WitchFemale", 6.8, -0.4, True),
                              obj("Level/Glass", "Glass", 5.0, 0.5),
                              obj("Level/Glass", "Glass", 2.5, G + 0.9)], require=2)),
        ("Level53", 3, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("WolfMale", "WolfMale", 3.4, -0.4), who("WolfFemale", "WolfFemale", 6.6, -0.4, True),
                              obj("Level/Glass", "Glass", 5.0, 0.5), obj("Level/LandMine", "Mine", 5.0, -0.27),
                              special("Zombie", "Zombie", 0.5, G), lonely("CatMale", -4.4)])),
        ("Level54", 3, scene([box("Metal", "Wall", 3, -2.9, 0.4, 1.2)],
                             [who("HuggyWuggyMale", "HuggyWuggyMale", -1, G), who("DollSquidGameFemale", "DollSquidGameFemale", 2, G, True),
                              who("ItMale", "ItMale", 4.5, G), who("BendyMale", "BendyMale", 7.2, G, True)], require=2)),
        ("Level55", 3, scene([], [who("HulkMale", "HulkMale", -1.5, G), who("SupermanMale", "SupermanMale", 6.8, G, True),
                                  portal("Blue", "PortalIn", -3.2, 2.2, 180, "PortalOut"),
                                  portal("Orange", "PortalOut", 3.2, 2.4, -130)] +
                             hanging("HarleyQueenFemale", "HarleyQueenFemale", 1.8, 2.8, 7) +
                             hanging("FNFGirlfriendFemale", "FNFGirlfriendFemale", 4.6, 2.8, 6), require=2)),
        ("Level56", 3, scene([box("Wood", "Ledge", 6, -0.6, 3, 0.4)],
                             [who("SnakeMale", "SnakeMale", -1, G), lucky("Box", 6, 0.05, ["SnakeFemale"]),
                              obj("Level/LandMine", "Mine", 2.5, G + 0.13), obj("Level/Glass", "Glass", 4.2, G + 0.9)])),
        ("Level57", 3, scene([box("Wood", "Ledge", 4.5, -0.6, 5, 0.4)],
                             [who("CyclopsMale", "CyclopsMale", -1, G), who("AnkhaFemale", "AnkhaFemale", 6.8, G, True),
                              who("TerminatorMale", "TerminatorMale", 2.6, -0.4), who("AlexFemale", "AlexFemale", 6.4, -0.4, True),
                              who("SteveMale", "SteveMale", 2.5, G), lonely("EurMale"),
                              obj("Level/Glass", "Glass", 4.6, G + 0.9)], require=2)),
        ("Level58", 3, scene([], [who("JasonVoorheesMale", "JasonVoorheesMale", -1, G), who("SirenheadMale", "SirenheadMale", 1.8, G),
                                  who("SpongeBobMale", "SpongeBobMale", 0.4, G),
                                  obj("Level/Glass", "Glass", 4.5, G + 0.9), obj("Level/Glass", "Glass2", 6.0, G + 0.9),
                                  special("Succubus", "Succubus", 7, G, True)], require=2)),
        ("Level59", 3, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("GorillaMale", "GorillaMale", -1, G), who("MonkeyFemale", "MonkeyFemale", 6.8, G, True),
                              who("CerberusMale", "CerberusMale", 3, -0.4), who("WolfFemale", "WolfFemale", 6.8, -0.4, True),
                              who("ItMale", "ItMale", 2, G), who("WitchFemale", "WitchFemale", 4.5, G, True),
                              lonely("CatMale", -4.4), obj("Level/Glass", "Glass", 3.3, G + 0.9)], require=2)),
        ("Level60", 4, pool_scene([box("Wood", "Lid", 4.0, -0.4, 9.0, 0.3)],
                                  [swimmer("SharkMale", "SharkMale", 1.2, -2.4), swimmer("SharkFemale", "SharkFemale", 6.8, -2.2, True),
                                   portal("Blue", "PortalIn", -3.4, 2.2, 180, "PortalOut"),
                                   portal("Orange", "PortalOut", 4.0, -0.9, -100)])),
        ("Level61", 4, scene([box("Wood", "Ledge", 5, -0.6, 5, 0.4)],
                             [who("TigerMale", "TigerMale", 3.2, -0.4), who("TigerFemale", "TigerFemale", 6.8, -0.4, True),
                              who("BearMale", "BearMale", -1, G), who("BearFemale", "BearFemale", 4, G, True),
                              special("Prude", "Prude", 7.2, G, True), obj("Level/Glass", "Glass", 1.5, G + 0.9),
                              obj("Level/LoveBomb", "Bomb", 5, 1.2)] + hanging("PigFemale", "PigFemale", 0.5, 2.8, 6) +
                             [who("PigMale", "PigMale", -2, G), obj("Level/LandMine", "Mine", 2.8, G + 0.13)], require=3)),
        ("Level62", 5, scene([box("Wood", "Ledge", 5.2, -0.6, 4.6, 0.4)],
                             [who("VampireMale", "VampireMale", 3.4, -0.4), who("VampireFemale", "VampireFemale", 7, -0.4, True),
                              who("SkeletonMale", "SkeletonMale", -1.5, G), special("Zombie", "Zombie", 6.8, G, True),
                              special("Devil", "Devil", 2.5, G, True), obj("Level/DevilPoint", "Spot1", 0.5, G + 0.85)] +
                             hanging("SkeletonFemale", "SkeletonFemale", 1.2, 2.8, 6), require=2)),
    ]


# The level that brings each object or special character opens with its teaching card.
TEACHES = {"Level13": "Glass", "Level14": "LandMine", "Level15": "LoveBomb", "Level16": "LuckyBox",
           "Level21": "Rope", "Level23": "Portal", "Level28": "Prude", "Level29": "Devil", "Level30": "Succubus",
           "Level31": "Zombie"}


# Each stage plays its levels in the order of their measured difficulty (levelcheck --difficulty,
# docs/levels.md), the easiest first and the hardest last, as far as its lessons allow: the stage's first
# level stays first (it opens the stage), and each object and special character is met alone before the
# levels that combine it.
RAMP = {
    2: ["Level13", "Level16", "Level15", "Level14", "Level18", "Level20", "Level17", "Level19"],
    3: ["Level21", "Level27", "Level22", "Level23", "Level25", "Level26", "Level24"],
    4: ["Level28", "Level30", "Level29", "Level31", "Level33", "Level32", "Level34"],
    5: ["Level42", "Level43", "Level37", "Level38", "Level39", "Level48", "Level40", "Level41", "Level46", "Level36",
        "Level45", "Level35", "Level44", "Level47"],
    6: ["Level49", "Level61", "Level50", "Level58", "Level53", "Level60", "Level51", "Level57", "Level56", "Level52",
        "Level55", "Level59", "Level62", "Level54"],
}


def main():
    stages = [(2, 1, stage2()), (3, 2, stage3()), (4, 0, stage4()), (5, 1, stage5()), (6, 2, stage6())]
    stages = [(n, style, sorted(levels, key=lambda l: RAMP[n].index(l[0]))) for n, style, levels in stages]
    cat_path = os.path.join(ROOT, "Resources", "Data", "Levels.json")
    catalogue = json.load(open(cat_path))
    catalogue["_stages"] = [s for s in catalogue["_stages"] if s["Number"] < 2]
    number = sum(len(s["Levels"]) for s in catalogue["_stages"])
    for stage, style, levels in stages:
        entries = []
        for i, (lid, arrows, sc) in enumerate(levels):
            if lid in TEACHES:
                sc["objects"].append({"name": "TeachingCard", "template": P + "Level/Teaching/" + TEACHES[lid]})
            with open(os.path.join(ROOT, "Scenes", lid + ".json"), "w") as f:
                json.dump(sc, f, indent=2)
                f.write("\n")
            entries.append({"Id": lid, "Number": number, "Stage": stage, "Group": 1 if i < len(levels) // 2 else 2,
                            "Style": style, "Arrows": arrows, "Type": "Usual"})
            number += 1
        catalogue["_stages"].append({"Number": stage, "Levels": entries})
    with open(cat_path, "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
