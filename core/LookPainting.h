#pragma once
#include <memory>

namespace engine {
class Texture;
}

namespace hoop {

struct Backdrop;
struct BallSkin;

// The pictures of the looks, painted in code. A skin pattern is laid out in the sphere's
// own mapping (u around the up axis, v from pole to pole) and wraps seamlessly around; a
// backdrop is a 9:16 picture: its gradient with its own scenery over it. Both are painted when
// their pixels are first wanted (engine::Texture::Painted), so a scene nobody draws skips them.
std::shared_ptr<engine::Texture> PaintSkinPattern(const BallSkin& skin);
std::shared_ptr<engine::Texture> PaintBackdrop(const Backdrop& backdrop);

}  // namespace hoop
