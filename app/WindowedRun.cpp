#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/DesktopIdentity.h"
#include "app/FramePacer.h"
#include "app/QuitSignals.h"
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
#include "ui/BackNavigation.h"
#include "ui/PauseUI.h"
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
    engine::WindowConfig shape;
    shape.appId = kAppId;
    shape.iconPath = FindWindowIcon();
    auto window = engine::Window::Create(shape, &error);
    if (!window) {
        std::fprintf(stderr, "hooprun: cannot open a window: %s (try --headless)\n", error.c_str());
        return 1;
    }
    engine::RendererConfig look;
    // Baked glyphs live beside the player's store, so the next start draws text at once.
    if (const auto& store = engine::PreferenceStore::Instance(); store.isOpen())
        look.glyphFolder = (std::filesystem::path(store.path()).parent_path() / "glyphs").string();
    auto renderer = engine::Renderer::Create(look, &error);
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
        FramePacer pacer;
        for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
            const engine::WindowEvents events = window->PumpEvents(scene.input());
            if (events.quit || QuitRequested()) break;
            hoop::BackNavigation* back = hoop::BackNavigation::Instance;
            hoop::PauseUI* pause = back ? back->pause : nullptr;
            if (events.focusLost && pause) pause->OnFocusLost();
            if (events.focusGained && pause) pause->OnFocusGained();
            if (events.back && back && back->Back() == hoop::BackNavigation::Outcome::Quit) break;
            const auto now = std::chrono::steady_clock::now();
            const float elapsed = std::chrono::duration<float>(now - last).count();
            last = now;
            session.Frame(fixedStep ? engine::Time::kDefaultStep : elapsed);
            renderer->Render(scene, window->viewSize());
            renderer->Present(window->drawableSize(), window->viewport());
            window->SwapBuffers();
            if (session.done()) break;
            // Only the pause screen and an unseen window idle: an advert's countdown still moves.
            const bool idle = (pause && pause->showing()) || !window->focused() || window->minimized();
            // Runs of a set number of frames (screenshots, tests) go as fast as they can.
            if (!fixedStep) pacer.Pace(*window, idle);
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
