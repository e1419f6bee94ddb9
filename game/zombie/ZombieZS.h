#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Rigidbody2D;
class Template;
}  // namespace engine

namespace game {

class Arrow;
class RagDoll;
class ScriptableAnimator;
class SpawnerZS;

// A zombie flung into the arena: a limp rag doll that takes a number of arrows (one in the head is
// enough) and then bursts into gold that goes straight into the player's purse.
class ZombieZS : public engine::Component {
public:
    ENGINE_COMPONENT(ZombieZS)

    static constexpr float DestroyDelay = 5.f;

    // Gold paid and zombies killed since the round began (the end card shows them), kept by the world.
    static int& GoldThisRound();
    static int& KillsThisRound();
    // The zombies in the arena, for the barrels' blasts (no scene search).
    static const std::vector<ZombieZS*>& InArena();
    int MinGold() const { return _minGold; }
    int MaxGold() const { return _maxGold; }
    // "+g", the way gold paid is shown.
    static std::string Plus(int gold);

    engine::Ref<engine::Rigidbody2D> BodyRigid;
    engine::Ref<SpawnerZS> Spawner;

    void OnHit(Arrow* arrow, engine::GameObject* part);
    void Death();
    bool IsDeath() const { return _isDeath; }
    int Life() const { return _life; }
    virtual bool IsBig() const { return false; }
    engine::Rigidbody2D* Rigid() const;
    engine::Vector3 BodyPosition() const;
    const std::vector<engine::Ref<Arrow>>& Arrows() const { return _arrows; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_splatSounds", &ZombieZS::_splatSounds)
            .Field("_whooshSounds", &ZombieZS::_whooshSounds)
            .Field("_rigid", &ZombieZS::_rigid)
            .Field("BodyRigid", &ZombieZS::BodyRigid)
            .Field("_ragDoll", &ZombieZS::_ragDoll)
            .Field("_animator", &ZombieZS::_animator)
            .Field("_animatorScript", &ZombieZS::_animatorScript)
            .Field("_moneyEffect", &ZombieZS::_moneyEffect)
            .Field("_coinPrefab", &ZombieZS::_coinPrefab)
            .Field("_bloodEffect", &ZombieZS::_bloodEffect)
            .Field("_inscriptionPrefab", &ZombieZS::_inscriptionPrefab)
            .Field("_coinsTextViewPrefab", &ZombieZS::_coinsTextViewPrefab)
            .Field("_rarityShowInscriptionEffect", &ZombieZS::_rarityShowInscriptionEffect)
            .Field("_minGold", &ZombieZS::_minGold)
            .Field("_maxGold", &ZombieZS::_maxGold);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual int StartLife() const;
    virtual void DropMoney();
    virtual void OnLivesOut() {}
    // Pays one amount at p: the burst, the gold saved, the "+g" label and one to three coins.
    void PayAt(engine::Vector3 p, float spread);
    void Spawn(const std::shared_ptr<const engine::Template>& effect, engine::Vector3 at, float life);
    void ShowInscription(bool headShot);

    engine::Ref<RagDoll> _ragDoll;
    int _life = 0;

private:
    engine::Routine Whoosh();
    void PopText(engine::Vector3 at, int gold);

    std::vector<std::string> _splatSounds;
    std::vector<std::string> _whooshSounds;
    engine::Ref<engine::Rigidbody2D> _rigid;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ScriptableAnimator> _animatorScript;
    std::shared_ptr<const engine::Template> _moneyEffect;
    std::shared_ptr<const engine::Template> _coinPrefab;
    std::shared_ptr<const engine::Template> _bloodEffect;
    std::shared_ptr<const engine::Template> _inscriptionPrefab;
    std::shared_ptr<const engine::Template> _coinsTextViewPrefab;
    float _rarityShowInscriptionEffect = 0.3f;
    // The gold of one burst, drawn from _minGold to _maxGold (both included).
    int _minGold = 50;
    int _maxGold = 499;
    std::vector<engine::Ref<Arrow>> _arrows;
    bool _isDeath = false;
    engine::Subscription _onHit;
};

}  // namespace game
