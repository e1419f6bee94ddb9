/*
 * Swaps the ground for the sky and back once, driven by a single routine started at the beginning.
 * SkyRoutine waits frame by frame on the arrow's height and awaits Flash for each swap, so the
 * heights are not tested while a flash plays. If the arrow disappears during a wait, the routine
 * ends without a further flash.
 */
#include "game/modes/monsterflight/MM_Sky.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/modes/monsterflight/MM_Arrow.h"
#include "game/modes/monsterflight/MM_Bow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_Sky);

namespace {
MM_Arrow* FlyingArrow() {
    MM_Bow* bow = engine::FindObjectOfType<MM_Bow>();
    return bow ? bow->CurrentArrowReleased.Get() : nullptr;
}
}  // namespace

void MM_Sky::Start() {
    StartRoutine(SkyRoutine());
}

engine::Routine MM_Sky::SkyRoutine() {
    while (!(_arrow = FlyingArrow()))
        co_await engine::NextFrame();
    while (_arrow && _arrow->transform().Position().y < SkyHeight)
        co_await engine::NextFrame();
    if (!_arrow) co_return;
    co_await Flash(true);
    // This height lies above the one for the climb, so an arrow not above 160 when the first flash
    // ends brings the ground back at once.
    while (_arrow && _arrow->transform().Position().y > GroundHeight)
        co_await engine::NextFrame();
    if (!_arrow) co_return;
    co_await Flash(false);
}

// The swap sits between the two halves, when the image is opaque and hides it: with 0.5 s that is
// after 0.25 s. Without an image the timing and the swap stay the same.
engine::Routine MM_Sky::Flash(bool toSky) {
    engine::Image* flash = _flash.Get();
    float half = _flashTime / 2.f;
    if (flash) flash->gameObject().SetActive(true);
    for (float t = 0.f; t < half;) {
        t += engine::Time::DeltaTime();
        if (flash) flash->SetColor(flash->GetColor().WithAlpha(engine::mathf::Clamp01(t / half)));
        co_await engine::NextFrame();
    }
    if (_ground) _ground->SetActive(!toSky);
    if (_sky) _sky->SetActive(toSky);
    _inSky = toSky;
    if (toSky) SpawnClouds();
    for (float t = 0.f; t < half;) {
        t += engine::Time::DeltaTime();
        if (flash) flash->SetColor(flash->GetColor().WithAlpha(1.f - engine::mathf::Clamp01(t / half)));
        co_await engine::NextFrame();
    }
    if (flash) flash->gameObject().SetActive(false);
}

// Spreads the clouds from the arrow's position up to 1000 ahead, 25 above it and about 50 to
// either side.
void MM_Sky::SpawnClouds() {
    if (_cloudsPrefabs.empty() || !_sky || !_arrow) return;
    using engine::Random;
    engine::Vector3 at = _arrow->transform().Position();
    for (int i = 0; i < CloudCount; ++i) {
        const auto& prefab = _cloudsPrefabs[size_t(Random::Range(0, int(_cloudsPrefabs.size())))];
        engine::GameObject* cloud = engine::Instantiate(prefab, &_sky->transform());
        if (!cloud) return;
        cloud->transform().SetLocalPosition(
            {at.x + float(Random::Range(0, 1000)), at.y + 25.f, at.z + float(Random::Range(-50, 50))});
    }
}

}  // namespace game
