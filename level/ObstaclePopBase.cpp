/*
 * Sets a group of blocks popping in two opposite phases and stops them on a trigger. Start also
 * fills liveObstacles_, which OnTriggerEnter walks, skipping blocks already gone. Until Start has
 * run, that list is empty.
 */
#include "level/ObstaclePopBase.h"

#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "level/ObstaclePop.h"

namespace hoop {

void ObstaclePopBase::Start() {
    transform().SetLocalPosition({0.0f, 0.0f, transform().localPosition().z});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    liveObstacles_.assign(obstacles.begin(), obstacles.end());

    engine::Random& random = engine::Random::Shared();
    std::vector<ObstaclePop*> working = obstacles;
    // The upper bound is exclusive: 1 to 3 rise, so of five blocks 2 to 4 drop first.
    const int rising = random.Range(1, 4);
    // A group of fewer than three simply runs out of blocks to start rising.
    for (int n = 0; n < rising && !working.empty(); ++n) {
        const int i = random.Range(0, static_cast<int>(working.size()));
        if (ObstaclePop* pop = working[static_cast<std::size_t>(i)]) pop->Animate1();
        // Removing the drawn entry prevents a second pick; a null entry still uses up a draw.
        working.erase(working.begin() + i);
    }
    for (ObstaclePop* pop : working)
        if (pop) pop->Animate2();
}

void ObstaclePopBase::OnTriggerEnter(engine::Collider&) {
    if (!triggered_) engine::Trace::Instance().Emit("obstacle_triggered", {{"template", templateName}});
    triggered_ = true;
    for (const engine::Ref<ObstaclePop>& pop : liveObstacles_)
        if (pop) pop->StopAnimation();
}

}  // namespace hoop
