#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/core/World.h"

namespace game {

// Base of the scene-independent single-instance services (scene manager, audio, time). The first instance
// registers itself and survives scene loads; a second one destroys its own object at once. After the
// application quits, Instance answers none so nothing is created during teardown.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        if (IsApplicationQuiting()) return nullptr;
        if (!_instance) {
            if (T* found = engine::FindObjectOfType<T>()) {
                _instance = found;
            } else if (engine::Resources::Exists(ResourcePath())) {
                // The copy's creation hook registers it.
                engine::Instantiate(engine::Resources::Load(ResourcePath()));
            }
            if (!_instance) engine::GameObject::Create(T::StaticTypeName())->template AddComponent<T>();
        }
        return _instance.Get();
    }

    void Touch() {}

    static bool IsApplicationQuiting() {
        return _quitWorld != 0 && engine::World::Current() &&
               engine::World::Current()->Serial() == _quitWorld;
    }
    static std::string ResourcePath() { return std::string("Singleton/") + T::StaticTypeName() + "Prefab"; }

protected:
    void Awake() override {
        if (_instance && _instance.Get() != this) {
            engine::DestroyImmediate(&gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        gameObject().SetDontDestroyOnLoad(true);
        OnAwaken();
    }

    // The base makes the object a root object, so it survives on its own.
    virtual void OnAwaken() { transform().SetParent(nullptr); }

    void OnApplicationQuit() override { _quitWorld = engine::World::Get().Serial(); }

    bool _isDestroying = false;

private:
    static inline engine::Ref<T> _instance;
    // The quit flag belongs to the world that quit, so a later world (a test, a restart) starts clean.
    static inline unsigned long _quitWorld = 0;
};

}  // namespace game
