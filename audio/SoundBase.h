#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "audio/SoundClipList.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace engine {
class Random;
}

namespace hoop {

// Plays every sound of the game: effects as one-shots on one source, the background music on
// another. A process-wide singleton spawned on first use from the "SoundBase" template; it
// survives scene changes. Its two switches live in the preference store under "Sound" (default
// on) and "Music" (default off). Every play operation is static and does nothing while its
// switch is off. The time lock keeps a clip (or any clip of an array) from starting again
// until `time` seconds of game time have passed since it last started through the lock.
class SoundBase : public engine::Component, public SoundClipList {
  public:
    // Settings, filled in by the template (the clips too).
    engine::AudioSource* audioSource = nullptr;
    engine::AudioSource* musicSource = nullptr;

    // Spawns the singleton from its template on first use, in the active scene.
    static SoundBase& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    // The switches: setting one stores 1 or 0 under its key and saves at once. The music switch
    // starts and stops nothing; it shows at the next start of a run.
    bool hasSound() const { return _hasSound; }
    void SetHasSound(bool on);
    bool hasMusic() const { return _hasMusic; }
    void SetHasMusic(bool on);

    // Clip variants are drawn from sound's own generator, never the shared one, so switching sound
    // off or on leaves the levels and the trace of a seed as they are. The run seeds it.
    static void SeedVariants(std::uint64_t seed);

    static bool IsSoundEnabled();
    static bool IsMusicEnabled();
    static void PlayBackgroundMusic();
    static void StopBackgroundMusic();  // whatever the switch

    static void PlayOneShot(const engine::AudioClipRef& ac, float volume = 1);
    static void PlayOneShot(const ClipArray& array, float volume = 1);
    static void PlayOneShotTimeLock(const engine::AudioClipRef& ac, float time, float volume = 1);
    static void PlayOneShotTimeLock(const ClipArray& array, float time);

    void Awake() override;
    void OnDestroy() override;

  private:
    // Locks `item` at once and unlocks it `time` seconds of game time later, on this object.
    void TimeUnlock(float time, const void* item);
    void Play(const engine::AudioClipRef& clip, float volume) const;
    static const engine::AudioClipRef* Pick(const ClipArray& array);
    static engine::Random& Variants();

    static inline SoundBase* instance_ = nullptr;
    bool _hasSound = true;
    bool _hasMusic = false;
    std::unordered_set<const void*> timeLock;  // identities of locked clips and arrays
};

}  // namespace hoop
