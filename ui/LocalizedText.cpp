/*
 * Looks the phrase up again on every enable; without a UIText on the object it does nothing.
 */
#include "ui/LocalizedText.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace hoop {

void LocalizedText::OnEnable() {
    if (auto* text = gameObject().GetComponent<engine::UIText>())
        text->SetText(engine::Localization::Instance().Get(phrase));
}

}  // namespace hoop
