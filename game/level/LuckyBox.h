#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/level/IArrowEdgeColliderReceiver.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Character;

// A gift box that opens when shot or knocked hard and lets out one of its hidden objects, chosen at random.
// What it may let out waits inside from the start (hidden and still), so the level counts its characters as
// present; the chosen one steps out when the box opens and the others go.
class LuckyBox : public engine::Component, public IArrowEdgeColliderReceiver {
public:
    ENGINE_COMPONENT(LuckyBox)

    void Hit(Arrow& arrow) override;
    void Hit(Arrow* arrow);
    bool IsOpened() const { return _ignoreHits; }
    // The characters the box may release, in template order (made on the first call).
    std::vector<Character*> GetCharacters();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_hitSounds", &LuckyBox::_hitSounds)
            .Field("_hiddenObjectPrefabs", &LuckyBox::_hiddenObjectPrefabs)
            .Field("_hiddenEffect", &LuckyBox::_hiddenEffect)
            .Field("_breakForce", &LuckyBox::_breakForce);
    }

private:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void PrepareHidden();
    engine::Routine Open();

    std::vector<std::string> _hitSounds;
    std::vector<std::shared_ptr<const engine::Template>> _hiddenObjectPrefabs;
    engine::Ref<engine::GameObject> _hiddenEffect;
    float _breakForce = 0.f;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool _ignoreHits = false;
    bool _prepared = false;
    // Per template: its object waiting inside.
    std::vector<engine::Ref<engine::GameObject>> _hidden;
};

}  // namespace game
