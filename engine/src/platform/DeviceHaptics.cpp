/*
 * Finds a way to make the device vibrate and returns it behind the Haptics interface, or null when
 * there is none. A browser page that can vibrate is preferred in the browser build; otherwise the
 * first SDL haptic device that supports rumble is used.
 */
#include "engine/platform/DeviceHaptics.h"

#include <SDL.h>

#include "platform/BrowserPage.h"

namespace engine {

namespace {

// Owns both the open device and one start of SDL's haptic subsystem, released in that order.
class SdlRumble : public Haptics {
  public:
    explicit SdlRumble(SDL_Haptic* device) : device_(device) {}
    ~SdlRumble() override {
        SDL_HapticClose(device_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // The arguments are strength, from 0 to 1, and length in milliseconds.
    void Light() override { SDL_HapticRumblePlay(device_, 0.35f, 35); }
    void Medium() override { SDL_HapticRumblePlay(device_, 0.7f, 60); }
    void Vibrate() override { SDL_HapticRumblePlay(device_, 1.0f, 400); }

  private:
    SDL_Haptic* device_;
};

#ifdef __EMSCRIPTEN__
// The browser's Vibration API, where the phone has one: one motor, so strength is length.
class PageVibration : public Haptics {
  public:
    void Light() override { hooprun_page_vibrate(20); }
    void Medium() override { hooprun_page_vibrate(45); }
    void Vibrate() override { hooprun_page_vibrate(400); }
};
#endif

}  // namespace

std::unique_ptr<Haptics> OpenDeviceHaptics() {
#ifdef __EMSCRIPTEN__
    if (hooprun_page_can_vibrate()) return std::make_unique<PageVibration>();
#endif
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // On success the device and the subsystem pass to SdlRumble; on the other paths this
        // function closes and quits them itself.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::make_unique<SdlRumble>(device);
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace engine
