#!/usr/bin/env python3
"""Writes docs/levels.md: every level of the catalogue with its stage, kinds, objects, arrows, couples and the
two difficulty figures of `levelcheck --difficulty`, and the ramp of those figures within and across stages.

    build/run/levelcheck --difficulty > /tmp/difficulty.txt
    python3 tools/levelobjgen/levelsdoc.py /tmp/difficulty.txt
"""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CONTENT = os.path.join(ROOT, "content")
OBJECTS = {"Glass": "glass", "LandMine": "mine", "LoveBomb": "love bomb", "LuckyBox": "lucky box", "Rope": "rope",
           "PortalBlue": "portal", "Water": "water", "RicochetWall": "ricochet wall", "Dummy": "dummy",
           "Metal": "metal", "Wood": "wood"}
SPECIALS = {"Prude": "prude", "Devil": "devil", "Succubus": "succubus", "Zombie": "zombie"}
LINE = re.compile(r"(\w+): won in (\d+) shots; jittered replays won ([0-9.]+) \(\d+ of 40\); "
                  r"winning first drags (\d+) of (\d+)")


def walk(objs):
    for o in objs:
        yield o
        yield from walk(o.get("children", []))


def scene_facts(level_id):
    scene = json.load(open(os.path.join(CONTENT, "Scenes", level_id + ".json")))
    kinds, objects, lonely, require = [], [], 0, 1
    for o in walk(scene["objects"]):
        t = o.get("template", "")
        name = t.rsplit("/", 1)[-1]
        if "/Characters/Character" in t:
            kind = re.sub(r"(Male|Female|Hermaphrodite)$", "", name[len("Character"):])
            if kind not in kinds:
                kinds.append(kind)
            lonely += o.get("name", "").startswith("Lonely")
        elif "/Special/" in t and SPECIALS.get(name) not in objects:
            objects.append(SPECIALS[name])
        elif name in OBJECTS and OBJECTS[name] not in objects:
            objects.append(OBJECTS[name])
        for c in o.get("components", []):
            if c.get("type") == "LevelMaster" and "requireCouples" in c:
                require = c["requireCouples"]
            if c.get("type") == "Rope" and "rope" not in objects:
                objects.append("rope")
            if c.get("type") == "LuckyBox":
                for p in c.get("_hiddenObjectPrefabs", []):
                    kind = re.sub(r"(Male|Female|Hermaphrodite)$", "", p.rsplit("/Character", 1)[-1])
                    if kind not in kinds:
                        kinds.append(kind)
    return kinds, objects, lonely, require


def mean(xs):
    return sum(xs) / len(xs) if xs else 0.0


def main():
    figures = {}
    for path in sys.argv[1:]:
        for line in open(path):
            m = LINE.match(line)
            if m:
                figures[m.group(1)] = (int(m.group(2)), float(m.group(3)), int(m.group(4)), int(m.group(5)))
    catalogue = json.load(open(os.path.join(CONTENT, "Resources", "Data", "Levels.json")))
    rows, stages, all_kinds = [], [], set()
    for stage in catalogue["_stages"]:
        levels = [l for l in stage["Levels"] if l["Type"] in ("Usual", 1)]
        stages.append((stage["Number"], [l["Id"] for l in levels]))
        for l in levels:
            kinds, objects, lonely, require = scene_facts(l["Id"])
            all_kinds.update(kinds)
            shots, jitter, fan, tried = figures.get(l["Id"], (0, float("nan"), 0, 0))
            rows.append((l, kinds, objects, lonely, require, shots, jitter, fan, tried))
    out = ["# The levels", "",
           "Every level after the tutorials, in play order (written by `tools/levelobjgen/levelsdoc.py` from",
           "`build/run/levelcheck --difficulty`). *Arrows* is the catalogue's limit, *shots* the stored solution's;",
           "*lonely* counts the characters more than the couples need (left alone by a natural win, for the mini",
           "game). The figures: *jitter* is the share of 40 replays of the stored drags, each release point moved",
           "0.1 world unit in a random direction (fixed seed), that still win (lower is harder); *fan* is how many",
           "of 605 first drags (every 2 degrees from -30 to 210 at five draws), followed by the rest of the stored",
           "drags, still win (fewer is harder).", "",
           "| level | stage | group | kinds | objects | arrows | shots | couples | lonely | jitter | fan |",
           "|---|---|---|---|---|---|---|---|---|---|---|"]
    for l, kinds, objects, lonely, require, shots, jitter, fan, tried in rows:
        out.append("| %s | %d | %d | %s | %s | %d | %d | %d | %d | %.2f | %d |" % (
            l["Id"], l["Stage"], l["Group"], ", ".join(kinds), ", ".join(objects) or "-", l["Arrows"], shots,
            require, lonely, jitter, fan))
    by_id = {r[0]["Id"]: r for r in rows}
    out += ["", "## The ramp", "",
            "Per stage: the mean figures of its first third and its last third of levels, and of the whole stage.",
            "", "| stage | levels | first third jitter | last third jitter | first third fan | last third fan |"
            " stage jitter | stage fan | 3+ shots | harder at the end |", "|---|---|---|---|---|---|---|---|---|---|"]
    means = []
    for number, ids in stages:
        if not ids:
            continue
        third = max(1, len(ids) // 3)
        first, last = ids[:third], ids[-third:]
        j = lambda xs: mean([by_id[i][6] for i in xs])
        f = lambda xs: mean([by_id[i][7] for i in xs])
        many = sum(by_id[i][5] >= 3 for i in ids)
        harder = [name for name, a, b in (("jitter", j(first), j(last)), ("fan", f(first), f(last))) if b < a]
        means.append((number, j(ids), f(ids)))
        out.append("| %d | %d | %.2f | %.2f | %.1f | %.1f | %.2f | %.1f | %d | %s |" % (
            number, len(ids), j(first), j(last), f(first), f(last), j(ids), f(ids), many,
            " and ".join(harder) or "no"))
    rising = sum(b[1] < a[1] for a, b in zip(means, means[1:]))
    level = sum(b[2] <= a[2] for a, b in zip(means, means[1:]))
    out += ["", "From one stage to the next the stage's jitter figure falls (gets harder) %d times of %d, and its "
            "fan figure does not rise (gets no easier) %d times of %d." % (rising, len(means) - 1, level,
                                                                           len(means) - 1)]
    later = [r for r in rows if r[0]["Stage"] >= 2]
    out += ["", "%d levels in %d stages; %d kinds of character; from the third stage on %d of %d levels are won "
            "with three or more shots." % (len(rows), len(stages), len(all_kinds),
                                            sum(r[5] >= 3 for r in later), len(later)), ""]
    with open(os.path.join(ROOT, "docs", "levels.md"), "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
