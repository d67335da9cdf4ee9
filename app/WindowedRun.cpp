#include <chrono>
#include <cstdio>

#include "app/Runs.h"
#include "app/Session.h"
#include "engine/audio/AudioOutputInstallation.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/DevOverlay.h"
#include "engine/platform/DeviceHaptics.h"
#include "engine/platform/Window.h"
#include "engine/sdlaudio/DeviceAudio.h"
#include "engine/services/HapticsInstallation.h"
#include "engine/storage/PreferenceStore.h"
#include "ui/SaveNotice.h"

namespace app {

namespace {

// The warning sink points into the session's scene: it goes back to stderr alone when the scene ends.
struct SinkReset {
    ~SinkReset() { engine::PreferenceStore::Instance().SetWarningSink(SayOnStderr); }
};

}  // namespace

int RunWindowed(const Options& options, std::uint64_t seed) {
    std::string error;
    auto window = engine::Window::Create({}, &error);
    if (!window) {
        std::fprintf(stderr, "hooprun: cannot open a window: %s (try --headless)\n", error.c_str());
        return 1;
    }
    auto renderer = engine::Renderer::Create({}, &error);
    if (!renderer) {
        std::fprintf(stderr, "hooprun: cannot start the renderer: %s\n", error.c_str());
        return 1;
    }
    if (!renderer->fontProblem().empty())
        std::fprintf(stderr, "hooprun: %s\n", renderer->fontProblem().c_str());
    // No sound device is not a reason to stop playing: the game stays silent.
    const engine::AudioOutputInstallation audio(engine::OpenDeviceAudio(1024, &error));
    const std::unique_ptr<engine::Haptics> haptics = engine::OpenDeviceHaptics();
    const engine::HapticsInstallation vibration(haptics.get());
    // Developers get the tuning panel drawn over the game; without --dev nothing of it exists.
    std::unique_ptr<engine::DevOverlay> overlay;
    if (options.dev && !(overlay = engine::DevOverlay::Create(*window, &error)))
        std::fprintf(stderr, "hooprun: no tuning panel: %s\n", error.c_str());

    int status = 0;
    {
        Session session(options, seed);
        engine::Scene& scene = session.scene();
        if (!session.problem().empty()) {
            std::fprintf(stderr, "hooprun: %s\n", session.problem().c_str());
            return 2;
        }
        if (overlay) renderer->SetOverlay([&](glm::ivec2 size) { overlay->Draw(scene, size); });
        // A store that takes no writes is said on screen too, once: at start, or at the first failed save.
        auto& store = engine::PreferenceStore::Instance();
        if (store.isOpen() && !store.writable()) hoop::SaveNotice::Show(scene);
        store.SetWarningSink([&scene](const std::string& message) {
            SayOnStderr(message);
            hoop::SaveNotice::Show(scene);
        });
        const SinkReset resetSink;
        // Runs that must repeat (screenshots, frame counts) step at exactly 60 frames a second.
        const bool fixedStep = options.frames.has_value();
        auto last = std::chrono::steady_clock::now();
        for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
            const engine::WindowEvents events = window->PumpEvents(scene.input());
            if (events.quit) break;
            if (events.focusLost) scene.time().SetPaused(true);
            if (events.focusGained) scene.time().SetPaused(false);
            const auto now = std::chrono::steady_clock::now();
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            session.Frame(fixedStep ? engine::Time::kDefaultStep : elapsed);
            renderer->Render(scene, window->viewSize());
            renderer->Present(window->drawableSize(), window->viewport());
            window->SwapBuffers();
            if (session.done()) break;
        }
        if (!options.screenshotPath.empty() && !renderer->Screenshot(options.screenshotPath)) {
            std::fprintf(stderr, "hooprun: cannot write the screenshot '%s'\n",
                         options.screenshotPath.c_str());
            return 1;
        }
        renderer->SetOverlay({});
    }
    return status;
}

}  // namespace app
