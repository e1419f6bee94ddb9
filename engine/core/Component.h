#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;
class Collider3D;
struct Collision3D;

// The base of everything on a game object. The world calls the hooks in the frame order of the engine.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines run until they finish, are stopped, or this component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Named delayed calls; cancelled with the component.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks a type does not override mark the component, and the world stops calling them.
    virtual void Update() { _unhooked |= UpdateHook; }
    virtual void FixedUpdate() { _unhooked |= FixedUpdateHook; }
    virtual void LateUpdate() { _unhooked |= LateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider3D&) {}
    virtual void OnTriggerExit(Collider3D&) {}
    virtual void OnCollisionEnter(const Collision3D&) {}
    virtual void OnCollisionExit(const Collision3D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // The registered type name, for messages and content.
    virtual const char* TypeName() const { return "Component"; }
    // Whether the object's place in the hierarchy decides a layout (a UI rect): its moves count for
    // Transform::LayoutHierarchyVersion.
    virtual bool ShapesLayout() const { return false; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyCalled = false;
    enum Hook : unsigned char { FixedUpdateHook = 1, UpdateHook = 2, LateUpdateHook = 4 };
    unsigned char _unhooked = 0;  // frame hooks found empty
};

}  // namespace engine
