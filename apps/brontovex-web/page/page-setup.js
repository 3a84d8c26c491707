// The browser's side of the game, run before the game's module starts: the saved data folder in
// IndexedDB, the canvas, the keyboard, touches and gamepads, and Web Audio. The C++ side calls it
// through the brontovex_page_* functions of page-calls.js.
var BrontovexPage = (function () {
  'use strict';
  const kWidth = 480;
  const kHeight = 270;
  const kDataFolder = '/data';
  // Sound scheduled further ahead than this is dropped, so that it never lags behind the game.
  const kMaxQueuedSeconds = 0.15;
  const kStartLatencySeconds = 0.03;

  const plays = !new URLSearchParams(location.search).has('check');
  const canvas = document.getElementById('screen');
  const context2d = canvas.getContext('2d', { alpha: false });
  const image = context2d.createImageData(kWidth, kHeight);

  // The largest whole multiple of the framebuffer in device pixels that fits, centred. Looked at
  // every frame as well as on resizing, since phones report a turn late or not at all.
  let laidOut = '';
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const size = window.innerWidth + 'x' + window.innerHeight + '@' + ratio;
    if (size === laidOut) return;
    laidOut = size;
    const fit = Math.min((window.innerWidth * ratio) / kWidth, (window.innerHeight * ratio) / kHeight);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    const cssWidth = (kWidth * scale) / ratio;
    const cssHeight = (kHeight * scale) / ratio;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    canvas.style.left = Math.round((window.innerWidth - cssWidth) / 2) + 'px';
    canvas.style.top = Math.round((window.innerHeight - cssHeight) / 2) + 'px';
  }
  window.addEventListener('resize', layout);
  layout();

  // A page position as a framebuffer pixel, or null off the picture.
  function toFramebuffer(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const x = ((clientX - box.left) * kWidth) / box.width;
    const y = ((clientY - box.top) * kHeight) / box.height;
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight ? { x: x, y: y } : null;
  }

  // Keyboard: the page's key codes under the desktop's key names.
  const keyNames = {
    ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', Space: 'Space', Enter: 'Return',
    Escape: 'Escape', Tab: 'Tab', Backspace: 'Backspace', ShiftLeft: 'Left Shift', ShiftRight: 'Right Shift',
    ControlLeft: 'Left Ctrl', ControlRight: 'Right Ctrl', AltLeft: 'Left Alt', AltRight: 'Right Alt', NumpadEnter: 'Keypad Enter',
  };
  function keyName(code) {
    if (keyNames[code]) return keyNames[code];
    let m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code) || /^(F[0-9]{1,2})$/.exec(code);
    if (m) return m[1];
    m = /^Numpad([0-9])$/.exec(code);
    return m ? 'Keypad ' + m[1] : null;
  }
  // Device events go to the game as they happen, in order, and the game keeps a tap quicker than a
  // frame as the desktop does (DeviceInput).
  const events = [];
  window.addEventListener('keydown', (event) => {
    startSound();
    const name = keyName(event.code);
    if (!name) return;
    if (!event.repeat) events.push('key down ' + name);
    event.preventDefault();
  });
  window.addEventListener('keyup', (event) => {
    const name = keyName(event.code);
    if (name) events.push('key up ' + name);
  });

  // Fingers by their identifiers, and the mouse's left button after every finger. A pointer that
  // leaves the picture is let go.
  const kMouse = Number.MAX_SAFE_INTEGER;
  let mouseHeld = false;
  function press(id, clientX, clientY) {
    const at = toFramebuffer(clientX, clientY);
    events.push(at ? 'pointer down ' + id + ' ' + at.x + ' ' + at.y : 'pointer up ' + id);
  }
  function onTouch(event) {
    event.preventDefault();
    startSound();
    for (const touch of event.changedTouches) {
      if (event.type === 'touchend' || event.type === 'touchcancel') events.push('pointer up ' + touch.identifier);
      else press(touch.identifier, touch.clientX, touch.clientY);
    }
  }
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
    document.addEventListener(type, onTouch, { passive: false });
  document.addEventListener('mousedown', (event) => {
    startSound();
    if (event.button !== 0) return;
    mouseHeld = true;
    press(kMouse, event.clientX, event.clientY);
  });
  document.addEventListener('mousemove', (event) => {
    if (mouseHeld) press(kMouse, event.clientX, event.clientY);
  });
  document.addEventListener('mouseup', (event) => {
    if (event.button !== 0) return;
    mouseHeld = false;
    events.push('pointer up ' + kMouse);
  });
  // Releases while the page is away are not seen.
  window.addEventListener('blur', () => {
    mouseHeld = false;
    events.push('release');
  });

  // Gamepads with the standard layout, under the desktop's button and axis names.
  const buttonNames = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', null, null, 'back', 'start', 'leftstick',
    'rightstick', 'dpup', 'dpdown', 'dpleft', 'dpright', 'guide'];
  const axisNames = ['leftx', 'lefty', 'rightx', 'righty'];
  function gamepadLines(lines) {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    for (const pad of pads) {
      if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
      pad.buttons.forEach((button, i) => {
        if (button.pressed && buttonNames[i]) lines.push('button ' + buttonNames[i]);
      });
      if (pad.buttons[6]) lines.push('axis lefttrigger ' + pad.buttons[6].value);
      if (pad.buttons[7]) lines.push('axis righttrigger ' + pad.buttons[7].value);
      pad.axes.forEach((value, i) => {
        if (axisNames[i]) lines.push('axis ' + axisNames[i] + ' ' + value);
      });
    }
  }

  // The events since the last call and the gamepads' state, one a line (DeviceEventText.h).
  function inputText() {
    const lines = events.splice(0);
    gamepadLines(lines);
    return lines.join('\n');
  }

  // Web Audio starts on the first touch, click or key, as browsers demand.
  let audio = null;
  let nextSoundTime = 0;
  let soundBlocks = 0;
  function startSound() {
    if (!plays) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!audio && Context) {
      try {
        audio = new Context({ sampleRate: 48000, latencyHint: 'interactive' });
      } catch (e) {
        audio = new Context();
      }
    }
    if (audio && audio.state === 'suspended') audio.resume();
  }
  function playSound(samples, rate, channels) {
    if (!audio || audio.state !== 'running') return;
    const frames = samples.length / channels;
    if (frames <= 0) return;
    const now = audio.currentTime;
    if (nextSoundTime < now) nextSoundTime = now + kStartLatencySeconds;
    if (nextSoundTime - now > kMaxQueuedSeconds) return;
    const buffer = audio.createBuffer(channels, frames, rate);
    for (let c = 0; c < channels; ++c) {
      const out = buffer.getChannelData(c);
      for (let i = 0; i < frames; ++i) out[i] = samples[i * channels + c];
    }
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(nextSoundTime);
    nextSoundTime += buffer.duration;
    ++soundBlocks;
  }

  function present(rgba) {
    layout();
    image.data.set(rgba);
    context2d.putImageData(image, 0, 0);
  }

  let firstFrameMs = null;
  function firstFrame() {
    firstFrameMs = performance.now();
    document.getElementById('loading').style.display = 'none';
  }

  // The data folder lives in IndexedDB. Every save replaces its file by a rename, so a rename into
  // the folder is a save point, and writes the folder back; writes run one at a time, and one
  // asked for during another runs after it.
  let flushing = null;
  let flushAgain = false;
  function flush() {
    if (flushing) {
      flushAgain = true;
      return flushing;
    }
    flushing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.error('brontovex: the saved data could not be written to the browser storage: ' + error);
        flushing = null;
        resolve();
        if (flushAgain) {
          flushAgain = false;
          flush();
        }
      });
    });
    return flushing;
  }
  function inDataFolder(path) {
    return typeof path === 'string' && (path === kDataFolder || path.startsWith(kDataFolder + '/'));
  }
  function mountDataFolder() {
    FS.mkdir(kDataFolder);
    FS.mount(IDBFS, {}, kDataFolder);
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.call(FS, from, to);
      if (inDataFolder(to)) flush();
      return result;
    };
    addRunDependency('brontovex-data-folder');
    FS.syncfs(true, (error) => {
      if (error) console.error('brontovex: the saved data could not be read from the browser storage: ' + error);
      removeRunDependency('brontovex-data-folder');
    });
  }

  let readyResolve;
  const ready = new Promise((resolve) => (readyResolve = resolve));
  Module.preRun = (Module.preRun || []).concat([mountDataFolder]);
  Module.onRuntimeInitialized = () => readyResolve();
  Module.print = (text) => console.log(text);
  // The game's log goes to its error stream, each line with its level first.
  Module.printErr = (text) => {
    if (text.startsWith('[info]')) console.info(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else console.error(text);
  };

  return {
    plays: plays,
    dataFolder: kDataFolder,
    ready: ready,
    inputText: inputText,
    present: present,
    playSound: playSound,
    firstFrame: firstFrame,
    firstFrameMs: () => firstFrameMs,
    // Whether Web Audio has started, and how many of the game's blocks of sound it was given.
    sound: () => ({ state: audio ? audio.state : 'not started', blocks: soundBlocks }),
    // Resolves once every save asked for so far is in IndexedDB.
    flushed: async () => {
      while (flushing) await flushing;
    },
    flush: flush,
  };
})();
window.BrontovexPage = BrontovexPage;
