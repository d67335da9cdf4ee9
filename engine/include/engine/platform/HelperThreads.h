#pragma once
#include <future>

namespace engine {

// Whether work can be handed to a helper thread. The desktop has them; the browser build has
// none (threads there need a cross-origin isolated page), so what would run aside runs on the
// main thread: when its result is first asked for, or ahead of it at start.
#ifdef __EMSCRIPTEN__
inline constexpr bool kHelperThreads = false;
#else
inline constexpr bool kHelperThreads = true;
#endif

// The launch policy for std::async work that may run aside: on a helper thread where there are
// some, else deferred to the first get() or wait().
inline constexpr std::launch HelperLaunch() {
    return kHelperThreads ? std::launch::async : std::launch::deferred;
}

}  // namespace engine
