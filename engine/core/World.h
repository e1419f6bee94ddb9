#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler;
class SaveWriter;

// A facility that takes part in the frame (input, physics, drawing, audio). The world owns one of each kind,
// created on first use; stages run in ascending Order().
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}      // poll input, dispatch pointer events
    virtual void FixedStep(float) {}  // one physics step and its contact hooks
    virtual void Animate() {}         // tweens, after routines
    virtual void Draw() {}            // only when something will be shown
    virtual void EndFrame() {}        // after deferred destroys and scene loads
};

struct WorldOptions {
    bool headless = true;
    int width = 1280;
    int height = 720;
    std::string contentDir;  // empty: the built-in content folder
    std::string dataDir;     // empty: the user's data folder
    bool debug = false;      // the run asked for the developer tools
    uint64_t seed = 1;       // of the world's random numbers
    // Insets of the screen's safe area in pixels (left, top, right, bottom); unset: the screen's own.
    std::optional<std::array<int, 4>> safeArea;
};

// Everything that runs: the objects of the loaded scenes and survivors, the clock, routines and subsystems.
// One world is current at a time; the frame runs in the engine's fixed order (see Step).
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static World& Get();

    const WorldOptions& Options() const { return _options; }
    // Unique per world of the process, never reused (addresses may be).
    unsigned long Serial() const { return _serial; }
    Clock& GetClock() { return _clock; }
    RoutineScheduler& Routines() { return *_routines; }
    // The world's save writer (started on first use, stopped last, after everything has saved).
    SaveWriter& Saves();

    // One frame with the given real elapsed time.
    void Step(float unscaledDelta);
    // Runs frames at a fixed rate until the game time advanced by seconds (or frames ran).
    void RunFrames(int frames, float fps = 60.f);
    void RunSeconds(float seconds, float fps = 60.f);
    // Whether the coming frame will be drawn (windowed, or a screenshot was asked for).
    bool DrawThisFrame() const { return _drawThisFrame; }
    void SetDrawThisFrame(bool draw) { _drawThisFrame = draw; }
    bool InFrame() const { return _inFrame; }

    // Objects.
    GameObject* Adopt(std::unique_ptr<GameObject> root);
    // Adopts detached objects given parents first (a whole built tree); returns the first.
    GameObject* Adopt(std::vector<std::unique_ptr<GameObject>> objects);
    void Destroy(Object* obj, float delay = 0.f);
    void DestroyImmediate(Object* obj);
    std::vector<GameObject*> RootObjects() const;
    const std::vector<GameObject*>& AllObjects() const { return _objectList; }
    GameObject* Find(std::string_view name) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : ComponentsOfType<T>())
            if (c->IsAlive() && (includeInactive || c->gameObject().ActiveInHierarchy()))
                return ComponentCast<T>(c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsOfType<T>())
            if (c->IsAlive() && (includeInactive || c->gameObject().ActiveInHierarchy()))
                out.push_back(ComponentCast<T>(c));
        return out;
    }
    // Every component that is a T, active or not (some may have died this frame: check IsAlive), in object
    // order then component order (the order of a scan of the scene); do not hold it across changes to the
    // scene. Kept per type and brought up to date only when a T joins or one is freed.
    template <class T>
    const std::vector<Component*>& ComponentsOfType() const {
        TypeList& list = _byType[&typeid(T)];
        if (!list.isA) list.isA = [](Component* c) { return ComponentCast<T>(c) != nullptr; };
        if (list.dirty) RefreshTypeList(list);
        return list.components;
    }

    // Scenes: a requested load replaces the scene at the end of the frame; survivors stay.
    void LoadScene(const std::string& name);
    // Loads at once (outside a frame); false with the error line logged when the scene cannot be built.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return _sceneName; }
    bool SceneLoadPending() const { return !_pendingScene.empty(); }
    Event<const std::string&> SceneLoaded;
    Event<const std::string&> SceneLoadFailed;

    // Application lifetime, delivered to every component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    template <class T>
    T& GetSystem() {
        auto it = _systemIndex.find(typeid(T));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>(*this);
        T& ref = *system;
        AddSystem(typeid(T), std::move(system));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systemIndex.find(typeid(T));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The world's own value of a state type T (a setting, a hook, a known instance): made with T's defaults
    // on first use and dropped with the world, after its objects and subsystems, so a new world starts
    // clean. The reference stays valid for the world's life.
    template <class T>
    T& Slot() {
        size_t index = SlotIndex<T>();
        if (index >= _slots.size()) _slots.resize(index + 1);
        SlotPtr& slot = _slots[index];
        if (!slot) slot = SlotPtr(new T(), {[](void* p) { delete static_cast<T*>(p); }});
        return *static_cast<T*>(slot.get());
    }
    // The same without making it: null until first used.
    template <class T>
    T* FindSlot() const {
        size_t index = SlotIndex<T>();
        return index < _slots.size() ? static_cast<T*>(_slots[index].get()) : nullptr;
    }

    // Internal bookkeeping used by GameObject and Component.
    void RegisterComponent(Component* c);
    void QueueStart(Component* c);

private:
    struct SlotDrop {
        void (*drop)(void*) = nullptr;
        void operator()(void* p) const { drop(p); }
    };
    using SlotPtr = std::unique_ptr<void, SlotDrop>;
    // A number per state type, the same in every world: slots are found by index, not by a search.
    static size_t NextSlotIndex();
    template <class T>
    static size_t SlotIndex() {
        static const size_t index = NextSlotIndex();
        return index;
    }

    struct TypeList {
        bool (*isA)(Component*) = nullptr;
        std::vector<Component*> components;
        bool dirty = true;
    };
    void RefreshTypeList(TypeList& list) const;
    void NoteJoined(Component* c);
    void AddSystem(std::type_index type, std::unique_ptr<Subsystem> system);
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachRunning(std::vector<Component*>& list, unsigned char hook, F&& f);
    template <class F>
    void ForEachSystem(F&& f);
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectGarbage();
    void ApplySceneLoad();
    bool ReplaceScene(const std::string& name);
    void ForEachComponent(const std::function<void(Component&)>& f);

    WorldOptions _options;
    Clock _clock;
    std::unique_ptr<RoutineScheduler> _routines;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _objectList;  // same order as _objects
    std::vector<Component*> _components;   // every live component, in creation order
    // The components whose FixedUpdate, Update and LateUpdate may do something, in creation order: each
    // starts with every component, and one whose hook turns out empty leaves that list.
    std::vector<Component*> _fixedUpdaters, _updaters, _lateUpdaters;
    std::vector<Subsystem*> _systemOrder;  // _systems as the frame walks them, remade after one is added
    bool _systemsChanged = true;
    std::vector<Component*> _pendingStart;
    // RunStarts' lists, kept so that a frame with components still waiting to start allocates nothing.
    std::vector<Component*> _startsNow;
    std::vector<Component*> _startsWaiting;
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> _pendingDestroy;
    std::vector<std::unique_ptr<Object>> _graveyard;  // freed at the end of the frame
    std::vector<std::unique_ptr<Subsystem>> _systems;
    std::map<std::type_index, Subsystem*> _systemIndex;
    mutable std::unordered_map<const std::type_info*, TypeList> _byType;
    std::string _sceneName;
    std::string _pendingScene;
    bool _drawThisFrame = false;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _garbageDirty = false;
    World* _previous = nullptr;
    unsigned long _serial = 0;
    std::vector<SlotPtr> _slots;  // by SlotIndex
    std::unique_ptr<SaveWriter> _saves;
};

// Shorthands for the running world, in the names game code uses.
inline void Destroy(Object* obj, float delay = 0.f) {
    World::Get().Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
    World::Get().DestroyImmediate(obj);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
