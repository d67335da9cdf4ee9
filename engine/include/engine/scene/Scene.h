#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

namespace engine {

class TweenEngine;
class ObjectPool;

// Owns the objects of one world and runs its frame. One frame, in this order:
//   input (set from outside) -> fixed steps (each: systems' FixedStep, then FixedUpdate)
//   -> Start of new components -> Update (creation order) -> due timed calls -> tweens
//   -> deferred destroys. Rendering reads the scene afterwards.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene whose frame runs now (or the last one made); for the game's class-level helpers.
    static Scene* Active() { return active_; }
    void MakeActive() { active_ = this; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of a registered template at a world position and rotation.
    GameObject* Spawn(const std::string& templateName, const glm::vec3& position = glm::vec3(0.0f),
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
    // Destroys the object and its children at the end of the frame, or `delay` seconds later.
    void Destroy(GameObject* object, float delay = 0.0f);
    // Objects of earlier scenes that must outlive a scene change are kept by the app itself;
    // the flag is recorded so the app knows which roots to carry over.
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    // Calls `action` after `delay` seconds of game time. The call dies with `owner`, and with
    // the owner's current life when it is pooled.
    void Invoke(GameObject* owner, float delay, std::function<void()> action, std::string name = {});

    bool IsAlive(std::uint32_t id) const { return objects_.count(id) != 0; }
    GameObject* FindById(std::uint32_t id) const;
    // First active root object with this name.
    GameObject* Find(std::string_view name) const;
    std::size_t objectCount() const { return objects_.size(); }
    // Bumped whenever an object changes parent: lets systems keep what they derive from the
    // hierarchy (a collider's body) instead of walking it again every step.
    std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }
    // Components made so far: with the revision above, tells a keeper of found components that
    // none has joined since.
    std::uint64_t componentsMade() const { return nextComponentOrder_; }

    void Frame(float realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Templates& templates() { return templates_; }
    TweenEngine& tweens() { return *tweens_; }
    ObjectPool& pool() { return *pool_; }

    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        systemLookups_.clear();  // a type found missing before may be here now
        return raw;
    }
    // Components look their system up every frame; the answer is kept per type, as systems are
    // only ever added.
    template <class T>
    T* GetSystem() const {
        static const char typeKey = 0;
        for (const auto& [key, system] : systemLookups_)
            if (key == &typeKey) return static_cast<T*>(system);
        T* found = nullptr;
        for (const auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get()))) break;
        systemLookups_.push_back({&typeKey, found});
        return found;
    }

    // While a template is being built, components are collected and woken together at the end,
    // so that every Awake sees the whole tree.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

  private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Invoke_ {
        double due;
        std::uint64_t order;
        std::uint32_t owner;
        std::uint32_t life;
        std::function<void()> action;
        std::string name;
    };
    struct PendingDestroy {
        double due;
        std::uint32_t object;
    };

    void Register(Component& component);
    void QueueAwake(Component& component) { awakeQueue_.push_back(&component); }
    // A woken component waits for its Start in creation order.
    void QueueStart(Component& component);
    // Components that have just started join the update lists at their place in creation order.
    void AddToDispatch(const std::vector<Component*>& started);
    // Something may have become ready to start: woken, enabled or newly active.
    void NoteActivation() { ++activations_; }
    bool building() const { return buildDepth_ > 0; }
    static bool Runs(const Component& c);
    static bool EarlierMade(const Component* a, const Component* b);
    // Inserts `c` into the ordered list at or after `from`.
    static void InsertInOrder(std::vector<Component*>& list, std::size_t from, Component* c);
    void RunFixedStep();
    void RunStarts();
    void RunUpdates();
    // Calls `call` on each running component of `list`; one whose call was the empty base version
    // (which clears its `hasOwn` flag) is taken off the list.
    void Dispatch(std::vector<Component*>& list, void (Component::*call)(), bool Component::*hasOwn);
    void RunInvokes();
    void RunDestroys();
    void DestroyNow(GameObject& object);
    void CompactComponents();

    static Scene* active_;

    Time time_;
    Input input_;
    Templates templates_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<ObjectPool> pool_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    // Type key -> the system of that type (held as void: T may derive from SceneSystem at an offset).
    mutable std::vector<std::pair<const void*, void*>> systemLookups_;
    std::unordered_map<std::uint32_t, std::unique_ptr<GameObject>> objects_;
    std::vector<std::uint32_t> persistent_;
    // Creation order; null once destroyed. The second and third hold only the started
    // components whose Update / FixedUpdate has not yet turned out to be the empty base one, so
    // that objects waiting inactive (a pool's copies made ahead) cost the frame nothing.
    std::vector<Component*> components_;
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    // Destroyed objects stay allocated until the frame's end, so that the lists above are swept
    // once for all of them instead of once per component.
    std::vector<std::unique_ptr<GameObject>> destroyed_;
    // Woken components not yet started, in creation order; never-woken ones join on waking.
    std::vector<Component*> startQueue_;
    // While a start pass runs: its position in startQueue_ and the queue it is building for the
    // next pass.
    std::size_t startIndex_ = 0;
    // Woken between passes, in waking order; merged into startQueue_ when the next pass begins
    // (a burst of pooled copies woken at once would each shift the queue's tail).
    std::vector<Component*> startArrivals_;
    std::vector<Component*>* startWaiting_ = nullptr;
    std::uint64_t nextComponentOrder_ = 0;
    std::vector<Component*> awakeQueue_;
    std::vector<Invoke_> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextInvokeOrder_ = 0;
    std::uint64_t hierarchyRevision_ = 0;
    // The components still waiting for their Start are looked at again only after this moved.
    std::uint64_t activations_ = 0;
    std::uint64_t activationsAtLastStarts_ = ~std::uint64_t{0};
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
