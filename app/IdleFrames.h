#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Renderer;
class Scene;
class Window;
}  // namespace engine

namespace app {

// Whether a window's frame draws the scene anew, shows the last frame again or shows nothing.
// While the game idles (the pause screen, a replay held still), a frame that would look like
// the last one drawn is not drawn again: its look (a fingerprint of the scene's clock, the
// canvases and the view's size) tells. An unseen window (minimised, hidden) shows nothing; the
// last frame waits for it to come back.
class IdleFrames {
  public:
    enum class Step { Draw, ShowLast, Skip };

    // `look` is read only while idle and seen.
    Step Next(bool idle, bool seen, std::uint64_t look);

  private:
    std::optional<std::uint64_t> drawn_;  // the look of the last frame drawn while idle
};

// The look of `scene` in a view of `viewSize` pixels now: its clock (the world moves only with
// it) and what its canvases draw.
std::uint64_t SceneLook(const engine::Scene& scene, glm::ivec2 viewSize);
// Carries a step out: draws the scene and shows it, shows the last frame again, or nothing.
void ShowFrame(IdleFrames::Step step, engine::Window& window, engine::Renderer& renderer,
               const engine::Scene& scene);

}  // namespace app
