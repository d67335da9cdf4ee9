/*
 * Keeps the canvases of one scene, hashes what they would draw and turns finger input into button
 * holds and clicks. Drawing order is shared: the fingerprint follows it forwards, hit testing
 * backwards, so the topmost thing gets the touch. Routing has no update step of its own here;
 * asking fingerConsumed() or heldButton() runs it, at most once per frame, and both answer from
 * the state it leaves.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "canvas/CanvasWalk.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIBall.h"
#include "engine/canvas/UIButton.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

CanvasSystem& CanvasSystem::Of(Scene& scene) {
    if (CanvasSystem* system = scene.GetSystem<CanvasSystem>()) return *system;
    return *scene.AddSystem(std::make_unique<CanvasSystem>(scene));
}

CanvasSystem* CanvasSystem::Find(const Scene& scene) {
    return scene.GetSystem<CanvasSystem>();
}

void CanvasSystem::Add(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void CanvasSystem::Remove(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

namespace {

// FNV-1a over the bytes of plain values.
class Fnv {
  public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    void Add(const std::string& text) {
        // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
        // hashes other bytes than "a" then "bc".
        Add(text.size());
        for (const char c : text) Add(c);
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void AddText(Fnv& fnv, const UIText& text) {
    fnv.Add(text.text());
    fnv.Add(text.fontSize());
    fnv.Add(text.outlineWidth());
    fnv.Add(text.outlineColor());
    fnv.Add(text.shadowOffset());
    fnv.Add(text.shadowColor());
    fnv.Add(text.lineSpacing());
    fnv.Add(text.horizontalAlign());
    fnv.Add(text.verticalAlign());
    fnv.Add(text.wordWrap());
    fnv.Add(text.shrinkToFit());
    // Sprites count by address, so swapping one changes the hash but altering the same object in
    // place does not.
    for (const auto& sprite : text.sprites()) fnv.Add(sprite.get());
}

}  // namespace

// Depends on order as well as content: two overlapping items that trade places feed the same
// values in another sequence and so give another hash.
std::uint64_t CanvasSystem::Fingerprint(glm::vec2 screen) const {
    Fnv fnv;
    fnv.Add(screen);
    for (const Canvas* canvas : DrawOrder()) {
        for (const CanvasDrawItem& item : canvas->BuildDrawList(screen)) {
            fnv.Add(item.toPixels);
            fnv.Add(item.rect);
            fnv.Add(item.color);
            fnv.Add(item.opacity);
            if (item.image) {
                fnv.Add(item.image->sprite().get());
                fnv.Add(item.image->cornerRadius());
                fnv.Add(item.image->fillMethod());
                fnv.Add(item.image->fillAmount());
            } else if (item.text) {
                AddText(fnv, *item.text);
            } else if (item.ball) {
                fnv.Add(item.ball->material().get());
                fnv.Add(item.ball->yaw());
            }
        }
    }
    return fnv.value();
}

std::vector<Canvas*> CanvasSystem::DrawOrder() const {
    std::vector<Canvas*> order = canvases_;
    std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder() != b->sortOrder()) return a->sortOrder() < b->sortOrder();
        // Ids break ties because std::sort does not keep equal elements in place; without this,
        // canvases of equal order could swap between calls.
        return a->gameObject().id() < b->gameObject().id();
    });
    return order;
}

CanvasSystem::Hit CanvasSystem::HitTest(glm::vec2 pixel) const {
    const glm::vec2 screen = scene_->input().screenSize();
    const std::vector<Canvas*> order = DrawOrder();
    // Backwards through the draw order: with sort orders 0 and 5, the canvas at 5 is asked first,
    // and one at 0 only if nothing there was hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas& canvas = **it;
        const float scale = canvas.ScaleFactor(screen);
        // The last target in draw order under the pixel is the topmost.
        std::optional<Hit> top;
        canvas_detail::Walk(
            canvas, screen, false, [&](GameObject& object, const canvas_detail::WalkState& s) {
                if (!s.receiving || !s.blocksRaycasts) return;
                UIButton* own = object.GetComponent<UIButton>();
                // A disabled button counts as absent, though an image on the same object can still
                // block the touch.
                if (own && !own->enabled()) own = nullptr;
                const UIImage* image = object.GetComponent<UIImage>();
                const bool blocker = image && image->enabled() && image->raycastTarget();
                if (!own && !blocker) return;
                if (!canvas_detail::Contains(canvas_detail::ToPixels(s.node, scale), s.node.rect, pixel))
                    return;
                // An image without a button of its own passes the hit to the button the walk
                // carries, so pressing a picture inside a button presses that button.
                UIButton* button = own ? own : s.button;
                // A button that cannot be used still yields a target, with a null button: it stops
                // the touch from reaching what lies beneath.
                top = Hit{true, button && button->IsInteractable() ? button : nullptr};
            });
        if (top) return *top;
    }
    return {};
}

void CanvasSystem::Release(bool click, std::vector<UIButton*>& clicked) {
    if (!held_) return;
    held_->SetHeld(false);
    // Only collected here; Route() fires the clicks once its own state is settled.
    if (click) clicked.push_back(held_);
    held_ = nullptr;
}

void CanvasSystem::Route() {
    const std::uint64_t frame = scene_->time().frameCount();
    // The flag is needed for the first call, when the stored frame number does not yet stand for a
    // routed frame.
    if (routedOnce_ && routedFrame_ == frame) return;
    routedOnce_ = true;
    routedFrame_ = frame;
    // A capture outlives its release until the next routed frame, so the frame of the release
    // still reports the finger as consumed.
    if (captureEnds_) captured_ = captureEnds_ = false;

    const Input& input = scene_->input();
    std::vector<UIButton*> clicked;
    if (input.pressedThisFrame()) {
        // A new press drops a button still held from before, without a click.
        Release(false, clicked);
        const Hit hit = HitTest(input.fingerPosition());
        // A button that shares its touch is held and can click, yet leaves the finger free for
        // others.
        captured_ = hit.target && !(hit.button && hit.button->sharesTouch());
        captureEnds_ = false;
        held_ = hit.button;
    }
    if (held_ && !held_->IsInteractable()) Release(false, clicked);
    if (captured_ || held_) {
        const bool over = held_ && HitTest(input.fingerPosition()).button == held_;
        // The second test also ends a hold whose release frame was never routed. A press and
        // release in one frame still click, as held_ was set just above.
        if (input.releasedThisFrame() || !input.fingerDown()) {
            Release(over, clicked);
            captureEnds_ = captured_;
        } else if (held_) {
            // Sliding off only lifts the held look; held_ stays, so sliding back on before release
            // still clicks.
            held_->SetHeld(over);
        }
    }
    // After the routing: a click may show and hide screens, even this canvas.
    for (UIButton* button : clicked) button->Fire();
}

bool CanvasSystem::fingerConsumed() {
    Route();
    return captured_;
}

UIButton* CanvasSystem::heldButton() {
    Route();
    return held_;
}

void CanvasSystem::OnObjectDestroyed(GameObject& object) {
    // Clears the pointer without SetHeld() or a click, so that later routing cannot touch a
    // destroyed button.
    if (held_ && &held_->gameObject() == &object) held_ = nullptr;
}

}  // namespace engine
