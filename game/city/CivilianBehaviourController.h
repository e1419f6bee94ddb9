#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/city/Civilian.h"
#include "game/city/CivilianBehaviour.h"

namespace game {

// Runs one kind of play for the civilians it is given.
class CivilianBehaviourController : public engine::Component {
public:
    std::vector<Civilian*> Civilians;

    // Records the civilian once and starts it on this controller's play.
    void Add(Civilian& civilian);
    // Stops the civilian's behaviour and forgets it.
    void Remove(Civilian& civilian);
    virtual bool IsCanStart(const Civilian&) const { return true; }

protected:
    virtual void OnAdd(Civilian&) {}
    // Attaches a behaviour of type T to the civilian and starts it with this controller.
    template <class T>
    T* StartBehaviour(Civilian& civilian) {
        T* behaviour = civilian.gameObject().AddComponent<T>();
        behaviour->Init(civilian, *this);
        return behaviour;
    }
};

}  // namespace game
