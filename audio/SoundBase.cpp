/*
 * Keeps the game's one sound player, spawning it on demand and reading its switches from the
 * preference store. The static calls reach it through Instance(), and effects pass the sound
 * switch before they get to the effects source; an array also goes through a random pick. Both
 * time-locked calls share one set of addresses, in which an entry stays until a delayed call
 * erases it.
 */
#include "audio/SoundBase.h"

#include <string>

#include "audio/SoundClips.h"
#include "audio/SoundTemplate.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"

namespace hoop {

namespace {
const std::string kSoundKey = "Sound";
const std::string kMusicKey = "Music";

void StoreSwitch(const std::string& key, bool on) {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetInt(key, on ? 1 : 0);
    store.Save();
}
}  // namespace

SoundBase& SoundBase::Instance() {
    if (instance_) return *instance_;
    engine::Scene& scene = *engine::Scene::Active();
    // Registered just when absent, so a template already there under this name is the one used.
    if (!scene.templates().Has(kSoundTemplate)) RegisterSoundTemplate(scene.templates());
    engine::GameObject* object = scene.Spawn(kSoundTemplate);
    SoundBase* sound = object->GetComponent<SoundBase>();
    // A template without the component still gives a working, silent singleton.
    if (!sound) sound = object->AddComponent<SoundBase>();
    instance_ = sound;
    return *instance_;
}

void SoundBase::Awake() {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    // With nothing stored, sound starts on and music off; a stored value other than 1 reads as
    // off.
    _hasSound = store.GetInt(kSoundKey, 1) == 1;
    _hasMusic = store.GetInt(kMusicKey, 0) == 1;
    if (_hasMusic) SoundClips::PrepareMusic();
    scene().DontDestroyOnLoad(&gameObject());
}

void SoundBase::OnDestroy() {
    // The check lets a second SoundBase be destroyed without losing the current one. Once the
    // pointer is cleared, the next Instance() spawns afresh.
    if (instance_ == this) instance_ = nullptr;
}

void SoundBase::SetHasSound(bool on) {
    _hasSound = on;
    StoreSwitch(kSoundKey, on);
}

void SoundBase::SetHasMusic(bool on) {
    _hasMusic = on;
    // Making the loop starts here, ahead of the first play, to shorten or spare the wait then.
    if (on) SoundClips::PrepareMusic();
    StoreSwitch(kMusicKey, on);
}

bool SoundBase::IsSoundEnabled() {
    return Instance()._hasSound;
}
bool SoundBase::IsMusicEnabled() {
    return Instance()._hasMusic;
}

void SoundBase::PlayBackgroundMusic() {
    SoundBase& sound = Instance();
    if (sound._hasMusic && sound.musicSource) sound.musicSource->Play();
}

void SoundBase::StopBackgroundMusic() {
    SoundBase& sound = Instance();
    if (sound.musicSource) sound.musicSource->Stop();
}

void SoundBase::Play(const engine::AudioClipRef& clip, float volume) const {
    if (audioSource) audioSource->PlayOneShot(clip, volume);
}

engine::Random& SoundBase::Variants() {
    static engine::Random generator;
    return generator;
}

void SoundBase::SeedVariants(std::uint64_t seed) {
    Variants().Seed(seed);
}

const engine::AudioClipRef* SoundBase::Pick(const ClipArray& array) {
    if (array.empty()) return nullptr;
    // The index goes straight into the array, so the upper bound has to be exclusive: three clips
    // give 0, 1 or 2.
    const int index = Variants().Range(0, static_cast<int>(array.size()));
    return &array[static_cast<std::size_t>(index)];
}

void SoundBase::PlayOneShot(const engine::AudioClipRef& ac, float volume) {
    const SoundBase& sound = Instance();
    if (sound._hasSound) sound.Play(ac, volume);
}

void SoundBase::PlayOneShot(const ClipArray& array, float volume) {
    const SoundBase& sound = Instance();
    // Leaving before Pick means that no variant is drawn while sound is off.
    if (!sound._hasSound) return;
    if (const engine::AudioClipRef* clip = Pick(array)) sound.Play(*clip, volume);
}

void SoundBase::PlayOneShotTimeLock(const engine::AudioClipRef& ac, float time, float volume) {
    SoundBase& sound = Instance();
    // The key is the address of the clip itself, so two references to one clip share a lock. A
    // request refused here does not lengthen the lock: with a time of 0.1, a clip started at 5.0 s
    // is free again at about 5.1 s.
    if (!sound._hasSound || !ac || sound.timeLock.count(ac.get())) return;
    sound.Play(ac, volume);
    sound.TimeUnlock(time, ac.get());
}

void SoundBase::PlayOneShotTimeLock(const ClipArray& array, float time) {
    SoundBase& sound = Instance();
    // The key is the array's own address, so whichever variant plays locks them all, while a copy
    // of the array would have a separate lock. Ruling out an empty array also means Pick cannot
    // return null below.
    if (!sound._hasSound || array.empty() || sound.timeLock.count(&array)) return;
    sound.Play(*Pick(array), 1);
    sound.TimeUnlock(time, &array);
}

void SoundBase::TimeUnlock(float time, const void* item) {
    timeLock.insert(item);
    const auto unlock = [this, item] { timeLock.erase(item); };
    Invoke(time, unlock, "TimeUnlock");
}

}  // namespace hoop
