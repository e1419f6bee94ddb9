#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// The round's title picture: it pops in, holds a second and pops out.
class BonusLevelImageZS : public engine::Component {
public:
    ENGINE_COMPONENT(BonusLevelImageZS)

    template <class B>
    static void Reflect(B&) {}

private:
    void Start() override;
};

}  // namespace game
