/*
 * Checks a handle to a component or object that turns null when its target goes away, where a raw
 * pointer would dangle. The tests take a handle, then deactivate, destroy or pool the target and
 * read the handle again. For pooled objects the handle belongs to one life of the object, so it
 * stays null even when the same address is handed out again.
 */
#include <gtest/gtest.h>

#include "engine/pool/ObjectPool.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "support/TestScene.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

class Marker : public engine::Component {
  public:
    int value = 7;
};

TEST(Ref, ReadsItsTargetWhileTheObjectLives) {
    Scene scene;
    GameObject* object = scene.CreateObject("holder");
    auto* marker = object->AddComponent<Marker>();
    const Ref<Marker> ref = marker;
    const Ref<GameObject> objectRef = object;
    EXPECT_EQ(ref.get(), marker);
    EXPECT_EQ(ref->value, 7);
    EXPECT_EQ(objectRef.get(), object);
    // Deactivating is not going away.
    object->SetActive(false);
    EXPECT_EQ(ref.get(), marker);
}

TEST(Ref, ReadsNullOnceTheObjectIsDestroyed) {
    Scene scene;
    GameObject* object = scene.CreateObject("holder");
    const Ref<Marker> ref = object->AddComponent<Marker>();
    scene.Destroy(object);
    EXPECT_NE(ref.get(), nullptr);  // destroys wait for the end of the frame
    // Lets the frame end, which is when the pending destroy is carried out.
    testing_support::StepSeconds(scene, 0.02f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(static_cast<Marker*>(ref));
}

TEST(Ref, ReadsNullForALaterLifeOfAPooledObject) {
    Scene scene;
    scene.templates().Register("ball", [](GameObject& ball) { ball.AddComponent<Marker>(); });
    engine::ObjectPool& pool = scene.pool();
    GameObject* first = pool.Take("ball", {0, 0, 0});
    const Ref<Marker> ref = first->GetComponent<Marker>();
    // The return ends this life at once: the handle reads null with no frame in between, although
    // the pool keeps the object.
    pool.Return(first);
    EXPECT_EQ(ref.get(), nullptr);
    GameObject* again = pool.Take("ball", {0, 0, 0});
    ASSERT_EQ(again, first);  // the same object, in its next life
    EXPECT_EQ(ref.get(), nullptr);
    // A handle made in the present life works, so it is the old handle that has expired and not
    // the component.
    const Ref<Marker> fresh = again->GetComponent<Marker>();
    EXPECT_EQ(fresh.get(), again->GetComponent<Marker>());
}

TEST(Ref, EmptyAndNullReadNull) {
    const Ref<Marker> empty;
    const Ref<Marker> null = nullptr;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(null.get(), nullptr);
}

}  // namespace
