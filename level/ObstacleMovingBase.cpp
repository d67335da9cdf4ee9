#include "level/ObstacleMovingBase.h"

#include "engine/scene/Scene.h"
#include "engine/trace/Trace.h"
#include "level/ObstacleMoving.h"

namespace hoop {

void ObstacleMovingBase::Start() {
    // Undoes the platform's jitter, sink and turn: the sweep spans the centre line, level with
    // the floor and square to the run.
    transform().SetLocalPosition({0.0f, 0.0f, transform().localPosition().z});
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    liveObstacle_ = obstacle;
}

void ObstacleMovingBase::OnTriggerEnter(engine::Collider&) {
    if (!triggered_) engine::Trace::Instance().Emit("obstacle_triggered", {{"template", templateName}});
    triggered_ = true;
    if (liveObstacle_) liveObstacle_->Deactivate();
}

}  // namespace hoop
