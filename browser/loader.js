// The page's loader: turns the page address into the game's command line, downloads the WebAssembly and
// the packed content with a loading bar, starts the game's script, and hides the bar at the first frame.
// The game itself announces its progress as DOM events on window (engine/platform/web/WebShell.h).
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');

  function showProgress(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (text) status.textContent = text;
  }
  function showError(text) {
    loading.classList.remove('done');
    status.classList.add('error');
    status.textContent = text;
  }

  // The native binary's options that make sense in a page: ?level=3&bot=1&seed=42. A flag is on for
  // 1, true, yes or an empty value.
  var valueOptions = { level: '--level', seed: '--seed', game: '--game', 'fixed-dt': '--fixed-dt',
                       frames: '--frames', seconds: '--seconds' };
  var flagOptions = { bot: '--bot' };
  function commandLine(search) {
    var args = [];
    var params = new URLSearchParams(search);
    var unknown = [];
    params.forEach(function (value, name) {
      if (Object.prototype.hasOwnProperty.call(valueOptions, name)) {
        args.push(valueOptions[name], value);
      } else if (Object.prototype.hasOwnProperty.call(flagOptions, name)) {
        if (/^(|1|true|yes|on)$/i.test(value)) args.push(flagOptions[name]);
        else if (!/^(0|false|no|off)$/i.test(value)) unknown.push(name + '=' + value);
      } else {
        unknown.push(name);
      }
    });
    if (unknown.length) {
      throw new Error('The page address has options the game does not know: ' + unknown.join(', ') +
                      '.\nIt knows ' + Object.keys(valueOptions).concat(Object.keys(flagOptions)).join(', ') +
                      ' (for example ?level=3&bot=1&seed=42).');
    }
    return args;
  }

  // Downloads a file, counting its bytes into the bar; the sizes come from the build's manifest, since a
  // compressed response's length says nothing about the bytes it unpacks to.
  function download(name, size, progress) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) { progress(buffer.byteLength); return buffer; });
      }
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) return;
          chunks.push(step.value);
          received += step.value.byteLength;
          progress(received);
          return pump();
        });
      }
      return pump().then(function () {
        var bytes = new Uint8Array(received);
        var offset = 0;
        chunks.forEach(function (chunk) { bytes.set(chunk, offset); offset += chunk.byteLength; });
        if (size && received !== size) throw new Error(name + ' is incomplete (' + received + ' of ' + size + ' bytes)');
        return bytes.buffer;
      });
    });
  }

  // Browsers keep audio off until the page is touched: resume it at the first touch, click or key (SDL
  // tries at touchstart, which does not count as a gesture in every browser).
  function resumeAudio() {
    var sdl = window.Module && window.Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
  }
  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });
  // Nothing of the page moves under a finger: no scrolling, no pinch, no pull to refresh.
  ['touchmove', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  });
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  window.addEventListener('tallowmere-ready', function () {
    showProgress(1, '');
    loading.classList.add('done');
    canvas.focus();
  });
  window.addEventListener('tallowmere-failed', function (event) {
    showError('The game could not start: ' + event.detail.error);
  });

  var args;
  try {
    args = commandLine(window.location.search);
  } catch (error) {
    showError(error.message);
    return;
  }

  fetch('manifest.json').then(function (response) {
    if (!response.ok) throw new Error('manifest.json: ' + response.status);
    return response.json();
  }).then(function (manifest) {
    var sizes = manifest.files;
    var total = sizes['tallowmere.wasm'] + sizes['tallowmere.data'];
    var got = { wasm: 0, data: 0 };
    function progress(which) {
      return function (bytes) {
        got[which] = bytes;
        var mb = (got.wasm + got.data) / 1048576;
        showProgress(0.95 * (got.wasm + got.data) / total,
                     'Loading… ' + mb.toFixed(1) + ' of ' + (total / 1048576).toFixed(1) + ' MB');
      };
    }
    return Promise.all([download('tallowmere.wasm', sizes['tallowmere.wasm'], progress('wasm')),
                        download('tallowmere.data', sizes['tallowmere.data'], progress('data'))]);
  }).then(function (files) {
    showProgress(0.97, 'Starting…');
    window.Module = {
      canvas: canvas,
      arguments: args,
      wasmBinary: files[0],
      getPreloadedPackage: function () { return files[1]; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { showError('The game stopped: ' + what); },
    };
    var script = document.createElement('script');
    script.src = 'tallowmere.js';
    script.onerror = function () { showError('tallowmere.js could not be loaded'); };
    document.body.appendChild(script);
  }).catch(function (error) {
    showError('The game could not be downloaded: ' + error.message);
  });
})();
