// The page around the game: its options from the address, its stores in IndexedDB, one tab at
// a time, and a phone's habits (no scroll or zoom, Back as Escape, the landscape hint).
'use strict';
(function () {
  const query = new URLSearchParams(location.search);
  const notice = (text) => {
    document.getElementById('notice-text').textContent = text;
    document.getElementById('notice').classList.add('shown');
  };

  // The address's options have the command line's meanings.
  const args = [];
  if (query.has('autopilot')) args.push(query.get('autopilot') ? '--autopilot=' + query.get('autopilot') : '--autopilot');
  for (const name of ['seed', 'levels', 'challenge', 'now', 'frames']) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  }
  if (query.has('dev')) args.push('--dev');
  if (query.has('trace')) args.push('--trace', '/dev/trace');
  if (query.has('replay')) args.push('--replay', '/tmp/replay.jsonl');

  // The phone's language list, best first, as gettext's LANGUAGE; ?lang= wins.
  const languages = query.get('lang') ||
    (navigator.languages || [navigator.language || 'en']).map((l) => l.replace('-', '_')).join(':');

  // Frames cost the square of the pixel ratio: past 2 a phone's screen looks no better.
  const pixelRatio = Math.min(window.devicePixelRatio || 1, 2);
  Object.defineProperty(window, 'devicePixelRatio', { get: () => pixelRatio });

  // ?bench: the script time of every animation frame, for bench/web_bench.js.
  if (query.has('bench')) {
    const frames = window.hooprunFrameTimes = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((t) => {
      const start = performance.now();
      callback(t);
      frames.push(performance.now() - start);
    });
  }

  const dataRoot = '/data';  // XDG_DATA_HOME: the stores are in /data/hooprun, as on the desktop
  let syncing = false, again = false;
  // Writes the stores through to IndexedDB; a flush asked for meanwhile runs after this one.
  function flushStores() {
    if (!window.FS) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('hooprun: saving to IndexedDB failed: ' + err);
      if (again) { again = false; flushStores(); }
    });
  }

  let traceLine = [];
  const decoder = new TextDecoder();
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    flushStores,
    onGameEnd: (status) => {
      window.hooprunEnded = status;
      flushStores();
      // A run of a set number of frames is for screenshots: its last frame stays in view.
      if (!query.has('frames')) notice(status === 0 ? 'Thanks for playing. Tap to play again.' : 'Hoop Run stopped. Tap to start again.');
      document.getElementById('notice').addEventListener('click', () => location.reload(), { once: true });
    },
    preRun: [() => {
      ENV.XDG_DATA_HOME = dataRoot;
      ENV.SDL_VIDEODRIVER = 'emscripten';  // the page is the display
      ENV.LANGUAGE = languages;
      // One trace line an event on the console.
      FS.createDevice('/dev', 'trace', null, (byte) => {
        if (byte === 10) {
          console.log(decoder.decode(new Uint8Array(traceLine)));
          traceLine = [];
        } else {
          traceLine.push(byte);
        }
      });
      FS.mkdir(dataRoot);
      FS.mount(IDBFS, {}, dataRoot);
      addRunDependency('stores');
      FS.syncfs(true, (err) => {
        if (err) console.warn('hooprun: the stores could not be read from IndexedDB: ' + err);
        removeRunDependency('stores');
      });
      // Only one tab plays: two would write over each other's progress.
      addRunDependency('one tab');
      const granted = () => removeRunDependency('one tab');
      if (navigator.locks) {
        navigator.locks.request('hooprun-stores', { ifAvailable: true }, (lock) => {
          if (!lock) {
            window.hooprunRefused = true;
            notice('Hoop Run is already open in another tab');
            return undefined;
          }
          granted();
          return new Promise(() => {});  // held for the life of the page
        });
      } else {
        granted();
      }
      if (query.has('replay')) {
        addRunDependency('replay');
        fetch(query.get('replay')).then((r) => r.arrayBuffer()).then((bytes) => {
          FS.writeFile('/tmp/replay.jsonl', new Uint8Array(bytes));
          removeRunDependency('replay');
        });
      }
    }],
  };

  // A hidden page may never come back: what is saved goes to IndexedDB now.
  addEventListener('pagehide', flushStores);
  document.addEventListener('visibilitychange', () => { if (document.hidden) flushStores(); });

  // The browser's Back is the game's Escape: an entry of our own is pushed back each time.
  history.pushState({ hooprun: true }, '');
  addEventListener('popstate', () => {
    if (window.Module._hooprun_press_back) window.Module._hooprun_press_back();
    history.pushState({ hooprun: true }, '');
  });

  // No page gestures: scrolling, pinching, double-tap zoom, long-press menus.
  const stop = (e) => e.preventDefault();
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('gesturestart', stop);
  document.addEventListener('dblclick', stop);
  document.addEventListener('contextmenu', stop);

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('hooprun: no offline copy: ' + e));
  }
})();
