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
    game ships these files, and whitespace was more than half of their bytes. Read them through a JSON
    pretty-printer (python3 -m json.tool FILE); edit the generators, not their output."""
    json.dump(obj, f, separators=(",", ":"), ensure_ascii=False)
    f.write("\n")
