/*
 * Runs a frame callback until it returns false, then a finish callback for the exit status.
 * Natively this is a plain loop; in the browser the page drives the frames and receives the status
 * instead of the caller.
 */
#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/BrowserPage.h"
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

struct BrowserLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void OneFrame(void* data) {
    auto* loop = static_cast<BrowserLoop*>(data);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const int status = loop->finish();
    hooprun_page_game_ended(status);
}

}  // namespace

int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish) {
    // Static, since the browser keeps passing this pointer to OneFrame after the caller's locals
    // are gone.
    static BrowserLoop loop;
    loop = {frame, finish};
    // At the display's rate (requestAnimationFrame); true: this call does not return.
    emscripten_set_main_loop_arg(OneFrame, &loop, 0, true);
    return 0;
}
#else
int RunFrames(const std::function<bool()>& frame, const std::function<int()>& finish) {
    while (frame()) {
    }
    return finish();
}
#endif

}  // namespace engine
