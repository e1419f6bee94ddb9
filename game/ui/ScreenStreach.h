#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// Stretches a sprite of a known size to fill the main camera's view (a backdrop that fits every screen).
class ScreenStreach : public engine::Component {
public:
    ENGINE_COMPONENT(ScreenStreach)
    enum class Type { X, Y, All };

    void Do();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_type", &ScreenStreach::_type)
            .Field("_fallow", &ScreenStreach::_fallow)
            .Field("_size", &ScreenStreach::_size)
            .Field("_once", &ScreenStreach::_once);
    }

private:
    void Awake() override;
    void LateUpdate() override { Do(); }

    Type _type = Type::All;
    bool _fallow = false;
    engine::Vector2 _size{1.f, 1.f};
    bool _once = true;
    engine::Vector3 _originalScale{1.f, 1.f, 1.f};
};

}  // namespace game

ENGINE_ENUM_NAMES(game::ScreenStreach::Type, "X", "Y", "All");
