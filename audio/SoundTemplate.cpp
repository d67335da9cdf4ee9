/*
 * Sets out how the sound object is put together: a builder hangs two audio sources under the root,
 * then adds the player that points at them and holds the clip references.
 */
#include "audio/SoundTemplate.h"

#include "audio/SoundBase.h"
#include "audio/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hoop {

namespace {
constexpr float kEffectsVolume = 1.0f;
constexpr float kMusicVolume = 0.5f;  // under the effects, which carry the game's feedback
}  // namespace

void RegisterSoundTemplate(engine::Templates& templates) {
    templates.Register(kSoundTemplate, [](engine::GameObject& root) {
        const SoundClips& clips = SoundClips::Shared();
        engine::Scene& scene = root.scene();

        auto* effects = scene.CreateObject("Effects", &root.transform())->AddComponent<engine::AudioSource>();
        effects->volume = kEffectsVolume;
        auto* music = scene.CreateObject("Music", &root.transform())->AddComponent<engine::AudioSource>();
        // Handed over as a function because calling it blocks until the loop is made; building the
        // object does not wait for that.
        music->makeClip = [] { return SoundClips::Music(); };
        music->loop = true;
        music->volume = kMusicVolume;

        auto* sound = root.AddComponent<SoundBase>();
        sound->audioSource = effects;
        sound->musicSource = music;
        // Assigns just the clip list part of the player, so the sources set above stay as they
        // are.
        static_cast<SoundClipList&>(*sound) = clips;
    });
}

}  // namespace hoop
