#include "game/modes/monsterflight/MM_DistanceCounter.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_DistanceCounter);

namespace {
constexpr float kReferenceFps = 60.f;
}

void MM_DistanceCounter::OnEnable() {
    if (_bow) _fire = _bow->OnFireEvent.Subscribe([this](MM_Arrow& arrow) { StartCount(arrow); });
    Show();
}

void MM_DistanceCounter::OnDisable() {
    _fire = {};
    _hit = {};
}

void MM_DistanceCounter::StartCount(MM_Arrow& arrow) {
    _arrow = &arrow;
    _active = true;
    _hit = arrow.OnHitEvent.Subscribe([this](const engine::Collision3D&) { StopCount(); });
}

void MM_DistanceCounter::StopCount() {
    _active = false;
}

void MM_DistanceCounter::Update() {
    if (!_active || !_arrow) return;
    // What a frame at 60 a second adds, in proportion to the real frame time, so the distance shown does
    // not depend on the device's frame rate.
    float frames = engine::Time::UnscaledDeltaTime() * kReferenceFps;
    _value += MM_Arrow::Speed() * _arrow->Velocity().Magnitude() * _multiplier * frames;
    Show();
}

void MM_DistanceCounter::Show() {
    int shown = int(std::lround(_value));
    if (shown == _shown || !_view) return;
    _shown = shown;
    _view->SetText(std::to_string(shown) + "M");
}

}  // namespace game
