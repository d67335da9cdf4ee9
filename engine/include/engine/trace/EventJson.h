#pragma once
// For the files that write events out (or read them back into fields): the JSON of event values.
#include <nlohmann/json.hpp>

#include "engine/trace/EventFields.h"

namespace engine {

nlohmann::json ToJson(const EventValue& value);
// An object, each name with its first value.
nlohmann::json ToJson(const EventFields& fields);
EventValue FromJson(const nlohmann::json& value);

}  // namespace engine
