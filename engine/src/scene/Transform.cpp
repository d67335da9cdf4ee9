/*
 * Keeps position, rotation and scale relative to a parent and works out world values on demand.
 * World matrix, rotation and scale are kept once computed, each under its own bit in known_, and
 * computing one asks the parent for the same one first. A node with a bit set therefore has a
 * parent with a bit set, which is what lets Moved stop at a node that has none. A change to local
 * values or to the parent has to be followed by Moved.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Moved();
    ++owner_->scene().hierarchyRevision_;
    owner_->RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Asking for the current parent changes nothing, not even the sibling order. IsChildOf refuses
    // a descendant, which would close a loop that root() would never leave.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    const bool wasActive = owner_->activeInHierarchy();
    // World values have to be read while the old parent is still attached.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // DetachFromParent returns early for a former root, so its kept world values are dropped here.
    Moved();
    ++owner_->scene().hierarchyRevision_;
    owner_->RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides out the parent's scale per axis: world 6 under a parent of 2 gives local 3. An
        // axis where the parent is 0 takes the world value as it is.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        Moved();
    }
    owner_->PropagateActivity(wasActive);
}

// For "arm/hand", tries each child called "arm" in turn and goes on to the next one of that name
// when "hand" is not below it. Null means no full match.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::Moved() {
    if (known_ == 0) return;
    known_ = 0;
    for (Transform* child : children_) child->Moved();
}

glm::mat4 Transform::localToWorldMatrix() const {
    if (known_ & kMatrix) return worldMatrix_;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    known_ |= kMatrix;
    return worldMatrix_;
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

// A root keeps its world rotation and scale as well, though they are its local ones: a child's
// kept value must imply its parent's, or the parent's next move would not reach the child.
glm::quat Transform::rotation() const {
    if (!(known_ & kRotation)) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        known_ |= kRotation;
    }
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::lossyScale() const {
    if (!(known_ & kScale)) {
        worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        known_ |= kScale;
    }
    return worldScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned by the world rotation but not scaled: after a yaw of 90 degrees, (0,
    // 0, 1) moves the object by (1, 0, 0).
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::vec3& degrees, bool worldSpace) {
    const glm::quat q = FromEuler(degrees);
    // Multiplying on the left turns about world axes, on the right about the object's own;
    // normalizing keeps rounding errors from piling up.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation_ = glm::normalize(localRotation_ * q);
    Moved();
}

void Transform::Rotate(const glm::vec3& axis, float degrees, bool worldSpace) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation_ = glm::normalize(localRotation_ * q);
    Moved();
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applied to a vector, the turn about z acts first, then x, then y; ToEuler takes apart this
    // same order.
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative such as -1e-9 plus 360 rounds to exactly 360 in float and becomes 0 here;
    // -30 has already become 330.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // For R = Ry * Rx * Rz: r12 = -sin x, r10 / r11 give z, r02 / r22 give y (row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // With x at 90, yaw 30 and roll 10 come back as yaw 20 and roll 0.
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
