/*
 * Runs the swinging hand hint. Show starts an endless swing and a fade-in; Update then watches the
 * game state and calls Hide once it leaves Starting. Hide stops the swing and fades the hand out,
 * and isActive makes that happen once for each Show.
 */
#include "ui/Tutorial.h"

#include "core/GameStats.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"

namespace hoop {

void Tutorial::Start() {
    if (gesture) gesture->SetActive(false);
    isActive = false;
}

void Tutorial::Update() {
    if (!isActive || GameStats::state == State::Starting) return;
    const bool runOver = GameStats::state != State::Playing;
    Hide();
    // Hide has just started a fade-out; it is killed here and the hand switched off directly,
    // without waiting for its end.
    if (!runOver) return;
    // Ended, won or back to the menu: gone at once, not fading over the screen that opens.
    if (gestureSprite) scene().tweens().Kill(gestureSprite);
    if (gesture) gesture->SetActive(false);
}

engine::Tween Tutorial::FadeTo(float alpha) {
    // The lambdas copy the sprite pointer, not `this`. The sprite is also the key by which Show
    // and Update kill a running fade.
    engine::SpriteRenderer* sprite = gestureSprite;
    return scene().tweens().Fade([sprite] { return sprite->color(); },
                                 [sprite](const glm::vec4& c) { sprite->SetColor(c); }, alpha, kFadeSeconds,
                                 sprite);
}

void Tutorial::Show() {
    isActive = true;
    if (!gesture) return;
    gesture->SetActive(true);
    engine::Transform& hand = gesture->transform();
    glm::vec3 at = hand.localPosition();
    // The yoyo swings between its start and +kSwing, so the hand must begin at -kSwing to cover
    // both sides.
    at.x = -kSwing;
    hand.SetLocalPosition(at);
    // A fade-out still running from a quick retry must not hide the hand again.
    if (gestureSprite) scene().tweens().Kill(gestureSprite);
    slide = scene()
                .tweens()
                .LocalMoveX(hand, kSwing, kSwingSeconds)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::InOutSine);
    if (gestureSprite) FadeTo(1.0f);
}

void Tutorial::Hide() {
    if (!isActive) return;
    isActive = false;
    slide.Kill(false);
    if (!gestureSprite) {
        if (gesture) gesture->SetActive(false);
        return;
    }
    engine::GameObject* hand = gesture;
    FadeTo(0.0f).OnComplete([hand] {
        if (hand) hand->SetActive(false);
    });
}

}  // namespace hoop
