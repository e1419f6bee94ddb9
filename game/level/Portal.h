#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Arrow;
class PortalTrigger;

// One of a pair of portals: an arrow flying into it comes out of its twin, turned as it went in.
class Portal : public engine::Component {
public:
    ENGINE_COMPONENT(Portal)

    void Receive(Arrow& arrow, float angle);
    void SetConnected(Portal* portal) { _connectedPortal = portal; }
    Portal* Connected() const { return _connectedPortal.Get(); }
    // The signed angle in degrees (−180 to 180) from the portal's x axis to the direction dir.
    static float EntryAngle(engine::Vector3 portalX, engine::Vector3 dir);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_enter", &Portal::_enter)
            .Field("_connectedPortal", &Portal::_connectedPortal)
            .Field("_reverse", &Portal::_reverse);
    }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnterEnter(engine::Collider2D& col);
    void OnEnterExit(engine::Collider2D& col);
    bool Listed(const Arrow* arrow) const;

    engine::Ref<PortalTrigger> _enter;
    engine::Ref<Portal> _connectedPortal;
    bool _reverse = false;
    std::vector<engine::Ref<Arrow>> _enterArrows;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
