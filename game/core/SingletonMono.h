#pragma once

#include <string>

#include "game/core/SingleInstance.h"

namespace game {

// Base of the scene-independent single-instance services (scene manager, audio, time). The first instance
// registers itself and survives scene loads; a second one destroys its own object at once. After the
// application quits, Instance answers none so nothing is created during teardown.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() { return SingleInstance<T>::Find(ResourcePath(), false); }

    void Touch() {}

    static bool IsApplicationQuiting() { return SingleInstance<T>::Quitting(); }
    static std::string ResourcePath() { return std::string("Singleton/") + T::StaticTypeName() + "Prefab"; }

protected:
    void Awake() override {
        if (SingleInstance<T>::Register(static_cast<T*>(this))) OnAwaken();
    }

    // The base makes the object a root object, so it survives on its own.
    virtual void OnAwaken() { transform().SetParent(nullptr); }

    void OnApplicationQuit() override { SingleInstance<T>::MarkQuit(); }

    bool _isDestroying = false;
};

}  // namespace game
