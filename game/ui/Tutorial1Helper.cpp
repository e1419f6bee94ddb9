/*
 * Every frame turns the archer's TeasPercent into the gauge's fill and the visible label. From 1
 * upwards the release label and the animated fill show, below it the pull label; the gauge's
 * container needs a value above 0.
 */
#include "game/ui/Tutorial1Helper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/level/Cupidon.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Tutorial1Helper);

namespace {

// Compares first, so the per-frame calls touch an object only when its state changes.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go && go->ActiveSelf() != active) go->SetActive(active);
}

}  // namespace

void Tutorial1Helper::Update() {
    Cupidon* cupidon = GetCupidon();
    if (!cupidon) return;
    float pull = cupidon->TeasPercent;
    if (_fill) _fill->SetFillAmount(pull);
    bool full = pull >= 1.f;
    SetActive(_releaseLabel, full);
    SetActive(_pullLabel, !full);
    SetActive(_fillContainer, pull > 0.f);
    SetActive(_animFill, full);
}

}  // namespace game
