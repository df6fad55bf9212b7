// Before the app starts: once this tab is the one that saves (site/app.js decides), the data
// folder is mounted on the browser's IndexedDB and filled from it, and the journal of what was
// saved since the folder's last copy is read, so the preference store opens with everything
// the player earned, a copy cut short by a reload or a closed tab included.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('pocket-arcade-data');
  var writer = Module.writer || Promise.resolve();
  writer.then(function () {
    FS.syncfs(true, function (error) {
      if (error) console.warn('pocket-arcade: saved progress could not be read:', error);
      paJournalOpen(function () { removeRunDependency('pocket-arcade-data'); });
    });
  });
  // Ask the browser not to evict the saved progress under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
});
