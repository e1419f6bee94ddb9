#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A floating word of praise over a kill: one of the head-shot pictures or one of the others, rising and
// popping away.
class InscriptionZS : public engine::Component {
public:
    ENGINE_COMPONENT(InscriptionZS)

    bool IsHaedShot = false;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_inscriptions", &InscriptionZS::_inscriptions)
            .Field("_haedShotInscriptions", &InscriptionZS::_haedShotInscriptions)
            .Field("IsHaedShot", &InscriptionZS::IsHaedShot);
    }

private:
    void Start() override;

    std::vector<engine::Ref<engine::GameObject>> _inscriptions;
    std::vector<engine::Ref<engine::GameObject>> _haedShotInscriptions;
};

}  // namespace game
