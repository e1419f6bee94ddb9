#pragma once

#include <string>

#include "game/core/SingleInstance.h"
#include "game/core/data/Paths.h"

namespace game {

// Base of the window manager: one scene-independent instance per class, found in the scene, copied from
// its resource under the singleton folder, or made bare. A second instance destroys its object at once;
// after the application quits, Instance answers none.
template <class T>
class Manager : public engine::Component {
public:
    static T* Instance() { return SingleInstance<T>::Find(ResourcePath(), true); }

    // Whether an instance is known, without making one.
    static bool IsExist() { return SingleInstance<T>::Known() != nullptr; }

    virtual void Touch() {}

    static bool IsApplicationQuiting() { return SingleInstance<T>::Quitting(); }
    static std::string ResourcePath() {
        return std::string(data::Paths::SingletonFolder) + "Singleton/" + T::StaticTypeName() + "Prefab";
    }

protected:
    void Awake() override {
        if (SingleInstance<T>::Register(static_cast<T*>(this))) OnAwaken();
    }

    virtual void OnAwaken() {}

    void OnApplicationQuit() override { SingleInstance<T>::MarkQuit(); }

    bool _isDestroying = false;
};

}  // namespace game
