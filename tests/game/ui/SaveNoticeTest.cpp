/*
 * Shows the save-failure notice in a built game and follows it on the canvas: a second call adds
 * no second notice, the text is the localized phrase, and it is gone once its time is over.
 */
#include <gtest/gtest.h>

#include "engine/canvas/UIText.h"
#include "engine/text/Localization.h"
#include "game/ui/ScreenWorld.h"
#include "ui/Notice.h"
#include "ui/SaveNotice.h"

namespace {

using testing_support::ScreenWorld;

TEST(SaveNotice, ShowsOnceOverTheScreensAndGoesAfterAFewSeconds) {
    ScreenWorld world;
    hoop::SaveNotice::Show(world.scene);
    hoop::SaveNotice::Show(world.scene);  // a second failure says nothing new
    engine::Transform& canvas = world.scene.Find("Canvas")->transform();
    // Looks the notice up afresh on each call, so a removed notice and a hidden one both come back
    // as null.
    auto shown = [&canvas] {
        engine::Transform* notice = canvas.Find("SaveNotice");
        return notice && notice->gameObject().activeInHierarchy() ? notice : nullptr;
    };
    ASSERT_NE(shown(), nullptr);
    // Find hands back a single object, so duplicates only come to light by counting the canvas's
    // children by name.
    std::size_t notices = 0;
    for (std::size_t i = 0; i < canvas.childCount(); ++i)
        notices += canvas.GetChild(i)->gameObject().name() == "SaveNotice";
    EXPECT_EQ(notices, 1u);
    const auto* text = shown()->GetChild(0)->gameObject().GetComponent<engine::UIText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), engine::Localization::Instance().Get(hoop::SaveNotice::kPhrase));
    world.StepSeconds(1.0f);
    EXPECT_NE(shown(), nullptr);
    // With the second already stepped, this ends 1.5 s past kShownSeconds.
    world.StepSeconds(hoop::Notice::kShownSeconds + 0.5f);
    EXPECT_EQ(shown(), nullptr);
}

}  // namespace
