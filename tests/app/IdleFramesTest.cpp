#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/IdleFrames.h"
#include "game/ui/ScreenWorld.h"
#include "ui/BackNavigation.h"
#include "ui/PauseUI.h"

namespace {

using app::IdleFrames;
using app::SceneLook;
using Step = IdleFrames::Step;
using testing_support::ScreenWorld;
using testing_support::WorldOptions;

TEST(IdleFrames, AnIdleWindowDrawsAFrameOnlyWhenItWouldLookDifferent) {
    struct Frame {
        bool idle;
        bool seen;
        std::uint64_t look;
        Step step;
    };
    const std::vector<Frame> frames = {
        {false, true, 0, Step::Draw},  // playing: every frame drawn
        {false, true, 0, Step::Draw},
        {true, true, 7, Step::Draw},      // paused: its first frame drawn,
        {true, true, 7, Step::ShowLast},  // then shown again while it looks the same
        {true, true, 7, Step::ShowLast},
        {true, true, 8, Step::Draw},      // a button pressed on the pause screen
        {true, false, 8, Step::Skip},     // minimised: nothing shown at all
        {true, true, 8, Step::ShowLast},  // back: the last frame is still right
        {false, false, 0, Step::Skip},    // an advert counting down in a hidden window
        {false, true, 0, Step::Draw},
        {true, true, 8, Step::Draw},  // idle again after moving frames: drawn once anew
        {true, true, 8, Step::ShowLast},
    };
    IdleFrames idle;
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(idle.Next(frames[i].idle, frames[i].seen, frames[i].look), frames[i].step) << "frame " << i;
}

TEST(IdleFrames, APausedRunLooksTheSameFrameAfterFrameUntilSomethingOnItChanges) {
    WorldOptions options;
    options.level = 2;  // sets off at once, without the first level's hint
    ScreenWorld world(options);
    const glm::ivec2 view(540, 960);
    ASSERT_TRUE(world.Tap("PlayButton"));
    world.StepSeconds(0.5f);
    const std::uint64_t running = SceneLook(world.scene, view);
    world.Step();
    EXPECT_NE(SceneLook(world.scene, view), running) << "a moving run looks new every frame";

    ASSERT_TRUE(hoop::BackNavigation::Instance->pause->Pause());
    world.Step();
    const std::uint64_t paused = SceneLook(world.scene, view);
    world.StepSeconds(0.5f);
    EXPECT_EQ(SceneLook(world.scene, view), paused);
    EXPECT_NE(SceneLook(world.scene, {540, 1170}), paused) << "a resized view is drawn anew";

    // A finger held on a button shrinks it: the frame must show that.
    world.scene.input().SetFinger(true, world.CentreOf("ResumeButton"));
    world.StepSeconds(0.2f);
    const std::uint64_t held = SceneLook(world.scene, view);
    EXPECT_NE(held, paused);
    world.scene.input().SetFinger(false, world.CentreOf("ResumeButton"));
    world.StepSeconds(0.2f);
    EXPECT_FALSE(hoop::BackNavigation::Instance->pause->showing()) << "the tap resumed the run";
    const std::uint64_t resumed = SceneLook(world.scene, view);
    world.Step();
    EXPECT_NE(SceneLook(world.scene, view), resumed);
}

}  // namespace
