#!/usr/bin/env python3
"""Serves the web build's folder on 127.0.0.1: the right type for each file, and the brotli or gzip copy
the build wrote beside a file when the browser takes it (as a static host set up as the README says would).

    python3 web/serve.py FOLDER [--port N]     (0: any free port; the address is printed)"""
import argparse
import http.server
import os
import sys
import threading
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        root = Path(self.directory).resolve()
        try:
            path = path.resolve()
            path.relative_to(root)
        except (OSError, ValueError):
            self.send_error(404)
            return None
        if not path.is_file():
            self.send_error(404)
            return None
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        body, encoding = path, None
        for name, suffix in ENCODINGS:
            packed = path.with_name(path.name + suffix)
            if name in accepted and packed.is_file():
                body, encoding = packed, name
                break
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # The page's files change with every build: the browser asks again each time.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def start(folder, port=0, verbose=False):
    """Serves folder from a thread; returns the server (server.server_address has the port)."""
    handler = lambda *a, **k: Handler(*a, directory=str(folder), **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.verbose = verbose
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not (Path(args.folder) / "index.html").is_file():
        sys.exit(f"heartbow: {args.folder} has no index.html (build the web target first)")
    server = start(args.folder, args.port, verbose=True)
    print(f"heartbow: the game is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
