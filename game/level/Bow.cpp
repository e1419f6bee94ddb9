#include "game/level/Bow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "game/level/Arrow.h"
#include "game/services/Vibration.h"

// Placeholder bodies until the bow lands.
namespace game {

ENGINE_REGISTER_COMPONENT(Bow);

void Bow::Load() {}
void Bow::Press(float) {}
void Bow::Release() {}
Arrow* Bow::CurrentArrow() const {
    return _currentArrow.Get();
}
engine::Transform* Bow::CatchArrowTransform() const {
    return _minPos.Get();
}
engine::Vector2 Bow::CurrentDirection() const {
    return {};
}
void Bow::Awake() {}

}  // namespace game
