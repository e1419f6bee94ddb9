#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// Dresses the archer and its bow in the skins chosen in the profile.
class CupidonBase : public engine::Component {
public:
    ENGINE_COMPONENT(CupidonBase)

    void UpdateSkin();
    void UpdateBow();
};

}  // namespace game
