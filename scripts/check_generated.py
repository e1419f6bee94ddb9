#!/usr/bin/python3
"""Re-runs every content generator in a temporary copy of the repository and fails, naming the files, when
what they write differs from the committed files: a generated file edited by hand, a generator changed
without its output, a generated file missing, or one that no generator writes any more.

    scripts/check_generated.py [--root REPO] [--soundgen BINARY]   # ./test runs it

The generators are tools/*/generate.py and the sound generator (tools/soundgen, a built binary). Generated
JSON files start with the member "generatedBy" naming their generator; the files that cannot (sounds, the
font) or that designers edit too (records a generator fills in) are listed in content/GENERATED instead.
Every file a generator writes must be one or the other.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

COPIED = ["content", "tools", "app", "engine", "game", "tests/fixtures"]  # what the generators read
COMPARED = ["content", "tests/fixtures"]  # where they write
MANIFEST = "content/GENERATED"
MARKER = b'{"generatedBy":"'
FIRST = ["charactergen"]  # the others build on its templates
LAST = ["fontsubset"]  # it cuts the font to every text the others write
SOUNDGEN = "tools/soundgen"
SOUND_FOLDER = "content/Resources/Game/Audio"


def generators(root):
    """(name, command) for every generator, in the order they run; a command's {root} is the copy."""
    names = sorted(d for d in os.listdir(os.path.join(root, "tools"))
                   if os.path.isfile(os.path.join(root, "tools", d, "generate.py")))
    names = [n for n in FIRST if n in names] + [n for n in names if n not in FIRST + LAST] + \
        [n for n in LAST if n in names]
    return [("tools/%s/generate.py" % n, ["/usr/bin/python3", "{root}/tools/%s/generate.py" % n]) for n in names]


def files(root):
    for folder in COMPARED:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                path = os.path.join(dirpath, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), path


def marked(path):
    with open(path, "rb") as f:
        return f.read(len(MARKER)) == MARKER


def read_manifest(root):
    entries = {}
    path = os.path.join(root, MANIFEST)
    if not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                generator, _, file = line.partition(" ")
                entries[file.strip()] = generator
    return entries


def run(root, soundgen):
    """Runs every generator in a copy of root; returns ({file: generator that wrote it}, copy, problems)."""
    copy = tempfile.mkdtemp(prefix="heartbow-generated-")
    for folder in COPIED:
        if os.path.isdir(os.path.join(root, folder)):
            shutil.copytree(os.path.join(root, folder), os.path.join(copy, folder), symlinks=True)
    # A file's time tells who wrote it: every copied file starts at time zero, and after each generator the
    # files it touched are credited to it and set back.
    for _, path in files(copy):
        os.utime(path, ns=(0, 0))
    commands = generators(root) + [(SOUNDGEN, [soundgen, "{root}/" + SOUND_FOLDER])]
    written, problems = {}, []
    for name, command in commands:
        done = subprocess.run([c.replace("{root}", copy) for c in command], cwd=copy, capture_output=True,
                              text=True)
        if done.returncode != 0:
            tail = (done.stderr or done.stdout).strip().splitlines()[-3:]
            problems.append("%s failed (exit %d): %s" % (name, done.returncode, " / ".join(tail)))
        for rel, path in files(copy):
            if os.stat(path).st_mtime_ns != 0:
                written[rel] = name
                os.utime(path, ns=(0, 0))
    return written, copy, problems


def check(root, soundgen):
    written, copy, problems = run(root, soundgen)
    try:
        manifest = read_manifest(root)
        for rel, generator in sorted(written.items()):
            mine = os.path.join(root, rel)
            fresh = os.path.join(copy, rel)
            if rel in manifest:
                if manifest[rel] != generator:
                    problems.append("%s: %s lists it under %s, but %s writes it" %
                                    (rel, MANIFEST, manifest[rel], generator))
            elif not marked(fresh):
                problems.append("%s: written by %s but neither starts with \"generatedBy\" nor is listed in %s" %
                                (rel, generator, MANIFEST))
            if not os.path.exists(mine):
                problems.append("%s: missing; %s writes it (run it and commit the file)" % (rel, generator))
                continue
            with open(mine, "rb") as a, open(fresh, "rb") as b:
                if a.read() != b.read():
                    problems.append("%s: differs from what %s writes (edit the generator, run it, commit both)" %
                                    (rel, generator))
        for rel, path in files(root):
            if rel in written:
                continue
            if rel in manifest:
                problems.append("%s: listed in %s under %s, but no generator writes it" %
                                (rel, MANIFEST, manifest[rel]))
            elif rel.endswith(".json") and marked(path):
                problems.append("%s: says it is generated, but no generator writes it (remove it)" % rel)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    return written, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--soundgen", help="the built tools/soundgen binary (default: build/run or build/test)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    soundgen = args.soundgen or next(
        (p for p in (os.path.join(root, "build", b, "soundgen") for b in ("run", "test")) if os.path.exists(p)),
        None)
    if not soundgen or not os.path.exists(soundgen):
        sys.exit("generated: no soundgen binary; build it (./test or ./run) or pass --soundgen")
    written, problems = check(root, os.path.abspath(soundgen))
    for p in problems:
        print("generated: " + p)
    if problems:
        sys.exit(1)
    print("generated: the %d files of %d generators are as committed" %
          (len(written), len(set(written.values()))))


if __name__ == "__main__":
    main()
