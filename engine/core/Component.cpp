/*
 * Switches a component on and off and hands its routines and named delayed calls to the world's
 * scheduler with the component as owner. Enabling goes through GameObject::WakeComponent, which
 * may run Awake first; disabling runs OnDisable, then stops the routines. Routine methods use the
 * object's own world, delayed calls use World::Get().
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return _gameObject->transform();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // While detached or inactive, only the flag changes; WakeComponent reads it once the object is
    // active in a world.
    if (!_gameObject || !_gameObject->_world || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        _gameObject->WakeComponent(*this);
    } else if (_enabledCalled) {
        // Cleared first, so an OnDisable that deactivates the object is not run again by
        // RefreshActiveInHierarchy.
        _enabledCalled = false;
        OnDisable();
        _gameObject->_world->Routines().StopOwner(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled() || !_gameObject->_world) {
        Log::Error(
            Str("a routine cannot start on the inactive ", TypeName(), " of '", _gameObject->Name, "'"));
        return {};
    }
    return _gameObject->_world->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (_gameObject && _gameObject->_world) _gameObject->_world->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_gameObject && _gameObject->_world) _gameObject->_world->Routines().StopOwner(this);
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    World::Get().Routines().Invoke(this, name, delay, 0.f, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> call) {
    // A zero or negative interval becomes 0.0001, since Invoke passes 0 for a call without an
    // interval.
    World::Get().Routines().Invoke(this, name, delay, interval > 0.f ? interval : 1e-4f, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    World::Get().Routines().CancelInvoke(this, &name);
}
void Component::CancelInvoke() {
    World::Get().Routines().CancelInvoke(this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return World::Get().Routines().IsInvoking(this, name);
}

}  // namespace engine
