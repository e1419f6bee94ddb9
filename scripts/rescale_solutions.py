#!/usr/bin/env python3
"""Rescales stored drags so each keeps its shot after the full draw went from 5 to 3.333 units (a third of
the framed view's height): python3 scripts/rescale_solutions.py FILE...
Run it once on a solution script written for the old draw; levelcheck --solve writes new ones right."""
import json
import sys

SCALE = 3.333 / 5.0


def num(v):
    t = "%.5f" % v
    while t.endswith("0") and len(t.split(".")[1]) > 3:
        t = t[:-1]
    return t


def rescale(path):
    actions = json.load(open(path))
    down = None
    lines = []
    for a in actions:
        if "world" in a:
            x, y = a["world"]
            if a["pointer"] == "down":
                down = (x, y)
            elif down is not None:
                a["world"] = [down[0] + (x - down[0]) * SCALE, down[1] + (y - down[1]) * SCALE]
            if a["pointer"] == "up":
                down = None
        elif "screen" in a:
            sys.exit("heartbow: %s: a drag in screen pixels cannot be rescaled here" % path)
        parts = []
        for k, v in a.items():
            if k == "at":
                parts.append('"at": %.3f' % v)
            elif k == "world":
                parts.append('"world": [%s, %s]' % (num(v[0]), num(v[1])))
            else:
                parts.append("%s: %s" % (json.dumps(k), json.dumps(v)))
        lines.append("  {" + ", ".join(parts) + "}")
    with open(path, "w") as f:
        f.write("[\n" + ",\n".join(lines) + "\n]\n")


if __name__ == "__main__":
    for p in sys.argv[1:]:
        rescale(p)
