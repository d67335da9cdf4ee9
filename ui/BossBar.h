#pragma once
#include "engine/scene/Component.h"

namespace hoop {

// The boss bar: shown on the boss platform, emptied by one step per boss hit.
class BossBar : public engine::Component {
  public:
    static inline BossBar* Instance = nullptr;

    int currentAmount = 0;
    int maxAmount = 0;
    float fillAmount = 1.0f;
    float opacity = 0.0f;

    bool isDone() const { return currentAmount >= maxAmount; }

    void Awake() override;
    void OnDestroy() override;
    void Reset();
    void Show();
    void UpdateProgress(bool animated);
};

}  // namespace hoop
