"""Lets one content generator build on another's pieces: tools/<name>/generate.py loaded as a module (its
main part does not run)."""
import glob
import importlib.machinery
import json
import os
import re
import sys
import types

TOOLS = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(TOOLS)
# The root member every generated JSON file starts with, naming the script that wrote it; the game's readers
# skip it, and ./test re-runs the generators and compares (scripts/check_generated.py).
MARKER = "generatedBy"


def sibling(name):
    path = os.path.join(TOOLS, name, "generate.py")
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module


_ENUM_NAMES = {}


def enum_name(qualified, value):
    """The content name of a game enumeration's value ("Female" for game::data::SexType 1), read from the
    ENGINE_ENUM_NAMES line beside the enumeration in game/, so the generators and the game share one list.
    A name is returned as it is."""
    if isinstance(value, str):
        return value
    if not _ENUM_NAMES:
        line = re.compile(r"ENGINE_ENUM_NAMES\(\s*([\w:]+)\s*,([^;]*)\);")
        for header in sorted(glob.glob(os.path.join(REPO, "game", "**", "*.h"), recursive=True)):
            with open(header, encoding="utf-8") as f:
                for m in line.finditer(f.read()):
                    _ENUM_NAMES[m.group(1)] = re.findall(r'"(\w+)"', m.group(2))
    return _ENUM_NAMES[qualified][value]


def enum_value(qualified, value):
    """The number of a game enumeration's value given by name ("Female" is 1 for game::data::SexType), for
    generators that work with the numbers; a number is returned as it is."""
    if not isinstance(value, str):
        return value
    enum_name(qualified, 0)  # reads the name lines once
    return _ENUM_NAMES[qualified].index(value)


def generator_name():
    """The script being run, relative to the repository ("tools/citygen/generate.py")."""
    main = getattr(sys.modules.get("__main__"), "__file__", None)
    if not main:
        return "tools"
    return os.path.relpath(os.path.abspath(main), REPO).replace(os.sep, "/")


def dump(obj, f):
    """Writes generated content as compact JSON (no spaces, no indentation), one line and a newline: the
    game ships these files, and whitespace was more than half of their bytes. Whole numbers are written
    without a fraction and opaque colours without their alpha ("#rrggbb"), as the game reads them the same.
    A component the file adds leaves out the fields set to the component's own initial value
    (tools/defaults.json). An object starts with the marker naming its generator. Read them through a JSON pretty-printer
    (python3 -m json.tool FILE); edit the generators, not their output."""
    if isinstance(obj, dict):
        obj = {MARKER: generator_name(), **{k: v for k, v in obj.items() if k != MARKER}}
    json.dump(_without_defaults(_short(obj)), f, separators=(",", ":"), ensure_ascii=False)
    f.write("\n")


def load(path):
    """Reads a content JSON file without the generator's marker, so a generator that builds on another's
    output never copies the marker inside its own objects."""
    with open(path, encoding="utf-8") as f:
        obj = json.load(f)
    if isinstance(obj, dict):
        obj.pop(MARKER, None)
    return obj


with open(os.path.join(TOOLS, "defaults.json"), encoding="utf-8") as _f:
    _DEFAULTS = {k: v for k, v in json.load(_f).items() if k != "comment"}


def _without_defaults(v):
    if isinstance(v, list):
        return [_without_defaults(x) for x in v]
    if not isinstance(v, dict):
        return v
    out = {k: _without_defaults(x) for k, x in v.items()}
    # An instance's component entry overrides its template's: there a value equal to the default still counts.
    if "template" not in out and isinstance(out.get("components"), list):
        out["components"] = [{k: x for k, x in c.items() if not _is_default(c.get("type"), k, x)}
                             if isinstance(c, dict) else c for c in out["components"]]
    return out


def _is_default(component, field, value):
    default = _DEFAULTS.get(component, {}).get(field)
    if isinstance(value, str) and isinstance(default, str) and value.startswith("#"):
        return value.lower() == default
    return type(value) is type(default) and value == default  # true is not 1, nor 1 a colour


def _short(v):
    if isinstance(v, dict):
        return {k: _short(x) for k, x in v.items()}
    if isinstance(v, list):
        return [_short(x) for x in v]
    if isinstance(v, float) and v.is_integer() and abs(v) < 1e15:
        return int(v)
    if isinstance(v, str) and len(v) == 9 and v[0] == "#" and v.lower().endswith("ff") and \
            all(c in "0123456789abcdefABCDEF" for c in v[1:]):
        return v[:7]
    return v
