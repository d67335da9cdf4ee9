/*
 * Feeds a recording's input to a scene by frame number and remembers where the run first differs.
 * Frames without an entry get neutral answers: no window flags, no taps and the last known frame
 * time.
 */
#include "app/Playback.h"

#include "app/RunDriver.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace app {

const FrameInput* Playback::At(std::int64_t frame) const {
    const auto it = recording_.frames.find(frame);
    return it == recording_.frames.end() ? nullptr : &it->second;
}

void Playback::Part(std::int64_t frame) {
    // Later differences are ignored: parting at frame 40 and again at 41 keeps 40.
    if (!partedAt_) partedAt_ = frame;
}

WindowFlags Playback::WindowBefore(std::int64_t frame) const {
    const FrameInput* in = At(frame);
    return in ? in->window : WindowFlags{};
}

int Playback::PressBefore(engine::Scene& scene, std::int64_t frame) {
    const FrameInput* in = At(frame);
    if (!in) return 0;
    int challenges = 0;
    for (const std::string& tap : in->taps) {
        if (!RunDriver::Tap(scene, tap))
            Part(frame);  // the button is not there to tap: this run has gone elsewhere
        else if (tap == RunDriver::kChallengePlay)
            ++challenges;
    }
    return challenges;
}

float Playback::InputFor(engine::Scene& scene, std::int64_t frame) {
    // Remembered so that NextFrameSeconds can look one frame ahead.
    next_ = frame + 1;
    const FrameInput* in = At(frame);
    if (!in) return dt_;
    engine::Input& input = scene.input();
    if (in->screen) input.SetScreenSize(*in->screen);
    if (in->finger)
        input.Restore(in->finger->down, in->finger->pressed, in->finger->released, in->finger->position);
    // Times are recorded only where they change, so 0.02 at frame 3 also serves frames 4 and 5 if
    // they have none.
    if (in->dt) dt_ = *in->dt;
    return dt_;
}

float Playback::NextFrameSeconds() const {
    const FrameInput* in = At(next_);
    return in && in->dt ? *in->dt : dt_;
}

void Playback::Compare(std::int64_t frame, const FrameCheck& check) {
    if (!recording_.checked) return;
    const auto it = recording_.checks.find(frame);
    // A missing check stands for a frame that wrote no counted lines, just as Recorder::Flush
    // gives an empty one, so extra lines are noticed as well as lost ones.
    const FrameCheck recorded = it == recording_.checks.end() ? FrameCheck{} : it->second;
    if (!(check == recorded)) Part(frame);
}

void Playback::CompareEnd(const RecordingEnd& end) {
    if (!recording_.checked) return;
    // Frames count from 0, so a run of 600 ends at frame 599.
    if (!(end == recording_.end)) Part(end.frames - 1);
}

}  // namespace app
