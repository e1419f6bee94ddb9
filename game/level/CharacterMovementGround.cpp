/*
 * Drives a walking character by setting its horizontal velocity on each physics step. The
 * parameterless Move checks that there is a partner to go to and takes the direction from the
 * current facing. Move(int) then tests the ground, may turn to the partner, turns back at a wall,
 * sets the speed and hops. Facing is the only memory of direction, so a turn made in one step
 * steers the next.
 */
#include "game/level/CharacterMovementGround.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SingleInstance.h"
#include "game/level/Character.h"
#include "game/level/ILevelLightObstacle.h"
#include "game/level/LevelLayers.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovementGround);

namespace {

constexpr float GroundRadius = 0.2f;
constexpr float AirSteering = 1.f;
constexpr float SameHeight = 2.f;
constexpr float WallMargin = 0.1f;
constexpr float JumpProbe = 2.f;
constexpr float JumpCoolDown = 2.f;
constexpr const char* StepsTrack = "Steps";

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

int CharacterMovementGround::TurnTest(int counter, int limit) {
    // Zero has to be caught before the remainder below, where it would divide by zero.
    if (limit == 0) return counter;
    if (limit == -1) return 0;
    return counter % limit;
}

// With a limit of 3 the first two calls turn. The third makes the counter 3, keeps the course and
// leaves counter -1 and reverse 1. The fourth brings the counter to 0 and keeps the course again,
// leaving -2. Negative remainders are nonzero and so count as turns.
bool CharacterMovementGround::CountTurn(int& counter, int& reverse, int limit) {
    if (TurnTest(++counter, limit) != 0) return true;
    counter = -(reverse + 1);
    ++reverse;
    return false;
}

void CharacterMovementGround::Awake() {
    if (AudioManager* audio = AudioManager::Instance()) _track = audio->LoadTrack(StepsTrack);
}

void CharacterMovementGround::Start() {
    // Each new love starts the turn counting afresh.
    if (_char) _onLove = _char->OnLoveEvent.Subscribe([this] { ResetCounters(); });
}

void CharacterMovementGround::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the component.
    _onLove = {};
    if (AudioManager* audio = SingleInstance<AudioManager>::Known(); audio && _track)
        audio->RemoveTrack(_track);
}

void CharacterMovementGround::ResetCounters() {
    _rotateOnLand = _rotateOnLandReverse = _rotateOnLove = _rotateOnLoveReverse = 0;
    _rotateOnLoveWait = false;
}

void CharacterMovementGround::Move() {
    if (!_char || !_char->IsActive() || _char->IsCoupled()) return;
    ILoveSubject* partner = _char->LoveSubject();
    if (!partner || !partner->Object()) return;
    Move(FacingX() > 0.f ? 1 : -1);
}

void CharacterMovementGround::Move(int dir) {
    if (!_char || _char->IsWaiting()) return;
    float now = engine::Time::GameTime();
    engine::Vector3 feet = _char->LowePosition();
    bool wasGrounded = IsGrounded;
    IsGrounded =
        engine::Physics2D::OverlapCircle(Flat(feet), GroundRadius, LevelLayers::GroundMask) != nullptr;
    // Leaving the ground at time 10 allows steering until 11; after that the walker keeps whatever
    // sideways speed it has.
    if (wasGrounded && !IsGrounded) _moveInAir = now + AirSteering;

    ILoveSubject* partner = _char->LoveSubject();
    if (!partner || !partner->Object()) partner = nullptr;
    // CountTurn stands last so that it counts only real landings made while in love. Turning ends
    // the step, and the new facing sets the direction in the next one.
    if (!wasGrounded && IsGrounded && _char->InLove() &&
        CountTurn(_rotateOnLand, _rotateOnLandReverse, _rotateOnLandLimit))
        return TurnToPartner();
    if (partner) {
        if (std::abs(partner->LowePosition().y - feet.y) >= SameHeight) {
            // Being 2 or more apart in height rearms the count, so one stay at the partner's
            // height counts as a single meeting.
            _rotateOnLoveWait = false;
        } else if (!_rotateOnLoveWait) {
            _rotateOnLoveWait = true;
            if (CountTurn(_rotateOnLove, _rotateOnLoveReverse, _rotateOnLoveRowLimit)) return TurnToPartner();
        }
    }

    if (SeesWall()) dir = -dir;
    // Only the side matters to Rotate, so a point one unit away is enough. It comes before the hop
    // probe, which reads the new facing.
    Rotate(transform().Position() + engine::Vector3{float(dir), 0.f, 0.f});
    if (now > _moveInAir && !IsGrounded) return;
    engine::Rigidbody2D* rigid = _char->Rigid();
    if (!rigid) return;
    // The vertical speed is passed through, or each step would cancel falling and hops.
    rigid->SetVelocity(
        {_moveAcceleration * engine::Time::FixedDeltaTime() * float(dir), rigid->Velocity().y});
    if (!IsGrounded) return;
    // A hop at time 10 rules out the next one until after 12.
    if (now > _jumpCoolDown) {
        engine::Vector3 ahead = feet + engine::Vector3{FacingX() * JumpProbe, 0.f, 0.f};
        if (engine::Physics2D::Linecast(Flat(feet), Flat(ahead), LevelLayers::GroundMask)) {
            rigid->AddForce({0.f, _jumpPower});
            _jumpCoolDown = now + JumpCoolDown;
        }
    }
    AudioManager* audio = AudioManager::Instance();
    // Called on each grounded step, so a track that is already playing is left alone.
    if (audio && _track && !_track->IsPlaying()) audio->PlayTrack(_track, true, true);
}

bool CharacterMovementGround::SeesWall() const {
    engine::CapsuleCollider2D* solid = _char->ColliderSolid();
    if (!solid) return false;
    engine::Vector2 offset = solid->Offset();
    engine::Vector3 centre = solid->transform().TransformPoint({offset.x, offset.y, 0.f});
    // Half the capsule's world width plus a margin: a width of 1 at scale 2 reaches 1.1. The
    // absolute value keeps a mirrored scale from making the reach negative.
    float reach = solid->Size().x * std::abs(solid->transform().LossyScale().x) * 0.5f + WallMargin;
    engine::Vector3 end = centre + engine::Vector3{FacingX() * reach, 0.f, 0.f};
    engine::RaycastHit2D hit = engine::Physics2D::Linecast(Flat(centre), Flat(end), LevelLayers::WallMask);
    if (!hit) return false;
    bool light = hit.Collider->gameObject().GetComponentInParent<ILevelLightObstacle>() != nullptr;
    // A light obstacle counts as a wall unless this walker is set to ignore them.
    return !light || !_ignoreLightObstacles;
}

void CharacterMovementGround::TurnToPartner() {
    _lastTimeSeeWall = engine::Time::GameTime() + 0.5f;
    ILoveSubject* partner = _char->LoveSubject();
    if (partner && partner->Object()) Rotate(partner->Object()->transform().Position());
}

float CharacterMovementGround::FacingX() const {
    return transform().Right().x >= 0.f ? 1.f : -1.f;
}

void CharacterMovementGround::Stop() {
    AudioManager* audio = SingleInstance<AudioManager>::Known();
    if (audio && _track) audio->StopTrack(_track);
}

}  // namespace game
