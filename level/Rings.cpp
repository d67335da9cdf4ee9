/*
 * Sets a ring's motion when it starts, answers hits, places gems, and takes the ring away by one
 * of two exits. Motion is layered: endless tweens turn `rotator` for the side swing and `ring` for
 * the disc's own turn, so both run at once without sharing a target. The forward exit ends those
 * tweens before it lays new ones on the same transforms, while the drop moves the root alone.
 * Motion and gem spots draw from one shared generator, so adding, dropping or reordering a draw
 * changes the results that follow.
 */
#include "level/Rings.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "snake/GravityAttractor.h"
#include "snake/Layers.h"

namespace hoop {

namespace {

engine::Random& Rng() {
    return engine::Random::Shared();
}

// A uniform point inside the unit circle: first the angle, then the distance.
glm::vec2 InsideUnitCircle() {
    const float angle = Rng().Range(0.0f, glm::two_pi<float>());
    // The area within a distance grows with its square, so the root keeps points from crowding the
    // centre: a draw of 0.25 gives distance 0.5, and the circle of that radius holds a quarter of
    // the area.
    const float distance = std::sqrt(Rng().Value());
    return distance * glm::vec2(std::cos(angle), std::sin(angle));
}

// 0 eases the swing at both ends of its arc; other values keep a constant speed with a sharp
// reversal.
engine::Ease SwingEase(int e) {
    return e != 0 ? engine::Ease::Linear : engine::Ease::InOutSine;
}

void TintHole(engine::MeshRenderer* renderer) {
    if (renderer && renderer->material()) renderer->material()->SetColor(GameStats::color);
}

engine::Camera* ViewCamera(engine::Scene& scene) {
    if (engine::Camera* camera = RunContext::Of(scene).mainCamera) return camera;
    return engine::Camera::Main(scene);
}

}  // namespace

void Rings::Start() {
    // Only this version of Start switches the attractor off. RingsBoss and RingsFunnel override
    // Start without calling it, which is what leaves theirs on.
    if (attractor) attractor->gameObject().SetActive(false);
    AddRandomSideSwing();
    AddRingRotation();
    UpdateColor();
}

void Rings::AddRandomSideSwing() {
    // Exactly one of the two swings is chosen, since both tween the rotation of `rotator` and
    // would fight over it.
    if (Rng().Range(0, 2) != 0)
        AddSideZRotation();
    else
        AddSideRotation();
}

void Rings::AddSideRotation() {
    sideRotation = true;
    const float d = Rng().Range(2.0f, 4.0f);
    float a = Rng().Range(10.0f, 25.0f);
    // A sway shape draws a second time and the narrower angle replaces the first, so it uses one
    // more random number than the other shapes.
    if (IsSwayShape()) a = Rng().Range(5.0f, 15.0f);
    const int e = Rng().Range(0, 2);
    // The check comes after the draws, so a ring without a rotator uses up as many random numbers
    // as one with it.
    if (!rotator) return;
    // Starting at one end makes the yoyo tween cover the whole arc. With a = 20 and d = 3 the ring
    // goes from -20 to 20 degrees in 3 seconds and back in 3 more.
    rotator->SetLocalEulerAngles({0.0f, -a, 0.0f});
    scene()
        .tweens()
        .LocalRotate(*rotator, {0.0f, a, 0.0f}, d)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(SwingEase(e));
}

void Rings::AddSideZRotation() {
    const float d = Rng().Range(1.5f, 3.0f);
    const float a = Rng().Range(10.0f, 25.0f);
    const int e = Rng().Range(0, 2);
    if (!rotator) return;
    rotator->SetLocalEulerAngles({0.0f, 0.0f, -a});
    scene()
        .tweens()
        .LocalRotate(*rotator, {0.0f, 0.0f, a}, d)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(SwingEase(e));
}

// Does nothing unless `ringRotation` is set. A sway shape rocks near a side-on heading; other
// shapes either rock between their present yaw and a random heading or spin without end.
void Rings::AddRingRotation() {
    if (!ringRotation) return;
    auto& tweens = scene().tweens();
    if (IsSwayShape()) {
        const float d = Rng().Range(5.0f, 10.0f);
        const int e = Rng().Range(0, 2);
        const float startYaw = e != 0 ? -90.0f : 90.0f;
        // The target stays within 45 degrees of the start and on the same side: from a start of
        // 90, a target of 120 gives a sway of 30 degrees.
        const float targetYaw = e != 0 ? Rng().Range(-45.0f, -135.0f) : Rng().Range(45.0f, 135.0f);
        if (!ring) return;
        ring->SetLocalEulerAngles({0.0f, startYaw, 0.0f});
        tweens.LocalRotate(*ring, {0.0f, targetYaw, 0.0f}, d)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
        return;
    }
    const int c = Rng().Range(0, 2);
    const float d = Rng().Range(5.0f, 10.0f);
    if (c != 0) {
        const float heading = Rng().Range(0.0f, 360.0f);
        if (!ring) return;
        // The present x and z angles go into the target, so only the yaw changes and any tilt the
        // disc has is kept.
        const glm::vec3 from = ring->localEulerAngles();
        tweens.LocalRotate(*ring, {from.x, heading, from.z}, d)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
        return;
    }
    Spin(d, Rng().Range(0, 2));
}

// Each loop adds a full turn to where the last one ended, and linear easing keeps the speed even
// across the joins: 10 seconds a turn is 36 degrees a second.
void Rings::Spin(float seconds, int direction) {
    if (!ring) return;
    const float turn = direction == 0 ? 360.0f : -360.0f;
    scene()
        .tweens()
        .LocalRotate(*ring, {0.0f, turn, 0.0f}, seconds, engine::RotateMode::LocalAxisAdd)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);
}

void Rings::UpdateColor() {
    TintHole(hole);
    TintHole(hole2);
}

void Rings::Hit(const glm::vec3&) {
    if (inParticles) inParticles->Play();
}

void Rings::StopAndStraighten() {
    // Checker and shapes go off first, so the ring can't be touched while it is still moving away.
    if (checker) checker->SetEnabled(false);
    std::vector<engine::Collider*> shapes;
    gameObject().GetComponentsInChildren(shapes);
    for (engine::Collider* shape : shapes)
        if (shape->enabled()) shape->SetEnabled(false);
    // The ring clears away over the next platform's start: it casts no shadow there.
    std::vector<engine::MeshRenderer*> looks;
    gameObject().GetComponentsInChildren(looks);
    for (engine::MeshRenderer* look : looks) look->SetCastShadows(false);
    if (attractor) {
        attractor->SetEnabled(false);
        attractor->gameObject().SetActive(false);
    }
    auto& tweens = scene().tweens();
    // The endless tweens must end before the straightening ones begin, otherwise both would write
    // the same rotation. The identity rotation is written with w first; `rotator` reaches it in
    // 0.5 seconds and `ring` in 1.
    tweens.Kill(&transform());
    if (rotator) {
        tweens.Kill(rotator);
        tweens.LocalRotateQuaternion(*rotator, glm::quat(1, 0, 0, 0), 0.5f);
    }
    if (ring) {
        tweens.Kill(ring);
        tweens.LocalRotateQuaternion(*ring, glm::quat(1, 0, 0, 0), 1.0f);
    }
}

void Rings::ShiftRotator(const glm::vec3& offset) {
    if (!rotator) return;
    // Subtracting the hole's place makes the hole, not the disc's middle, land on the offset: with
    // the hole at z 1 and an offset of z 0.25, the rotator moves by -0.75. Without a hole centre
    // the offset is used as it is.
    const glm::vec3 holeLocal = holeCenter ? holeCenter->localPosition() : glm::vec3(0.0f);
    scene().tweens().MoveBy(*rotator, offset - holeLocal, 1.0f);
}

void Rings::MoveOnNext() {
    // This has to come first, because it kills tweens on the root and on `rotator`, and the next
    // two calls start new ones there.
    StopAndStraighten();
    ShiftRotator(centerOffset + glm::vec3(0.0f, 0.0f, 0.25f));
    LeaveBehind();
}

void Rings::LeaveBehind() {
    // The camera swoops on to the next platform, which starts just past this ring: the ring drops
    // out of sight where it stands, instead of flying back over the camera and filling the view.
    scene()
        .tweens()
        .MoveBy(transform(), {0.0f, -kLeaveSink, 0.0f}, kLeaveSeconds)
        .SetEase(engine::Ease::InQuad);
    // The 2 second delay outlasts the 0.7 second sink and the 1 second moves of the rotator and
    // disc, so they finish before their transforms are destroyed.
    scene().Destroy(&gameObject(), kLeaveDestroyDelay);
}

// Tilts the ring by 5 degrees and brings it to height -0.5, in 0.5 seconds when `isOnRing` is set
// and 1.5 otherwise. The ring is kept, and its swing goes on.
void Rings::MoveDown(bool isOnRing) {
    const float d = isOnRing ? 0.5f : 1.5f;
    auto& tweens = scene().tweens();
    tweens.RotateBy(transform(), {5.0f, 0.0f, 0.0f}, d);
    tweens.MoveY(transform(), -0.5f, d).SetEase(engine::Ease::InSine);
}

void Rings::DropOut(float degrees, float turnSeconds, float y, float sinkSeconds, engine::Ease ease) {
    auto& tweens = scene().tweens();
    // Only the root's tweens are killed, so the disc keeps swinging as it falls. Both durations
    // should stay within the 1 second before the destroy, or the motion is cut short.
    tweens.Kill(&transform());
    tweens.RotateBy(transform(), {degrees, 0.0f, 0.0f}, turnSeconds);
    tweens.MoveY(transform(), y, sinkSeconds).SetEase(ease);
    scene().Destroy(&gameObject(), 1.0f);
}

void Rings::Explode() {
    DropOut(45.0f, 0.5f, -12.0f, 0.5f, engine::Ease::InSine);
}

void Rings::SpawnGems() {
    auto* physics = scene().GetSystem<engine::PhysicsWorld>();
    for (int g = 0; g < kGemCount; ++g) {
        glm::vec3 spot(0.0f, 1.9f, 0.0f);
        for (int attempt = 1; attempt <= kGemTries; ++attempt) {
            // Doubling the unit circle gives spots up to 2 units from the disc's axis. The point's
            // second coordinate becomes z, because the disc lies flat in its local x-z plane.
            const glm::vec2 p = InsideUnitCircle() * 2.0f;
            spot.x = p.x;
            spot.z = p.y;
            // The last try ends the search whatever is there, so a crowded disc still gets its
            // gems. Without physics or a ring there is nothing to test, and the first spot is
            // taken.
            if (attempt == kGemTries || !physics || !ring) break;
            const glm::vec3 world = ring->TransformPoint(spot);
            if (physics->OverlapSphere(world, kGemClearance, engine::LayerMask({layers::kObstacle})).empty())
                break;
        }
        CreateGem(spot);
    }
}

// `position` is in the disc's own space. The gem becomes a child of `ring`, so it turns and swings
// with the disc.
void Rings::CreateGem(const glm::vec3& position) {
    if (!ring) return;
    engine::GameObject* gem =
        scene().Spawn(gemTemplate, ring->TransformPoint(position), ring->rotation(), ring);
    if (gem) gem->transform().SetLocalPosition(position);
}

void Rings::ShowPlus(float posX) {
    engine::GameObject* label = scene().Spawn(hitRing_label);
    if (!label) return;
    engine::Transform& t = label->transform();
    auto* text = label->GetComponent<engine::TextLabel>();
    if (text) text->SetAlpha(1.0f);
    if (engine::Camera* camera = ViewCamera(scene())) t.SetParent(&camera->transform(), true);
    // The world position is set after parenting, so the label starts at the ring and from then on
    // travels with the camera.
    t.SetPosition({posX, 4.0f, transform().position().z - 0.5f});
    t.SetLocalScale(glm::vec3(0.0f));
    auto& tweens = scene().tweens();
    // The label pops up to full size in 0.3 seconds while rising 2 units over 1 second. At 0.5 it
    // starts to grow to 1.5 and fade, both done by 0.8, ahead of the destroy at 1.
    tweens.Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    tweens.MoveBy(t, {0.0f, 2.0f, 0.0f}, 1.0f).SetEase(engine::Ease::OutBack);
    if (text) {
        text->SetText("+" + std::to_string(GameStats::combo));
        tweens
            .Fade([text] { return text->color(); }, [text](const glm::vec4& c) { text->SetColor(c); }, 0.0f,
                  0.3f, text)
            .SetDelay(0.5f);
    }
    tweens.Scale(t, 1.5f, 0.3f).SetDelay(0.5f);
    scene().Destroy(label, 1.0f);
}

}  // namespace hoop
