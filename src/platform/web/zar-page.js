// The page around the program: its command line from the address (index.html?arg=-n),
// its last lines in place of the canvas when it ends, and the two file controls.
'use strict';

var printed = [];

function showMessage(text) {
  document.getElementById('message').textContent = text;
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
