/*
 * Runs the frame loop and owns the objects, subsystems, per-world state and saves it works on.
 * Objects enter through Adopt, which links them into the update, start and type lists; Step then
 * drives starts, fixed steps, updates, routines and drawing in a set order. Destroyed objects are
 * first marked dead and parked in a graveyard, so raw pointers in those lists stay readable until
 * CollectGarbage purges the lists and frees the memory. Worlds nest: a new one becomes current and
 * hands back to the previous one when destroyed.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/content/SceneBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
unsigned long gNextSerial = 1;
std::atomic<size_t> gNextSlotIndex = 0;
}  // namespace

size_t World::NextSlotIndex() {
    return gNextSlotIndex++;
}

World::World(WorldOptions options)
    : _options(std::move(options)),
      _routines(std::make_unique<RoutineScheduler>()),
      _previous(gCurrent),
      _serial(gNextSerial++) {
    // A world made while another lives reads what that one saved.
    if (_previous && _previous->_saves) _previous->_saves->Flush();
    gCurrent = this;
}

World::~World() {
    // Everything is torn down with its hooks, then subsystems go (components talk to them on the way out).
    auto roots = RootObjects();
    // DestroyNow stops routines and delayed calls through _routines, so the scheduler must outlive
    // this loop.
    for (auto* go : roots)
        DestroyNow(go);
    _routines.reset();
    _graveyard.clear();
    _objects.clear();
    _objectList.clear();
    _components.clear();
    _fixedUpdaters.clear();
    _updaters.clear();
    _lateUpdaters.clear();
    _systemOrder.clear();
    // Popping from the back takes subsystems down in descending Order(), the reverse of how the
    // frame runs them.
    while (!_systems.empty())
        _systems.pop_back();
    // State goes last: the hooks above may still read it.
    while (!_slots.empty())
        _slots.pop_back();
    _saves.reset();  // writes what the teardown saved
    if (gCurrent == this) gCurrent = _previous;
}

SaveWriter& World::Saves() {
    if (!_saves) _saves = std::make_unique<SaveWriter>(DataFolderPath(*this));
    return *_saves;
}

World* World::Current() {
    return gCurrent;
}

World& World::Get() {
    assert(gCurrent && "no world is running");
    return *gCurrent;
}

void World::AddSystem(std::type_index type, std::unique_ptr<Subsystem> system) {
    _systemIndex[type] = system.get();
    // upper_bound places a system after those of equal order, so ties run in creation order:
    // adding a 0 to orders 0 and 10 gives 0, new 0, 10.
    auto it = std::upper_bound(_systems.begin(), _systems.end(), system->Order(),
                               [](int order, const auto& s) { return order < s->Order(); });
    _systems.insert(it, std::move(system));
    _systemsChanged = true;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> root) {
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(root));
    return Adopt(std::move(one));
}

// Parents must come before their children in the list, because active state is worked out in one
// forward pass.
GameObject* World::Adopt(std::vector<std::unique_ptr<GameObject>> objects) {
    // Everything joins the world before anything wakes, so Awake can find its neighbours.
    std::vector<GameObject*> adopted;
    Transform::NoteHierarchyChange();
    bool layout = false;
    for (auto& owned : objects) {
        GameObject* go = owned.get();
        // One object inside a layout is enough to raise the layout counter; the flag keeps a large
        // tree from raising it again for each object.
        if (!layout && go->transform().InLayout()) {
            layout = true;
            go->transform().NoteHierarchyChangeHere();
        }
        go->_world = this;
        adopted.push_back(go);
        // Has to precede the component loop: NoteJoined compares against the last entry of
        // _objectList to decide whether it can append.
        _objectList.push_back(go);
        _objects.push_back(std::move(owned));
        // The transform goes into the type lists only, so it gets no Start, update or application
        // calls from the world.
        for (auto& c : go->_components)
            if (c.get() != &go->transform())
                RegisterComponent(c.get());
            else
                NoteJoined(c.get());
    }
    for (auto* go : adopted) {
        const Transform* parent = go->transform().Parent();
        // Reads the parent's finished value. With an inactive parent, a child whose own flag is on
        // still comes out inactive.
        go->_activeInHierarchy = go->_activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    }
    // An earlier Awake may have destroyed or deactivated a later object, hence the test here. The
    // inner loop uses an index and rereads the size because Awake may add components to the same
    // object.
    for (auto* go : adopted)
        if (go->IsAlive() && go->_activeInHierarchy)
            for (size_t i = 0; i < go->_components.size(); ++i)
                go->WakeComponent(*go->_components[i]);
    return adopted.empty() ? nullptr : adopted.front();
}

// Joins all three updater lists without asking which hooks the component has; ForEachRunning drops
// it from a list once its _unhooked bit for that hook is set.
void World::RegisterComponent(Component* c) {
    _components.push_back(c);
    _fixedUpdaters.push_back(c);
    _updaters.push_back(c);
    _lateUpdaters.push_back(c);
    NoteJoined(c);
    _pendingStart.push_back(c);
}

void World::NoteJoined(Component* c) {
    // A component of the newest object comes after every one listed, so a kept list takes it at its end;
    // a scene's objects join that way one after another, and their Awake calls find the lists up to date.
    const bool last = !_objectList.empty() && _objectList.back() == &c->gameObject();
    for (auto& [type, list] : _byType)
        if (!list.dirty && list.isA(c)) {
            if (last)
                list.components.push_back(c);
            else
                list.dirty = true;
        }
}

void World::RefreshTypeList(TypeList& list) const {
    list.components.clear();
    for (auto* go : _objectList)
        if (go->IsAlive())
            for (auto& c : go->_components)
                if (c->IsAlive() && list.isA(c.get())) list.components.push_back(c.get());
    list.dirty = false;
}

void World::QueueStart(Component* c) {
    _pendingStart.push_back(c);
}

void World::Step(float unscaledDelta) {
    _inFrame = true;
    // A stall of 1 s counts as 0.25 s with the default limit, and a negative delta counts as 0.
    // The unscaled clock advances by this limited value too.
    float d = std::clamp(unscaledDelta, 0.f, _clock.maxFrameDelta);
    _clock.unscaledDeltaTime = d;
    _clock.deltaTime = d * _clock.timeScale;
    _clock.time += _clock.deltaTime;
    _clock.unscaledTime += d;
    ++_clock.frameCount;

    // Everything one frame saves lands together or not at all.
    Saves().BeginTransaction();
    RunStarts();
    ForEachSystem([](Subsystem& s) { s.BeginFrame(); });
    RunFixedSteps();
    ForEachRunning(_updaters, Component::UpdateHook, [](Component& c) { c.Update(); });
    _routines->TickFrame();
    ForEachSystem([](Subsystem& s) { s.Animate(); });
    ForEachRunning(_lateUpdaters, Component::LateUpdateHook, [](Component& c) { c.LateUpdate(); });
    if (_drawThisFrame) ForEachSystem([](Subsystem& s) { s.Draw(); });
    // Destroys come before the scene load, and the garbage pass follows both, so what either one
    // killed is freed in this frame.
    ProcessDestroys();
    ApplySceneLoad();
    CollectGarbage();
    ForEachSystem([](Subsystem& s) { s.EndFrame(); });
    _saves->CommitTransaction();
    if (_saves->WritesEachFrame()) _saves->Flush();
    _saves->LogFailure();
    _inFrame = false;
}

void World::RunFrames(int frames, float fps) {
    for (int i = 0; i < frames && !_quitRequested; ++i)
        Step(1.f / fps);
}

void World::RunSeconds(float seconds, float fps) {
    // Rounds to the nearest whole frame: 1.01 s at 60 fps is 60.6, which gives 61 frames.
    int frames = int(seconds * fps + 0.5f);
    RunFrames(frames, fps);
}

// A system created during a stage (on first use) joins from the next stage on: the order is remade only
// when a stage begins.
template <class F>
void World::ForEachSystem(F&& f) {
    if (_systemsChanged) {
        _systemsChanged = false;
        _systemOrder.clear();
        for (auto& s : _systems)
            _systemOrder.push_back(s.get());
    }
    // Walks the copy in _systemOrder because a GetSystem call inside f may insert into _systems
    // and invalidate iterators over it.
    for (auto* s : _systemOrder)
        f(*s);
}

template <class F>
void World::ForEachRunning(std::vector<Component*>& list, unsigned char hook, F&& f) {
    size_t n = list.size();  // components added during the pass wait for the next frame
    bool unhooked = false;
    // Goes by index because a hook may add components and make the list reallocate. Nothing is
    // removed until the pass ends, so the positions hold.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->IsAlive() && c->_started && c->_enabled && c->_gameObject->_activeInHierarchy) {
            f(*c);
            unhooked = unhooked || (c->_unhooked & hook);
        }
    }
    if (unhooked) std::erase_if(list, [hook](Component* c) { return (c->_unhooked & hook) != 0; });
}

void World::RunStarts() {
    if (_pendingStart.empty()) return;
    // With the queue swapped out, a Start that creates components appends to _pendingStart and not
    // to the list being walked.
    _startsNow.swap(_pendingStart);  // _startsNow is empty between calls
    _startsWaiting.clear();
    for (Component* c : _startsNow) {
        if (!c->IsAlive() || c->_started) continue;
        // Inactive or disabled components stay queued in their order and are tried again next
        // frame.
        if (!c->_awoken || !c->IsActiveAndEnabled()) {
            _startsWaiting.push_back(c);
            continue;
        }
        // Set before the call, so a component queued twice still starts once.
        c->_started = true;
        c->Start();
    }
    // Components created by a Start run their own Start next frame, after those still waiting.
    _startsWaiting.insert(_startsWaiting.end(), _pendingStart.begin(), _pendingStart.end());
    _pendingStart.swap(_startsWaiting);
    _startsNow.clear();
}

void World::RunFixedSteps() {
    _clock.fixedAccumulator += _clock.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the accumulator just short of it.
    // Time below one step is carried into the next frame.
    while (_clock.fixedAccumulator >= _clock.fixedDeltaTime - 1e-7) {
        // With a 0.02 s step, a 0.25 s frame on an empty accumulator would need 12 steps; 8 run
        // and the remaining 0.09 s is dropped.
        if (steps == _clock.maxFixedStepsPerFrame) {
            _clock.fixedAccumulator = 0.0;  // a long stall does not spiral
            break;
        }
        _clock.inFixedStep = true;
        ForEachRunning(_fixedUpdaters, Component::FixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        ForEachSystem([this](Subsystem& s) { s.FixedStep(_clock.fixedDeltaTime); });
        _clock.inFixedStep = false;
        _routines->TickFixed();
        _clock.fixedAccumulator -= _clock.fixedDeltaTime;
        ++steps;
    }
}

void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    // Due times use scaled time, so a time scale of 0 holds delayed destroys back. A zero delay is
    // due in the same frame if queued before ProcessDestroys.
    _pendingDestroy.push_back({Ref<Object>(obj), _clock.time + std::max(0.f, delay)});
}

void World::DestroyImmediate(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        DestroyComponentNow(c);
}

void World::ProcessDestroys() {
    // Destroys queued by OnDestroy hooks that are already due run in the same pass.
    for (size_t i = 0; i < _pendingDestroy.size();) {
        if (_pendingDestroy[i].at > _clock.time + 1e-9) {
            ++i;
            continue;
        }
        Object* target = _pendingDestroy[i].target.Get();
        // The entry is removed before the destroy runs, since its hooks may append to this vector.
        // The index stays put because the next entry has moved into its place.
        _pendingDestroy.erase(_pendingDestroy.begin() + long(i));
        DestroyImmediate(target);
    }
}

void World::DestroyNow(GameObject* root) {
    // A hook that destroys its own object again ends here.
    if (root->_destroying) return;
    Transform::NoteHierarchyChange();
    bool layout = root->transform().InLayout();
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!layout && go->transform()._shapesLayout) layout = true;
        tree.push_back(go);
        go->_destroying = true;
        auto& kids = go->transform().Children();
        // Children are pushed in reverse so they pop in sibling order: a root R with children A
        // and B is visited as R, A, B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    if (layout) root->transform().NoteHierarchyChangeHere();
    // The hooks run in whole-tree passes, OnDisable for all and then OnDestroy for all, before
    // anything is marked dead. A hook can therefore still reach the rest of the tree.
    for (auto* go : tree)
        for (auto& c : go->_components)
            if (c->_enabledCalled) {
                // Cleared before the call, so a nested destroy from inside the hook does not send
                // OnDisable twice.
                c->_enabledCalled = false;
                c->OnDisable();
            }
    for (auto* go : tree)
        for (auto& c : go->_components) {
            _routines->StopOwner(c.get());
            _routines->CancelInvoke(c.get(), nullptr);
            if (c->_awoken && !c->_destroyCalled) {
                c->_destroyCalled = true;
                c->OnDestroy();
            }
        }
    if (auto* parent = root->transform().Parent()) std::erase(parent->_children, &root->transform());
    root->transform()._parent = nullptr;
    for (auto* go : tree) {
        for (auto& c : go->_components)
            c->MarkDead();
        go->MarkDead();
    }
    // One pass over the objects, not a search per object: a scene's whole tree goes at once.
    for (auto& owned : _objects)
        if (!owned->IsAlive()) _graveyard.push_back(std::move(owned));
    std::erase(_objects, nullptr);
    _garbageDirty = true;
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    // An object cannot go on without its transform, so destroying the transform destroys the whole
    // object.
    if (c == &go->transform()) {
        DestroyNow(go);
        return;
    }
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
    }
    _routines->StopOwner(c);
    _routines->CancelInvoke(c, nullptr);
    if (c->_awoken && !c->_destroyCalled) {
        c->_destroyCalled = true;
        c->OnDestroy();
    }
    c->MarkDead();
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership moves to the graveyard because the updater and type lists still point at the
        // component.
        _graveyard.push_back(std::move(*it));
        list.erase(it);
    }
    _garbageDirty = true;
}

void World::CollectGarbage() {
    if (!_garbageDirty) return;
    _garbageDirty = false;
    // The tests read the dead objects themselves, so the lists must be purged before the graveyard
    // is cleared. A new list of raw pointers kept across frames needs a purge here as well.
    std::erase_if(_objectList, [](GameObject* go) { return !go->IsAlive(); });
    std::erase_if(_components, [](Component* c) { return !c->IsAlive(); });
    for (auto* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        std::erase_if(*list, [](Component* c) { return !c->IsAlive(); });
    std::erase_if(_pendingStart, [](Component* c) { return !c->IsAlive(); });
    for (auto& [type, list] : _byType)
        std::erase_if(list.components, [](Component* c) { return !c->IsAlive(); });
    _graveyard.clear();
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto* go : _objectList)
        if (go->IsAlive() && !go->transform().Parent()) roots.push_back(go);
    return roots;
}

GameObject* World::Find(std::string_view name) const {
    for (auto* go : _objectList)
        if (go->IsAlive() && go->ActiveInHierarchy() && go->Name == name) return go;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* go : _objectList)
        if (go->IsAlive() && go->ActiveInHierarchy() && go->Tag == tag) out.push_back(go);
    return out;
}

void World::LoadScene(const std::string& name) {
    // A later request in the same frame replaces an earlier one.
    _pendingScene = name;
}

bool World::LoadSceneNow(const std::string& name) {
    assert(!_inFrame && "use LoadScene inside a frame");
    bool ok = ReplaceScene(name);
    CollectGarbage();
    return ok;
}

void World::ApplySceneLoad() {
    if (_pendingScene.empty()) return;
    // Emptied before the load, so a scene requested by an Awake or a SceneLoaded handler is kept
    // for the next frame.
    std::string name = std::exchange(_pendingScene, {});
    ReplaceScene(name);
    // What the old scene saved is on the disk before the new one plays.
    if (_saves) _saves->Flush();
}

bool World::ReplaceScene(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::string error;
    // The new scene is built completely before the old one is touched; on failure the old scene
    // keeps running.
    if (!BuildScene(name, objects, error)) {
        Log::Error(error);
        SceneLoadFailed.Invoke(name);
        return false;
    }
    for (auto* go : RootObjects())
        if (!go->_dontDestroyOnLoad) DestroyNow(go);
    // Queued destroys whose targets died with the scene are dropped, while those aimed at
    // survivors keep their due time.
    _pendingDestroy.erase(std::remove_if(_pendingDestroy.begin(), _pendingDestroy.end(),
                                         [](const PendingDestroy& p) { return !p.target; }),
                          _pendingDestroy.end());
    CollectGarbage();
    // Set before Adopt, so Awake calls in the new scene already see its name.
    _sceneName = name;
    Adopt(std::move(objects));
    SceneLoaded.Invoke(name);
    return true;
}

void World::ForEachComponent(const std::function<void(Component&)>& f) {
    // Works on a copy because a callback may add components; those added during the walk are not
    // called.
    auto list = _components;
    for (auto* c : list)
        if (c->IsAlive() && c->_awoken) f(*c);
}

void World::SendApplicationPause(bool paused) {
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    // A paused game may be closed by the system without another word: its saves go down now.
    if (paused && _saves) _saves->Flush();
}

void World::SendApplicationQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    // Set after the hooks have run; RunFrames checks it before each frame and stops.
    _quitRequested = true;
    if (_saves) _saves->Flush();
}

}  // namespace engine
