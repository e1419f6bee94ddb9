/*
 * Puts the listed models and eyes into their poses in one update, then turns itself off.
 */
#include "game/level/CharacterGalleryPose.h"

#include "game/level/CharacterLookAtBase.h"
#include "game/level/CharacterModel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterGalleryPose);

void CharacterGalleryPose::Update() {
    for (const auto& model : _inLove)
        if (model) model->Love();
    for (const auto& model : _dead)
        if (model) model->Death();
    // A million seconds is over eleven days, which keeps the stop timer from ending the look.
    for (const auto& eyes : _watching)
        if (eyes) eyes->LookAt(_watchPoint, 1e6f, false);
    SetEnabled(false);
}

}  // namespace game
