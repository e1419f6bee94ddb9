#!/usr/bin/env python3
"""Plays the web build in headless Chromium over the DevTools protocol, as a player would: the consent screen
of a first visit and a real click on OK (the sound starting with it), a level won by its stored solution
given in the address, the same drags sent as touch events on a phone-sized page, the saves still there after
a reload, a window that refuses the browser's storage still playing, the notice to turn a phone held
upright, and no error in the console anywhere. Screenshots of the page must be real pictures.

    python3 web/browser_test.py WEB_FOLDER [--screenshots DIR] [--chromium PATH]

Prints one line per check and a closing 'N passed, N failed' line; exits 1 when a check fails."""
import argparse
import asyncio
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib
from pathlib import Path

import websockets

sys.path.insert(0, str(Path(__file__).resolve().parent))
import serve  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
LEVEL = "Level1"
DESKTOP = (1280, 720)
PHONE = (844, 390)  # a phone held sideways, in CSS pixels
PHONE_UPRIGHT = (390, 844)


class Failure(Exception):
    pass


class Page:
    """One browser tab over the DevTools protocol."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.waiting = {}
        self.errors = []
        self.reader = asyncio.ensure_future(self.read())

    async def read(self):
        async for message in self.socket:
            data = json.loads(message)
            if "id" in data and data["id"] in self.waiting:
                self.waiting.pop(data["id"]).set_result(data)
                continue
            method, params = data.get("method"), data.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                self.errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.errors.append(details.get("exception", {}).get("description") or details.get("text"))
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                self.errors.append(params["entry"]["text"] + " " + params["entry"].get("url", ""))

    async def send(self, method, **params):
        self.next_id += 1
        future = asyncio.get_running_loop().create_future()
        self.waiting[self.next_id] = future
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        reply = await asyncio.wait_for(future, 60)
        if "error" in reply:
            raise Failure(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    async def eval(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('exception', {}).get('description')}")
        return result["result"].get("value")

    async def until(self, expression, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            value = await self.eval(expression)
            if value:
                return value
            await asyncio.sleep(0.1)
        raise Failure(f"{what}: not within {seconds} s")

    async def size(self, width, height, mobile):
        await self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                        mobile=mobile)
        await self.send("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    async def open(self, url):
        await self.eval("window.heartbowLeaving = true")  # so the page left behind is not taken for the new one
        await self.send("Page.navigate", url=url)
        await self.until("!window.heartbowLeaving && typeof Module !== 'undefined' && Module.calledRun === true"
                         " && Module.game.time() > 0.3", 60, "the game starts")

    async def point(self, name, seconds=20):
        return await self.until(f"Module.game.pressPoint({json.dumps(name)})", seconds, f"'{name}' is on screen")

    async def click(self, p):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            await self.send("Input.dispatchMouseEvent", type=kind, x=p["x"], y=p["y"], button="left",
                            buttons=0 if kind == "mouseReleased" else 1, clickCount=1)
            await asyncio.sleep(0.05)

    async def touch(self, kind, p):
        points = [] if kind == "touchEnd" else [{"x": p["x"], "y": p["y"], "id": 1}]
        await self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    async def screenshot(self):
        return base64.b64decode((await self.send("Page.captureScreenshot", format="png"))["data"])


def png_colours(data):
    """The number of distinct colours of an 8-bit RGB or RGBA PNG, and its size."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is no PNG")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, kind = int.from_bytes(body[:4], "big"), int.from_bytes(body[4:8], "big"), body[9]
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[kind]
    raw, stride = zlib.decompress(idat), width * channels
    previous, colours = bytearray(stride), set()
    for row in range(height):
        filt, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if row % 4 == 0:
            colours.update(bytes(line[i:i + 3]) for i in range(0, stride, channels * 4))
        previous = line
    return len(colours), (width, height)


async def picture(page, name, out, size):
    data = await page.screenshot()
    colours, got = png_colours(data)
    if got != size:
        raise Failure(f"the screenshot {name} is {got[0]}x{got[1]}, not {size[0]}x{size[1]}")
    if colours < 200:
        raise Failure(f"the screenshot {name} has {colours} colours: not the game's picture")
    if out:
        (out / f"{name}.png").write_bytes(data)


def solution():
    return json.loads((ROOT / "content" / "solutions" / f"{LEVEL}.json").read_text())


async def run_solution_as_touch(page):
    """Sends the stored solution's pointer actions as a finger on the page, each when the game's clock
    reaches its time."""
    for action in solution():
        if "pointer" not in action:
            raise Failure(f"the solution of {LEVEL} has an action that is no pointer: {action}")
        while await page.eval("Module.game.time()") < action["at"]:
            await asyncio.sleep(0.005)
        if "world" in action:
            p = await page.eval(f"Module.game.worldPoint({action['world'][0]}, {action['world'][1]})")
        else:
            p = await page.eval(f"Module.game.screenPoint({action['screen'][0]}, {action['screen'][1]})")
        kind = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}[action["pointer"]]
        await page.touch(kind, p)


async def saved_files(page):
    """Every file of the game's data folder (path below it: text)."""
    return await page.eval("""(() => {
        const root = '/saves/heartbow', out = {};
        const walk = (dir) => {
            for (const name of FS.readdir(root + dir)) {
                if (name === '.' || name === '..') continue;
                const path = dir + name, mode = FS.stat(root + path).mode;
                if (FS.isDir(mode)) walk(path + '/');
                else out[path] = FS.readFile(root + path, {encoding: 'utf8'});
            }
        };
        if (FS.analyzePath(root).exists) walk('/');
        return out;
    })()""")


async def checks(page, base, out):
    """Yields (name, coroutine) pairs, run in order on one tab."""

    async def first_visit():
        await page.size(*DESKTOP, mobile=False)
        await page.open(base)
        ok = await page.point("Ok")
        await picture(page, "web-desktop", out, DESKTOP)
        if await saved_files(page):
            raise Failure("a first visit has saves already")
        # Browsers hold a page's sound until the player first touches it; the game's starts then.
        sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        if await page.eval(sound) != "suspended":
            raise Failure(f"the sound before the first click is {await page.eval(sound)}, not suspended")
        await page.click(ok)
        await page.until("!Module.game.pressPoint('Ok')", 10, "the consent screen goes after OK")
        await page.until(f"({sound}) === 'running'", 5, "the sound starts with the first click")
        await page.eval("new Promise(r => { Module.flushSaves(); setTimeout(r, 1500); })")
        if not await saved_files(page):
            raise Failure("nothing was saved after the consent")

    async def stored_solution_wins():
        await page.open(f"{base}?scene={LEVEL}&script=/content/solutions/{LEVEL}.json")
        await page.point("ButtonNext", 30)

    async def touch_drag_wins():
        await page.size(*PHONE, mobile=True)
        await page.open(f"{base}?scene={LEVEL}")
        await run_solution_as_touch(page)
        await page.point("ButtonNext", 30)
        await asyncio.sleep(2.5)  # the win window's stars and kids come in
        await picture(page, "web-phone", out, PHONE)

    async def saves_survive_reload():
        await page.eval("new Promise(r => { Module.flushSaves(); setTimeout(r, 1500); })")
        before = await saved_files(page)
        if '"IsComplete":true' not in before.get("/Saves/CurrentLevel", ""):
            raise Failure(f"the won level is not saved: {before.get('/Saves/CurrentLevel')}")
        await page.open(base)
        after = await saved_files(page)
        # The game goes on from the next level after the reload; the level count it keeps is the won one's.
        if after.get("/Saves/LevelCountV2") != before["/Saves/LevelCountV2"] or not set(before) <= set(after):
            raise Failure(f"saves before the reload {before}, after {after}")
        if await page.eval("Module.game.pressPoint('Ok')"):
            raise Failure("the consent screen came back after a reload")
        if not await page.eval("Module.savesLast() && ccall('heartbow_saves_last', 'number', [], [])"):
            raise Failure("the page or the game says its saves do not last")

    async def upright_phone_is_asked_to_turn():
        await page.size(*PHONE_UPRIGHT, mobile=True)
        await page.open(base)
        shown = await page.eval("getComputedStyle(document.getElementById('turn')).display")
        if shown == "none":
            raise Failure("no notice to turn the phone")
        await picture(page, "web-upright", out, PHONE_UPRIGHT)
        await page.size(*PHONE, mobile=True)
        if await page.eval("getComputedStyle(document.getElementById('turn')).display") != "none":
            raise Failure("the notice stays when the phone is sideways")
        # The game's picture follows the screen's new shape.
        await page.until(f"Module.canvas.width === {PHONE[0]} && Module.canvas.height === {PHONE[1]}", 5,
                         "the game's picture takes the turned screen's size")

    async def refused_storage_still_plays():
        script = "Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('refused', 'SecurityError'); }});"
        added = await page.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        try:
            await page.size(*DESKTOP, mobile=False)
            await page.open(f"{base}?scene={LEVEL}")
            # The player is told once that nothing will be kept, taps it away, and plays on.
            ok = await page.point("WindowSaveFailed/Card/Face/ButtonOk", 30)
            await page.click(ok)
            await page.until("!Module.game.pressPoint('WindowSaveFailed/Card/Face/ButtonOk')", 10,
                             "the notice closes when tapped")
            await page.point("ButtonLevelRestart", 10)
            if await page.eval("Module.savesLast() || ccall('heartbow_saves_last', 'number', [], [])"):
                raise Failure("the page or the game says its saves last in a window that refuses storage")
        finally:
            await page.send("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])

    async def bad_address_is_told():
        await page.eval("window.heartbowLeaving = true")
        await page.send("Page.navigate", url=f"{base}?scene=NoSuchScene")
        told = await page.until("!window.heartbowLeaving && window.heartbowExit !== undefined &&"
                                " getComputedStyle(document.getElementById('loading')).display !== 'none' &&"
                                " document.getElementById('status').textContent", 30, "the page says why")
        if "NoSuchScene" not in told:
            raise Failure(f"the page says '{told}', not what is wrong")
        if not any("NoSuchScene" in e for e in page.errors):
            raise Failure("the console has no error line for the scene that does not load")
        page.errors.clear()

    return [("the consent screen on a first visit; a real click on OK saves", first_visit),
            (f"{LEVEL} won by its stored solution given in the address", stored_solution_wins),
            (f"{LEVEL} won by the same drags as touch events on a phone-sized page", touch_drag_wins),
            ("the saves are there after a reload, and the consent is not asked again", saves_survive_reload),
            ("a phone held upright is asked to turn", upright_phone_is_asked_to_turn),
            ("a window that refuses storage still plays", refused_storage_still_plays),
            ("a scene in the address that does not load is told on the page", bad_address_is_told)]


DOWNLOAD = ("index.html", "page.js", "page.css", "manifest.webmanifest", "heartbow.js", "heartbow.wasm",
            "heartbow.data")


async def bench(page, base, folder):
    """Prints the page's figures: what a first visit downloads, how soon the first frame is drawn, and how
    long a frame takes in two busy scenes."""
    sizes = {kind: 0 for kind in ("raw", "gzip", "brotli")}
    for name in DOWNLOAD:
        sizes["raw"] += (folder / name).stat().st_size
        sizes["gzip"] += (folder / (name + ".gz")).stat().st_size
        sizes["brotli"] += (folder / (name + ".br")).stat().st_size
    wasm = (folder / "heartbow.wasm").stat().st_size
    print(f"web  download: {sizes['raw'] / 1e6:.2f} MB raw (wasm {wasm / 1e6:.2f} MB), "
          f"{sizes['gzip'] / 1e6:.2f} MB gzip, {sizes['brotli'] / 1e6:.2f} MB brotli")
    await page.size(*DESKTOP, mobile=False)
    firsts = []
    for _ in range(3):
        await page.open(f"{base}?scene=Level1")
        firsts.append(await page.eval("Module.frames.first"))
    firsts.sort()
    print(f"web  first frame after navigation (Level1, served from this machine): min {firsts[0]:.0f} ms, "
          f"median {firsts[1]:.0f} ms, max {firsts[2]:.0f} ms")
    for scene in ("Level12", "City"):
        await page.open(f"{base}?scene={scene}")
        await asyncio.sleep(6)
        frames = sorted(await page.eval("Module.frames.last.slice(-150)"))  # the last seconds: loading is over
        if not frames:
            raise Failure(f"no frames timed in {scene}")
        print(f"web  frame in the page ({scene}, {DESKTOP[0]}x{DESKTOP[1]}, {len(frames)} frames): "
              f"min {frames[0]:.2f} ms, median {frames[len(frames) // 2]:.2f} ms, max {frames[-1]:.2f} ms")


def find_chromium(given):
    for name in [given] if given else ["chromium", "chromium-browser", "google-chrome"]:
        path = shutil.which(name) if name else None
        if path:
            return path
    sys.exit("heartbow: no chromium found (give --chromium PATH)")


async def main_async(args):
    out = Path(args.screenshots).resolve() if args.screenshots else None
    if out:
        out.mkdir(parents=True, exist_ok=True)
    server = serve.start(Path(args.folder).resolve())
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    profile = tempfile.mkdtemp(prefix="heartbow-chromium-")
    command = [find_chromium(args.chromium), "--headless", "--remote-debugging-port=0", f"--user-data-dir={profile}",
               "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
               "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio", "about:blank"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.insert(1, "--no-sandbox")  # Chromium refuses to start as root otherwise
    browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    passed = failed = 0
    try:
        port_file = Path(profile) / "DevToolsActivePort"
        end = time.monotonic() + 30
        while not port_file.exists() or not port_file.read_text().strip():
            if time.monotonic() > end or browser.poll() is not None:
                raise Failure("chromium did not start")
            await asyncio.sleep(0.1)
        port = port_file.read_text().split()[0]
        pages = json.loads(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list").read())
        target = next(p for p in pages if p["type"] == "page")
        async with websockets.connect(target["webSocketDebuggerUrl"], max_size=64 << 20) as socket:
            page = Page(socket)
            for domain in ("Runtime", "Log", "Page"):
                await page.send(f"{domain}.enable")
            if args.bench:
                await bench(page, base, Path(args.folder))
                return 0
            for name, check in await checks(page, base, out):
                page.errors.clear()
                started = time.monotonic()
                try:
                    await check()
                    if page.errors:
                        raise Failure("console errors: " + " | ".join(page.errors[:5]))
                    passed += 1
                    print(f"ok    {name} ({time.monotonic() - started:.1f} s)", flush=True)
                except (Failure, asyncio.TimeoutError) as e:
                    failed += 1
                    print(f"FAIL  {name}: {e}", flush=True)
                    if page.errors and not str(e).startswith("console errors"):
                        print("      console errors: " + " | ".join(page.errors[:5]), flush=True)
    except Failure as e:
        failed += 1
        print(f"FAIL  {e}", flush=True)
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"browser: {passed} passed, {failed} failed")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the web build's folder (build/web/game/web)")
    parser.add_argument("--screenshots", help="write the pictures taken into this folder")
    parser.add_argument("--chromium", help="the browser to run (default: chromium on PATH)")
    parser.add_argument("--bench", action="store_true", help="print the page's speed and size figures instead")
    sys.exit(asyncio.run(main_async(parser.parse_args())))


if __name__ == "__main__":
    main()
