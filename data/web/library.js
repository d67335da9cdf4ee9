// What the game calls in its page (engine/src/platform, browser build).
mergeInto(LibraryManager.library, {
  // SDL's audio back end resumes the page's audio context at the first touch, and calls back
  // through dynCall: both must be in the runtime.
  hooprun_page_flush_stores__deps: ['$autoResumeAudioContext', '$dynCall'],
  hooprun_page_flush_stores: function() {
    if (Module.flushStores) Module.flushStores();
  },
  // Browsers take vibrations only after the player's first touch.
  hooprun_page_vibrate: function(milliseconds) {
    if (navigator.vibrate && (!navigator.userActivation || navigator.userActivation.hasBeenActive)) {
      navigator.vibrate(milliseconds);
    }
  },
  hooprun_page_can_vibrate: function() {
    return typeof navigator.vibrate === 'function' ? 1 : 0;
  },
  hooprun_page_game_ended: function(status) {
    if (Module.onGameEnd) Module.onGameEnd(status);
  },
});
