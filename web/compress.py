#!/usr/bin/env python3
"""Writes gzip and brotli copies beside each file the page downloads, for a host that serves them as they are
(see the README's web section), and prints the sizes."""
import gzip
import subprocess
import sys
from pathlib import Path

KINDS = (".html", ".js", ".css", ".wasm", ".data", ".webmanifest")


def main():
    folder = Path(sys.argv[1])
    for path in sorted(folder.iterdir()):
        if path.suffix not in KINDS:
            continue
        data = path.read_bytes()
        gz = path.with_name(path.name + ".gz")
        if not gz.exists() or gz.stat().st_mtime < path.stat().st_mtime:
            gz.write_bytes(gzip.compress(data, 9, mtime=0))
        br = path.with_name(path.name + ".br")
        if not br.exists() or br.stat().st_mtime < path.stat().st_mtime:
            subprocess.run(["brotli", "-q", "11", "-f", "-o", str(br), str(path)], check=True)


if __name__ == "__main__":
    main()
