/*
 * Wraps the recipes' clips in shared read-only pointers and keeps them for the life of the
 * process. The effects are made together on the thread that first calls Shared(), while the music
 * loop is a separate future that PrepareMusic starts and Music waits on.
 */
#include "audio/SoundClips.h"

#include <future>
#include <memory>

#include "audio/SoundRecipes.h"

namespace hoop {

namespace {
engine::AudioClipRef Share(engine::AudioClip clip) {
    return std::make_shared<const engine::AudioClip>(std::move(clip));
}

std::vector<engine::AudioClipRef> Share(std::vector<engine::AudioClip> clips) {
    std::vector<engine::AudioClipRef> shared;
    // Moving spares a copy of the samples, and the order is kept, which the rising combo notes
    // depend on.
    for (auto& clip : clips) shared.push_back(Share(std::move(clip)));
    return shared;
}

SoundClips Make() {
    SoundClips clips;
    clips.click = Share(recipes::Click());
    clips.combo = Share(recipes::Combo());
    clips.stairDestroy = Share(recipes::StairDestroy());
    clips.colorChange = Share(recipes::ColorChange());
    clips.hitObstacle = Share(recipes::HitObstacle());
    clips.hitSpikes = Share(recipes::HitSpikes());
    clips.hitRingIn = Share(recipes::HitRingIn());
    clips.missRing = Share(recipes::MissRing());
    clips.whoosh = Share(recipes::Whoosh());
    clips.diamond = Share(recipes::Diamond());
    clips.gameLose = Share(recipes::GameLose());
    clips.gameWin = Share(recipes::GameWin());
    return clips;
}

// Touched from the main thread only; the worker just fills it in.
std::shared_future<engine::AudioClipRef>& MusicJob() {
    static std::shared_future<engine::AudioClipRef> job;
    return job;
}
}  // namespace

const SoundClips& SoundClips::Shared() {
    static const SoundClips clips = Make();
    return clips;
}

void SoundClips::PrepareMusic() {
    // A future is invalid until a job is assigned and stays valid after get(), because it is
    // shared, so the loop is made once.
    if (!MusicJob().valid())
        MusicJob() = std::async(std::launch::async, [] { return Share(recipes::Music()); });
}

const engine::AudioClipRef& SoundClips::Music() {
    // Calling get() needs a valid future, so a job is started here if none was.
    PrepareMusic();
    return MusicJob().get();
}

}  // namespace hoop
