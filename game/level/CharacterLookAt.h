#pragma once

#include "game/level/CharacterLookAtBase.h"

namespace game {

// A pair of eyes shown only while the character watches something; they hide again when the look ends.
class CharacterLookAt : public CharacterLookAtBase {
public:
    ENGINE_COMPONENT(CharacterLookAt)

    void LookAt(engine::Vector3 point, float time, bool scaleUp) override;
    void LookAt(engine::Transform& target, float time) override;
    void Stop() override;
    void StopLook() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_eye1", &CharacterLookAt::_eye1).Field("_eye2", &CharacterLookAt::_eye2);
    }

protected:
    void Awake() override { ShowEyes(false); }
    std::vector<engine::Transform*> Eyes() const override;

private:
    engine::Ref<engine::Transform> _eye1;
    engine::Ref<engine::Transform> _eye2;
};

}  // namespace game
