#pragma once
// The page's own functions (data/web/library.js) that the browser build's platform layer calls.
#ifdef __EMSCRIPTEN__
extern "C" {
// Writes the in-memory file system's stores through to IndexedDB.
void hooprun_page_flush_stores();
int hooprun_page_can_vibrate();
void hooprun_page_vibrate(int milliseconds);
// The game is over, with this status (the page says so and can start it again).
void hooprun_page_game_ended(int status);
}
#endif
