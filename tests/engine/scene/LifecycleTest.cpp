/*
 * Pins down when components receive their lifecycle calls as objects are made, switched on and
 * off, moved, spawned from templates and destroyed. Most tests attach a component that appends its
 * calls to a log, advance the scene by frames, and compare the log with the expected sequence.
 * Clearing the log between steps limits each comparison to what the last step caused. The log is
 * declared before the scene in each test, since teardown still writes to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// Writes every lifecycle call to a shared log as "<tag>.<Call>".
class Recorder : public engine::Component {
  public:
    // The log is held by reference, so the vector must outlive the component; the tag is the
    // recorder's own copy.
    Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

  private:
    void Log(const char* call) { log_.push_back(tag_ + "." + call); }
    // Shared by several recorders, which is what lets a test see the order of calls across
    // objects.
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST(Lifecycle, RunsInComponentEngineOrderAcrossAFrame) {
    std::vector<std::string> log;  // outlives the scene, which logs while tearing down
    Scene scene;
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<Recorder>(log, "a");
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>(log, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    // Each phase covers both objects before the next begins, so both Starts come ahead of the
    // first FixedUpdate. At 1/60 s the frame holds one fixed step.
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                             "a.Update", "b.Update"}));

    log.clear();
    // The doomed object still gets its FixedUpdate and Update in this frame; OnDisable and
    // OnDestroy follow after the updates of all objects.
    scene.Destroy(a);
    EXPECT_TRUE(scene.IsAlive(a->id())) << "destroy waits for the end of the frame";
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                             "a.OnDisable", "a.OnDestroy"}));
    log.clear();
    scene.Frame(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"b.FixedUpdate", "b.Update"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeWithoutWakingItAgain) {
    std::vector<std::string> log;  // outlives the scene, which logs while tearing down
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    child->AddComponent<Recorder>(log, "child");
    testing_support::StepFrames(scene, 1);

    // Awake and Start are already behind the child here. If either ran again on reactivation it
    // would show up in the log below.
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // These two inactive frames must add nothing: the expected log goes straight from OnDisable to
    // OnEnable.
    testing_support::StepFrames(scene, 2);
    parent->SetActive(true);
    testing_support::StepFrames(scene, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.OnDisable", "child.OnEnable", "child.FixedUpdate",
                                             "child.Update"}));
}

TEST(Lifecycle, ObjectMadeInactiveWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the scene, which logs while tearing down
    Scene scene;
    GameObject* object = scene.CreateObject("sleeper");
    // Switched off before the component is added, so even Awake is held back until the first
    // activation.
    object->SetActive(false);
    object->AddComponent<Recorder>(log, "s");
    testing_support::StepFrames(scene, 1);
    EXPECT_TRUE(log.empty());
    object->SetActive(true);
    testing_support::StepFrames(scene, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update"}));
}

// Whether an object is active in the hierarchy, found the long way: every ancestor active.
bool ActiveUpTheTree(const GameObject& object) {
    // The walk starts at the object itself, so its own flag counts as well as those of its
    // ancestors.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

TEST(Lifecycle, ActiveInHierarchyFollowsEveryChangeOfFlagsAndParents) {
    // a -> b -> c, and a second root d; each step edits the tree and every object must agree with
    // its ancestors' flags.
    struct Tree {
        // Members are initialised in the order they are declared, so the scene must come first and
        // each parent before its child.
        Scene scene;
        GameObject* a = scene.CreateObject("a");
        GameObject* b = scene.CreateObject("b", &a->transform());
        GameObject* c = scene.CreateObject("c", &b->transform());
        GameObject* d = scene.CreateObject("d");
    };
    struct Edit {
        const char* name;
        std::function<void(Tree&)> apply;
    };
    // The edits build on one another in a single tree, so their order matters: "middle on", for
    // example, relies on the leaf having been moved back under b.
    const std::vector<Edit> edits = {
        {"root off", [](Tree& t) { t.a->SetActive(false); }},
        {"middle off under an inactive root", [](Tree& t) { t.b->SetActive(false); }},
        {"root on, middle still off", [](Tree& t) { t.a->SetActive(true); }},
        {"leaf moved to the other root", [](Tree& t) { t.c->transform().SetParent(&t.d->transform()); }},
        {"other root off", [](Tree& t) { t.d->SetActive(false); }},
        {"leaf moved back under the inactive middle",
         [](Tree& t) { t.c->transform().SetParent(&t.b->transform()); }},
        {"middle on", [](Tree& t) { t.b->SetActive(true); }},
        {"middle taken out to the top", [](Tree& t) { t.b->transform().SetParent(nullptr); }},
        {"child made under an inactive root", [](Tree& t) { t.scene.CreateObject("e", &t.d->transform()); }},
        {"subtree moved under the inactive root",
         [](Tree& t) { t.b->transform().SetParent(&t.d->transform()); }},
        {"the inactive root comes on", [](Tree& t) { t.d->SetActive(true); }},
    };
    Tree tree;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply(tree);
        std::vector<GameObject*> all = {tree.a, tree.b, tree.c, tree.d};
        // The object "e" has no pointer in Tree and is reached as a child of d. Once b moves under
        // d it is listed twice, which only repeats its check.
        for (engine::Transform* child : tree.d->transform().children()) all.push_back(&child->gameObject());
        for (const GameObject* object : all)
            EXPECT_EQ(object->activeInHierarchy(), ActiveUpTheTree(*object)) << object->name();
    }
}

// Turns another object on from its Start.
class Wakes : public engine::Component {
  public:
    explicit Wakes(GameObject* other) : other_(other) {}
    // Runs while the scene is handing out Starts, so the object it turns on becomes ready in the
    // middle of that pass.
    void Start() override { other_->SetActive(true); }

  private:
    GameObject* other_;
};

TEST(Lifecycle, AComponentWaitingInactiveStartsOnceItIsActiveWhateverMadeItSo) {
    struct Route {
        const char* name;
        // Given a woken, waiting component on `object` (under the inactive `holder`), makes it
        // active and enabled.
        std::function<void(Scene&, GameObject& holder, GameObject& object, engine::Component&)> wake;
    };
    const Route routes[] = {
        {"its parent turned on",
         [](Scene&, GameObject& h, GameObject&, engine::Component&) { h.SetActive(true); }},
        {"moved to the top",
         [](Scene&, GameObject&, GameObject& o, engine::Component&) { o.transform().SetParent(nullptr); }},
        {"enabled after the parent came on",
         [](Scene& s, GameObject& h, GameObject&, engine::Component& c) {
             // Disabled first, so that turning the holder on does not make the component ready.
             // The two frames here must bring no Start or Update, since the totals checked later
             // would otherwise be too high.
             c.SetEnabled(false);
             h.SetActive(true);
             testing_support::StepFrames(s, 2);
             c.SetEnabled(true);
         }},
        {"turned on by another component's Start",
         [](Scene& s, GameObject& h, GameObject&, engine::Component&) {
             // The waker is itself active, so its Start comes in the next frame and turns the
             // holder on from there.
             s.CreateObject("waker")->AddComponent<Wakes>(&h);
         }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        std::vector<std::string> log;  // outlives the scene, which logs while tearing down
        Scene scene;
        GameObject* holder = scene.CreateObject("holder");
        GameObject* object = scene.CreateObject("object", &holder->transform());
        engine::Component* recorder = object->AddComponent<Recorder>(log, "r");
        // No frame runs between these switches, so the component has had its Awake and OnEnable
        // but not its Start.
        holder->SetActive(false);
        holder->SetActive(true);
        holder->SetActive(false);  // woken once, now waiting for its Start
        testing_support::StepFrames(scene, 3);
        // A Start that wrongly came during the three inactive frames is wiped here, and the count
        // of exactly one below would then fail with 0.
        log.clear();

        route.wake(scene, *holder, *object, *recorder);
        testing_support::StepFrames(scene, 2);
        EXPECT_EQ(std::count(log.begin(), log.end(), "r.Start"), 1);
        // Two frames must give two Updates. A Start put off by one frame would leave only one.
        EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2) << "started in the first frame it could";
    }
}

// Finds its sibling in Awake: only works if the whole template tree exists by then.
class NeedsSibling : public engine::Component {
  public:
    // Needs a parent, since the sibling is looked up through it.
    void Awake() override { sawSibling = transform().parent()->Find("sibling") != nullptr; }
    bool sawSibling = false;
};

TEST(Templates, AwakeSeesTheWholeTreeAndTheCopyIsPlaced) {
    Scene scene;
    // The component is added before its sibling exists. An Awake run straight from AddComponent
    // would miss the sibling, so the calls have to wait until the builder has finished.
    scene.templates().Register("pair", [](GameObject& root) {
        GameObject* first = root.scene().CreateObject("first", &root.transform());
        first->AddComponent<NeedsSibling>();
        root.scene().CreateObject("sibling", &root.transform());
    });
    GameObject* copy = scene.Spawn("pair", {1, 2, 3});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->transform().Find("first")->gameObject().GetComponent<NeedsSibling>()->sawSibling);
    // The builder gives the sibling no placement of its own, so its world position is that of the
    // root.
    EXPECT_EQ(copy->transform().Find("sibling")->position(), glm::vec3(1, 2, 3));
    // An unregistered template name gives null, so callers must check the result.
    EXPECT_EQ(scene.Spawn("missing"), nullptr);
}

TEST(Destroy, DelayedDestroyWaitsItsGameTimeAndTakesTheChildren) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->transform());
    // The ids are copied while the objects live, because the pointers must not be used once the
    // destroy has taken place.
    const auto parentId = parent->id();
    const auto childId = child->id();
    scene.Destroy(parent, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the next 0.1 s brings the total to 0.55 s and passes it.
    testing_support::StepSeconds(scene, 0.45f);
    EXPECT_TRUE(scene.IsAlive(parentId));
    testing_support::StepSeconds(scene, 0.1f);
    EXPECT_FALSE(scene.IsAlive(parentId));
    EXPECT_FALSE(scene.IsAlive(childId));
}

TEST(Updates, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        std::vector<std::string>* log = nullptr;
        void Update() override {
            // Without this guard a new recorder would be added in each frame and the second log
            // would hold extra calls.
            if (spawned) return;
            spawned = true;
            gameObject().AddComponent<Recorder>(*log, "late");
        }
        bool spawned = false;
    };
    std::vector<std::string> log;  // outlives the scene, which logs while tearing down
    Scene scene;
    // The log pointer is set before the first frame, as Update passes it on without a check.
    scene.CreateObject("s")->AddComponent<Spawner>()->log = &log;
    testing_support::StepFrames(scene, 1);
    // Awake and OnEnable run at once, inside the spawner's Update, while Start and the updates
    // wait for the following frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    log.clear();
    testing_support::StepFrames(scene, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update"}));
}

}  // namespace
