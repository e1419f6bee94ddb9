#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class ILoveSubject;

// Reports lovers that are still apart long after they were paired (a level where they can get stuck).
class CheckingCharactersJamming : public engine::Component {
public:
    ENGINE_COMPONENT(CheckingCharactersJamming)

    void StartCheckCouple(ILoveSubject* c1, ILoveSubject* c2);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_useChecker", &CheckingCharactersJamming::_useChecker);
    }

private:
    engine::Routine CheckCouple(engine::Ref<ILoveSubject> c1, engine::Ref<ILoveSubject> c2);

    bool _useChecker = false;
};

}  // namespace game
