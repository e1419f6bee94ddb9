#pragma once

#include "game/core/data/Characters.h"
#include "game/level/CharacterLookAtBase.h"

namespace game {

// One eye of a dressed model (mini games): a usual, love, wonder or dead eye that can watch a target.
class CharacterEye : public CharacterLookAtBase {
public:
    ENGINE_COMPONENT(CharacterEye)

    using CharacterEyeType = data::Character::CharacterEyeType;

    CharacterEyeType Type() const { return _type; }

    void LookAt(engine::Vector3 point, float time, bool scaleUp) override;
    void LookAt(engine::Transform& target, float time) override;
    void Stop() override { _lookAt = nullptr; }
    void StopLook() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_eye", &CharacterEye::_eye).Field("_type", &CharacterEye::_type);
    }

protected:
    std::vector<engine::Transform*> Eyes() const override;

private:
    engine::Ref<engine::Transform> _eye;
    CharacterEyeType _type = CharacterEyeType::Usual;
};

}  // namespace game
