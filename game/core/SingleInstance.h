#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/core/World.h"

namespace game {

// What every single-instance class shares: the known instance of T and the quit flag, both kept in the
// running world (so a later world, a test or a restart, starts clean), finding the instance in the scenes,
// making one, and refusing a second one.
template <class T>
struct SingleInstance {
    struct State {
        engine::Ref<T> instance;
        bool quit = false;
    };

    // The known live instance of the running world; none without a world.
    static T* Known() {
        engine::World* world = engine::World::Current();
        State* state = world ? world->FindSlot<State>() : nullptr;
        return state ? state->instance.Get() : nullptr;
    }
    static void Remember(T* self) { engine::World::Get().Slot<State>().instance = self; }
    // The destruction hook: self is no longer the known instance.
    static void Forget(T* self) {
        if (Known() == self) Remember(nullptr);
    }

    static bool Quitting() {
        engine::World* world = engine::World::Current();
        State* state = world ? world->FindSlot<State>() : nullptr;
        return state && state->quit;
    }
    static void MarkQuit() { engine::World::Get().Slot<State>().quit = true; }

    // The known instance, else the first live active one in the scenes (then known); none when there is
    // neither.
    static T* InScene() {
        if (T* known = Known()) return known;
        T* found = engine::FindObjectOfType<T>();
        if (found) Remember(found);
        return found;
    }

    // The known instance; else a live one in the scenes; else a copy of the resource; else a bare object
    // named after the class. None once the application quits.
    static T* Find(const std::string& resourcePath, bool nameAfterCreation) {
        if (Quitting()) return nullptr;
        if (T* found = InScene()) return found;
        if (engine::Resources::Exists(resourcePath))
            engine::Instantiate(engine::Resources::Load(resourcePath));  // its creation hook registers it
        if (!Known()) {
            auto* go = engine::GameObject::Create(nameAfterCreation ? "" : T::StaticTypeName());
            if (nameAfterCreation) go->Name = T::StaticTypeName();
            go->template AddComponent<T>();
        }
        return Known();
    }

    // The creation hook: registers self and marks it to survive loads, or destroys self's object at once
    // when another instance is known. True when registered.
    static bool Register(T* self) {
        if (T* known = Known(); known && known != self) {
            engine::DestroyImmediate(&self->gameObject());
            return false;
        }
        Remember(self);
        self->gameObject().SetDontDestroyOnLoad(true);
        return true;
    }
};

}  // namespace game
