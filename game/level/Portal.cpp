/*
 * Carries arrows between two linked portals. The trigger's enter event leads to OnEnterEnter,
 * which measures the arrow's angle and calls Receive on the twin to move and turn it. Both portals
 * list the arrow, and a listed arrow is ignored until its tip leaves that portal's trigger.
 */
#include "game/level/Portal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"
#include "game/level/Arrow.h"
#include "game/level/ArrowEdgeCollider.h"
#include "game/level/PortalTrigger.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Portal);

namespace {

// The arrow a collider belongs to when the collider is an arrow's tip.
Arrow* TipArrow(engine::Collider2D& col) {
    if (!col.gameObject().GetComponent<ArrowEdgeCollider>()) return nullptr;
    return col.gameObject().GetComponentInParent<Arrow>();
}

}  // namespace

void Portal::Awake() {
    _enterArrows.clear();
    // Linking back means only one portal of the pair needs the reference set.
    if (auto* twin = _connectedPortal.Get()) twin->SetConnected(this);
    if (!_enter) _enter = gameObject().GetComponentInChildren<PortalTrigger>();
    if (auto* enter = _enter.Get()) {
        _subscriptions.push_back(
            enter->OnEnterEvent.Subscribe([this](engine::Collider2D& c) { OnEnterEnter(c); }));
        _subscriptions.push_back(
            enter->OnExitEvent.Subscribe([this](engine::Collider2D& c) { OnEnterExit(c); }));
    }
}

void Portal::OnDestroy() {
    // The handlers capture this, so they must not outlive the portal.
    _subscriptions.clear();
}

// The cross product gives the sign and atan2 the size: portalX (1, 0) with dir (0, -1) has cross
// -1 and dot 0, so the result is -90.
float Portal::EntryAngle(engine::Vector3 portalX, engine::Vector3 dir) {
    engine::Vector2 a = portalX.XY(), b = dir.XY();
    float cross = a.x * b.y - a.y * b.x;
    float angle = std::atan2(std::fabs(cross), engine::Vector2::Dot(a, b)) * engine::mathf::Rad2Deg;
    return cross < 0.f ? -angle : angle;
}

bool Portal::Listed(const Arrow* arrow) const {
    return std::any_of(_enterArrows.begin(), _enterArrows.end(),
                       [arrow](const auto& r) { return r.Get() == arrow; });
}

void Portal::OnEnterEnter(engine::Collider2D& col) {
    Arrow* arrow = TipArrow(col);
    Portal* twin = _connectedPortal.Get();
    if (!arrow || !twin || Listed(arrow)) return;
    _enterArrows.emplace_back(arrow);
    twin->Receive(*arrow, EntryAngle(transform().Right(), col.transform().Right()));
}

void Portal::OnEnterExit(engine::Collider2D& col) {
    Arrow* arrow = TipArrow(col);
    // Emptied references are dropped here too, so destroyed arrows don't pile up.
    std::erase_if(_enterArrows, [arrow](const auto& r) { return !r || r.Get() == arrow; });
}

// The arrow leaves against this portal's x axis, turned by the angle it entered the twin with, so a portal
// facing the other way mirrors the shot.
void Portal::Receive(Arrow& arrow, float angle) {
    arrow.transform().SetPosition(transform().Position());
    // With right at (1, 0) and an angle of 30, dir is about (-0.87, -0.5); _reverse makes it
    // (-0.87, 0.5).
    float a = (_reverse ? -angle : angle) * engine::mathf::Deg2Rad;
    engine::Vector3 back = -transform().Right();
    engine::Vector3 dir{back.x * std::cos(a) - back.y * std::sin(a),
                        back.x * std::sin(a) + back.y * std::cos(a), 0.f};
    arrow.Rotate(dir);
    arrow.Direction = dir;
    // Otherwise a trail could draw a streak across the jump.
    for (auto* trail : arrow.gameObject().GetComponentsInChildren<engine::TrailRenderer>())
        trail->Clear();
    // Listed on arrival, or this portal's own trigger would send the arrow straight back.
    _enterArrows.emplace_back(&arrow);
}

}  // namespace game
