// The page around the program: its command line from the address (index.html?arg=-n),
// its last lines in place of the canvas when it ends, the two file controls, the
// canvas laid out as the largest 4:3 area of the page with the legend beside it where
// there is room, the on-screen keyboard while the program takes text, and the service
// worker that keeps the page's files for use offline.
'use strict';

var printed = [];

// A message stays this long.
var MessageMs = 6000;
var messageTimer = null;

function showMessage(text) {
  document.getElementById('message').textContent = text;
  clearTimeout(messageTimer);
  messageTimer = setTimeout(function() { document.getElementById('message').textContent = ''; }, MessageMs);
}

function showFiles(names) {
  var select = document.getElementById('files');
  var chosen = select.value;
  select.replaceChildren();
  names.forEach(function(name) {
    var option = document.createElement('option');
    option.value = option.textContent = name;
    select.appendChild(option);
  });
  if (names.indexOf(chosen) >= 0) select.value = chosen;
  document.getElementById('download').disabled = names.length === 0;
}

function loadDesign(input) {
  var file = input.files[0];
  input.value = '';
  if (!file) return;
  file.arrayBuffer().then(function(buffer) {
    var page = Module.zarPage;
    var name = file.name.replace(/^.*[\\\/]/, '').replace(/\.rzv$/i, '.rzv');
    if (page.files().indexOf(name) >= 0 && !window.confirm('Návrh ' + name + ' už ve složce je. Přepsat?')) return;
    name = page.addDesign(file.name, new Uint8Array(buffer));
    showMessage('Návrh ' + name + ' je ve složce programu.');
  }).catch(function(error) {
    showMessage(error.message);
  });
}

function downloadFile() {
  var name = document.getElementById('files').value;
  var bytes = name && Module.zarPage.readFile(name);
  if (!bytes) return;
  var url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  var link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
}

// The canvas: the largest 4:3 area of the place, on whole device pixels so that at a
// whole factor every screen pixel is a square of the device's. The legend stands at its
// right where that leaves the canvas as large as it would be without it, the two
// centred together.
var LegendWidth = 260;

function layOut() {
  var place = document.getElementById('place');
  var canvas = document.getElementById('screen');
  var legend = document.getElementById('legend');
  if (!place || !canvas) return;
  var box = place.getBoundingClientRect();
  var ratio = window.devicePixelRatio || 1;
  var hasLegend = legend && legend.querySelector('dt') !== null;
  var withLegend = hasLegend && box.width - LegendWidth >= box.height * 4 / 3;
  if (legend) legend.hidden = !withLegend;
  var beside = withLegend ? LegendWidth : 0;
  var width = Math.floor(Math.min((box.width - beside) * ratio, box.height * ratio * 4 / 3) / 4) * 4;
  width = Math.max(width, 4);
  var height = width / 4 * 3;
  var onDevice = function(start, spare) { return Math.round((start + spare / 2) * ratio) / ratio - start; };
  var left = onDevice(box.left, box.width - beside - width / ratio);
  var top = onDevice(box.top, box.height - height / ratio);
  canvas.style.left = left + 'px';
  canvas.style.top = top + 'px';
  canvas.style.width = width / ratio + 'px';
  canvas.style.height = height / ratio + 'px';
  if (withLegend) {
    legend.style.width = LegendWidth + 'px';
    legend.style.left = left + width / ratio + 'px';
    legend.style.top = top + 'px';
    legend.style.maxHeight = height / ratio + 'px';
  }
}

function watchLayout() {
  layOut();
  if (typeof ResizeObserver == 'function') new ResizeObserver(layOut).observe(document.getElementById('place'));
  else window.addEventListener('resize', layOut);
  // The program's side watches the ratio too, for the canvas's own pixels: the two
  // scripts load apart, and this one lays the canvas out first.
  var query = null;
  (function watchRatio() {
    if (!window.matchMedia) return;
    query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      layOut();
      watchRatio();
    });
  })();
}

function showLegend(lines) {
  var list = document.getElementById('legend-lines');
  if (!list) return;
  list.replaceChildren();
  lines.forEach(function(line) {
    var term = document.createElement('dt'), meaning = document.createElement('dd');
    term.textContent = line[0];
    meaning.textContent = line[1] || '';
    list.append(term, meaning);
  });
  layOut();
}

// The on-screen keyboard: while the program takes text, the control focuses an input
// whose characters and keys go to the program as typed; the input stays empty.
function watchTyping() {
  var button = document.getElementById('keyboard'), input = document.getElementById('typing');
  var page = Module.zarPage;
  var named = {Enter: 'Enter', Backspace: 'Backspace', Tab: 'Tab', Escape: 'Escape'};
  button.addEventListener('click', function() { input.focus({preventScroll: true}); });
  input.addEventListener('keydown', function(e) {
    if (e.isComposing || !named[e.key] || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    page.typeKey(named[e.key]);
  });
  input.addEventListener('beforeinput', function(e) {
    if (e.inputType === 'insertText' || e.inputType === 'insertReplacementText') {
      e.preventDefault();
      if (e.data) page.typeText(e.data);
    } else if (e.inputType === 'deleteContentBackward') {
      e.preventDefault();
      page.typeKey('Backspace');
    } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      page.typeKey('Enter');
    }
  });
  // What a composing keyboard puts in the input goes over once it is composed.
  input.addEventListener('compositionend', function(e) {
    if (e.data) page.typeText(e.data);
    input.value = '';
  });
  page.onTextEntry = function(entry) {
    button.hidden = entry === 0;
    input.inputMode = entry === 1 ? 'numeric' : 'text';
    if (entry === 0 && document.activeElement === input) {
      input.blur();
      var canvas = document.getElementById('screen');
      if (canvas) canvas.focus({preventScroll: true});
    }
  };
}

// The page's files are kept by the service worker, so that the page loads without the
// server; a new build waits until it is asked for.
function keepOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  var button = document.getElementById('update');
  var offer = function(registration) {
    if (!registration.waiting || !navigator.serviceWorker.controller) return;
    button.hidden = false;
    button.onclick = function() { registration.waiting.postMessage('activate'); };
  };
  navigator.serviceWorker.register('zar-sw.js').then(function(registration) {
    offer(registration);
    registration.addEventListener('updatefound', function() {
      var worker = registration.installing;
      worker.addEventListener('statechange', function() { if (worker.state === 'installed') offer(registration); });
    });
  }).catch(function(error) {
    console.warn('ZAR: the page cannot be kept for use offline', error);
  });
  var reloaded = false;
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    if (reloaded || button.hidden) return;
    reloaded = true;
    location.reload();
  });
}

var Module = {
  canvas: document.getElementById('screen'),
  arguments: new URLSearchParams(location.search).getAll('arg'),
  print: function(line) {
    printed.push(line);
    console.log(line);
  },
  // A refused command line says why on standard error; that too belongs on the page.
  printErr: function(line) {
    printed.push(line);
    console.warn(line);
  },
  onRuntimeInitialized: function() {
    Module.zarPage.onLegend = showLegend;
    watchTyping();
    Module.zarPage.onFilesChanged = showFiles;
    showFiles(Module.zarPage.files());
    document.getElementById('load').addEventListener('change', function(e) { loadDesign(e.target); });
    document.getElementById('download').addEventListener('click', downloadFile);
  },
  // There is no process to end: the program's last lines take the canvas's place.
  zarEnded: function() {
    var ended = document.createElement('pre');
    ended.id = 'ended';
    ended.textContent = printed.join('\n');
    document.getElementById('place').replaceWith(ended);
  },
  onAbort: function(what) {
    showMessage('Program se zastavil: ' + what);
  },
};

watchLayout();
keepOffline();
