#!/usr/bin/python3
"""Cuts the game's font down to the glyphs its texts use.

    tools/fontsubset/generate.py          # writes content/Fonts/wqy-microhei-subset.ttf
    tools/fontsubset/generate.py --check  # fails, naming the glyph and the file, when a text needs a glyph
                                          # the shipped font lacks (./test runs this)

Run it from anywhere after adding or changing texts. The texts are every string in the content's JSON files
(the levels' stored solutions aside) and every string literal in the code (app/, engine/, game/); printable
ASCII, Latin-1, the Russian alphabet, common and CJK punctuation are always kept so ordinary labels never break. The
source is the whole WenQuanYi Micro Hei face from Debian's fonts-wqy-microhei package (the same file the game
used to ship); the subset keeps its outlines, hinting and metrics, so texts draw exactly as before.
"""

import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
OUTPUT = CONTENT / "Fonts" / "wqy-microhei-subset.ttf"
SOURCE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
SOURCE_FACE = 0  # the proportional face, the one the game opens
CODE_DIRS = ["app", "engine", "game"]

ALWAYS = (
    [chr(c) for c in range(0x20, 0x7F)]  # printable ASCII
    + [chr(c) for c in range(0xA0, 0x100)]  # Latin-1: accented letters, £ © ° and the like
    + [chr(c) for c in range(0x410, 0x450)] + ["Ё", "ё"]  # the Russian alphabet
    + list("‐–—―‘’‚“”„†‡•…‰′″‹›€™←↑→↓↻★☆♥♡✓✔✕")
    + list("、。〃〈〉《》「」『』【】〔〕・")  # CJK punctuation
    + [chr(c) for c in range(0xFF01, 0xFF5F)]  # full-width forms (！ ， ： ？ and the rest)
)

STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)")


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def unescape(literal):
    def one(m):
        e = m.group(1)
        return chr(int(e[1:], 16)) if e[0] in "uU" and len(e) > 1 else ""
    return ESCAPE.sub(one, literal)


def texts():
    """Yields (file relative to the repository, text) for every text the game may draw."""
    for path in sorted(CONTENT.rglob("*.json")):
        if "solutions" in path.relative_to(CONTENT).parts:
            continue
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            sys.exit(f"fontsubset: {path.relative_to(ROOT)}: cannot read: {e}")
        for s in json_strings(data):
            yield path.relative_to(ROOT), s
    for folder in CODE_DIRS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for m in STRING_LITERAL.finditer(path.read_text(encoding="utf-8")):
                yield path.relative_to(ROOT), unescape(m.group(1))


def needed():
    """Every character the game needs, with the first file that uses it."""
    where = {c: "(always kept)" for c in ALWAYS}
    for file, text in texts():
        for c in text:
            if c.isprintable() and c not in where:
                where[c] = str(file)
    return where


def generate():
    from fontTools import subset
    from fontTools.ttLib import TTFont

    if not SOURCE.exists():
        sys.exit(f"fontsubset: {SOURCE} is missing; install it with: sudo apt-get install fonts-wqy-microhei")
    font = TTFont(str(SOURCE), fontNumber=SOURCE_FACE, lazy=False, recalcTimestamp=False)
    cmap = font.getBestCmap()
    where = needed()
    missing = sorted(c for c in where if ord(c) not in cmap and where[c] != "(always kept)")
    for c in missing:
        print(f"fontsubset: warning: U+{ord(c):04X} '{c}' (in {where[c]}) is not in the source font either")
    options = subset.Options()
    options.name_IDs = ["*"]  # keep the names and the licence text
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font editor's timestamp
    options.recalc_bounds = False
    options.recalc_timestamp = False  # the same texts give the same bytes
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in where if ord(c) in cmap])
    subsetter.subset(font)
    font.save(str(OUTPUT))
    print(f"fontsubset: wrote {OUTPUT.relative_to(ROOT)}: {len(font.getBestCmap())} characters, "
          f"{OUTPUT.stat().st_size} bytes")


def check():
    from fontTools.ttLib import TTFont

    if not OUTPUT.exists():
        sys.exit(f"fontsubset: {OUTPUT.relative_to(ROOT)} is missing; run tools/fontsubset/generate.py")
    cmap = TTFont(str(OUTPUT)).getBestCmap()
    missing = [(c, f) for c, f in needed().items() if ord(c) not in cmap]
    for c, f in missing:
        print(f"fontsubset: glyph U+{ord(c):04X} '{c}' used in {f} is missing from "
              f"{OUTPUT.relative_to(ROOT)}; run tools/fontsubset/generate.py")
    if missing:
        sys.exit(1)
    print(f"fontsubset: every text's glyphs are in {OUTPUT.relative_to(ROOT)}")


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        check()
    elif not sys.argv[1:]:
        generate()
    else:
        sys.exit("usage: generate.py [--check]")
