#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "game/core/data/Paths.h"

namespace game {

// Base of the window manager: one scene-independent instance per class, found in the scene, copied from
// its resource under the singleton folder, or made bare. A second instance destroys its object at once;
// after the application quits, Instance answers none.
template <class T>
class Manager : public engine::Component {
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
            if (!_instance) {
                auto* go = engine::GameObject::Create("");
                go->Name = T::StaticTypeName();
                go->template AddComponent<T>();
            }
        }
        return _instance.Get();
    }

    // Whether an instance is known, without making one.
    static bool IsExist() { return bool(_instance); }

    virtual void Touch() {}

    static bool IsApplicationQuiting() {
        return _quitWorld != 0 && engine::World::Current() &&
               engine::World::Current()->Serial() == _quitWorld;
    }
    static std::string ResourcePath() {
        return std::string(data::Paths::SingletonFolder) + "Singleton/" + T::StaticTypeName() + "Prefab";
    }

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

    virtual void OnAwaken() {}

    void OnApplicationQuit() override { _quitWorld = engine::World::Get().Serial(); }

    bool _isDestroying = false;

private:
    static inline engine::Ref<T> _instance;
    // The quit flag belongs to the world that quit, so a later world (a test, a restart) starts clean.
    static inline unsigned long _quitWorld = 0;
};

}  // namespace game
