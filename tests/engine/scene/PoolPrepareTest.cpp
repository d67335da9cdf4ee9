#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Writes every lifecycle call to a shared log as "<tag>.<Call>".
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }

  private:
    void Log(const char* call) { log_.push_back(tag_ + "." + call); }
    std::vector<std::string>& log_;
    std::string tag_;
};

class PoolPrepareTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A root and a child, each with a component, as a ball has.
        scene.templates().Register("ball", [this](GameObject& root) {
            root.AddComponent<Recorder>(log, "root");
            GameObject* child = root.scene().CreateObject("child", &root.transform());
            child->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
            child->AddComponent<Recorder>(log, "child");
        });
    }
    std::vector<std::string> log;  // outlives the scene, which logs while tearing down
    Scene scene;
};

TEST_F(PoolPrepareTest, PreparedCopiesWaitSilentlyAndWakeOnlyWhenTaken) {
    scene.pool().Prepare("ball", 3);
    EXPECT_EQ(scene.pool().freeCount("ball"), 3u);
    testing_support::StepFrames(scene, 2);
    EXPECT_TRUE(log.empty()) << "a waiting copy neither wakes nor updates";

    GameObject* ball = scene.pool().Take("ball", {5.0f, 0.0f, 2.0f});
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->transform().Find("child")->position(), glm::vec3(5.0f, 1.0f, 2.0f));
    EXPECT_EQ(log,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    log.clear();
    testing_support::StepFrames(scene, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"root.Start", "child.Start", "root.Update", "child.Update",
                                             "root.Update", "child.Update"}))
        << "only the taken copy runs";

    // Back and out again: a later life, not a second waking.
    scene.pool().Return(ball);
    log.clear();
    EXPECT_EQ(scene.pool().Take("ball", glm::vec3(0.0f)), ball) << "the copy returned last is taken first";
    EXPECT_EQ(log, (std::vector<std::string>{"root.OnEnable", "child.OnEnable"}));
    EXPECT_EQ(scene.pool().freeCount("ball"), 2u);
}

TEST_F(PoolPrepareTest, PreparingTopsUpToTheCountAndCopiesGoOutInTheOrderMade) {
    scene.pool().Prepare("ball", 2);
    const std::size_t objects = scene.objectCount();
    scene.pool().Prepare("ball", 1);
    scene.pool().Prepare("ball", 2);
    EXPECT_EQ(scene.objectCount(), objects) << "enough are waiting already";
    scene.pool().Prepare("missing", 4);
    EXPECT_EQ(scene.pool().freeCount("missing"), 0u);

    GameObject* first = scene.pool().Take("ball", glm::vec3(0.0f));
    GameObject* second = scene.pool().Take("ball", glm::vec3(0.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(first->id(), second->id());
    EXPECT_EQ(scene.pool().freeCount("ball"), 0u);
    EXPECT_NE(scene.pool().Take("ball", glm::vec3(0.0f)), nullptr) << "an empty pool still builds one";
    EXPECT_EQ(scene.pool().takenCount(), 3u);
}

// Starts wait in creation order, whenever a component woke: a copy made long ago and woken now
// starts before a component made after it, and one that a Start wakes starts in the same pass
// only if it was made after the component starting.
TEST(StartOrder, FollowsCreationOrderWhateverTheOrderOfWaking) {
    struct Waker : engine::Component {
        std::vector<std::string>* log = nullptr;
        std::string tag;
        GameObject* toWake = nullptr;
        void Start() override {
            log->push_back(tag + ".Start");
            if (toWake) toWake->SetActive(true);
        }
    };
    std::vector<std::string> log;
    Scene scene;
    const auto make = [&](const char* tag, bool active) {
        GameObject* object = scene.CreateObject(tag);
        object->SetActive(active);
        auto* waker = object->AddComponent<Waker>();
        waker->log = &log;
        waker->tag = tag;
        return waker;
    };
    Waker* early = make("early", false);  // made first, woken by late's Start
    Waker* first = make("first", true);   // its Start wakes later, made after it
    Waker* later = make("later", false);
    Waker* late = make("late", true);
    first->toWake = &later->gameObject();
    late->toWake = &early->gameObject();

    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Start", "later.Start", "late.Start", "early.Start"}))
        << "early was passed over before late woke it: the next pass of the frame starts it";

    // Woken between frames, out of creation order.
    log.clear();
    Waker* b = make("b", false);
    Waker* a = make("a", false);
    a->gameObject().SetActive(true);
    b->gameObject().SetActive(true);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "a.Start"}));
}

}  // namespace
