// Frame cost of the game as a player sees it: one frame of game code and physics, then the
// render submission, at 540 x 960 through SDL's offscreen driver with the bot playing; and the
// same game without drawing, as headless bot runs play it. Each reports per-frame p50 and p99.
//   hooprun_bench --benchmark_filter='GameFrame|HeadlessFrame|SpawnFrame'
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "FrameTimes.h"
#include "app/Session.h"
#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/gl/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/storage/PreferenceStore.h"
#include "game/GamePlay.h"
#include "services/PublisherServices.h"
#include "snake/Player.h"

namespace {

constexpr float kStep = 1.0f / 60;
const glm::ivec2 kViewSize(540, 960);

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

// A fresh game with the smart bot, a second into level 1 (the menu left, the chain rolling), or
// null if the bot never started the run. The bot takes several seconds on the menu first (the
// day's reward, a look at the settings), so a fixed count of frames would time the menu.
std::unique_ptr<app::Session> StartLevel(bool headless) {
    constexpr int kMenuFramesCap = 60 * 60;
    hoop::GameStats::ResetToStart();
    engine::PreferenceStore::Instance().ResetInMemory();
    app::Options options;
    options.autopilot = "smart";
    options.headless = headless;
    auto session = std::make_unique<app::Session>(options, 4);
    for (int i = 0; i < kMenuFramesCap && hoop::GameStats::state != hoop::State::Playing; ++i)
        session->Frame(kStep);
    if (hoop::GameStats::state != hoop::State::Playing) return nullptr;
    for (int i = 0; i < 60; ++i) session->Frame(kStep);
    return session;
}

constexpr const char* kNoRun = "the bot did not start level 1";

void AddBalls(int count) {
    if (count <= 0) return;
    if (hoop::Player* player = hoop::RunContext::Of(hoop::GamePlay::Instance->scene()).player.get())
        player->CreateSpheres(count, true);
}

// A long chain as a player has it: made, then a second untimed (game only, nothing drawn) while
// it unwinds behind the lead ball. The frames of that second belong to BM_SpawnFrame.
void GrowChain(app::Session& session, int count) {
    if (count <= 0) return;
    AddBalls(count);
    for (int i = 0; i < 60; ++i) session.Frame(kStep);
}

// `snakeBalls` > 0 adds that many balls to the chain first. With `steady`, the same
// frames are played and drawn once untimed before, so that what is done once per run (a glyph
// baked the first time its character shows, a sprite uploaded, a driver shader variant compiled)
// is paid there, as a player's later levels find it done; `cold_p99_ms` is that first pass's p99.
void GameFrame(benchmark::State& state, int snakeBalls, bool steady) {
    Rig& rig = TheRig();
    if (!rig.window || !rig.renderer) {
        state.SkipWithError("no offscreen window");
        return;
    }
    if (steady) {
        bench::FrameTimes cold;
        auto warm = StartLevel(false);
        if (!warm) {
            state.SkipWithError(kNoRun);
            return;
        }
        GrowChain(*warm, snakeBalls);
        for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) {
            cold.Start();
            warm->Frame(kStep);
            rig.renderer->Render(warm->scene(), kViewSize);
            cold.Stop();
        }
        state.counters["cold_p99_ms"] = cold.Quantile(0.99);
    }
    auto session = StartLevel(false);
    if (!session) {
        state.SkipWithError(kNoRun);
        return;
    }
    GrowChain(*session, snakeBalls);
    bench::FrameTimes times;
    long drawCalls = 0;
    long shadowDrawCalls = 0;
    long triangles = 0;
    long shadowTriangles = 0;
    long frames = 0;
    for (auto _ : state) {
        times.Start();
        session->Frame(kStep);
        rig.renderer->Render(session->scene(), kViewSize);
        times.Stop();
        drawCalls += rig.renderer->stats().drawCalls;
        shadowDrawCalls += rig.renderer->stats().shadowDrawCalls;
        triangles += rig.renderer->stats().triangles;
        shadowTriangles += rig.renderer->stats().shadowTriangles;
        ++frames;
    }
    times.Report(state);
    const double n = static_cast<double>(std::max(frames, 1L));
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    state.counters["shadow_draw_calls"] = static_cast<double>(shadowDrawCalls) / n;
    state.counters["triangles"] = static_cast<double>(triangles) / n;
    state.counters["shadow_triangles"] = static_cast<double>(shadowTriangles) / n;
    state.counters["balls"] = hoop::GameStats::spheresCount;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}

void BM_GameFrameOrdinary(benchmark::State& state) {
    GameFrame(state, 0, false);
}
void BM_GameFrameSnakeOf300(benchmark::State& state) {
    GameFrame(state, 300, false);
}
void BM_GameFrameOrdinarySteady(benchmark::State& state) {
    GameFrame(state, 0, true);
}
void BM_GameFrameSnakeOf300Steady(benchmark::State& state) {
    GameFrame(state, 300, true);
}

BENCHMARK(BM_GameFrameOrdinary)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_GameFrameSnakeOf300)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_GameFrameOrdinarySteady)->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_GameFrameSnakeOf300Steady)->Unit(benchmark::kMillisecond)->Iterations(240);

// The game alone, without drawing: what a headless bot run costs per frame.
void BM_HeadlessFrame(benchmark::State& state) {
    auto session = StartLevel(true);
    if (!session) {
        state.SkipWithError(kNoRun);
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        times.Start();
        session->Frame(kStep);
        times.Stop();
    }
    times.Report(state);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A chain of `balls` made in one frame, drawn (second argument 1) or headless (0): the frame
// that makes them and the worst of the next second, against the steady frame before and the
// settled frame of the longer chain in the second after that.
void BM_SpawnFrame(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    const bool drawn = state.range(1) != 0;
    Rig* rig = drawn ? &TheRig() : nullptr;
    if (rig && (!rig->window || !rig->renderer)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    bench::FrameTimes steady;
    bench::FrameTimes spawn;
    bench::FrameTimes after;
    bench::FrameTimes settled;
    for (auto _ : state) {
        state.PauseTiming();
        auto session = StartLevel(!drawn);
        if (!session) {
            state.SkipWithError(kNoRun);
            break;
        }
        auto frame = [&](bench::FrameTimes& times, bool addBalls) {
            times.Start();
            if (addBalls) AddBalls(balls);
            session->Frame(kStep);
            if (rig) rig->renderer->Render(session->scene(), kViewSize);
            times.Stop();
        };
        // Two steady seconds of the rolling chain before the spawn.
        for (int i = 0; i < 120; ++i) frame(steady, false);
        state.ResumeTiming();
        frame(spawn, true);
        for (int i = 0; i < 60; ++i) frame(after, false);
        for (int i = 0; i < 60; ++i) frame(settled, false);
    }
    const double steadyMs = steady.Quantile(0.5);
    const double settledMs = settled.Quantile(0.5);
    state.counters["steady_p50_ms"] = steadyMs;
    state.counters["settled_p50_ms"] = settledMs;
    state.counters["spawn_frame_ms"] = spawn.Quantile(0.5);
    state.counters["worst_after_ms"] = after.Quantile(1.0);
    state.counters["spawn_over_steady"] = steadyMs > 0.0 ? spawn.Quantile(0.5) / steadyMs : 0.0;
    state.counters["spawn_over_settled"] = settledMs > 0.0 ? spawn.Quantile(0.5) / settledMs : 0.0;
    state.counters["worst_after_over_settled"] = settledMs > 0.0 ? after.Quantile(1.0) / settledMs : 0.0;
}
BENCHMARK(BM_SpawnFrame)
    ->ArgNames({"balls", "drawn"})
    ->Args({800, 1})
    ->Args({800, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
