#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/core/World.h"

namespace game {

// What the single-instance bases share: the known instance of T, finding or making it, refusing a second
// one, and the quit flag. The flag belongs to the world that quit, so a later world (a test, a restart)
// starts clean.
template <class T>
struct SingleInstance {
    static bool Quitting() {
        return quitWorld != 0 && engine::World::Current() && engine::World::Current()->Serial() == quitWorld;
    }
    static void MarkQuit() { quitWorld = engine::World::Get().Serial(); }

    // The known instance; else a live one in the scenes; else a copy of the resource; else a bare object
    // named after the class.
    static T* Find(const std::string& resourcePath, bool nameAfterCreation) {
        if (Quitting()) return nullptr;
        if (!instance) {
            if (T* found = engine::FindObjectOfType<T>()) {
                instance = found;
            } else if (engine::Resources::Exists(resourcePath)) {
                engine::Instantiate(engine::Resources::Load(resourcePath));  // its creation hook registers it
            }
            if (!instance) {
                auto* go = engine::GameObject::Create(nameAfterCreation ? "" : T::StaticTypeName());
                if (nameAfterCreation) go->Name = T::StaticTypeName();
                go->template AddComponent<T>();
            }
        }
        return instance.Get();
    }

    // The creation hook: registers self and marks it to survive loads, or destroys self's object at once
    // when another instance is known. True when registered.
    static bool Register(T* self) {
        if (instance && instance.Get() != self) {
            engine::DestroyImmediate(&self->gameObject());
            return false;
        }
        instance = self;
        self->gameObject().SetDontDestroyOnLoad(true);
        return true;
    }

    static inline engine::Ref<T> instance;
    static inline unsigned long quitWorld = 0;
};

}  // namespace game
