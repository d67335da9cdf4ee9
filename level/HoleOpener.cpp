/*
 * Tweens the x scale and local x of a hole's lids, either in an endless loop or once to the open
 * state. Both methods kill the stored sequence before they start new tweens, so a running loop
 * doesn't compete with them.
 */
#include "level/HoleOpener.h"

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void HoleOpener::KeepOpened() {
    sequence.Kill();
    auto& tweens = scene().tweens();
    if (lid1) {
        tweens.ScaleX(*lid1, 0.0f, kOpenSeconds);
        tweens.LocalMoveX(*lid1, -kOpenX, kOpenSeconds);
    }
    if (lid2) {
        tweens.ScaleX(*lid2, 0.0f, kOpenSeconds);
        tweens.LocalMoveX(*lid2, kOpenX, kOpenSeconds);
    }
}

void HoleOpener::Animate() {
    auto& rng = engine::Random::Shared();
    // One duration serves both moves; w1 is the hold while open, w2 the hold while closed. With d
    // 0.3, w1 1.5 and w2 0.1 a cycle takes 0.3 + 1.5 + 0.3 + 0.1 = 2.2 s.
    const float d = rng.Range(0.2f, 0.5f);
    const float w1 = rng.Range(1.0f, 2.0f);
    const float w2 = rng.Range(0.0f, 0.25f);
    // A second loop on the same lids would fight the first one.
    sequence.Kill();
    auto& tweens = scene().tweens();
    sequence = tweens.CreateSequence();
    // The lids move together: the first of each group is appended, the others join it.
    auto group = [&](float scaleX, float x) {
        // Set anew for each group, so that its first tween (lid2's if lid1 is null) is appended
        // after the interval.
        bool first = true;
        auto add = [&](const engine::Tween& tween) {
            if (first)
                sequence.Append(tween);
            else
                sequence.Join(tween);
            first = false;
        };
        if (lid1) {
            add(tweens.ScaleX(*lid1, scaleX, d));
            add(tweens.LocalMoveX(*lid1, -x, d));
        }
        if (lid2) {
            add(tweens.ScaleX(*lid2, scaleX, d));
            add(tweens.LocalMoveX(*lid2, x, d));
        }
    };
    group(0.0f, kOpenX);
    sequence.AppendInterval(w1);
    group(kClosedScale, kClosedX);
    sequence.AppendInterval(w2);
    sequence.SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace hoop
