"use strict";
// The movie viewer's page. The program drives it with trevik.* calls and hears back through console
// messages that start with "trevik:". Everything it loads comes from the program's own scheme.
(function () {
  const engine = window.trevikEngine;
  const memoryMiB = engine.memoryMiB, releaseUnusedContexts = engine.releaseUnusedContexts;

  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = {
    polyfills: false, autoplay: "on", unmuteOverlay: "hidden", splashScreen: false, contextMenu: "off",
    menu: false, showSwfDownload: false, warnOnUnsupportedContent: false, letterbox: "off", scale: "showAll",
    quality: "high", allowNetworking: "none", openUrlMode: "deny", allowFullscreen: false,
    preferredRenderer: "webgl", logLevel: "error", backgroundColor: null,
    // A script running longer holds every picture area (they share one renderer): the emulator ends it.
    maxExecutionDuration: 4,
  };

  function afterFrames(count, then) {
    if (count <= 0) then();
    else requestAnimationFrame(() => afterFrames(count - 1, then));
  }

  // A movie whose page passes hardLimitMiB is stopped; a frozen still drawing runs nothing that could
  // allocate, so its page is not woken to look.
  let memoryWatch = 0;
  function watchMemory(on) {
    clearInterval(memoryWatch);
    memoryWatch = on ? setInterval(() => {
      if (viewer.kind === "swf" && memoryMiB() > hardLimitMiB) viewer.fail("memory");
    }, 500) : 0;
  }
  function setFrozen(on) {
    if (engine.setFrozen(on)) watchMemory(!on);
  }

  function report(kind, load, detail) {
    console.info("trevik:" + JSON.stringify({ kind: kind, load: load || 0, detail: detail || "" }));
  }

  // Ruffle's own panels (errors, overlays, menus) have no setting that turns them off.
  const hiddenPanels = "#panic, #message-overlay, #splash-screen, #unmute-overlay, #context-menu-overlay, " +
                       "#hardware-acceleration-modal, #video-modal, #virtual-keyboard, #play-button, #clipboard-modal, " +
                       "#save-manager, #volume-controls-modal { display: none !important; }";

  // The emulator tells keypad keys from the others by the event's location.
  const numpad = KeyboardEvent.DOM_KEY_LOCATION_NUMPAD;
  const keys = {
    107: { key: "+", code: "NumpadAdd", location: numpad }, 109: { key: "-", code: "NumpadSubtract", location: numpad },
    106: { key: "*", code: "NumpadMultiply", location: numpad }, 111: { key: "/", code: "NumpadDivide", location: numpad },
    110: { key: ".", code: "NumpadDecimal", location: numpad }, 13: { key: "Enter", code: "Enter" },
    27: { key: "Escape", code: "Escape" }, 32: { key: " ", code: "Space" },
    37: { key: "ArrowLeft", code: "ArrowLeft" }, 38: { key: "ArrowUp", code: "ArrowUp" },
    39: { key: "ArrowRight", code: "ArrowRight" }, 40: { key: "ArrowDown", code: "ArrowDown" },
  };
  function keyOf(vk) {
    if (keys[vk]) return keys[vk];
    if (vk >= 96 && vk <= 105) return { key: String(vk - 96), code: "Numpad" + (vk - 96), location: numpad };
    if (vk >= 48 && vk <= 57) return { key: String.fromCharCode(vk), code: "Digit" + String.fromCharCode(vk) };
    if (vk >= 65 && vk <= 90) return { key: String.fromCharCode(vk).toLowerCase(), code: "Key" + String.fromCharCode(vk) };
    if (vk >= 112 && vk <= 123) return { key: "F" + (vk - 111), code: "F" + (vk - 111) };
    return { key: "Unidentified", code: "" };
  }

  // Frames drawn after the last change before a still movie is paused; key presses, loads and
  // size changes wake it. Movies with more than one frame (animation, video) keep playing.
  const settleMs = 1500;
  const maxSide = 6144; // a zoomed element larger than this draws nothing in this engine
  // A movie whose page passes this is stopped: the emulator's memory never shrinks, so the host renews the page.
  const hardLimitMiB = 512;

  // How far one wheel line moves a zoomed page.
  const wheelLinePx = 40;
  const dragThresholdPx = 4; // a press that moves less is a click for the movie

  const viewer = {
    element: null, player: null, kind: "blank", scale: 1, settleTimer: 0, still: false,
    // The drawing's shift from the centre (pixels) and the movie's own zoom steps from its keys.
    panX: 0, panY: 0, movieZoomSteps: 0, zoomed: false, drag: null,
    loadId: 0, loadAt: 0, period: 0, playerStartedAt: 0, metadataFor: 0, keysReady: false, pendingKeys: [],

    stage: function () { return document.getElementById("stage"); },

    // keepPlayer: the next movie is Flash too and gets the same player.
    clear: function (keepPlayer) {
      clearTimeout(this.settleTimer);
      setFrozen(false);
      this.keysReady = false;
      this.pendingKeys = [];
      if (this.element && this.element !== this.player) this.element.remove();
      if (this.player && !keepPlayer) {
        this.player.remove(); // the emulator ends its instance when the element leaves the page
        this.player = null;
      }
      if (this.player) this.player.style.visibility = "hidden"; // until the next movie's metadata
      this.element = null;
      this.kind = "blank";
      this.scale = 1;
      this.panX = this.panY = 0;
      this.movieZoomSteps = 0;
      this.drag = null;
    },

    // One emulator element per page, handed each movie in turn: making a player costs a drawing context.
    flashPlayer: function () {
      if (this.player) return this.player;
      const player = window.RufflePlayer.newest().createPlayer();
      this.watchPanels(player, () => { if (this.element === player) this.fail("panic"); });
      player.addEventListener("loadedmetadata", () => {
        if (this.element !== player || this.metadataFor !== this.loadId) return;
        this.metadataFor = 0;
        report("progress", this.loadId);
        this.started(player);
      });
      this.player = player;
      this.stage().appendChild(player);
      return player;
    },

    // The emulator draws the first frame on the animation frames right after the metadata; its script has
    // run by the next tick, a frame period later: then keys reach the movie.
    started: function (player) {
      const load = this.loadId;
      player.style.visibility = "";
      const metadata = player.metadata || {};
      this.still = !(metadata.numFrames > 1);
      const period = 1000 / (metadata.frameRate || 12);
      this.period = period;
      const metadataAt = performance.now();
      let shown = false, keysDue = false;
      const current = () => this.loadId === load && this.element === player;
      const keysReady = () => {
        if (!current()) return;
        this.keysReady = true;
        for (const vk of this.pendingKeys.splice(0)) this.key(vk);
        report("keys", load);
        this.wake();
      };
      afterFrames(2, () => {
        if (!current()) return;
        // The page's memory, then when the player started, the metadata came and the frame was drawn
        // (milliseconds after the load call reached the page).
        const times = [this.playerStartedAt, metadataAt, performance.now()].map((t) => Math.round(t - this.loadAt));
        report("shown", load, [memoryMiB()].concat(times).join(" "));
        releaseUnusedContexts();
        shown = true;
        if (keysDue) keysReady();
      });
      setTimeout(() => afterFrames(1, () => {
        keysDue = true;
        if (shown) keysReady();
      }), period);
    },

    load: function (load, url, kind, parameters, allowFullscreen) {
      this.clear(kind === "swf");
      this.loadId = load;
      this.loadAt = performance.now();
      this.showZoomState();
      if (kind === "blank") return;
      // Each step of a load is news for the host, which takes a page without news for a while for stuck.
      report("progress", load);
      let element;
      if (kind === "swf") {
        element = this.flashPlayer();
      } else if (kind === "video") {
        element = document.createElement("video");
        Object.assign(element, { autoplay: true, loop: true, muted: false, playsInline: true });
        element.addEventListener("loadeddata", () => report("shown", load, "video"));
        element.addEventListener("error", () => { if (this.element === element) this.fail("video"); });
      } else {
        element = document.createElement("img");
        element.addEventListener("load", () => report("shown", load, "image"));
        element.addEventListener("error", () => { if (this.element === element) this.fail("image"); });
      }
      this.element = element;
      this.kind = kind;
      if (element.parentNode !== this.stage()) this.stage().appendChild(element);
      this.layout();
      if (kind === "swf") {
        this.playerLoad(() => {
          if (this.loadId !== load) return Promise.resolve(); // a later load came meanwhile
          this.metadataFor = load;
          this.playerStartedAt = performance.now();
          report("progress", load);
          return element.load({ url: url, parameters: parameters || {}, allowFullscreen: !!allowFullscreen })
            .catch((e) => { if (this.loadId === load) this.fail(String(e)); });
        });
      } else {
        element.src = url;
      }
    },

    // The emulator's load is asynchronous and makes an instance each time: two at once on one player
    // would leave the first one's drawing over the second.
    playerQueue: Promise.resolve(),
    playerLoad: function (start) {
      this.playerQueue = this.playerQueue.then(start, start);
    },

    watchPanels: function (player, onPanic) {
      const root = player.shadowRoot;
      if (!root) return;
      const style = document.createElement("style");
      style.textContent = hiddenPanels;
      root.appendChild(style);
      new MutationObserver(() => {
        if (root.querySelector("#panic")) onPanic("panic");
      }).observe(root, { childList: true, subtree: true });
    },

    fail: function (detail) {
      if (!this.element) return;
      const load = this.loadId;
      // A player that panicked or ran out of bounds is not handed another movie.
      this.clear();
      this.showZoomState();
      report("error", load, detail);
    },

    // Compiles the emulator with an empty movie and keeps its player, frozen, for the first real load.
    warmUp: function () {
      const player = this.flashPlayer();
      player.style.visibility = "hidden";
      const emptyMovie = new Uint8Array([0x46, 0x57, 0x53, 8, 17, 0, 0, 0, 0, 0, 12, 1, 0, 0x40, 0, 0, 0]);
      let done = false;
      const warm = () => {
        if (done) return;
        done = true;
        if (!this.element) setFrozen(true);
        report("warm");
      };
      player.addEventListener("loadedmetadata", warm, { once: true });
      this.playerLoad(() => player.load({ data: emptyMovie }).catch(warm));
    },

    // The element is scale times the view, centred and then shifted by the pan; the stage clips it. The
    // pan never takes an edge of a larger drawing inside the view, and a smaller one stays centred.
    layout: function () {
      if (!this.element) return;
      const w = window.innerWidth, h = window.innerHeight;
      const s = Math.min(this.scale, maxSide / Math.max(w, h, 1));
      this.scale = s;
      const reachX = Math.max(0, (w * s - w) / 2), reachY = Math.max(0, (h * s - h) / 2);
      this.panX = Math.max(-reachX, Math.min(reachX, this.panX));
      this.panY = Math.max(-reachY, Math.min(reachY, this.panY));
      Object.assign(this.element.style, {
        width: w * s + "px", height: h * s + "px",
        left: (w - w * s) / 2 + this.panX + "px", top: (h - h * s) / 2 + this.panY + "px",
      });
      this.showZoomState();
      this.wake();
    },

    // Larger than the view on a side: there is something to pan to.
    pannable: function () {
      return !!this.element && this.scale > 1;
    },

    // The host hears when the page stops or starts showing the whole drawing as loaded.
    showZoomState: function () {
      const zoomed = !!this.element && (this.scale !== 1 || this.movieZoomSteps !== 0);
      const stage = this.stage();
      if (stage) stage.style.cursor = this.drag && this.drag.moved ? "grabbing" : this.pannable() ? "grab" : "";
      if (zoomed === this.zoomed) return;
      this.zoomed = zoomed;
      report("zoomed", this.loadId, zoomed ? "1" : "0");
    },

    // Moves the drawing by dx, dy pixels, as far as it reaches.
    moveBy: function (dx, dy) {
      if (!this.pannable()) return false;
      this.panX += dx;
      this.panY += dy;
      this.layout();
      return true;
    },

    pan: function (dx, dy) {
      const load = this.loadId;
      this.moveBy(dx, dy);
      afterFrames(2, () => report("drawn", load));
    },

    zoom: function (factor) {
      const load = this.loadId;
      if (factor > 0) {
        this.scale = Math.max(1 / 64, this.scale * 100 / factor);
        this.layout();
      }
      afterFrames(2, () => report("drawn", load));
    },

    // Keys sent before the movie's first frame ran wait for it.
    key: function (vk) {
      const player = this.element;
      const load = this.loadId;
      if (!player || this.kind !== "swf") {
        report("drawn", load); // nothing takes keys, so nothing changes
        return;
      }
      if (!this.keysReady) {
        this.pendingKeys.push(vk);
        return;
      }
      this.wake();
      if (vk === 107 || vk === 109) {
        this.movieZoomSteps += vk === 107 ? 1 : -1;
        this.showZoomState();
      }
      const k = keyOf(vk);
      // Sent from a timer: the movie only listens once it believes it has the focus.
      setTimeout(() => {
        player.dispatchEvent(new FocusEvent("focusin", { bubbles: true }));
        for (const type of ["keydown", "keyup"]) {
          player.dispatchEvent(new KeyboardEvent(type, { key: k.key, code: k.code, keyCode: vk, which: vk, location: k.location,
                                                          bubbles: true, cancelable: true }));
        }
        // The movie's script sees the key on its next tick and draws on the frame after.
        setTimeout(() => afterFrames(1, () => report("drawn", load)), this.period);
      }, 0);
    },

    // Lets the player run for a while, then freezes it again if the movie is a still picture that has
    // drawn its first frame.
    wake: function () {
      const player = this.element;
      if (!player || this.kind !== "swf" || !this.keysReady) return;
      clearTimeout(this.settleTimer);
      setFrozen(false);
      if (!this.still) return;
      this.settleTimer = setTimeout(() => {
        if (this.element !== player) return;
        setFrozen(true);
        report("settled", this.loadId);
      }, settleMs);
    },
  };


  // A zoomed page is dragged with the mouse and moved by the wheel (the host's window takes the arrow keys);
  // an unzoomed one leaves both to the movie. Listened to before the movie sees them.
  window.addEventListener("pointerdown", (e) => {
    viewer.drag = e.button === 0 && viewer.pannable() ? { x: e.clientX, y: e.clientY, moved: false } : null;
  }, true);
  window.addEventListener("pointermove", (e) => {
    const drag = viewer.drag;
    if (!drag || !(e.buttons & 1)) return;
    if (!drag.moved && Math.hypot(e.clientX - drag.x, e.clientY - drag.y) < dragThresholdPx) return;
    drag.moved = true;
    viewer.moveBy(e.clientX - drag.x, e.clientY - drag.y);
    drag.x = e.clientX;
    drag.y = e.clientY;
    e.stopPropagation();
  }, true);
  const endDrag = () => {
    if (!viewer.drag) return;
    viewer.drag = null;
    viewer.showZoomState();
  };
  window.addEventListener("pointerup", endDrag, true);
  window.addEventListener("pointercancel", endDrag, true);
  window.addEventListener("wheel", (e) => {
    if (!viewer.pannable()) return;
    const unit = e.deltaMode === WheelEvent.DOM_DELTA_LINE ? wheelLinePx
               : e.deltaMode === WheelEvent.DOM_DELTA_PAGE ? window.innerHeight : 1;
    // Shift turns the wheel sideways, as in every scrolled page.
    const dx = e.shiftKey ? e.deltaY || e.deltaX : e.deltaX, dy = e.shiftKey ? 0 : e.deltaY;
    viewer.moveBy(-dx * unit, -dy * unit);
    e.preventDefault();
    e.stopPropagation();
  }, { capture: true, passive: false });

  watchMemory(true);
  window.addEventListener("resize", () => viewer.layout());
  window.addEventListener("DOMContentLoaded", () => report("page"));
  window.trevik = viewer;
})();
