#include "engine/tween/TweenEngine.h"

namespace engine {
void TweenEngine::Update(float) {}
int TweenEngine::Kill(const void*, bool) { return 0; }
}  // namespace engine
