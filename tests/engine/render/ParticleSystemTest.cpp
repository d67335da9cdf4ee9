/*
 * Plays particle systems in a small scene stepped at 60 frames a second and checks how many
 * particles live, where they are, how they look and whether the system still counts as playing.
 * The fixture gives each test a fresh object whose system has one burst of 12, and tests that need
 * other settings change them before Play. Time moves only through Step, so frame counts stand for
 * ages.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object = scene.CreateObject("burst");
        // Away from the origin, so that particles left at the origin would fail the distance check
        // in the burst test.
        object->transform().SetPosition({2.0f, 1.0f, 10.0f});
        engine::ParticleSettings s;
        // The 0.5 s cycle outlasts the longest lifetime of 0.4 s, so a system that doesn't loop is
        // empty by the time its cycle ends.
        s.duration = 0.5f;
        s.startLifetime = {0.3f, 0.4f};
        s.bursts = {{0.0f, 12}};
        ps = object->AddComponent<ParticleSystem>(s);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
    }
    engine::Scene scene;
    engine::GameObject* object = nullptr;
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountInTheStartColourAtTheObject) {
    const glm::vec4 ballColor(0.9f, 0.3f, 0.1f, 1.0f);
    ps->SetStartColor(ballColor);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    Step(1);
    ASSERT_EQ(ps->particleCount(), 12u);
    for (const engine::Particle& p : ps->particles()) {
        EXPECT_EQ(p.startColor, ballColor);
        EXPECT_LT(glm::distance(ps->WorldPositionOf(p), glm::vec3(2.0f, 1.0f, 10.0f)), 0.2f + 3.0f / 60.0f);
    }
    // Eleven frames are 0.18 s, less than the shortest lifetime of 0.3 s, so no death can hide a
    // second burst.
    Step(10);
    EXPECT_EQ(ps->particleCount(), 12u) << "a burst fires once per cycle";
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsWhenItsParticlesDie) {
    ps->Play();
    Step(5);
    EXPECT_TRUE(ps->IsPlaying());
    Step(60);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingBurstRepeatsEveryCycle) {
    ps->settings().looping = true;
    // Nothing dies within the test, so the count is the sum of the bursts: 3 x 12 = 36.
    ps->settings().startLifetime = {5.0f, 5.0f};
    ps->Play();
    // 0.5 s cycles: bursts at 0, 0.5, 1.0 within 1.1 s.
    Step(66);
    EXPECT_EQ(ps->particleCount(), 36u);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsSteadilyAndStopKeepsLiveParticles) {
    ps->settings().bursts.clear();
    ps->settings().looping = true;
    ps->settings().rateOverTime = 30.0f;
    ps->settings().startLifetime = {10.0f, 10.0f};
    ps->Play();
    Step(60);
    // 30 a second over 60 frames; the margin of one allows for rounding in the summed frame times.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30.0, 1.0);
    ps->Stop();
    const std::size_t kept = ps->particleCount();
    Step(30);
    EXPECT_EQ(ps->particleCount(), kept);
    EXPECT_FALSE(ps->IsEmitting());
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourAndSizeBlendOverLifetime) {
    ps->settings().endColorFactor = {1.0f, 1.0f, 1.0f, 0.0f};
    ps->settings().endSizeFactor = 0.0f;
    engine::Particle p;
    p.startColor = {1.0f, 0.5f, 0.5f, 1.0f};
    p.startSize = 2.0f;
    p.lifetime = 1.0f;
    // Half of the lifetime: alpha is half way from 1 to 0, size half way from 2 to 0, and green
    // stays at 0.5 because its factor is 1.
    p.age = 0.5f;
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-6f);
    EXPECT_NEAR(ps->ColorOf(p).g, 0.5f, 1e-6f);
    EXPECT_NEAR(ps->SizeOf(p), 1.0f, 1e-6f);
}

TEST_F(ParticleSystemTest, SameSeedGivesSameParticles) {
    engine::Random a(7), b(7);
    ps->SetRandom(&a);
    ps->Play();
    Step(1);
    // A copy, because Stop(true) empties the system before the second run.
    const std::vector<engine::Particle> first = ps->particles();
    ps->Stop(true);
    ps->SetRandom(&b);
    ps->Play();
    Step(1);
    ASSERT_EQ(first.size(), ps->particles().size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].velocity, ps->particles()[i].velocity);
}

// An effect must not move the game's shared draws, or seeing it would change the level.
TEST_F(ParticleSystemTest, ParticlesLeaveTheSharedGeneratorAlone) {
    engine::Random::Shared().Seed(99);
    engine::Random fresh(99);
    ps->Play();
    Step(10);
    // With no particles made, the comparison below would pass without proving anything.
    ASSERT_GT(ps->particleCount(), 0u);
    EXPECT_EQ(engine::Random::Shared().NextU32(), fresh.NextU32());
}

TEST_F(ParticleSystemTest, InAWorldNothingDrawsABurstEndsAtOnceWithNoParticles) {
    engine::RenderWorld::Of(scene).SetDrawn(false);
    ps->Play();
    Step(1);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
    engine::RenderWorld::Of(scene).SetDrawn(true);
    ps->Play();
    Step(1);
    EXPECT_EQ(ps->particleCount(), 12u);
}

TEST_F(ParticleSystemTest, DeactivatingTheObjectDropsParticles) {
    ps->Play();
    Step(1);
    object->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->IsPlaying());
}

}  // namespace
