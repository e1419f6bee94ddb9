"""Lets one content generator build on another's pieces: tools/<name>/generate.py loaded as a module (its
main part does not run)."""
import importlib.machinery
import json
import os
import types

TOOLS = os.path.dirname(os.path.abspath(__file__))


def sibling(name):
    path = os.path.join(TOOLS, name, "generate.py")
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module


def dump(obj, f):
    """Writes generated content as compact JSON (no spaces, no indentation), one line and a newline: the
    game ships these files, and whitespace was more than half of their bytes. Whole numbers are written
    without a fraction and opaque colours without their alpha ("#rrggbb"), as the game reads them the same.
    Read them through a JSON pretty-printer (python3 -m json.tool FILE); edit the generators, not their
    output."""
    json.dump(_short(obj), f, separators=(",", ":"), ensure_ascii=False)
    f.write("\n")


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
