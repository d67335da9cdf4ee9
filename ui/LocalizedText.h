#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace hoop {

// Fills the text label on its object with a translated phrase each time it is enabled; a screen
// that writes its own text into the label disables it first.
class LocalizedText : public engine::Component {
  public:
    LocalizedText() = default;
    explicit LocalizedText(std::string phraseName) : phrase(std::move(phraseName)) {}

    std::string phrase;  // the phrase's English text

    void OnEnable() override;
};

}  // namespace hoop
