#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameMaster.h"
#include "game/level/Arrow.h"
#include "game/level/Bow.h"
#include "game/level/Cupidon.h"
#include "game/level/IArrowEdgeColliderReceiver.h"
#include "game/level/ILoveSubject.h"
#include "tests/game/GameTestSupport.h"

namespace game::testing {

// Sets editor fields of a live component the way a scene file would, e.g. {"_releaseOnlyOnFull": true}.
inline void SetFields(engine::Component& c, const std::string& json) {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(c.TypeName());
    ASSERT_NE(info, nullptr) << c.TypeName();
    engine::ReadContext ctx("test");
    ASSERT_TRUE(info->ReadFields(info->instance(&c), engine::Json::parse(json), ctx)) << ctx.ErrorLine();
}

// A subject the archer can strike, with the answers a test wants: whether it may love now, and whether a
// strike makes it fall in love at once (an ad character whose ad is still running does not).
class FakeSubject : public engine::Component, public ILoveSubject, public IArrowEdgeColliderReceiver {
public:
    bool CanLove = true;
    bool LovesAtOnce = true;
    std::function<void()> PendingRetry;
    ILoveSubject* Partner = nullptr;
    int Loves = 0;
    int Hits = 0;

    engine::Event<Character*>& OnDeadEvent() override { return _dead; }
    engine::GameObject* Object() const override { return &gameObject(); }
    float Size() const override { return 0.5f; }
    engine::Vector3 Center() const override { return transform().Position(); }
    engine::Vector3 LowePosition() const override { return transform().Position(); }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    bool IsCoupled() const override { return false; }
    void SetIsCoupled(bool) override {}
    bool InLove() const override { return _inLove; }
    void SetInLove(bool value) override { _inLove = value; }
    bool NotLoveAble() const override { return false; }
    void SetNotLoveAble(bool) override {}
    void Death(bool) override { _dead.Invoke(nullptr); }
    void MakeCouple(float) override {}
    void Love(ILoveSubject* partner) override {
        ++Loves;
        if (!LovesAtOnce) return;
        Partner = partner;
        _inLove = true;
    }
    bool IsCanLove(ILoveSubject*, std::function<void()> onCan) override {
        if (!CanLove) PendingRetry = std::move(onCan);
        return CanLove;
    }
    void PushOutBounds(engine::Vector3, float) override {}
    void Push(engine::Vector3, float) override {}
    void BreakLove() override {}
    void SetLoveHearts(engine::Transform*) override {}
    void Hit(Arrow&) override { ++Hits; }

private:
    engine::Event<Character*> _dead;
    bool _inLove = false;
};

// The archer test scene, played headless: the pointer is driven through the input system in world units.
class ArcherScene : public GameTest {
protected:
    static constexpr float Frame = 1.f / 60.f;

    void SetUp() override {
        GameMaster::Instance();
        ASSERT_TRUE(world.LoadSceneNow("ArcherTest"));
        cupidon = world.FindObjectOfType<Cupidon>();
        ASSERT_NE(cupidon, nullptr);
        bow = cupidon->GetBow();
        fired = bow->OnFireEvent.Subscribe([this] { OnFire(); });
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(Frame);
    }
    void Pointer(engine::InputAction::Kind kind, engine::Vector2 at) {
        world.GetSystem<engine::InputSystem>().Push({0.0, kind, true, at, ""});
        Step();
    }
    void Down(engine::Vector2 at) { Pointer(engine::InputAction::Kind::PointerDown, at); }
    void Move(engine::Vector2 at) { Pointer(engine::InputAction::Kind::PointerMove, at); }
    void Up(engine::Vector2 at) { Pointer(engine::InputAction::Kind::PointerUp, at); }
    // Presses at from, drags to to and lets go there; the archer is armed first unless told otherwise.
    void Drag(engine::Vector2 from, engine::Vector2 to, bool click = true) {
        if (click) cupidon->Click();
        Down(from);
        Move(to);
        Up(to);
    }
    // A full draw that shoots along dir from the archer.
    void Shoot(engine::Vector2 dir) {
        engine::Vector2 from{-2.f, -2.f};
        Drag(from, from - dir.Normalized() * 5.f);
    }

    // The arrow the last shot launched, and its speed when it left the bow.
    engine::Ref<Arrow> lastShot;
    float launchSpeed = 0.f;
    int shots = 0;

    engine::GameObject* Wall(const std::string& name, int layer, engine::Vector2 at, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }
    // A loose arrow from the archer's template, flying from at with the given velocity.
    Arrow* LooseArrow(engine::Vector2 at, engine::Vector2 velocity, float gravityScale = 0.f) {
        auto* go = engine::Instantiate(engine::Resources::Load("Game/Prefabs/Cupidon/Arrow"), at);
        auto* arrow = go->GetComponent<Arrow>();
        arrow->Rigid()->SetGravityScale(gravityScale);
        arrow->Push(velocity * arrow->Rigid()->Mass());
        return arrow;
    }
    void RemoveScenery() {
        for (const char* name : {"Ground", "Platform", "RicochetWall", "DropWall"})
            world.DestroyImmediate(world.Find(name));
    }

    Cupidon* cupidon = nullptr;
    Bow* bow = nullptr;

private:
    void OnFire() {
        ++shots;
        for (auto* arrow : world.FindObjectsOfType<Arrow>())
            if (arrow->IsActive && arrow != bow->CurrentArrow()) {
                lastShot = arrow;
                launchSpeed = arrow->Rigid()->Velocity().Magnitude();
            }
    }
    engine::Subscription fired;
};

}  // namespace game::testing
