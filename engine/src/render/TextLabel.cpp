/*
 * Lists a label in its scene's RenderWorld while enabled, and gets its plain text by running text_
 * through RichText::Strip.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/RichText.h"

namespace engine {

std::string TextLabel::plainText() const {
    return RichText::Strip(text_);
}

void TextLabel::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}

void TextLabel::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(this);
}

}  // namespace engine
