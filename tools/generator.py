"""Lets one content generator build on another's pieces: tools/<name>/generate.py loaded as a module (its
main part does not run)."""
import importlib.machinery
import os
import types

TOOLS = os.path.dirname(os.path.abspath(__file__))


def sibling(name):
    path = os.path.join(TOOLS, name, "generate.py")
    module = types.ModuleType(name)
    module.__file__ = path
    importlib.machinery.SourceFileLoader(name, path).exec_module(module)
    return module
