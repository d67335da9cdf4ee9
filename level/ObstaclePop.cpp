/*
 * Loops the y scale of the collider's node between two heights; Animate1 and Animate2 pass them in
 * opposite order. Stopping and breaking both kill the stored sequence first.
 */
#include "level/ObstaclePop.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

// Each half takes 0.25 + 1.0 = 1.25 s, so two blocks started together in opposite order stay half
// a cycle apart.
void ObstaclePop::Loop(float firstScale, float secondScale) {
    if (!coll) return;
    engine::TweenEngine& tweens = scene().tweens();
    engine::Transform& node = coll->transform();
    sequence = tweens.CreateSequence()
                   .Append(tweens.ScaleY(node, firstScale, kMoveDuration))
                   .AppendInterval(kHold)
                   .Append(tweens.ScaleY(node, secondScale, kMoveDuration))
                   .AppendInterval(kHold)
                   .SetLoops(-1, engine::LoopType::Restart)
                   .SetEase(engine::Ease::Linear);
}

void ObstaclePop::Animate1() {
    if (coll) {
        engine::Transform& node = coll->transform();
        glm::vec3 s = node.localScale();
        s.y = kLowScale;
        node.SetLocalScale(s);
    }
    Loop(kRaisedScale, kFlatScale);
}

void ObstaclePop::Animate2() {
    Loop(kFlatScale, kRaisedScale);
}

void ObstaclePop::StopAnimation() {
    // The sequence is empty until Loop has run with a collider.
    if (!sequence || !coll) return;
    sequence->Kill();
    scene().tweens().ScaleY(coll->transform(), kFlatScale, kMoveDuration);
}

void ObstaclePop::Explode() {
    if (broken()) return;
    // The object stays for a second after the break, so its loop is ended here.
    if (sequence) sequence->Kill();
    Obstacle::Explode();
}

}  // namespace hoop
