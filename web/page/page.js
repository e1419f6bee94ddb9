// The page around the game: its flags from the address, its saves in the browser's storage, the loading
// cover, full screen on a phone's first touch.
"use strict";

// The folder the saves live in; the game's data folder is XDG_DATA_HOME/heartbow.
const SAVES = "/saves";

// ?scene=Level3&script=/content/solutions/Level3.json&debug becomes --scene Level3 --script ... --debug;
// the game checks them as it checks its command line.
function flagsFromAddress(search) {
  const args = [];
  for (const [name, value] of new URLSearchParams(search)) {
    args.push("--" + name);
    if (value !== "") args.push(value);
  }
  return args;
}

const status = document.getElementById("status");
const loading = document.getElementById("loading");

// Saves are kept in memory and written back to IndexedDB every second and whenever the page is hidden or
// left. A browser that refuses the storage (a private window) still plays; its saves last as long as
// the page.
const saves = {
  refused: false,
  busy: false,
  again: false,
  flush() {
    if (saves.refused || typeof FS === "undefined") return;
    if (saves.busy) {
      saves.again = true;
      return;
    }
    saves.busy = true;
    FS.syncfs(false, (err) => {
      saves.busy = false;
      if (err) console.warn("heartbow: the saves could not be written to the browser's storage:", err);
      if (saves.again) {
        saves.again = false;
        saves.flush();
      }
    });
  },
};

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: flagsFromAddress(location.search),
  preRun: [
    () => {
      ENV.XDG_DATA_HOME = SAVES;
      FS.mkdir(SAVES);
      try {
        FS.mount(IDBFS, {}, SAVES);
      } catch (e) {
        saves.refused = true;
        return;
      }
      addRunDependency("saves");
      let done = false;
      const ready = (err) => {
        if (done) return;
        done = true;
        if (err) {
          saves.refused = true;
          console.warn("heartbow: the browser refuses its storage; saves last only while the page is open:", err);
        }
        removeRunDependency("saves");
      };
      try {
        FS.syncfs(true, ready);
      } catch (e) {
        ready(e);
      }
    },
  ],
  onRuntimeInitialized() {
    loading.classList.add("gone");
    setInterval(saves.flush, 1000);
  },
  setStatus(text) {
    if (text) status.textContent = text.replace(/\(.*\)/, "").trim() || "Loading…";
  },
  onAbort(what) {
    loading.classList.remove("gone");
    loading.classList.add("failed");
    status.textContent = "Heartbow stopped: " + what;
  },
  // Called when the run ends (a quit, the frames or seconds asked for in the address) or cannot start (a
  // wrong flag in the address, a scene that does not load): a failure is told on the page.
  onRunEnded(code) {
    saves.flush();
    window.heartbowExit = code;
    if (code === 0) return;
    loading.classList.remove("gone");
    loading.classList.add("failed");
    status.textContent = "Heartbow stopped: " + (lastError || "exit code " + code);
  },
  printErr(text) {
    console.error(text);
    if (text.startsWith("heartbow:")) lastError = text.slice(9).trim();
  },
};
let lastError = "";

// Whether the game's saves reach the browser's storage; false in a window that refuses it.
Module.savesLast = () => !saves.refused;
Module.flushSaves = () => saves.flush();

document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden") saves.flush();
});
window.addEventListener("pagehide", saves.flush);

// A phone plays full screen and sideways once a finger asks for it (browsers grant both only then).
window.addEventListener(
  "touchend",
  () => {
    const root = document.documentElement;
    if (!matchMedia("(pointer: coarse)").matches || document.fullscreenElement || !root.requestFullscreen) return;
    root
      .requestFullscreen({navigationUI: "hide"})
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  },
  {passive: true}
);

// The game's answers in page coordinates (CSS pixels from the top-left corner), for tests that tap and
// drag as a finger would.
Module.game = {
  // The game answers in output pixels from the bottom-left corner, two floats at pointer (0: no answer).
  toPage(pointer) {
    return pointer ? Module.game.screenPoint(HEAPF32[pointer >> 2], HEAPF32[(pointer >> 2) + 1]) : null;
  },
  // Where a press on the visible UI object of that name lands; null when nothing visible has it.
  pressPoint(name) {
    return Module.game.toPage(ccall("heartbow_press_point", "number", ["string"], [name]));
  },
  worldPoint(x, y) {
    return Module.game.toPage(ccall("heartbow_world_to_screen", "number", ["number", "number"], [x, y]));
  },
  screenPoint(x, y) {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return {x: box.left + (x * box.width) / canvas.width, y: box.top + ((canvas.height - y) * box.height) / canvas.height};
  },
  time() {
    return ccall("heartbow_time", "number", [], []);
  },
};

// Frame times, for the bench: when the first frame ended (milliseconds since the navigation began) and how
// long each of the last frames took.
Module.frames = {first: 0, last: [], started: 0};
Module.preMainLoop = () => {
  Module.frames.started = performance.now();
};
Module.postMainLoop = () => {
  const now = performance.now(), frames = Module.frames;
  if (!frames.first) frames.first = now;
  frames.last.push(now - frames.started);
  if (frames.last.length > 600) frames.last.shift();
};
