#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

// A named thing in a scene: a transform, a tag, a layer, an active flag and its components.
class GameObject : public Object {
public:
    // Creates an object in the running world (under parent if given); its components wake at once.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates an object outside the world; content loading builds whole trees this way, then adopts them.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    ~GameObject() override;

    std::string Name;
    std::string Tag = "Untagged";

    Transform& transform() { return *_transform; }
    const Transform& transform() const { return *_transform; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);  // 0-31

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return Tag == t; }

    // Root objects marked to survive scene loads (with their children) live on.
    bool DontDestroyOnLoad() const;
    void SetDontDestroyOnLoad(bool keep);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls f with each live T, in order, making no list (for code that runs every frame).
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get())) f(t);
    }
    // The first live T for which pred holds, or null.
    template <class T, class P>
    T* FindComponent(P&& pred) const {
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = ComponentCast<T>(c.get()); t && pred(*t)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : _transform->Children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // The same, appended to a list the caller keeps (a per-frame caller allocates nothing).
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        ForEachComponent<T>([&](T* t) { out.push_back(t); });
        for (auto* child : _transform->Children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = _transform; t; t = t->Parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    class World* GetWorld() const {
        return _world;
    }

private:
    friend class World;
    friend class Component;
    friend class Transform;

    GameObject();
    void WakeComponent(Component& c);
    void RefreshActiveInHierarchy();

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    World* _world = nullptr;  // null while detached
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _dontDestroyOnLoad = false;
    bool _destroying = false;
};

}  // namespace engine
