// The page's side of the browser backend (web_backend.cpp): the canvas and its input,
// the program's waits, and what the page and its test read through Module.zarPage (the
// folder's part is in web_storage.js). The program runs only between its waits; every
// handler here runs while it sleeps in one, so they may call into it freely, as long as
// nothing they call waits.
mergeInto(LibraryManager.library, {
  $ZarWeb__deps: ['$ZarStorage', '$ZarTouch'],
  $ZarWeb__postset: 'ZarWeb.install();',
  $ZarWeb: {
    canvas: null,
    context: null,
    // The program's pixels of the canvas, seen in place in the program's memory.
    imageData: null,
    frameRequested: false,
    framesDrawn: 0,
    firstFrameMs: null,
    finishWait: null,
    ended: false,
    listeners: [],
    resizeObserver: null,

    install: function() {
      addOnPreRun(ZarStorage.mount);
      Module['zarPage'] = {
        files: ZarStorage.files,
        readFile: ZarStorage.readFile,
        addDesign: ZarStorage.addDesign,
        synced: ZarStorage.synced,
        status: ZarWeb.status,
        screen: ZarWeb.screen,
        typeText: ZarWeb.typeText,
        typeKey: ZarWeb.typeKey,
        onFilesChanged: null,
        // Called with the TextEntry when what the program takes as typed text changes.
        onTextEntry: null,
        // Called with the legend's lines, [keys, meaning] each, when the program gives them.
        onLegend: null,
      };
    },

    // The screen

    open: function() {
      var canvas = Module['canvas'];
      var context = canvas && canvas.getContext && canvas.getContext('2d', {alpha: false});
      if (!context) return false;
      ZarWeb.canvas = canvas;
      ZarWeb.context = context;
      ZarWeb.fitCanvas();
      ZarWeb.listen(canvas, 'pointermove', ZarWeb.onPointer);
      ZarWeb.listen(canvas, 'pointerdown', ZarWeb.onPointer);
      ZarWeb.listen(canvas, 'pointerup', ZarWeb.onPointer);
      ZarWeb.listen(canvas, 'pointercancel', ZarWeb.onPointer);
      ZarWeb.listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
      ZarWeb.listen(window, 'keydown', ZarWeb.onKey);
      if (typeof ResizeObserver == 'function') {
        ZarWeb.resizeObserver = new ResizeObserver(ZarWeb.onResize);
        ZarWeb.resizeObserver.observe(canvas);
      } else {
        ZarWeb.listen(window, 'resize', ZarWeb.onResize);
      }
      ZarWeb.watchPixelRatio();
      canvas.focus({preventScroll: true});
      return true;
    },

    // A page moved to a screen of another density, or zoomed, keeps its CSS size.
    watchPixelRatio: function() {
      if (!window.matchMedia) return;
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      var changed = function() {
        query.removeEventListener('change', changed);
        if (ZarWeb.ended) return;
        ZarWeb.onResize();
        ZarWeb.watchPixelRatio();
      };
      query.addEventListener('change', changed);
    },

    listen: function(target, type, handler) {
      target.addEventListener(type, handler);
      ZarWeb.listeners.push([target, type, handler]);
    },

    // The canvas holds the screen at the whole factor of the device's pixels in its place,
    // or the next one up: where its place is smaller, the browser scales it down
    // smoothly, so that every screen pixel stays a square of its colour and no line one
    // pixel wide vanishes.
    fitCanvas: function() {
      var canvas = ZarWeb.canvas;
      var box = canvas.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      var across = Math.min(box.width * ratio / 640, box.height * ratio / 480);
      // A device's fractions of a pixel are no part of the factor.
      var factor = Math.max(1, Math.ceil(across - 1 / 64));
      var width = 640 * factor, height = 480 * factor;
      if (width === canvas.width && height === canvas.height) return false;
      canvas.width = width;
      canvas.height = height;
      return true;
    },

    onResize: function() {
      if (ZarWeb.ended || !ZarWeb.fitCanvas()) return;
      Module['_zar_web_resized'](ZarWeb.canvas.width, ZarWeb.canvas.height);
    },

    requestFrame: function() {
      if (ZarWeb.frameRequested || ZarWeb.ended) return;
      ZarWeb.frameRequested = true;
      requestAnimationFrame(ZarWeb.drawFrame);
    },

    // The program scales what changed into its pixels of the canvas; only those
    // rectangles are put on it, straight from the program's memory.
    drawFrame: function() {
      ZarWeb.frameRequested = false;
      if (ZarWeb.ended) return;
      var frame = Module['_zar_web_compose']() >> 2;
      var count = HEAP32[frame + 3], rects = HEAPU32[frame + 4] >> 2;
      if (count === 0) return;
      var image = ZarWeb.canvasData(HEAPU32[frame], HEAP32[frame + 1], HEAP32[frame + 2]);
      for (var i = 0; i < count; i++) {
        var r = rects + 4 * i;
        ZarWeb.context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
      }
      // Since the page's navigation began, for the start's bench.
      if (ZarWeb.framesDrawn === 0) ZarWeb.firstFrameMs = performance.now();
      ZarWeb.framesDrawn++;
    },

    // A view of the program's pixels; made anew when they move, and when the memory
    // grows, as a view of the old memory is then empty.
    canvasData: function(address, width, height) {
      var image = ZarWeb.imageData;
      if (!image || image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== address ||
          image.width !== width || image.height !== height) {
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4), width, height);
        ZarWeb.imageData = image;
      }
      return image;
    },

    // Input

    onPointer: function(e) {
      if (ZarWeb.ended) return;
      if (e.type === 'pointerdown') {
        ZarWeb.canvas.setPointerCapture(e.pointerId);
        ZarWeb.canvas.focus({preventScroll: true});
        e.preventDefault();
      }
      if (e.pointerType === 'touch' || e.pointerType === 'pen') {
        ZarTouch.onPointer(e);
        return;
      }
      ZarWeb.point(e.clientX, e.clientY, e.type === 'pointercancel' ? 0 : e.buttons & 7);
    },

    // The pointer at a point of the page, with the buttons (1 left, 2 right) held there.
    point: function(clientX, clientY, buttons) {
      var canvas = ZarWeb.canvas;
      var box = canvas.getBoundingClientRect();
      var x = Math.floor((clientX - box.left) * canvas.width / Math.max(box.width, 1));
      var y = Math.floor((clientY - box.top) * canvas.height / Math.max(box.height, 1));
      Module['_zar_web_pointer'](x, y, buttons);
      ZarWeb.wake();
    },

    onKey: function(e) {
      if (ZarWeb.ended) return;
      // Keys typed into the page's own controls are theirs.
      if (e.target && e.target.closest && e.target.closest('input, select, textarea, button, a')) return;
      var modifiers = (e.altKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.metaKey ? 4 : 0) |
                      (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0);
      if (ZarWeb.key(e.code || '', e.key || '', modifiers)) e.preventDefault();
    },

    // Gives the program a key as the DOM names it; true when the program takes it.
    key: function(code, key, modifiers) {
      if (ZarWeb.ended) return false;
      var text = Module['_zar_web_key_text']();
      stringToUTF8(code, text, 64);
      stringToUTF8(key, text + 64, 64);
      if (Module['_zar_web_key'](modifiers) === 0) return false;
      ZarWeb.wake();
      return true;
    },

    // Text from an on-screen keyboard, character by character as if typed; returns how
    // many characters the program took. A field holds 20 at most, so a long paste is
    // cut rather than queued whole.
    typeText: function(text) {
      var taken = 0;
      Array.from(String(text)).slice(0, 64).forEach(function(ch) {
        if (ZarWeb.key('', ch, 0)) taken++;
      });
      return taken;
    },

    // A named key ('Enter', 'Backspace', 'Tab', 'Escape') from an on-screen keyboard.
    typeKey: function(code) {
      return ZarWeb.key(String(code), String(code), 0);
    },

    // Waiting

    // Resolves at the next input or after ms milliseconds; with a negative ms at the next
    // input only, and no timer is set.
    nextInput: function(ms) {
      var next = new Promise(function(resolve) {
        var timer = ms >= 0 ? setTimeout(finish, ms) : null;
        function finish() {
          if (timer !== null) clearTimeout(timer);
          if (ZarWeb.finishWait === finish) ZarWeb.finishWait = null;
          resolve();
        }
        ZarWeb.finishWait = finish;
      });
      ZarTouch.onWait();
      return next;
    },

    wake: function() {
      if (ZarWeb.finishWait) ZarWeb.finishWait();
    },

    end: function(code) {
      ZarWeb.ended = true;
      ZarWeb.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
      ZarWeb.listeners = [];
      if (ZarWeb.resizeObserver) ZarWeb.resizeObserver.disconnect();
      if (Module['zarEnded']) Module['zarEnded'](code);
    },

    // The tab's icon: the program's icon as a PNG the browser makes itself.
    showIcon: function(rgba, size) {
      var picture = document.createElement('canvas');
      picture.width = picture.height = size;
      var context = picture.getContext('2d');
      var image = context.createImageData(size, size);
      image.data.set(HEAPU8.subarray(rgba, rgba + size * size * 4));
      context.putImageData(image, 0, 0);
      var link = document.querySelector('link[rel="icon"]');
      if (!link) {
        link = document.createElement('link');
        link.rel = 'icon';
        document.head.appendChild(link);
      }
      link.type = 'image/png';
      link.setAttribute('sizes', size + 'x' + size);
      link.href = picture.toDataURL('image/png');
    },

    // The left presses the program has not taken yet.
    leftPressesWaiting: function() {
      return HEAP32[(Module['_zar_web_status']() >> 2) + 2];
    },

    // For the page's test

    status: function() {
      var s = Module['_zar_web_status']() >> 2;
      return {
        keysWaiting: HEAP32[s + 1],
        presses: [HEAP32[s + 2], HEAP32[s + 3]],
        pointer: [HEAP32[s + 4], HEAP32[s + 5]],
        arrowShown: HEAP32[s + 6] !== 0,
        placement: {x: HEAP32[s + 7], y: HEAP32[s + 8], factor: HEAP32[s + 9]},
        polls: HEAPU32[s + 10],
        delays: HEAPU32[s + 11],
        waits: HEAPU32[s + 12],
        pixelsPut: HEAPU32[s + 13],
        textEntry: HEAP32[s + 14],
        touchSigns: ZarTouch.signsShown,
        frameRequested: ZarWeb.frameRequested,
        framesDrawn: ZarWeb.framesDrawn,
        firstFrameMs: ZarWeb.firstFrameMs,
        ended: ZarWeb.ended,
      };
    },

    // The framebuffer's colour numbers, row by row.
    screen: function() {
      var at = HEAPU32[Module['_zar_web_status']() >> 2];
      return Array.from(HEAPU8.subarray(at, at + 640 * 480));
    },
  },

  zar_web_open_canvas__deps: ['$ZarWeb'],
  zar_web_open_canvas: function(widthOut, heightOut) {
    if (!ZarWeb.open()) return 0;
    HEAP32[widthOut >> 2] = ZarWeb.canvas.width;
    HEAP32[heightOut >> 2] = ZarWeb.canvas.height;
    return 1;
  },

  zar_web_show_icon__deps: ['$ZarWeb'],
  zar_web_show_icon: function(rgba, size) {
    ZarWeb.showIcon(rgba, size);
  },

  zar_web_text_entry__deps: ['$ZarWeb'],
  zar_web_text_entry: function(entry) {
    var page = Module['zarPage'];
    if (page.onTextEntry) page.onTextEntry(entry);
  },

  // Each line a key or mouse action and what it does, split by a tab.
  zar_web_show_legend__deps: ['$ZarWeb'],
  zar_web_show_legend: function(lines) {
    var legend = UTF8ToString(lines).split('\n').filter(Boolean).map(function(line) {
      return line.split('\t');
    });
    var page = Module['zarPage'];
    if (page.onLegend) page.onLegend(legend);
  },

  zar_web_wait__deps: ['$ZarWeb'],
  zar_web_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      ZarWeb.nextInput(ms).then(function() { wakeUp(); });
    });
  },

  zar_web_request_frame__deps: ['$ZarWeb'],
  zar_web_request_frame: function() {
    ZarWeb.requestFrame();
  },

  zar_web_set_title: function(utf8) {
    document.title = UTF8ToString(utf8);
  },

  zar_web_end__deps: ['$ZarWeb'],
  zar_web_end: function(code) {
    ZarWeb.end(code);
    // Sleeps for good: nothing wakes the program again.
    return Asyncify.handleSleep(function() {});
  },
});
