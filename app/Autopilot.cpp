/*
 * Plays the game through one simulated finger: each Drive call updates a position and a touching
 * flag, then hands both to the scene's input. The smart mode scores candidate world x positions
 * against the current platform's pieces, takes the best and solves the steering formula backwards
 * for the screen x that aims there. The random mode slides the finger towards random places.
 * Position and flag persist between calls, so a touch begins on one call and slides on later ones.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameStats.h"
#include "core/RunContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/GamePlay.h"
#include "level/Platform.h"
#include "level/Rings.h"
#include "snake/Player.h"
#include "snake/Snake.h"
#include "snake/Sphere.h"

namespace app {

namespace {

// Candidate lanes run from -1.6 to 1.6 in steps of 0.1, in world x.
constexpr float kLaneLimit = 1.6f;
constexpr float kLaneStep = 0.1f;
constexpr float kBallClearance = 0.32f;  // ball radius and a little room
constexpr float kLookAhead = 8.0f;
constexpr float kRampZone = 30.0f;  // platform-local z from which the bot lines up with the ring

// A piece reduced to what the scoring needs. Its length along z is not kept, so it counts as a
// point in that direction.
struct Thing {
    float x;
    float z;
    float halfWidth;
};

// World-space half width along x of what a piece shows: its first active mesh renderer.
float HalfWidthOf(const PlatformPieces::Piece& piece, float fallback) {
    const engine::MeshRenderer* renderer = PlatformPieces::Shown(piece);
    if (!renderer || !renderer->mesh()) return fallback;
    // Mesh bounds are in the mesh's own space, so the world scale is applied: an extent of 2 at
    // scale 0.5 gives a half width of 0.5. The absolute value covers a mirrored scale.
    const glm::vec3 extent = renderer->mesh()->boundsMax() - renderer->mesh()->boundsMin();
    const glm::vec3 scale = renderer->transform().lossyScale();
    return std::max(0.05f, 0.5f * std::abs(extent.x * scale.x));
}

std::vector<Thing> Collect(const PlatformPieces& pieces, PlatformPieces::Kind kind, float fallbackHalfWidth) {
    std::vector<Thing> things;
    for (const PlatformPieces::Piece& piece : pieces.pieces(kind)) {
        if (!piece.item->gameObject().activeInHierarchy()) continue;
        const glm::vec3 p = piece.item->transform().position();
        things.push_back({p.x, p.z, HalfWidthOf(piece, fallbackHalfWidth)});
    }
    return things;
}

// 1 close ahead, fading with distance; nothing behind or far away.
float AheadWeight(float dz) {
    // A piece up to 0.4 behind the lead still counts in full. Ahead, the weight is 1 below 2.5,
    // 0.5 at 5 and about 0.31 at 8, then drops to 0.
    if (dz < -0.4f || dz > kLookAhead) return 0.0f;
    return dz < 2.5f ? 1.0f : 2.5f / dz;
}

}  // namespace

// The seed is mixed with a constant, so this generator does not start from the same seed as one
// given the plain number.
Autopilot::Autopilot(Mode mode, std::uint64_t seed) : mode_(mode), random_(seed ^ 0xA5A5F00Dull) {}

void Autopilot::Drive(engine::Scene& scene) {
    if (mode_ == Mode::Smart)
        DriveSmart(scene);
    else
        DriveRandom(scene);
    scene.input().SetFinger(down_, finger_);
}

// Until the steering has registered the touch there is no anchor to solve against, so the finger
// stays where it is.
float Autopilot::ScreenXFor(engine::Scene& scene, float target) const {
    const hoop::GamePlay* game = hoop::GamePlay::Instance;
    const engine::Camera* camera = game ? hoop::RunContext::Of(scene).mainCamera : nullptr;
    if (!camera || !game->steering.isTouchDown) return finger_.x;
    // The steering aims at origin.x + (1.5 * fingerWorldX - anchor), the finger's world x taken
    // from the camera's: solve for the finger.
    const hoop::Steering& steering = game->steering;
    // With a gain of 1.5, a player origin of 0 and an anchor of 0.3, a target of 0.6 needs the
    // finger at 0.9 / 1.5 = 0.6.
    const float fingerWorldX = (target - steering.playerPositionOrigin.x + steering.touchPositionOrigin.x) /
                               hoop::Steering::kSteeringGain;
    const engine::Transform& view = camera->transform();
    glm::vec3 point = view.position() + view.forward() * hoop::Steering::kSteeringDepth;
    point.x = view.position().x + fingerWorldX;  // the steering reads the finger from the camera's x
    const glm::vec2 screen = scene.input().screenSize();
    return std::clamp(camera->WorldToScreenPoint(point).x, 0.0f, screen.x - 1.0f);
}

// Needs a live game and player, which DriveSmart checks first. Each lane gets a score and the
// highest wins; without a platform the current x is kept.
float Autopilot::ChooseLane() {
    hoop::GamePlay* game = hoop::GamePlay::Instance;
    hoop::Player* player = hoop::RunContext::Of(game->scene()).player.get();
    hoop::Platform* platform = game->level.platform.get();
    const float currentX = player->transform().position().x;
    float leadZ = player->transform().position().z;
    float chainLength = 0.0f;
    if (hoop::Snake* snake = player->snake1.get(); snake && !snake->spheres.empty()) {
        leadZ = snake->spheres.front()->transform().position().z;
        chainLength = leadZ - snake->TailPosition().z;
    }
    if (!platform) return currentX;
    const float localZ = leadZ - platform->transform().position().z;

    // Near the ramp the snake lines up with the ring, but still not through an obstacle.
    float ringPull = 0.0f;
    float ringX = 0.0f;
    if (localZ > kRampZone) {
        hoop::Rings* ring = game->level.rings.get();
        ringX = std::clamp(ring && ring->ring ? ring->ring->position().x : 0.0f, -1.2f, 1.2f);
        ringPull = 3.0f;
    }

    // The pieces must follow this platform before Collect reads them.
    pieces_.Follow(platform->gameObject());
    const auto obstacles = Collect(pieces_, PlatformPieces::Obstacles, 0.5f);
    const auto gaps = Collect(pieces_, PlatformPieces::Gaps, 0.6f);
    const auto pickups = Collect(pieces_, PlatformPieces::Pickups, 0.25f);
    const auto boosters = Collect(pieces_, PlatformPieces::Boosters, 0.3f);
    const bool fever = hoop::GameStats::isFever;

    float best = currentX;
    float bestScore = -1e9f;
    for (float c = -kLaneLimit; c <= kLaneLimit + 1e-4f; c += kLaneStep) {
        // Moving and leaving the centre cost a little: from 0 to 1.0 costs 0.28, so a close
        // pick-up worth 1.0 still pays for the move.
        float score = -0.25f * std::abs(c - currentX) - 0.03f * std::abs(c) - ringPull * std::abs(c - ringX);
        // A turn drags the tail along the rope: it must not sweep the chain through what it passes.
        const float sweepLow = std::min(c, currentX);
        const float sweepHigh = std::max(c, currentX);
        // True for a piece beside the chain, from just behind the lead to just past the tail, that
        // the sideways move would cross. Each candidate's sweep includes the current x, so a piece
        // already there costs all lanes alike.
        auto alongside = [&](const Thing& t) {
            const float dz = t.z - leadZ;
            return dz < -0.4f && dz > -chainLength - 0.5f && sweepLow < t.x + t.halfWidth + kBallClearance &&
                   sweepHigh > t.x - t.halfWidth - kBallClearance;
        };
        for (const Thing& o : obstacles) {
            const float w = AheadWeight(o.z - leadZ);
            const bool inTheWay = std::abs(c - o.x) < o.halfWidth + kBallClearance;
            // In fever, obstacles turn from a heavy cost into a small gain, while gaps below keep
            // their full cost.
            if (fever) {
                if (inTheWay) score += 0.6f * w;
                continue;
            }
            if (inTheWay) score -= 12.0f * w;
            if (alongside(o)) score -= 6.0f;
        }
        for (const Thing& g : gaps) {
            if (std::abs(c - g.x) < g.halfWidth + kBallClearance) score -= 14.0f * AheadWeight(g.z - leadZ);
            if (alongside(g)) score -= 6.0f;
        }
        for (const Thing& p : pickups)
            if (std::abs(c - p.x) < 0.45f) score += 1.0f * AheadWeight(p.z - leadZ);
        for (const Thing& b : boosters)
            if (std::abs(c - b.x) < 0.45f) score += 2.5f * AheadWeight(b.z - leadZ);
        // On a tie the lane tried first, the one with the lower x, stays.
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void Autopilot::DriveSmart(engine::Scene& scene) {
    using hoop::State;
    hoop::GamePlay* game = hoop::GamePlay::Instance;
    const glm::vec2 screen = scene.input().screenSize();
    const State state = hoop::GameStats::state;
    hoop::Player* player = game ? hoop::RunContext::Of(scene).player.get() : nullptr;
    if (!player || (state != State::Starting && state != State::Playing)) {
        down_ = false;
        return;
    }
    // Touching down takes a call of its own, so the steering can anchor before the finger slides.
    if (!down_) {
        // Touch down somewhere low in the middle; the steering anchors there.
        down_ = true;
        finger_ = {screen.x * 0.5f, screen.y * 0.25f};
        return;
    }
    if (!player->followCam) return;  // launched: hands off until the next platform
    finger_.x = ScreenXFor(scene, ChooseLane());
}

void Autopilot::DriveRandom(engine::Scene& scene) {
    using hoop::State;
    const glm::vec2 screen = scene.input().screenSize();
    const State state = hoop::GameStats::state;
    if (state != State::Starting && state != State::Playing) {
        down_ = false;
        return;
    }
    randomTimer_ -= scene.time().smoothDeltaTime();
    // The timer starts at 0, so the first call in play picks a target at once.
    if (randomTimer_ <= 0.0f) {
        randomTimer_ = random_.Range(0.2f, 0.9f);
        randomTargetX_ = random_.Range(0.05f, 0.95f) * screen.x;
        if (random_.Range(0, 8) == 0) down_ = false;
    }
    if (!down_) {
        down_ = true;
        finger_ = {randomTargetX_, screen.y * 0.25f};
        return;
    }
    // Each call covers a fifth of the remaining distance: from 100 towards 200 the finger goes to
    // 120, then 136.
    finger_.x += (randomTargetX_ - finger_.x) * 0.2f;
}

}  // namespace app
