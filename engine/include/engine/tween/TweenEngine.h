#pragma once

namespace engine {

class TweenEngine {
public:
    void Update(float dt);
    int Kill(const void* target, bool complete = false);
};

}  // namespace engine
