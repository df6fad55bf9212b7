// Before the app starts: the data folder is mounted on the browser's IndexedDB and filled from
// it, so the preference store opens what the player saved last time.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('pocket-arcade-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('pocket-arcade: saved progress could not be read:', error);
    removeRunDependency('pocket-arcade-data');
  });
  // Ask the browser not to evict the saved progress under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
});
