#pragma once
#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "app/Playback.h"

namespace engine {
class DevOverlay;
class Renderer;
class Window;
}  // namespace engine

namespace app {

class Session;

// A recording played back in the window at its own speed, with the HUD and a small "replay"
// mark. Keys: space pauses and resumes, '.' (or the right arrow) steps one frame while paused,
// 1, 2 and 4 set the speed, q or Escape ends it; closing the window ends it too. It ends by
// itself when the recording is played out. Gives 1 when the run parted from the recording. The
// developers' overlay, when there is one, is drawn over it as over a live run.
// `lastAttempt`: only the run's last level attempt (or challenge) is shown, from its start to a
// moment after its outcome; what came before it (the menu, screens, earlier attempts) is played
// through unseen.
int PlayInWindow(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                 const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback,
                 bool lastAttempt = false);

// A played back session is still before its recording's last attempt: it has counted fewer
// attempts than the recording's end. A recording that counts none (made by hand) has no last
// attempt to go to.
bool BeforeLastAttempt(const Session& session);
// The recording's last attempt is over in the played back session: its outcome is in (or it was
// given up) and the menu is back, after the end screen with its revive and skip offers.
bool LastAttemptOver(const Session& session);

}  // namespace app
