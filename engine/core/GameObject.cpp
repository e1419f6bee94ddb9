/*
 * Builds game objects, carries changes of the active flag down the transform tree and wakes
 * components. An object begins detached, and the code here runs component hooks only once _world
 * is set. A component then gets Awake once and OnEnable after it, while _enabledCalled pairs that
 * call with a later OnDisable.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->Name = std::move(name);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto go = CreateDetached(std::move(name));
    // Parented while still detached, so the object already has its place in the tree when Adopt
    // takes it.
    if (parent) go->transform().SetParent(parent, false);
    return World::Get().Adopt(std::move(go));
}

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32);
    _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform->Parent();
    bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // Ends the walk where nothing changes: a child switched off by its own flag stays inactive
    // when its parent turns on, so its subtree is left alone.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (_world && !_destroying) {
        // Goes by index because a hook may add a component and grow the vector, which would
        // invalidate iterators.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component& c = *_components[i];
            if (!c.IsAlive()) continue;
            if (now) {
                WakeComponent(c);
            } else if (c._enabledCalled) {
                // Cleared before the hook, so a nested refresh from inside OnDisable does not call
                // it twice.
                c._enabledCalled = false;
                c.OnDisable();
                _world->Routines().StopOwner(&c);
            }
        }
    }
    auto children = _transform->Children();
    for (auto* child : children)
        child->gameObject().RefreshActiveInHierarchy();
}

bool GameObject::DontDestroyOnLoad() const {
    auto* root = const_cast<Transform*>(_transform)->Root();
    return root->gameObject()._dontDestroyOnLoad;
}

// The mark stays on the object itself: a marked child survives once it is made a root object.
void GameObject::SetDontDestroyOnLoad(bool keep) {
    _dontDestroyOnLoad = keep;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    if (c->ShapesLayout()) {
        _transform->_shapesLayout = true;
        _transform->NoteHierarchyChangeHere();
    }
    _components.push_back(std::move(component));
    if (_world) {
        _world->RegisterComponent(c);
        if (_activeInHierarchy) WakeComponent(*c);
    }
    return c;
}

void GameObject::WakeComponent(Component& c) {
    if (!c._awoken) {
        // Set before the hook, so waking this component again from inside Awake does not repeat
        // it.
        c._awoken = true;
        c.Awake();
        // Awake may have deactivated or destroyed what it woke on.
        if (!c.IsAlive() || !_activeInHierarchy) return;
    }
    if (c._enabled && !c._enabledCalled) {
        c._enabledCalled = true;
        c.OnEnable();
    }
}

}  // namespace engine
