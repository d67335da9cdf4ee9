/*
 * Owns the game objects and drives them through each frame: fixed steps, starts, updates, delayed
 * calls, tweens, then destruction. Components are held by their objects; the scene keeps raw
 * pointers to them in lists sorted by order_, the order of registration. A component goes from the
 * awake queue (during builds) to the start queue and then to the update lists. Destroyed objects
 * are parked in destroyed_ until CompactComponents has removed the pointers to them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/pool/ObjectPool.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

Scene* Scene::active_ = nullptr;

// Component::isActiveAndEnabled and started, inlined for the loops that ask it of every
// component every step.
bool Scene::Runs(const Component& c) {
    return c.started_ && c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy();
}

Scene::Scene() : tweens_(std::make_unique<TweenEngine>()), pool_(std::make_unique<ObjectPool>(*this)) {
    active_ = this;
}

Scene::~Scene() {
    // Makes DestroyNow leave the tweens alone during shutdown.
    tearingDown_ = true;
    std::vector<std::uint32_t> roots;
    for (const auto& [id, object] : objects_)
        if (!object->transform().parent()) roots.push_back(id);
    // Ids grow with creation, so roots go down oldest first. Each is looked up again by id, and
    // one that is already gone is skipped.
    std::sort(roots.begin(), roots.end());
    for (std::uint32_t id : roots)
        if (GameObject* object = FindById(id)) DestroyNow(*object);
    destroyed_.clear();
    pool_.reset();
    systems_.clear();
    if (active_ == this) active_ = nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    const std::uint32_t id = nextId_++;
    auto object = std::make_unique<GameObject>(*this, id, std::move(name));
    GameObject* raw = object.get();
    objects_.emplace(id, std::move(object));
    if (parent) {
        raw->transform().parent_ = parent;
        parent->children_.push_back(&raw->transform());
        // The active flag is cached and the link was made by hand, so a child of an inactive
        // parent would otherwise keep its old flag.
        raw->RefreshActiveInHierarchy();
    }
    return raw;
}

GameObject* Scene::Spawn(const std::string& templateName, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
    const Templates::Builder* builder = templates_.Find(templateName);
    if (!builder) return nullptr;
    // Holds back Awake until the builder has added all its components and the position is set, so
    // Awake sees the finished object. An unknown template returns null before any build is opened.
    BeginBuild();
    GameObject* root = CreateObject(templateName, parent);
    (*builder)(*root);
    root->transform().SetPositionAndRotation(position, rotation);
    EndBuild();
    return root;
}

void Scene::EndBuild() {
    // Builds nest: a Spawn inside a builder goes from depth 2 to 1 and returns here, and the
    // outermost call wakes everything.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> queue;
    // Swapped into a local because Awake may start another build, which fills awakeQueue_ again
    // while this loop runs.
    queue.swap(awakeQueue_);
    for (Component* c : queue)
        if (!c->destroyed_ && c->owner_->activeInHierarchy()) c->owner_->Activate(*c);
}

void Scene::Register(Component& component) {
    NoteActivation();
    // This number settles the order of starts and updates, whatever the order in which components
    // were woken.
    component.order_ = nextComponentOrder_++;
    components_.push_back(&component);
}

bool Scene::EarlierMade(const Component* a, const Component* b) {
    return a->order_ < b->order_;
}

// Entries before from are left alone; the rest must already be sorted. Appending is the quick path
// for the newest component.
void Scene::InsertInOrder(std::vector<Component*>& list, std::size_t from, Component* c) {
    if (list.size() == from || EarlierMade(list.back(), c)) {
        list.push_back(c);
        return;
    }
    list.insert(
        std::upper_bound(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), c, EarlierMade), c);
}

void Scene::QueueStart(Component& component) {
    if (!startWaiting_) {
        startArrivals_.push_back(&component);
        return;
    }
    // Woken by a Start of this pass: the pass still reaches it if it was made after the component
    // starting now; otherwise it waits for the next pass, as if it had been passed over.
    if (EarlierMade(startQueue_[startIndex_], &component))
        InsertInOrder(startQueue_, startIndex_ + 1, &component);
    else
        InsertInOrder(*startWaiting_, 0, &component);
}

// Expects started to be sorted by order_. With 1, 4, 8 in a list and 5, 9 started, the merge gives
// 1, 4, 5, 8, 9; if the newcomers all follow the last entry, appending is enough.
void Scene::AddToDispatch(const std::vector<Component*>& started) {
    if (started.empty()) return;
    for (auto* list : {&updaters_, &fixedUpdaters_}) {
        const bool inOrder = list->empty() || (list->back() && EarlierMade(list->back(), started.front()));
        // Dispatch leaves null gaps, which must go before the merge because EarlierMade
        // dereferences both sides.
        if (!inOrder) list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
        const auto middle = static_cast<std::ptrdiff_t>(list->size());
        list->insert(list->end(), started.begin(), started.end());
        if (!inOrder) std::inplace_merge(list->begin(), list->begin() + middle, list->end(), EarlierMade);
    }
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyPending_) return;
    // An immediate destroy marks the object now but still waits for RunDestroys. A delayed one
    // leaves it unmarked, so a later immediate call can overtake it; the leftover entry then finds
    // no object and does nothing.
    if (delay <= 0) object->destroyPending_ = true;
    destroys_.push_back({time_.time() + std::max(0.0f, delay), object->id()});
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object && !IsPersistent(object)) persistent_.push_back(object->id());
}

bool Scene::IsPersistent(const GameObject* object) const {
    return object && std::find(persistent_.begin(), persistent_.end(), object->id()) != persistent_.end();
}

void Scene::Invoke(GameObject* owner, float delay, std::function<void()> action, std::string name) {
    if (!owner || !action) return;
    // Stores the owner's id and life instead of a pointer, so the call can be dropped if the owner
    // is gone or has moved to another life by then.
    invokes_.push_back({time_.time() + std::max(0.0f, delay), nextInvokeOrder_++, owner->id(), owner->life(),
                        std::move(action), std::move(name)});
}

GameObject* Scene::FindById(std::uint32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* best = nullptr;
    for (const auto& [id, object] : objects_) {
        // Just active roots are considered. Among equal names the lowest id wins, so the result
        // does not depend on the map's iteration order.
        if (object->transform().parent() || object->name() != name || !object->activeInHierarchy()) continue;
        if (!best || object->id() < best->id()) best = object.get();
    }
    return best;
}

void Scene::Frame(float realSeconds) {
    active_ = this;
    time_.BeginFrame(realSeconds);
    // May be zero in a short frame, which is why RunStarts is also called outside the fixed steps.
    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) RunFixedStep();
    RunStarts();
    RunUpdates();
    RunInvokes();
    tweens_->Update(time_.deltaTime());
    RunDestroys();
    // Comes after everything that may still hold a pointer to a destroyed component in this frame.
    CompactComponents();
    input_.EndFrame();
}

void Scene::RunFixedStep() {
    // Starts run before each step, so a component woken in one step can join the next.
    RunStarts();
    for (auto& system : systems_) system->FixedStep(time_.fixedDeltaTime());
    Dispatch(fixedUpdaters_, &Component::FixedUpdate, &Component::hasFixedUpdate_);
    time_.AdvanceFixedTime();
}

void Scene::RunStarts() {
    if (!startArrivals_.empty()) {
        // Arrivals are in the order they were woken, so they are sorted and merged to restore
        // creation order.
        std::sort(startArrivals_.begin(), startArrivals_.end(), EarlierMade);
        const auto middle = static_cast<std::ptrdiff_t>(startQueue_.size());
        startQueue_.insert(startQueue_.end(), startArrivals_.begin(), startArrivals_.end());
        std::inplace_merge(startQueue_.begin(), startQueue_.begin() + middle, startQueue_.end(), EarlierMade);
        startArrivals_.clear();
    }
    // With no activation since the last pass, whatever waits in the queue still cannot start, so
    // the scan is skipped.
    if (startQueue_.empty() || activations_ == activationsAtLastStarts_) return;
    // What a Start below wakes or enables is seen by the next pass, as before.
    activationsAtLastStarts_ = activations_;
    // Start may create more components; those start in the same pass.
    std::vector<Component*> waiting;
    std::vector<Component*> started;
    // A non-null pointer tells QueueStart that a pass is running. It refers to a local, so it is
    // cleared before the function ends.
    startWaiting_ = &waiting;
    for (startIndex_ = 0; startIndex_ < startQueue_.size(); ++startIndex_) {
        // Indexed access is needed because Start can insert into the queue and invalidate
        // iterators.
        Component* c = startQueue_[startIndex_];
        if (c->destroyed_) continue;
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        // Set before Start runs, and the component joins the update lists after the pass.
        c->started_ = true;
        started.push_back(c);
        c->Start();
    }
    startWaiting_ = nullptr;
    // Components that were inactive or disabled become the queue for the next pass, still in
    // order.
    startQueue_.swap(waiting);
    AddToDispatch(started);
}

void Scene::RunUpdates() {
    // Components made now start, and so update, from the next frame on.
    Dispatch(updaters_, &Component::Update, &Component::hasUpdate_);
}

void Scene::Dispatch(std::vector<Component*>& list, void (Component::*call)(), bool Component::*hasOwn) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !Runs(*c)) continue;
        (c->*call)();
        // The base version ran: the component leaves the list.
        if (!(c->*hasOwn)) {
            // Leaves a gap instead of erasing, so the positions of the entries still to be visited
            // do not shift.
            list[i] = nullptr;
            componentsDirty_ = true;
        }
    }
}

void Scene::RunInvokes() {
    const double now = time_.time();
    // Fire in due order; calls scheduled while firing wait for their own time.
    for (;;) {
        auto next = invokes_.end();
        for (auto it = invokes_.begin(); it != invokes_.end(); ++it) {
            // The small tolerance lets a call fire on its intended frame despite rounding in the
            // summed times.
            if (it->due > now + 1e-9) continue;
            if (next == invokes_.end() || it->due < next->due ||
                (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == invokes_.end()) return;
        // Moved out and erased before it runs, since the action may schedule more calls and
        // invalidate the iterator. The search then begins afresh, so a new call with zero delay is
        // picked up in this same loop.
        Invoke_ call = std::move(*next);
        invokes_.erase(next);
        GameObject* owner = FindById(call.owner);
        if (owner && !owner->destroyPending_ && owner->life() == call.life) call.action();
    }
}

void Scene::RunDestroys() {
    const double now = time_.time();
    // Ids are collected first because destruction callbacks may add to destroys_ during the walk.
    std::vector<std::uint32_t> due;
    for (auto it = destroys_.begin(); it != destroys_.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(it->object);
            it = destroys_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::uint32_t id : due)
        if (GameObject* object = FindById(id)) DestroyNow(*object);
}

void Scene::DestroyNow(GameObject& object) {
    object.destroyPending_ = true;
    // A copy, because each child detaches itself from this object's list as it is destroyed.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) DestroyNow(child->gameObject());

    // All components are disabled before the first OnDestroy, so none is still enabled when a
    // sibling is torn down. Those that never woke get no OnDestroy.
    for (auto& c : object.components_) object.Deactivate(*c);
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
    }
    for (auto& system : systems_) system->OnObjectDestroyed(object);
    if (!tearingDown_) {
        // Tweens may be keyed by the object, its transform or a component, so each of these is
        // killed separately.
        tweens_->Kill(&object);
        tweens_->Kill(&object.transform());
        for (auto& c : object.components_) tweens_->Kill(c.get());
    }
    if (!object.components_.empty()) componentsDirty_ = true;
    const auto ownedHere = [&](Component* c) { return c->owner_ == &object; };
    // The start queues are cleaned at once; the dispatch lists keep their pointers and skip them
    // through destroyed_ until compaction.
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), ownedHere), startQueue_.end());
    startArrivals_.erase(std::remove_if(startArrivals_.begin(), startArrivals_.end(), ownedHere),
                         startArrivals_.end());
    object.transform().DetachFromParent();
    persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), object.id()), persistent_.end());
    auto it = objects_.find(object.id());
    // Ownership moves to destroyed_ before the map entry is erased, so object stays valid for
    // callers further up the stack.
    destroyed_.push_back(std::move(it->second));
    objects_.erase(it);
}

void Scene::CompactComponents() {
    if (componentsDirty_) {
        const auto gone = [](const Component* c) { return !c || c->destroyed_; };
        for (auto* list : {&components_, &updaters_, &fixedUpdaters_})
            list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
        componentsDirty_ = false;
    }
    // Frees the objects, so it has to follow the removal of their components from the lists above.
    destroyed_.clear();
}

}  // namespace engine
