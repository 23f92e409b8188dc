"use strict";
// What the movie viewer's page changes in the engine before the emulator loads: its requests, its
// animation frames and audio (held while a still drawing is frozen), and a view of its memory and
// drawing contexts. The viewer page (viewer.js) uses them through window.trevikEngine.
(function () {
  // fetch() does not reach custom schemes in this engine, XMLHttpRequest does; Ruffle fetches its
  // wasm and the movies, so its requests are routed through XMLHttpRequest.
  const nativeFetch = window.fetch ? window.fetch.bind(window) : null;
  window.fetch = function (input, init) {
    const url = new URL(input && input.url ? input.url : String(input), document.baseURI);
    if (url.protocol !== location.protocol && nativeFetch) return nativeFetch(input, init);
    return new Promise(function (resolve, reject) {
      const xhr = new XMLHttpRequest();
      xhr.open("GET", url.href);
      xhr.responseType = "arraybuffer";
      xhr.onload = function () {
        const type = xhr.getResponseHeader("Content-Type") || "application/octet-stream";
        resolve(new Response(xhr.response, { status: xhr.status || 200, headers: { "Content-Type": type } }));
      };
      xhr.onerror = function () { reject(new TypeError("request failed: " + url.href)); };
      xhr.send();
    });
  };

  // A still picture costs nothing once frozen: the emulator is driven by animation frames and keeps
  // an audio context running, so both are held while frozen and let go on the next wake.
  const nativeFrame = window.requestAnimationFrame.bind(window);
  const heldFrames = [];
  let frozen = false;
  window.requestAnimationFrame = function (callback) {
    if (!frozen) return nativeFrame(callback);
    heldFrames.push(callback);
    return 0;
  };
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext;
  if (NativeAudioContext) {
    window.AudioContext = function (options) {
      const context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    window.AudioContext.prototype = NativeAudioContext.prototype;
  }
  // Returns whether the state changed.
  function setFrozen(on) {
    if (frozen === on) return false;
    frozen = on;
    for (const context of audioContexts) {
      if (context.state !== "closed") (on ? context.suspend() : context.resume()).catch(() => {});
    }
    if (!on) for (const callback of heldFrames.splice(0)) nativeFrame(callback);
    return true;
  }

  // The emulator asks for game controllers on every frame, which keeps the engine polling for them sixty
  // times a second even while the picture is frozen; the movies here are driven by keys only.
  Navigator.prototype.getGamepads = function () { return []; };

  // The emulator's linear memories, so that a page grown by its movies can be told to the host.
  const memories = [];
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const native = WebAssembly[name];
    if (!native) continue;
    WebAssembly[name] = function () {
      return native.apply(WebAssembly, arguments).then((result) => {
        const instance = result.instance || result;
        for (const value of Object.values((instance && instance.exports) || {}))
          if (value instanceof WebAssembly.Memory) memories.push(value);
        return result;
      });
    };
  }
  // Each movie gets a new emulator instance with a new drawing context; the engine frees an old WebGL
  // context only when its canvas is collected, so a page that loads movie after movie would pile them up.
  const drawingContexts = [];
  const nativeGetContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type) {
    const context = nativeGetContext.apply(this, arguments);
    if (context && /webgl/.test(type) && !drawingContexts.includes(context)) drawingContexts.push(context);
    return context;
  };
  function releaseUnusedContexts() {
    for (let i = drawingContexts.length - 1; i >= 0; --i) {
      const context = drawingContexts[i];
      if (context.canvas.isConnected) continue;
      const lose = context.getExtension("WEBGL_lose_context");
      if (lose) lose.loseContext();
      drawingContexts.splice(i, 1);
    }
  }

  function memoryMiB() {
    let bytes = performance.memory ? performance.memory.usedJSHeapSize : 0;
    for (const memory of memories) bytes += memory.buffer.byteLength;
    return Math.round(bytes / 1048576);
  }

  window.trevikEngine = { setFrozen: setFrozen, memoryMiB: memoryMiB, releaseUnusedContexts: releaseUnusedContexts };
})();
