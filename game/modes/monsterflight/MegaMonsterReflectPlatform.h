#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace game {

// A bouncy pad of the landscape that shows up in half of the chunks.
class MegaMonsterReflectPlatform : public engine::Component {
public:
    ENGINE_COMPONENT(MegaMonsterReflectPlatform)

    float ReflectAngle() const { return _reflectDump; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_reflectDump", &MegaMonsterReflectPlatform::_reflectDump);
    }

private:
    void Awake() override;

    float _reflectDump = 0.f;
};

}  // namespace game
