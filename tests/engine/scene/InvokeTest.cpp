/*
 * Drives calls that a scene is asked to make after a delay on behalf of an object. Each test
 * schedules lambdas that write to local variables, moves the scene's clock on by stepping it, and
 * then reads what ran. The pool tests add a fixture whose scene has a "ball" template, because a
 * pooled object outlives its own return and a pending call must not carry over into its next use.
 */
#include <gtest/gtest.h>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Scene;
using testing_support::StepSeconds;

TEST(Invoke, FiresOnceAfterItsGameTimeAndNotWhilePaused) {
    Scene scene;
    GameObject* owner = scene.CreateObject("owner");
    int calls = 0;
    scene.Invoke(owner, 0.25f, [&] { ++calls; });
    StepSeconds(scene, 0.2f);
    EXPECT_EQ(calls, 0);
    scene.time().SetPaused(true);
    StepSeconds(scene, 1.0f);
    EXPECT_EQ(calls, 0);
    scene.time().SetPaused(false);
    StepSeconds(scene, 0.1f);
    EXPECT_EQ(calls, 1);
    StepSeconds(scene, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST(Invoke, DiesWithItsObject) {
    Scene scene;
    GameObject* owner = scene.CreateObject("owner");
    int calls = 0;
    scene.Invoke(owner, 0.1f, [&] { ++calls; });
    scene.Destroy(owner);
    StepSeconds(scene, 0.5f);
    EXPECT_EQ(calls, 0);
}

TEST(Invoke, DueCallsRunInTimeOrder) {
    Scene scene;
    GameObject* owner = scene.CreateObject("owner");
    std::string order;
    scene.Invoke(owner, 0.03f, [&] { order += "b"; });
    scene.Invoke(owner, 0.01f, [&] { order += "a"; });
    scene.Invoke(owner, 0.03f, [&] { order += "c"; });
    // One 0.05 s frame passes all three due times at once, so the order comes from the due times,
    // and the tie at 0.03 s keeps the order of scheduling.
    scene.Frame(0.05f);
    EXPECT_EQ(order, "abc");
}

class PoolInvoke : public testing::Test {
  protected:
    PoolInvoke() {
        scene.templates().Register("ball", [](GameObject&) {});
    }
    Scene scene;
};

TEST_F(PoolInvoke, ACallFromAnEarlierLifeNeverFires) {
    engine::ObjectPool& pool = scene.pool();
    GameObject* ball = pool.Take("ball", {0, 0, 0});
    int staleReturns = 0;
    scene.Invoke(ball, 0.5f, [&] {
        ++staleReturns;
        pool.Return(ball);
    });
    pool.Return(ball);  // the controller cleans up first
    pool.Return(ball);  // and the second return is harmless
    GameObject* again = pool.Take("ball", {1, 0, 0});
    ASSERT_EQ(again, ball) << "the pool reuses the returned copy";
    StepSeconds(scene, 1.0f);
    // A surviving call would have returned the ball in the middle of its second life, leaving it
    // inactive and the taken count at 0.
    EXPECT_EQ(staleReturns, 0);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(pool.takenCount(), 1u);
}

TEST_F(PoolInvoke, ReturnDeactivatesAndTakeRestoresPlacement) {
    engine::ObjectPool& pool = scene.pool();
    GameObject* ball = pool.Take("ball", {0, 0, 0});
    pool.Return(ball);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_TRUE(pool.InPool(ball));
    GameObject* again = pool.Take("ball", {0, 1, 2});
    EXPECT_EQ(again->transform().position(), glm::vec3(0, 1, 2));
    EXPECT_FALSE(pool.InPool(again));
    pool.Return(scene.CreateObject("stranger"));  // never taken: ignored
    EXPECT_EQ(pool.freeCount("ball"), 0u);
}

}  // namespace
