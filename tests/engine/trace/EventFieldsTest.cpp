/*
 * Pins the JSON text of event fields in three ways: fields written by ToJson, text taken through
 * FromJson and back, and a whole line as Trace hands it to a listener. The comparisons are of
 * exact text, so a change in name order, number format or the place of time and event shows up
 * here. The last test borrows the one shared Trace and clears its listener and clock afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/trace/EventJson.h"
#include "engine/trace/Trace.h"

namespace {

using engine::EventFields;

// The fields as a trace line writes them: the JSON text the pinned traces were made with.
TEST(EventFields, WriteTheJsonTheTraceLinesHave) {
    struct Case {
        const char* what;
        EventFields fields;
        const char* json;
    };
    // The largest 64-bit unsigned value: passing through a signed integer or a double would change
    // its digits.
    const std::uint64_t big = 18446744073709551615u;
    const Case cases[] = {
        {"no fields", {}, "{}"},
        {"names in alphabetical order", {{"z", 1}, {"a", 2}, {"m", 3}}, R"({"a":2,"m":3,"z":1})"},
        {"a name given twice keeps its first value", {{"n", 1}, {"n", 2}}, R"({"n":1})"},
        {"kinds",
         {{"b", true}, {"s", "text"}, {"i", -3}, {"u", big}, {"null", nullptr}},
         R"({"b":true,"i":-3,"null":null,"s":"text","u":18446744073709551615})"},
        {"a float widened as it is, not rounded to its decimal",
         {{"x", 0.1f}, {"d", 0.5}},
         R"({"d":0.5,"x":0.10000000149011612})"},
        {"lists and nested fields",
         {{"c", {1, 2.5, "three"}}, {"o", EventFields{{"y", 2}, {"x", 1}}}},
         R"({"c":[1,2.5,"three"],"o":{"x":1,"y":2}})"},
        {"a list of fields",
         {{"l", engine::EventValue::Array{EventFields{{"k", 1}}, EventFields{}}}},
         R"({"l":[{"k":1},{}]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ToJson(c.fields).dump(), c.json) << c.what;
}

TEST(EventFields, JsonReadBackWritesTheSameText) {
    // The names stand in alphabetical order already, because nlohmann::json sorts object keys and
    // the text must come back unchanged.
    const char* text =
        R"({"a":[1,-2,3.25,"x",null,true,{"n":18446744073709551615}],"b":{},"c":[],"d":0.30000001192092896})";
    const nlohmann::json parsed = nlohmann::json::parse(text);
    EXPECT_EQ(engine::ToJson(engine::FromJson(parsed)).dump(), text);
}

// Each trace line starts with the time and the event, then the fields by name.
TEST(EventFields, ComeAfterTheTimeAndTheEventInATraceLine) {
    auto& trace = engine::Trace::Instance();
    std::vector<std::string> lines;
    trace.SetListener([&](const std::string&, const std::string& line) { lines.push_back(line); });
    trace.SetClock([] { return 1.25; });
    trace.Emit("ping", {{"z", 1}, {"a", 2}});
    // The listener holds a reference to the local lines, so it has to be removed before the test
    // returns, and before an assertion can end it early.
    trace.SetListener({});
    trace.SetClock({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"t":1.25,"ev":"ping","a":2,"z":1})");
}

}  // namespace
