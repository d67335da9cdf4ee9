#pragma once
// The screen rectangles of a screen's named parts, for checks that they stay on the screen and
// clear of one another at every window shape.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace testing_support {

struct ScreenPart {
    std::string name;
    engine::CanvasRect pixels;
};

// The first object of that name under `root`, depth first.
inline engine::Transform* FindUnder(engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = FindUnder(*child, name)) return found;
    }
    return nullptr;
}

// The named parts under `root` that are shown now, in pixels; a name not found fails the test.
inline std::vector<ScreenPart> ShownParts(engine::Transform& root, const std::vector<std::string>& names) {
    std::vector<ScreenPart> parts;
    for (const std::string& name : names) {
        engine::Transform* found = FindUnder(root, name);
        EXPECT_NE(found, nullptr) << name;
        if (!found || !found->gameObject().activeInHierarchy()) continue;
        auto* rect = found->gameObject().GetComponent<engine::RectTransform>();
        if (rect) parts.push_back({name, rect->ScreenRect()});
    }
    return parts;
}

// Fails for every part that leaves the band [bottom, top] of the screen or its sides, and for
// every two parts that overlap.
inline void ExpectApartAndInside(const std::vector<ScreenPart>& parts, glm::vec2 screen, float bottom,
                                 float top) {
    constexpr float kSlack = 0.5f;  // rounding of the pixel rectangles
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::CanvasRect& a = parts[i].pixels;
        EXPECT_TRUE(a.min.x >= -kSlack && a.max.x <= screen.x + kSlack && a.min.y >= bottom - kSlack &&
                    a.max.y <= top + kSlack)
            << parts[i].name << " leaves the screen: (" << a.min.x << ", " << a.min.y << ") to (" << a.max.x
            << ", " << a.max.y << ")";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const engine::CanvasRect& b = parts[j].pixels;
            const bool overlap = a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x &&
                                 a.min.y + kSlack < b.max.y && b.min.y + kSlack < a.max.y;
            EXPECT_FALSE(overlap) << parts[i].name << " overlaps " << parts[j].name;
        }
    }
}

}  // namespace testing_support
