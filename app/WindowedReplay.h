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

// A recording played back in the window at its own speed, with the HUD and a small "replay"
// mark. Keys: space pauses and resumes, '.' (or the right arrow) steps one frame while paused,
// 1, 2 and 4 set the speed, q or Escape ends it; closing the window ends it too. It ends by
// itself when the recording is played out. Gives 1 when the run parted from the recording. The
// developers' overlay, when there is one, is drawn over it as over a live run.
int PlayInWindow(engine::Window& window, engine::Renderer& renderer, engine::DevOverlay* overlay,
                 const Options& options, std::uint64_t seed, std::unique_ptr<Playback> playback);

}  // namespace app
