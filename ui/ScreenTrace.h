#pragma once
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace hoop {

// Writes a `screen` event with the screen's name to the trace each time its object opens.
class ScreenTrace : public engine::Component {
  public:
    explicit ScreenTrace(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void OnEnable() override;

  private:
    std::string name_;
};

}  // namespace hoop
