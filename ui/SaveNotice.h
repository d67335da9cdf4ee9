#pragma once

namespace engine {
class Scene;
}

namespace hoop {

// The notice (Notice) when progress cannot be saved (a read-only data folder, a store that refuses
// writes), shown while no other of its kind is.
class SaveNotice {
  public:
    static constexpr const char* kPhrase = "Progress can't be saved right now";

    static void Show(engine::Scene& scene);
};

}  // namespace hoop
