#pragma once
#include <btBulletDynamicsCommon.h>

#include "PhysicsRecords.h"

namespace engine::physics_detail {

// Whether two Bullet objects may touch at all: their layers must meet in the matrix; colliders
// of one Rigidbody never touch; unless one side is dynamic, a trigger and a Rigidbody are needed.
bool TagsMayTouch(const ObjectTag& a, const ObjectTag& b);

// Broadphase filter over the objects' tags, so that filtered pairs never reach the narrowphase.
class LayerFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Process-wide Bullet hooks (idempotent): per-child layer filtering inside compounds and the
// averaging of friction and bounciness.
void InstallBulletHooks();

}  // namespace engine::physics_detail
