// Before the game starts: the data folder is mounted on IndexedDB and read from it, so the
// first frame already sees the saved progress.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('lumbrook-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('Saves: the browser storage could not be read (' + err + '); starting fresh');
    removeRunDependency('lumbrook-saves');
  });
});
