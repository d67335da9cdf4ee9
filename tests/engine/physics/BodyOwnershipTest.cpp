#include <functional>

#include "PhysicsTestScene.h"

namespace {

using namespace engine;
using physics_test::PhysicsScene;

// A ball-shaped collider on a child object, above a floor whose top is at y = 0. Which body the
// collider belongs to changes after the world has already stepped with it: the world must see
// the change at the next step, however it keeps track of owners between steps.
enum class End {
    Rests,         // on the floor: its body owns the collider
    Stays,         // where it was: static geometry, or no body at all
    FallsThrough,  // a body without the collider
};

struct OwnerChange {
    const char* name;
    bool bodyFirst;  // the parent has a Rigidbody from the start
    std::function<void(GameObject& parent, GameObject& child)> change;
    End child;
    End parent;
};

void ExpectEnd(End end, const glm::vec3& before, const glm::vec3& after) {
    switch (end) {
        case End::Rests:
            EXPECT_NEAR(after.y, 0.25f, 0.05f);
            break;
        case End::Stays:
            EXPECT_EQ(after, before);
            break;
        case End::FallsThrough:
            EXPECT_LT(after.y, -2.0f);
            break;
    }
}

class OwnerChanges : public PhysicsScene, public ::testing::WithParamInterface<OwnerChange> {};

TEST_P(OwnerChanges, TakeEffectAtTheNextStep) {
    const OwnerChange& c = GetParam();
    Box("floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().SetPosition({0.0f, 2.0f, 0.0f});
    if (c.bodyFirst) parent->AddComponent<Rigidbody>();
    GameObject* child = scene.CreateObject("child", &parent->transform());
    child->AddComponent<SphereCollider>(0.25f);
    Step(2);

    c.change(*parent, *child);
    const glm::vec3 childBefore = Position(child);
    const glm::vec3 parentBefore = Position(parent);
    Step(120);

    {
        SCOPED_TRACE("child");
        ExpectEnd(c.child, childBefore, Position(child));
    }
    {
        SCOPED_TRACE("parent");
        ExpectEnd(c.parent, parentBefore, Position(parent));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsScene, OwnerChanges,
    ::testing::Values(
        OwnerChange{"BodyAddedAbove", false, [](GameObject& p, GameObject&) { p.AddComponent<Rigidbody>(); },
                    End::Rests, End::Rests},
        OwnerChange{"ColliderMovedUnderABody", true,
                    [](GameObject& p, GameObject& ch) {
                        // A body that has already stepped without it: only the hierarchy changes.
                        GameObject& other = *p.scene().CreateObject("other");
                        other.transform().SetPosition(p.transform().position() + glm::vec3(2, 0, 0));
                        other.AddComponent<Rigidbody>()->SetUseGravity(false);
                        p.scene().Frame(Time::kDefaultStep);
                        other.GetComponent<Rigidbody>()->SetUseGravity(true);
                        ch.transform().SetParent(&other.transform());
                    },
                    End::Rests, End::FallsThrough},
        OwnerChange{"ColliderMovedOutFromUnderItsBody", true,
                    [](GameObject&, GameObject& ch) { ch.transform().SetParent(nullptr); }, End::Stays,
                    End::FallsThrough},
        OwnerChange{"BodySwitchedOff", true,
                    [](GameObject& p, GameObject&) { p.GetComponent<Rigidbody>()->SetEnabled(false); },
                    End::Stays, End::Stays},
        OwnerChange{"BodySwitchedOffAndOnAgain", true,
                    [](GameObject& p, GameObject&) {
                        p.GetComponent<Rigidbody>()->SetEnabled(false);
                        p.scene().Frame(Time::kDefaultStep);
                        p.GetComponent<Rigidbody>()->SetEnabled(true);
                    },
                    End::Rests, End::Rests},
        OwnerChange{"ParentWithTheBodyDeactivatedAround", true,
                    [](GameObject& p, GameObject& ch) {
                        // The child goes to a fresh bodiless parent while the old one is away.
                        p.SetActive(false);
                        p.scene().Frame(Time::kDefaultStep);
                        GameObject& holder = *p.scene().CreateObject("holder");
                        holder.transform().SetPosition(p.transform().position());
                        ch.transform().SetParent(&holder.transform());
                        p.SetActive(true);
                    },
                    End::Stays, End::FallsThrough}),
    [](const auto& p) { return std::string(p.param.name); });

// The body a collider belongs to, after each change of bodies and hierarchy around it: the
// nearest registered Rigidbody on its object or an ancestor, the first in component order.
TEST_F(PhysicsScene, AttachedRigidbodyIsTheNearestRegisteredBodyAbove) {
    GameObject* top = scene.CreateObject("top");
    GameObject* middle = scene.CreateObject("middle", &top->transform());
    GameObject* holder = scene.CreateObject("holder", &middle->transform());
    Collider* collider = holder->AddComponent<SphereCollider>(0.25f);
    GameObject* elsewhere = scene.CreateObject("elsewhere");
    Rigidbody* topBody = top->AddComponent<Rigidbody>();
    Rigidbody* middleFirst = nullptr;
    Rigidbody* middleSecond = nullptr;
    Rigidbody* elsewhereBody = elsewhere->AddComponent<Rigidbody>();

    struct Change {
        const char* name;
        std::function<void()> change;
        std::function<Rigidbody*()> expected;
    };
    const Change changes[] = {
        {"a body two objects up", [] {}, [&] { return topBody; }},
        {"two bodies on the object between",
         [&] {
             middleFirst = middle->AddComponent<Rigidbody>();
             middleSecond = middle->AddComponent<Rigidbody>();
         },
         [&] { return middleFirst; }},
        {"the first of them switched off", [&] { middleFirst->SetEnabled(false); },
         [&] { return middleSecond; }},
        {"both switched off", [&] { middleSecond->SetEnabled(false); }, [&] { return topBody; }},
        {"the first back", [&] { middleFirst->SetEnabled(true); }, [&] { return middleFirst; }},
        {"moved under another body", [&] { holder->transform().SetParent(&elsewhere->transform()); },
         [&] { return elsewhereBody; }},
        {"that body's object deactivated", [&] { elsewhere->SetActive(false); },
         [] { return static_cast<Rigidbody*>(nullptr); }},
        {"moved back and the object reactivated",
         [&] {
             holder->transform().SetParent(&middle->transform());
             elsewhere->SetActive(true);
         },
         [&] { return middleFirst; }},
        {"a body on the collider's own object", [&] { holder->AddComponent<Rigidbody>(); },
         [&] { return holder->GetComponent<Rigidbody>(); }},
        {"the object between destroyed and the own body switched off",
         [&] {
             holder->transform().SetParent(nullptr);
             scene.Destroy(middle);
             holder->GetComponent<Rigidbody>()->SetEnabled(false);
             Step(1);
         },
         [] { return static_cast<Rigidbody*>(nullptr); }},
    };
    for (const Change& c : changes) {
        c.change();
        EXPECT_EQ(collider->attachedRigidbody(), c.expected()) << c.name;
        Step(1);
        EXPECT_EQ(collider->attachedRigidbody(), c.expected()) << c.name << ", after a step";
    }
}

}  // namespace
