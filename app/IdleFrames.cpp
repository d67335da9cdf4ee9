/*
 * Spares a window the work of drawing the same idle picture twice. SceneLook boils the scene down
 * to one number, IdleFrames::Next compares it with the look last drawn while idle, and ShowFrame
 * carries out the step that comes back.
 */
#include "app/IdleFrames.h"

#include <cstring>

#include "engine/canvas/CanvasSystem.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace app {

IdleFrames::Step IdleFrames::Next(bool idle, bool seen, std::uint64_t look) {
    if (!seen) return Step::Skip;
    if (!idle) {
        // A moving game draws every frame; the first idle frame after it draws too.
        drawn_.reset();
        return Step::Draw;
    }
    // An empty drawn_ equals no look, not even 0, so the first idle frame draws.
    if (drawn_ == look) return Step::ShowLast;
    drawn_ = look;
    return Step::Draw;
}

std::uint64_t SceneLook(const engine::Scene& scene, glm::ivec2 viewSize) {
    const engine::CanvasSystem* canvases = engine::CanvasSystem::Find(scene);
    std::uint64_t look = canvases ? canvases->Fingerprint(glm::vec2(viewSize)) : 0;
    // The clock's bits, copied: the browser build's C++ library has no std::bit_cast.
    const double time = scene.time().time();
    std::uint64_t timeBits = 0;
    static_assert(sizeof timeBits == sizeof time);
    std::memcpy(&timeBits, &time, sizeof timeBits);
    // Multiplying by an odd number is reversible modulo 2^64, so with equal canvases two different
    // clock values cannot collide here.
    look = (look ^ timeBits) * 0x100000001b3ull;
    // Width fills the high half and height the low one, so 800x600 and 600x800 differ.
    return look ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(viewSize.x)) << 32 |
                   static_cast<std::uint32_t>(viewSize.y));
}

void ShowFrame(IdleFrames::Step step, engine::Window& window, engine::Renderer& renderer,
               const engine::Scene& scene) {
    if (step == IdleFrames::Step::Skip) return;
    if (step == IdleFrames::Step::Draw) renderer.Render(scene, window.viewSize());
    renderer.Present(window.drawableSize(), window.viewport());
    window.SwapBuffers();
}

}  // namespace app
