#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct EventField;

// One value of an event: null, a bool, a whole number, a real number, text, a list of values or
// named values of its own. Written as JSON by the trace and the analytics store; building one
// needs no JSON library.
class EventValue {
  public:
    using Array = std::vector<EventValue>;
    using Object = std::vector<EventField>;

    // Defined below, once EventField is complete: the variant's own members need it whole.
    EventValue();
    EventValue(std::nullptr_t);
    EventValue(bool on);
    template <class Whole>
    requires(std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>) EventValue(Whole n);
    EventValue(double x);
    EventValue(float x);
    EventValue(const char* text);
    EventValue(std::string text);
    EventValue(std::string_view text);
    // {a, b, c}: a list.
    EventValue(std::initializer_list<EventValue> items);
    EventValue(Array items);
    EventValue(Object fields);

    using Variant =
        std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;
    const Variant& variant() const { return value_; }

  private:
    Variant value_;
};

struct EventField {
    std::string name;
    EventValue value;
};

inline EventValue::EventValue() = default;
inline EventValue::EventValue(std::nullptr_t) {}
inline EventValue::EventValue(bool on) : value_(on) {}
template <class Whole>
requires(std::is_integral_v<Whole> && !std::is_same_v<Whole, bool>) EventValue::EventValue(Whole n) {
    if constexpr (std::is_signed_v<Whole>)
        value_ = static_cast<std::int64_t>(n);
    else
        value_ = static_cast<std::uint64_t>(n);
}
inline EventValue::EventValue(double x) : value_(x) {}
inline EventValue::EventValue(float x) : value_(static_cast<double>(x)) {}
inline EventValue::EventValue(const char* text) : value_(std::string(text)) {}
inline EventValue::EventValue(std::string text) : value_(std::move(text)) {}
inline EventValue::EventValue(std::string_view text) : value_(std::string(text)) {}
inline EventValue::EventValue(std::initializer_list<EventValue> items) : value_(Array(items)) {}
inline EventValue::EventValue(Array items) : value_(std::move(items)) {}
inline EventValue::EventValue(Object fields) : value_(std::move(fields)) {}

// An event's named values, in the order given: {{"level", 3}, {"complete", true}}. A name given
// twice keeps its first value. Written out, the names come in alphabetical order.
class EventFields {
  public:
    EventFields() = default;
    EventFields(std::initializer_list<EventField> fields) : fields_(fields) {}

    void Add(std::string name, EventValue value) { fields_.push_back({std::move(name), std::move(value)}); }
    bool empty() const { return fields_.empty(); }
    const std::vector<EventField>& fields() const { return fields_; }
    // As a value, to nest inside another event's fields or a list.
    operator EventValue() const { return EventValue(fields_); }

  private:
    std::vector<EventField> fields_;
};

}  // namespace engine
