/*
 * Three kinds of contact (a walker entering the trigger, a hard enough collision, an arrow's tip)
 * lead to Activate, which throws out everyone in range, shows the effect and removes the mine.
 * _isActivated lets only the first of them through. The blinking runs beside this on a repeating
 * timer.
 */
#include "game/level/LandMine.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/level/Character.h"
#include "game/level/CharacterZombie.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LandMine);

namespace {
constexpr float BlinkStart = 1.f;
constexpr float BlinkPeriod = 3.f;
}  // namespace

void LandMine::Start() {
    InvokeRepeating("Blink", BlinkStart, BlinkPeriod, [this] { Blink(); });
}

void LandMine::Blink() {
    engine::SpriteRenderer* light = _render.Get();
    if (!light) return;
    // One blink lasts 0.25 + 0.5 + 0.25 = 1 second, so it is over before the next starts 3 seconds
    // after it.
    engine::DOSequence()
        .Append(engine::DOFade(*light, 1.f, 0.25f))
        .AppendInterval(0.5f)
        .Append(engine::DOFade(*light, 0.f, 0.25f))
        .SetLink(light->gameObject());
}

void LandMine::OnTriggerEnter2D(engine::Collider2D& col) {
    if (InLayerMask(_ignoreLayer, col.gameObject().Layer())) return;
    if (col.gameObject().GetComponentInParent<Character>() ||
        col.gameObject().GetComponentInParent<CharacterZombie>())
        Activate();
}

void LandMine::OnCollisionEnter2D(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject();
    if (!other || InLayerMask(_ignoreLayer, other->Layer())) return;
    if (Impact(c, gameObject().GetComponentInParent<engine::Rigidbody2D>()) >= _activateForce) Activate();
}

void LandMine::Hit(Arrow&) {
    Activate();
}

// Each character or zombie is thrown once, however many colliders of it are in range.
void LandMine::Activate() {
    if (_isActivated) return;
    // Set before the blast, since destruction waits for the end of the frame and more contacts can
    // arrive in the same step.
    _isActivated = true;
    PlayLevelSound("LandMine");
    engine::Vector3 at = transform().Position();
    std::vector<engine::Object*> thrown;
    for (auto* col : engine::Physics2D::OverlapCircleAll(at.XY(), _range)) {
        engine::GameObject& go = col->gameObject();
        auto* character = go.GetComponentInParent<Character>();
        auto* zombie = character ? nullptr : go.GetComponentInParent<CharacterZombie>();
        engine::Object* owner = character ? static_cast<engine::Object*>(character) : zombie;
        if (!owner || std::find(thrown.begin(), thrown.end(), owner) != thrown.end()) continue;
        thrown.push_back(owner);
        engine::Vector3 from = character ? character->transform().Position() : zombie->transform().Position();
        engine::Vector2 dir = (from - at).XY();
        float len = dir.Magnitude();
        // Someone standing exactly on the mine gives no direction, so the throw goes straight up
        // instead of dividing by zero.
        dir = len > 1e-5f ? dir / len : engine::Vector2{0.f, 1.f};
        // Each axis has its own power: direction (0.6, 0.8) with power (10, 20) gives a push of
        // (6, 16).
        engine::Vector3 push{dir.x * _pushPower.x, dir.y * _pushPower.y, 0.f};
        if (character) {
            character->Death(false);
            character->PushOutBounds(push, _rotatePower);
        } else {
            zombie->Death();
            zombie->PushOutBounds(push, _rotatePower);
        }
    }
    if (auto* effect = _effect.Get()) {
        // Detached first, or the effect would be destroyed along with the mine instead of playing
        // for its 3 seconds.
        effect->transform().SetParent(nullptr);
        effect->SetActive(true);
        engine::Destroy(effect, 3.f);
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
