#pragma once

#include <memory>
#include <vector>

#include "game/zombie/ZombieZS.h"

namespace engine {
class Collider2D;
}

namespace game {

// The big zombie that ends the round: three times the lives, no head shots, no barrel deaths, and five
// bursts of gold. Arrows do not shove it about during its first second in the arena.
class ZombieBigZS : public ZombieZS {
public:
    ENGINE_COMPONENT(ZombieBigZS)

    static constexpr int Bursts = 5;
    static constexpr float SteadyTime = 1.f;

    std::vector<engine::Ref<engine::Collider2D>> colliders;

    bool IsBig() const override { return true; }

    template <class B>
    static void Reflect(B& b) {
        ZombieZS::Reflect(b);
        b.Field("_zombiePiecesEffect", &ZombieBigZS::_zombiePiecesEffect);
    }

protected:
    void Awake() override;
    void Update() override;
    int StartLife() const override;
    void DropMoney() override;
    void OnLivesOut() override;

private:
    std::shared_ptr<const engine::Template> _zombiePiecesEffect;
    float _lifeTime = 0.f;
};

}  // namespace game
