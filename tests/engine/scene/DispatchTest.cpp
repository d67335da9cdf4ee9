#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Logs "<tag>.Update" and "<tag>.FixedUpdate".
class Ticker : public engine::Component {
  public:
    Ticker(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Update() override { log_.push_back(tag_ + ".Update"); }
    void FixedUpdate() override { log_.push_back(tag_ + ".FixedUpdate"); }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

// Has a frame update but keeps the empty base FixedUpdate.
class FrameOnly : public engine::Component {
  public:
    explicit FrameOnly(std::vector<std::string>& log) : log_(log) {}
    void Update() override { log_.push_back("frame.Update"); }

  protected:
    std::vector<std::string>& log_;
};

// Inherits its Update from FrameOnly and adds a FixedUpdate of its own.
class FrameAndStep : public FrameOnly {
  public:
    using FrameOnly::FrameOnly;
    void FixedUpdate() override { log_.push_back("frame.FixedUpdate"); }
};

// Neither: only the rest of its lifecycle.
class Quiet : public engine::Component {
  public:
    void Start() override { ++starts; }
    void OnEnable() override { ++enables; }
    int starts = 0;
    int enables = 0;
};

TEST(Dispatch, OnlyOwnUpdatesRunAndTheyKeepCreationOrderFrameAfterFrame) {
    std::vector<std::string> log;  // outlives the scene
    Scene scene;
    scene.CreateObject("a")->AddComponent<Ticker>(log, "a");
    Quiet* quiet = scene.CreateObject("q")->AddComponent<Quiet>();
    scene.CreateObject("f")->AddComponent<FrameOnly>(log);
    scene.CreateObject("b")->AddComponent<Ticker>(log, "b");
    const std::vector<std::string> frame{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "frame.Update",
                                         "b.Update"};
    // The first frame finds out which components have empty ones; the later ones must not lose
    // a component that has its own, nor reorder them.
    for (int i = 0; i < 3; ++i) {
        log.clear();
        scene.Frame(1.0f / 60);
        EXPECT_EQ(log, frame) << "frame " << i;
    }
    EXPECT_EQ(quiet->starts, 1);

    // A component passed by still takes part in its lifecycle.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    EXPECT_EQ(quiet->enables, 2);
}

TEST(Dispatch, AnInheritedUpdateCountsAsTheComponentsOwn) {
    std::vector<std::string> log;
    Scene scene;
    scene.CreateObject("x")->AddComponent<FrameAndStep>(log);
    for (int i = 0; i < 3; ++i) {
        log.clear();
        scene.Frame(1.0f / 60);
        EXPECT_EQ(log, (std::vector<std::string>{"frame.FixedUpdate", "frame.Update"})) << "frame " << i;
    }
}

TEST(Dispatch, AComponentDisabledBeforeItsFirstUpdateStillUpdatesOnceEnabled) {
    std::vector<std::string> log;
    Scene scene;
    auto* ticker = scene.CreateObject("a")->AddComponent<Ticker>(log, "a");
    GameObject* parent = scene.CreateObject("p");
    scene.CreateObject("c", &parent->transform())->AddComponent<FrameOnly>(log);
    ticker->SetEnabled(false);
    parent->SetActive(false);
    testing_support::StepFrames(scene, 3);
    EXPECT_TRUE(log.empty());

    ticker->SetEnabled(true);
    parent->SetActive(true);
    log.clear();
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "frame.Update"}));
}

TEST(Dispatch, DestroyedObjectsLeaveTheFrameWhileTheOthersGoOn) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<Ticker>(log, "a");
    scene.CreateObject("child", &a->transform())->AddComponent<Ticker>(log, "child");
    GameObject* quiet = scene.CreateObject("q");
    quiet->AddComponent<Quiet>();
    scene.CreateObject("b")->AddComponent<Ticker>(log, "b");
    testing_support::StepFrames(scene, 1);

    // Both in one frame: one with a child that has its own updates, one whose component is
    // already passed by.
    scene.Destroy(a);
    scene.Destroy(quiet);
    testing_support::StepFrames(scene, 1);
    scene.CreateObject("c")->AddComponent<Ticker>(log, "c");
    for (int i = 0; i < 2; ++i) {
        log.clear();
        scene.Frame(1.0f / 60);
        EXPECT_EQ(log, (std::vector<std::string>{"b.FixedUpdate", "c.FixedUpdate", "b.Update", "c.Update"}))
            << "frame " << i;
    }
    EXPECT_EQ(scene.objectCount(), 2u);
}

struct Elsewhere {
    virtual ~Elsewhere() = default;
    int padding = 0;
};
// A system that does not start at its object's address, so that a kept look-up must still hand
// back the right pointer.
struct OffsetSystem : Elsewhere, engine::SceneSystem {};
struct OtherSystem : engine::SceneSystem {};

TEST(Systems, LookUpsFollowSystemsAddedLaterAndKeepTheirTypes) {
    Scene scene;
    EXPECT_EQ(scene.GetSystem<OffsetSystem>(), nullptr);
    EXPECT_EQ(scene.GetSystem<OtherSystem>(), nullptr);

    auto* offset = scene.AddSystem(std::make_unique<OffsetSystem>());
    EXPECT_EQ(scene.GetSystem<OffsetSystem>(), offset) << "missing once, found after it was added";
    EXPECT_EQ(scene.GetSystem<OffsetSystem>(), offset);
    EXPECT_EQ(scene.GetSystem<OtherSystem>(), nullptr);

    auto* other = scene.AddSystem(std::make_unique<OtherSystem>());
    EXPECT_EQ(scene.GetSystem<OtherSystem>(), other);
    EXPECT_EQ(scene.GetSystem<OffsetSystem>(), offset);
    EXPECT_EQ(static_cast<engine::SceneSystem*>(scene.GetSystem<OffsetSystem>()),
              static_cast<engine::SceneSystem*>(offset));

    Scene second;
    EXPECT_EQ(second.GetSystem<OffsetSystem>(), nullptr) << "look-ups belong to their scene";
}

}  // namespace
