/*
 * Converts event values and field lists to JSON and back. ToJson and ObjectJson call each other to
 * walk nested arrays and objects, and FromJson recurses the same way over a JSON tree, so the call
 * depth follows the nesting of the data.
 */
#include "engine/trace/EventJson.h"

namespace engine {

namespace {

nlohmann::json ObjectJson(const std::vector<EventField>& fields) {
    nlohmann::json object = nlohmann::json::object();
    // emplace leaves an existing key alone, so of two fields with the same name the first is kept.
    for (const EventField& field : fields) object.emplace(field.name, ToJson(field.value));
    return object;
}

}  // namespace

nlohmann::json ToJson(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, EventValue::Array>) {
                // An explicit array matters when there are no items: a default json is null and
                // would stay null with nothing pushed.
                nlohmann::json array = nlohmann::json::array();
                for (const EventValue& item : v) array.push_back(ToJson(item));
                return array;
            } else if constexpr (std::is_same_v<V, EventValue::Object>) {
                return ObjectJson(v);
            } else {
                return nlohmann::json(v);
            }
        },
        value.variant());
}

nlohmann::json ToJson(const EventFields& fields) {
    return ObjectJson(fields.fields());
}

EventValue FromJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return value.get<std::int64_t>();
        // Parsed text gives 5 as unsigned and -5 as signed, so integers of one field may come back
        // as different types.
        case nlohmann::json::value_t::number_unsigned:
            return value.get<std::uint64_t>();
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::array: {
            EventValue::Array items;
            for (const auto& item : value) items.push_back(FromJson(item));
            return items;
        }
        case nlohmann::json::value_t::object: {
            EventValue::Object fields;
            for (auto it = value.begin(); it != value.end(); ++it)
                fields.push_back({it.key(), FromJson(it.value())});
            return fields;
        }
        // Null lands here; binary and discarded values do too, and become null.
        default:
            return nullptr;
    }
}

}  // namespace engine
