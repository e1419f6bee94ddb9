#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class ILoveSubject;

// Reports lovers that are still apart long after they were paired (a level where they can get stuck), and
// remembers them as jammed while they stay in love and apart, so the level controller can count them out.
class CheckingCharactersJamming : public engine::Component {
public:
    ENGINE_COMPONENT(CheckingCharactersJamming)

    static constexpr float JammingTime = 20.f;

    // Raised when a pair is reported as stuck.
    engine::Event<ILoveSubject*, ILoveSubject*> OnJammingEvent;

    void StartCheckCouple(ILoveSubject* c1, ILoveSubject* c2);
    // Whether the subject is one of a reported pair that is still in love and not together.
    bool IsJammed(const ILoveSubject* c) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_useChecker", &CheckingCharactersJamming::_useChecker);
    }

private:
    struct Pair {
        engine::Ref<ILoveSubject> a;
        engine::Ref<ILoveSubject> b;
    };

    engine::Routine CheckCouple(engine::Ref<ILoveSubject> c1, engine::Ref<ILoveSubject> c2);
    static bool StillJammed(const Pair& p);

    bool _useChecker = false;
    std::vector<Pair> _jammed;
};

}  // namespace game
