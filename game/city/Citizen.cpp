/*
 * Animates a kid who walks between way points and sometimes stops. Init creates the figure,
 * prepares the WayPointMoving that does the walking, and subscribes to its arrivals and to trigger
 * meetings. Either may halt the mover for a jump, a rest or a chat, but only once _stopCoolDown
 * has passed, and each stop draws a new cool-down. Update sways the container every frame, while
 * Hop tweens the height of that same container, so the two must not drive it together.
 */
#include "game/city/Citizen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/city/WayPointController.h"
#include "game/services/TimeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Citizen);

namespace {
// Every way-point action lasts this long, whatever the point asks for.
constexpr float kActionTime = 4.f;
constexpr float kHopHeight = 2.f;
constexpr float kHopHalf = 0.3f;
// Each loop is half a hop, so 6 loops of 0.3 s give three full hops in 1.8 s; an even count ends
// the tween where it began.
constexpr int kHopLoops = 6;
// The rest a jump's walker takes beyond the jump, and a chat's beyond the chat.
constexpr double kJumpRestExtra = 0.1;
constexpr double kChatRestExtra = 0.2;
constexpr int kChatTime = 4;
// The bound itself means no chat: a draw of 10 gives none, 11 gives one.
constexpr int kNoChatBelow = 10;
// The figure's drawing order: the one of everything that stands in the town.
constexpr int kFigureOrder = 1;

double Now() {
    return engine::Time::GameTimePrecise();
}

// Runs after seconds of scaled time, through the time manager when there is one.
void After(float seconds, std::function<void()> call) {
    if (auto* time = TimeManager::Instance())
        time->ScaledTweenDelay(seconds, std::move(call));
    else
        engine::DODelayedCall(seconds, std::move(call));
}
}  // namespace

void Citizen::Start() {
    _startTime = Now();
}

void Citizen::OnDestroy() {
    // The hop tween targets the container, so it is stopped with the citizen.
    if (_container) engine::Tween::Kill(_container->transform());
}

void Citizen::Init(LevelMasterCity* master, const std::string& id,
                   const std::shared_ptr<const engine::Template>& model, WayPointController* controller,
                   bool teleport) {
    _master = master;
    Id = id;
    _startTime = Now();
    // A random first wait keeps citizens created together from all becoming ready to stop at the
    // same moment.
    _stopCoolDown = Now() + engine::Random::Range(0.f, _waitActionTime);
    engine::Transform* holder = _container ? &_container->transform() : &transform();
    if (model) {
        // At the holder, which the template lifts so that the figure's feet touch the street.
        _model = engine::Instantiate(model, holder->Position(), engine::Quaternion::Identity(), holder);
        if (_model) {
            // The figure's many sprites sort as one against the buildings and the other citizens.
            auto* group = _model->GetComponent<engine::SortingGroup>();
            if (!group) group = _model->AddComponent<engine::SortingGroup>();
            group->SetSortingOrder(kFigureOrder);
        }
    }
    // A mover set in the template wins, then one already on the object; otherwise one is added.
    if (!_moveController) _moveController = gameObject().GetComponent<WayPointMoving>();
    if (!_moveController) _moveController = gameObject().AddComponent<WayPointMoving>();
    _moveController->Init(master, controller, controller ? controller->RandomWayPoint() : nullptr, teleport);
    _reach = _moveController->OnReachWayPointEvent.Subscribe([this](WayPoint* p) { OnReachPlace(p); });
    if (!_trigger) _trigger = gameObject().GetComponent<engine::CircleTrigger>();
    if (_trigger)
        _meet = _trigger->OnTriggerEnter.Subscribe([this](engine::CircleTrigger& other) { OnMeet(other); });
}

void Citizen::OnMeet(engine::CircleTrigger& other) {
    auto* citizen = other.gameObject().GetComponent<Citizen>();
    if (!citizen || citizen == this || !citizen->IsCanStop() || !IsCanStop()) return;
    // Most meetings end in a chat.
    if (engine::Random::Range(0, 100) <= kNoChatBelow) return;
    // Both cool-downs move to now or later, and IsCanStop needs a strictly later time. If the
    // other citizen's trigger reports this same meeting at the same game time, it is refused and
    // no second chat starts.
    citizen->StayFor(kChatTime);
    StayFor(kChatTime);
}

bool Citizen::IsCanStop() const {
    return Now() > _stopCoolDown;
}

void Citizen::Update() {
    if (!_container) return;
    engine::Transform& c = _container->transform();
    // The difference is taken in double and only then narrowed, so the sway stays smooth however
    // long the game has run.
    float t = float(Now() - _startTime);
    engine::Vector3 modelAngles = _model ? _model->transform().LocalEulerAngles() : engine::Vector3{};
    float waddle = _rotateXMaxAngle * std::sin(t * _rotateXMaxSpeed);
    if (IsMove()) {
        float h = _moveUpMaxAngle * std::sin(t * _moveUpMaxSpeed);
        // The negative half of the sine is cut to 0: at -1 the height would be -0.2, and the
        // figure would sink into the street.
        c.SetLocalPosition({0.f, std::max(0.f, h), 0.f});
        c.SetLocalEulerAngles({modelAngles.x, modelAngles.y, waddle});
    } else {
        // A standing figure leans to one side only, and its position is left alone because Hop may
        // be moving it.
        c.SetLocalEulerAngles({modelAngles.x, 0.f, std::max(0.f, waddle)});
    }
}

void Citizen::Hop(float seconds) {
    if (!_container) return;
    engine::Transform& c = _container->transform();
    engine::Vector3 rest = c.LocalPosition();
    // Stops an earlier hop, so that a single tween drives the height.
    engine::Tween::Kill(c);
    engine::DOLocalMoveY(c, kHopHeight, kHopHalf).SetLoops(kHopLoops, engine::LoopType::Yoyo).SetTarget(c);
    // The callback holds the container's Ref rather than this, so it does nothing if the container
    // is gone by then.
    engine::Ref<engine::GameObject> container = _container;
    After(seconds, [container, rest] {
        if (!container) return;
        engine::Tween::Kill(container->transform());
        container->transform().SetLocalPosition(rest);
    });
}

void Citizen::OnReachPlace(WayPoint* p) {
    // Arrivals while standing or during the cool-down are ignored.
    if (!p || !IsMove() || Now() <= _stopCoolDown) return;
    WayPoint::CitizenAction* action = p->GetRandomAction();
    if (!action) return;
    action->Time = kActionTime;
    if (action->Type == WayPoint::ActionType::Jump) {
        Hop(kActionTime);
        // Hop puts the figure back after 4 s and the walk resumes at 4.1 s, so the reset does not
        // fall into the walk, when Update sets the position.
        if (_moveController) _moveController->StopUntil(Now() + kActionTime + kJumpRestExtra);
    } else if (_moveController) {
        _moveController->StopUntil(Now() + kActionTime);
    }
    // Counted from the start of the stop, not its end: a draw of 2 s has run out before the 4 s
    // action is over.
    _stopCoolDown = Now() + engine::Random::Range(0.f, _waitActionTime);
}

// Does not check the cool-down itself; OnMeet checks both citizens before calling it. A chat of 4
// s holds the mover for 4.2 s.
void Citizen::StayFor(int seconds) {
    _stopCoolDown = Now() + engine::Random::Range(0.f, _waitActionTime);
    Hop(float(seconds));
    if (_moveController) _moveController->StopUntil(Now() + seconds + kChatRestExtra);
}

}  // namespace game
