/*
 * Makes an object from each hidden template early, keeps them inactive, and on the first arrow or
 * hard knock activates one and destroys the rest. Awake and GetCharacters both go through
 * PrepareHidden, so it does not matter which runs first. Hit starts Open, whose first step sets
 * _ignoreHits and so shuts out further hits. _hidden runs parallel to _hiddenObjectPrefabs, which
 * lets one random index serve both.
 */
#include "game/level/LuckyBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Arrow.h"
#include "game/level/Character.h"
#include "game/level/LevelObjectSupport.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LuckyBox);

namespace {
constexpr float OpenDelay = 0.125f;
}  // namespace

void LuckyBox::Awake() {
    _collider = gameObject().GetComponent<engine::Collider2D>();
    _spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    PrepareHidden();
}

// Everything the box may let out is made at once and put away: a hidden character is then a real one
// (counted and watched by the level) from the first frame without being seen or simulated.
void LuckyBox::PrepareHidden() {
    // Without this guard a second call would make every object again and break the match between
    // the two lists.
    if (_prepared) return;
    _prepared = true;
    for (const auto& prefab : _hiddenObjectPrefabs) {
        engine::GameObject* go = prefab ? engine::Instantiate(prefab, transform().Position()) : nullptr;
        if (go) go->SetActive(false);
        // An empty template still adds an empty entry, so the indices stay in step with the
        // templates.
        _hidden.emplace_back(go);
    }
}

std::vector<Character*> LuckyBox::GetCharacters() {
    PrepareHidden();
    std::vector<Character*> out;
    for (auto& go : _hidden)
        if (auto* c = go ? go->GetComponent<Character>() : nullptr) out.push_back(c);
    return out;
}

void LuckyBox::Hit(Arrow& arrow) {
    Hit(&arrow);
}

void LuckyBox::Hit(Arrow* arrow) {
    if (_ignoreHits) return;
    if (arrow) engine::Destroy(&arrow->gameObject());
    StartRoutine(Open());
}

void LuckyBox::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (_ignoreHits || !c.gameObject()) return;
    Arrow* arrow = c.gameObject()->GetComponentInParent<Arrow>();
    // An arrow opens the box whatever its force, and is handed on so that Hit removes it; anything
    // else has to reach _breakForce.
    if (arrow || Impact(c, _rigidbody2D.Get()) >= _breakForce) Hit(arrow);
}

engine::Routine LuckyBox::Open() {
    _ignoreHits = true;
    PlayOneOf(_hitSounds);
    if (_collider) _collider->SetEnabled(false);
    if (_spriteRenderer) _spriteRenderer->gameObject().SetActive(false);
    if (_rigidbody2D) _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
    if (auto* effect = _hiddenEffect.Get()) effect->SetActive(true);
    co_await engine::Wait(OpenDelay);
    if (_hiddenObjectPrefabs.empty()) co_return;
    // The pick is made over the templates, empty ones included, so picking an empty one lets
    // nothing out.
    size_t pick = size_t(engine::Random::Range(0, int(_hiddenObjectPrefabs.size())));
    for (size_t i = 0; i < _hidden.size(); ++i) {
        engine::GameObject* go = _hidden[i].Get();
        if (!go) continue;
        // With three objects and a pick of 1, objects 0 and 2 are destroyed and 1 steps out.
        if (i != pick) {
            engine::Destroy(go);
            continue;
        }
        // The object was placed where the box stood when it was made; the box may have moved
        // since.
        go->transform().SetPosition(transform().Position());
        go->SetActive(true);
    }
}

}  // namespace game
