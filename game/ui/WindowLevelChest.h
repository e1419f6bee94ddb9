#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/content/Reflection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/ui/WindowBase.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// The chest after a group's gold: one archer, bow or arrow skin the player does not own yet. The very first
// chest holds a fixed archer skin and opens for free; every later one opens for a watched video or is
// declined.
class WindowLevelChest : public WindowBase {
public:
    ENGINE_COMPONENT(WindowLevelChest)

    // The archer skin of the first chest.
    static constexpr const char* _firstGift = "CupidonSkin1";

    // Kind 0 archer skin, 1 bow skin, 2 arrow skin; an empty id is no reward.
    using Reward = std::pair<int, std::string>;
    static Reward GetRandomReward();
    static bool HasReward();

    void Init(std::function<void()> a) { _onClose = std::move(a); }
    void OnShow(WindowManager::WindowSettings settings) override;
    void OnClickFree();
    void OnClickPay();
    void OnClickExit();
    void ShowNoThanks();
    void Receive();

    // Opening or opened: further presses open nothing.
    bool IsGetting() const { return _get; }
    bool IsFree() const { return _isFree; }
    // What the last opening gave (kind, id), empty before.
    const Reward& Received() const { return _received; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_chest", &WindowLevelChest::_chest)
            .Field("_particle", &WindowLevelChest::_particle)
            .Field("_confety", &WindowLevelChest::_confety)
            .Field("_takeContainer", &WindowLevelChest::_takeContainer)
            .Field("_takeButton", &WindowLevelChest::_takeButton)
            .Field("_receivedContainer", &WindowLevelChest::_receivedContainer)
            .Field("_rewardContainer", &WindowLevelChest::_rewardContainer)
            .Field("_fade", &WindowLevelChest::_fade)
            .Field("_noThanks", &WindowLevelChest::_noThanks)
            .Field("_freeButton", &WindowLevelChest::_freeButton)
            .Field("_payButton", &WindowLevelChest::_payButton)
            .Field("_freeClick", &WindowLevelChest::_freeClick)
            .Field("_payClick", &WindowLevelChest::_payClick)
            .Field("_noThanksClick", &WindowLevelChest::_noThanksClick)
            .Field("_collectClick", &WindowLevelChest::_collectClick);
    }

protected:
    void Awake() override;

private:
    engine::Routine Opening();
    engine::Routine Shake(engine::Vector3 p);
    engine::Routine Jump();
    void ShowReward(const Reward& reward);
    void StopChestMotion();
    void HideNoThanks();
    static void Play(const engine::Ref<engine::GameObject>& effect);

    engine::Ref<engine::Transform> _chest;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::GameObject> _confety;
    engine::Ref<engine::GameObject> _takeContainer;
    engine::Ref<engine::GameObject> _takeButton;
    engine::Ref<engine::Transform> _receivedContainer;
    engine::Ref<engine::Transform> _rewardContainer;
    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::CanvasGroup> _noThanks;
    engine::Ref<engine::GameObject> _freeButton;
    engine::Ref<engine::GameObject> _payButton;
    engine::Ref<ClickTweenerPlayUi> _freeClick;
    engine::Ref<ClickTweenerPlayUi> _payClick;
    engine::Ref<ClickTweenerPlayUi> _noThanksClick;
    engine::Ref<ClickTweenerPlayUi> _collectClick;

    bool _get = false;
    bool _isFree = false;
    bool _adsPending = false;
    bool _left = false;
    int _showing = 0;  // video answers for an earlier showing are ignored
    Reward _received;
    std::function<void()> _onClose;
    engine::Vector3 _chestPosition;
    engine::Vector3 _chestScale{1.f, 1.f, 1.f};
    engine::Vector3 _receivedScale{1.f, 1.f, 1.f};
    engine::RoutineHandle _motion;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace game
