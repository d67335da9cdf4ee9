#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP (a closed terminal, a logout) end a run the orderly way: the loop
// sees the request, leaves, and the store is saved as on any other exit. A second signal while
// the first is being handled ends the process at once.
void InstallQuitSignals();
bool QuitRequested();
// The signal that asked, or 0.
int QuitSignal();

}  // namespace app
