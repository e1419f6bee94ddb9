#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

class CharacterLookAtBase;
class CharacterModel;

// Shows chosen models in love or dead once they have set up their pictures, and sets chosen eyes watching a
// point (the character gallery).
class CharacterGalleryPose : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterGalleryPose)

    template <class B>
    static void Reflect(B& b) {
        b.Field("_inLove", &CharacterGalleryPose::_inLove)
            .Field("_dead", &CharacterGalleryPose::_dead)
            .Field("_watching", &CharacterGalleryPose::_watching)
            .Field("_watchPoint", &CharacterGalleryPose::_watchPoint);
    }

private:
    // The models set up their pictures on their first frame; the pose follows on the next update.
    void Update() override;

    std::vector<engine::Ref<CharacterModel>> _inLove;
    std::vector<engine::Ref<CharacterModel>> _dead;
    std::vector<engine::Ref<CharacterLookAtBase>> _watching;
    engine::Vector3 _watchPoint;
};

}  // namespace game
