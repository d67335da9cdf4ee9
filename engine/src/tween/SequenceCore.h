#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "TweenCore.h"

namespace engine::detail {

// A timeline of child tweens and callbacks. Its playhead position is remapped by its own ease;
// children are then moved to the remapped time and apply their own eases on top.
class SequenceCore : public TweenCore {
  public:
    SequenceCore();

    void Insert(float at, const std::shared_ptr<TweenCore>& child);
    void Append(const std::shared_ptr<TweenCore>& child) { Insert(duration, child); }
    void Join(const std::shared_ptr<TweenCore>& child) { Insert(lastInsert_, child); }
    void Prepend(const std::shared_ptr<TweenCore>& child);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void InsertCallback(float at, std::function<void()> callback);
    // The plain delay of a sequence is an interval at its front, replayed on every loop.
    void SetDelay(float seconds) override { PrependInterval(seconds); }
    void SetOneTimeDelay(float seconds) { TweenCore::SetDelay(seconds); }
    bool Targets(const void* object) const override;

  protected:
    bool Startup() override;
    void Apply(float prevPosition, int prevCycle, UpdateMode mode) override;
    void KillChildren() override;

  private:
    struct Item {
        float start;
        float end;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };

    bool Accepts(const TweenCore& child) const;
    void Place(Item item);
    void Shift(float seconds);
    // Timeline time of a playhead position in `cycle`.
    float Timeline(float pos, int cycle) const;
    // Plays the part of one cycle between two playhead positions.
    void PlaySpan(int cycle, float from, float to, bool includeFrom, UpdateMode mode);
    // Sets every child to its state at one playhead position, without firing inserted callbacks.
    void PlaceAll(float pos, int cycle, UpdateMode mode);
    void MoveChild(const Item& item, float time, UpdateMode mode);

    std::vector<Item> items_;  // by start time, then insertion order
    float lastInsert_ = 0.0f;
    bool fresh_ = true;  // the playhead stands at a fresh start: a callback at the very start fires
};

}  // namespace engine::detail
