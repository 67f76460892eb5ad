// The JavaScript half of BrowserStorage (BrowserStorage.h): mounts the data folder over IndexedDB, loads
// it before main runs, and copies what changed back to the browser after the frames that changed it.
// Linked with --pre-js, so it runs inside the module's scope (FS, IDBFS, addRunDependency).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/tallowmere';
  var storage = {
    folder: folder,
    available: false,
    problem: '',
    // What the folder held when the last copy started, and when the last copy finished.
    scheduled: '',
    persisted: '',
    inFlight: false,
    pending: false,
    copies: 0,
    waiters: [],
  };
  Module['tallowmereStorage'] = storage;

  // Every entry of the folder with its node, time and size: a rename over a file (how every save ends)
  // makes a new node, an appended line a new size.
  storage.state = function () {
    var lines = [];
    (function walk(path) {
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var child = path + '/' + name;
        var stat = FS.stat(child);
        lines.push(child + ' ' + stat.ino + ' ' + stat.mtime.getTime() + ' ' + stat.size);
        if (FS.isDir(stat.mode)) walk(child);
      });
    })(folder);
    return lines.join('\n');
  };

  function settle() {
    if (storage.inFlight || storage.pending) return;
    var waiters = storage.waiters;
    storage.waiters = [];
    waiters.forEach(function (resolve) { resolve(storage.copies); });
  }

  function copy() {
    if (storage.inFlight || !storage.pending) return;
    storage.pending = false;
    storage.inFlight = true;
    var state = storage.state();
    storage.scheduled = state;
    // One IndexedDB transaction for every entry that changed: all of it is kept, or none.
    FS.syncfs(false, function (error) {
      storage.inFlight = false;
      if (error) {
        console.error('error: the browser storage could not be written (' + (error.message || error) +
                      '); the latest progress is kept only while the page stays open.');
      } else {
        storage.persisted = state;
        storage.copies++;
      }
      copy();
      settle();
    });
  }

  storage.persistChanges = function () {
    if (!storage.available) return;
    if (storage.state() === storage.scheduled) return;
    storage.pending = true;
    copy();
  };

  // Resolves once every change seen so far is in the browser's storage (the tests wait on it).
  storage.whenPersisted = function () {
    storage.persistChanges();
    return new Promise(function (resolve) {
      storage.waiters.push(resolve);
      settle();
    });
  };

  try {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    storage.problem = 'the data folder could not be mounted: ' + (error.message || error);
    return;
  }
  if (typeof indexedDB === 'undefined') {
    storage.problem = 'this browser has no IndexedDB';
    return;
  }
  addRunDependency('tallowmere-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      storage.problem = 'the saved data could not be read from the browser (' + (error.message || error) + ')';
    } else {
      storage.available = true;
      storage.scheduled = storage.persisted = storage.state();
    }
    removeRunDependency('tallowmere-storage');
  });
});
