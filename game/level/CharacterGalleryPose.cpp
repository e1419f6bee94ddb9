#include "game/level/CharacterGalleryPose.h"

#include "game/level/CharacterModel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterGalleryPose);

void CharacterGalleryPose::Update() {
    for (const auto& model : _inLove)
        if (model) model->Love();
    for (const auto& model : _dead)
        if (model) model->Death();
    SetEnabled(false);
}

}  // namespace game
