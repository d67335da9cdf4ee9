#pragma once

namespace engine {
class Transform;
}

namespace hoop {

// The menu's small "Replay last run" button, near its bottom edge; a tap asks the ReplayOffer.
void AddReplayButton(engine::Transform& menu);

}  // namespace hoop
