// The program's folder in the browser's storage (IndexedDB), so that designs and pictures
// outlast the page: read in before the program starts, stored again whenever the program
// changed it. Handlers here run only while the program waits.
mergeInto(LibraryManager.library, {
  $ZarStorage__deps: ['$FS', '$IDBFS'],
  $ZarStorage: {
    // The program's working directory.
    folder: '/zar',
    syncScheduled: false,
    syncing: false,
    syncAgain: false,
    syncWaiters: [],

    mount: function() {
      FS.mkdir(ZarStorage.folder);
      FS.mount(IDBFS, {}, ZarStorage.folder);
      addRunDependency('zar-storage');
      FS.syncfs(true, function(error) {
        if (error) console.warn('ZAR: the browser storage could not be read; files last only until the page closes', error);
        FS.chdir(ZarStorage.folder);
        ZarStorage.storeWrites();
        removeRunDependency('zar-storage');
        ZarStorage.filesChanged();
      });
    },

    // What changes the folder is stored once the program waits next: a save writes a
    // temporary file and renames it over the name, and the rename must be stored too.
    storeWrites: function() {
      var close = FS.close, rename = FS.rename, unlink = FS.unlink;
      FS.close = function(stream) {
        var written = (stream.flags & 3) !== 0;
        close(stream);
        if (written) ZarStorage.changed();
      };
      FS.rename = function(from, to) {
        rename(from, to);
        ZarStorage.changed();
      };
      FS.unlink = function(path) {
        unlink(path);
        ZarStorage.changed();
      };
    },

    // The handlers run only while the program waits, so a sync asked for now starts
    // after the program's step is done.
    changed: function() {
      if (ZarStorage.syncScheduled) return;
      ZarStorage.syncScheduled = true;
      setTimeout(function() {
        ZarStorage.syncScheduled = false;
        ZarStorage.sync();
      }, 0);
    },

    sync: function() {
      if (ZarStorage.syncing) {
        ZarStorage.syncAgain = true;
        return;
      }
      ZarStorage.syncing = true;
      FS.syncfs(false, function(error) {
        ZarStorage.syncing = false;
        if (error) console.warn('ZAR: a file could not be stored in the browser', error);
        if (ZarStorage.syncAgain) {
          ZarStorage.syncAgain = false;
          ZarStorage.sync();
          return;
        }
        ZarStorage.filesChanged();
        if (ZarStorage.syncScheduled) return;
        var waiters = ZarStorage.syncWaiters;
        ZarStorage.syncWaiters = [];
        waiters.forEach(function(resolve) { resolve(); });
      });
    },

    // Resolves once every change made so far is stored.
    synced: function() {
      if (!ZarStorage.syncing && !ZarStorage.syncScheduled) return Promise.resolve();
      return new Promise(function(resolve) { ZarStorage.syncWaiters.push(resolve); });
    },

    filesChanged: function() {
      var page = Module['zarPage'];
      if (page.onFilesChanged) page.onFilesChanged(ZarStorage.files());
    },

    // The designs and pictures in the folder.
    files: function() {
      return FS.readdir(ZarStorage.folder).filter(function(name) {
        return /^[^\/]+\.(rzv|pcx)$/.test(name) && FS.isFile(FS.stat(ZarStorage.folder + '/' + name).mode);
      }).sort();
    },

    readFile: function(name) {
      if (ZarStorage.files().indexOf(name) < 0) return null;
      return FS.readFile(ZarStorage.folder + '/' + name);
    },

    // Puts a design from the user's disk into the folder under its own name; returns
    // that name, or throws with the reason.
    addDesign: function(fileName, bytes) {
      var name = String(fileName).replace(/^.*[\\\/]/, '');
      var match = /^(.+)\.rzv$/i.exec(name);
      if (!match || match[1].indexOf('\0') >= 0) throw new Error('Nahrát lze jen návrh, soubor s příponou .rzv.');
      name = match[1] + '.rzv';
      FS.writeFile(ZarStorage.folder + '/' + name, bytes);
      return name;
    },
  },
});
