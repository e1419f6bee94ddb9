/*
 * Sets up the pin's body as fixed or free, then gives each listed body a hinge connected to it.
 * All of this runs once in Awake, and without a body for the pin nothing is joined.
 */
#include "game/level/Pin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Pin);

// A body already hinged to the pin is passed over, so every later one is still joined.
void Pin::Awake() {
    if (!_rigid) _rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* pin = _rigid.Get();
    if (!pin) return;
    if (_fixedOnPlace) {
        pin->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        pin->SetBodyType(engine::RigidbodyType2D::Static);
    } else {
        pin->SetConstraints(engine::RigidbodyConstraints2D::None);
        pin->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
    // Empty references go first, because the loop dereferences each entry unchecked.
    std::erase_if(_attach, [](const auto& r) { return !r; });
    for (const auto& ref : _attach) {
        engine::GameObject& go = ref->gameObject();
        auto hinges = go.GetComponents<engine::HingeJoint2D>();
        bool joined =
            std::any_of(hinges.begin(), hinges.end(), [pin](auto* h) { return h->ConnectedBody() == pin; });
        if (joined) continue;
        auto* hinge = go.AddComponent<engine::HingeJoint2D>();
        hinge->SetAutoConfigureConnectedAnchor(_autoConfigure);
        if (!_autoConfigure) hinge->SetConnectedAnchor({0.f, 0.f});
        // The pin's position in the hanging body's own space: with the body unrotated and unscaled
        // at (2, 0) and the pin at (2, 3), the anchor is (0, 3).
        hinge->SetAnchor(go.transform().InverseTransformPoint(transform().Position()).XY());
        hinge->SetConnectedBody(pin);
    }
}

}  // namespace game
