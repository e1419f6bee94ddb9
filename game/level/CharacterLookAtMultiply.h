#pragma once

#include "game/level/CharacterLookAtBase.h"

namespace game {

// Any number of eyes (a spider's, a cyclops') that watch together and always pulse when they start.
class CharacterLookAtMultiply : public CharacterLookAtBase {
public:
    ENGINE_COMPONENT(CharacterLookAtMultiply)

    void LookAt(engine::Vector3 point, float time, bool scaleUp) override;
    void LookAt(engine::Transform& target, float time) override;
    void Stop() override;
    void StopLook() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_eyes", &CharacterLookAtMultiply::_eyes);
    }

protected:
    void Awake() override { ShowEyes(false); }
    std::vector<engine::Transform*> Eyes() const override;

private:
    std::vector<engine::Ref<engine::Transform>> _eyes;
};

}  // namespace game
