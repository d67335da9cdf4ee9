#include "audio/SoundClips.h"

#include <future>
#include <memory>

#include "audio/SoundRecipes.h"
#include "engine/platform/HelperThreads.h"

namespace hoop {

namespace {
engine::AudioClipRef Share(engine::AudioClip clip) {
    return std::make_shared<const engine::AudioClip>(std::move(clip));
}

// The `count` clips of an array recipe, each deferred: the first one read makes them all.
std::vector<engine::AudioClipRef> DeferEach(std::vector<engine::AudioClip> (*recipe)(), std::size_t count) {
    const std::shared_future<std::vector<engine::AudioClip>> all = std::async(std::launch::deferred, recipe);
    std::vector<engine::AudioClipRef> clips;
    for (std::size_t i = 0; i < count; ++i)
        clips.push_back(engine::AudioClip::Deferred([all, i] { return all.get().at(i); }));
    return clips;
}

// Deferred, so that a run whose output never sounds (headless, tests) does not synthesise them.
SoundClips Make() {
    SoundClips clips;
    clips.click = engine::AudioClip::Deferred(recipes::Click);
    clips.combo = DeferEach(recipes::Combo, recipes::kComboNotes);
    clips.stairDestroy = DeferEach(recipes::StairDestroy, recipes::kStairVariants);
    clips.colorChange = engine::AudioClip::Deferred(recipes::ColorChange);
    clips.hitObstacle = engine::AudioClip::Deferred(recipes::HitObstacle);
    clips.hitSpikes = engine::AudioClip::Deferred(recipes::HitSpikes);
    clips.hitRingIn = engine::AudioClip::Deferred(recipes::HitRingIn);
    clips.missRing = engine::AudioClip::Deferred(recipes::MissRing);
    clips.whoosh = engine::AudioClip::Deferred(recipes::Whoosh);
    clips.diamond = engine::AudioClip::Deferred(recipes::Diamond);
    clips.gameLose = engine::AudioClip::Deferred(recipes::GameLose);
    clips.gameWin = engine::AudioClip::Deferred(recipes::GameWin);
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
    if (!MusicJob().valid())
        MusicJob() = std::async(engine::HelperLaunch(), [] { return Share(recipes::Music()); });
    // Without a helper thread it is made now, at start, rather than in the frame that first plays it.
    if (!engine::kHelperThreads) MusicJob().wait();
}

const engine::AudioClipRef& SoundClips::Music() {
    // Calling get() needs a valid future, so a job is started here if none was.
    PrepareMusic();
    return MusicJob().get();
}

}  // namespace hoop
