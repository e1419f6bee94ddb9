#include "game/kindergarten/KinderGartenPlace.h"

#include <cmath>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Utils.h"
#include "game/kindergarten/LevelMasterKindergarten.h"
#include "game/level/AnimationSinMove.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KinderGartenPlace);

void KinderGartenPlace::Init(LevelMasterKindergarten& master, int place) {
    _master = &master;
    Place = place;
}

void KinderGartenPlace::Start() {
    if (!_addObj) return;
    engine::Transform& marker = _addObj->transform();
    engine::DOLocalMoveY(marker, -0.5f, 2.f).SetLoops(-1, engine::LoopType::Yoyo);
}

void KinderGartenPlace::Clear() {
    _kid.reset();
    if (_container) Utils::ClearChildObjects(*_container);
    if (_addObj) _addObj->SetActive(true);
}

void KinderGartenPlace::SetKid(const Profile::Kid& kid, const std::shared_ptr<const engine::Template>& figure,
                               float scale) {
    if (!_container || !figure) return;
    Clear();
    engine::GameObject* copy =
        engine::Instantiate(figure, _container->Position(), engine::Quaternion::Identity(), _container.Get());
    if (!copy) return;
    engine::Transform& t = copy->transform();
    t.SetLocalScale(t.LocalScale() * scale);
    // The kids stand still on their spots.
    for (AnimationSinMove* bob : copy->GetComponentsInChildren<AnimationSinMove>(true))
        engine::DestroyImmediate(bob);
    _kid = kid;
    if (_addObj) _addObj->SetActive(false);
}

bool KinderGartenPlace::IsUnder(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    // The point under the pointer at the spot's own distance from the camera, in the spot's space.
    const engine::Transform& eye = camera->transform();
    float depth = engine::Vector3::Dot(transform().Position() - eye.Position(), eye.Forward());
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    engine::Vector3 local = transform().InverseTransformPoint(world);
    return std::fabs(local.x) <= _tapSize.x / 2.f && std::fabs(local.y) <= _tapSize.y / 2.f;
}

void KinderGartenPlace::Update() {
    if (engine::Input::GetPointerDown()) {
        const auto* ui = engine::World::Get().FindSystem<engine::UiSystem>();
        _pressPosition = engine::Input::PointerPosition();
        // A press on the interface (a button, the chooser) is not a tap on the floor under it.
        _pressed = !(ui && ui->PressBeganOverUi()) && IsUnder(_pressPosition);
    }
    if (!engine::Input::GetPointerUp() || !_pressed) return;
    _pressed = false;
    const auto* ui = engine::World::Get().FindSystem<engine::UiSystem>();
    engine::Vector2 at = engine::Input::PointerPosition();
    float slop = ui ? ui->DragThreshold : 10.f;
    // A drag that ends on the spot turned the pages; it is not a tap.
    if (engine::Vector2::Distance(at, _pressPosition) < slop && IsUnder(at)) OnTap();
}

void KinderGartenPlace::OnTap() {
    if (_master) _master->ClickPlace(*this);
}

}  // namespace game
