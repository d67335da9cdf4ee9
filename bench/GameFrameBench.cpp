// Frame cost of the game as a player sees it: one frame of game code and physics, then the
// render submission, at 540 x 960 through SDL's offscreen driver with the bot playing.
//   hooprun_bench --benchmark_filter=GameFrame
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "app/Session.h"
#include "core/GameStats.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GamePlay.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"

namespace {

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Rig {
    Rig() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::PreferenceStore::Instance().ResetInMemory();
        hoop::PublisherServices::UseProvider("offline");
        window = engine::Window::Create();
        renderer = engine::Renderer::Create();
    }
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// Plays the first seconds of level 1 and then measures frames; `snakeBalls` > 0 swaps the
// snake for one of that many balls first.
void GameFrame(benchmark::State& state, int snakeBalls) {
    Rig& rig = TheRig();
    if (!rig.window || !rig.renderer) {
        state.SkipWithError("no offscreen window");
        return;
    }
    hoop::GameStats::ResetToStart();
    app::Options options;
    options.autopilot = "smart";
    app::Session session(options, 4);
    for (int i = 0; i < 60; ++i) session.Frame(1.0f / 60);
    if (snakeBalls > 0)
        if (hoop::Player* player = hoop::GamePlay::Instance->player.get())
            player->CreateSpheres(snakeBalls, true);
    const glm::ivec2 size(540, 960);
    long drawCalls = 0;
    long frames = 0;
    for (auto _ : state) {
        session.Frame(1.0f / 60);
        rig.renderer->Render(session.scene(), size);
        drawCalls += rig.renderer->stats().drawCalls;
        ++frames;
    }
    state.counters["draw_calls_per_frame"] = frames ? static_cast<double>(drawCalls) / frames : 0.0;
    state.counters["balls"] = hoop::GameStats::spheresCount;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}

void BM_GameFrameOrdinary(benchmark::State& state) {
    GameFrame(state, 0);
}
void BM_GameFrameSnakeOf300(benchmark::State& state) {
    GameFrame(state, 300);
}

BENCHMARK(BM_GameFrameOrdinary)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_GameFrameSnakeOf300)->Unit(benchmark::kMillisecond)->Iterations(240);

// The game alone, without drawing: what a headless bot run costs per frame.
void BM_HeadlessFrame(benchmark::State& state) {
    hoop::GameStats::ResetToStart();
    engine::PreferenceStore::Instance().ResetInMemory();
    app::Options options;
    options.headless = true;
    app::Session session(options, 4);
    for (auto _ : state) session.Frame(1.0f / 60);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
