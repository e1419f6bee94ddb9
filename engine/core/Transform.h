#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix.h"

namespace engine {

// Position, rotation and scale of a game object, relative to its parent, with ordered children.
class Transform : public Component {
public:
    const char* TypeName() const override { return "Transform"; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Rotation().Inverse() * d; }

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(_localRotation * Quaternion::Euler(eulerDegrees)); }
    // Turns the forward axis (+z) towards a world point, up as near to worldUp as it can be.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up()) {
        if (target != Position()) SetRotation(Quaternion::LookRotation(target - Position(), worldUp));
    }

    Transform* Parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays, as re-parenting in content tools does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return int(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(size_t(index)); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view path) const;  // "Child/Grandchild"
    bool IsChildOf(const Transform* other) const;

    // Bumped whenever this transform or an ancestor moves; physics and drawing use it to notice.
    unsigned long Version() const { return _version; }
    // Bumped whenever any parent, sibling order or set of root objects changes, in any world: what keeps
    // an order of the hierarchy (the canvases' drawing order) valid.
    static unsigned long HierarchyVersion() { return _hierarchyVersion; }
    static void NoteHierarchyChange() { ++_hierarchyVersion; }
    // Bumped only when the change reaches a layout: an object that shapes one (a UI rect), or one below
    // it, joined, left, moved or was reordered. Objects of the game world come and go without it.
    static unsigned long LayoutHierarchyVersion() { return _layoutHierarchyVersion; }
    // This transform or an ancestor belongs to an object that shapes a layout.
    bool InLayout() const;
    void NoteHierarchyChangeHere() const;

private:
    friend class GameObject;
    friend class World;
    void Invalidate();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1.f, 1.f, 1.f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _world;
    mutable bool _worldDirty = true;
    unsigned long _version = 0;
    bool _shapesLayout = false;  // set by GameObject::AddComponent
    static inline unsigned long _hierarchyVersion = 0;
    static inline unsigned long _layoutHierarchyVersion = 0;
};

}  // namespace engine
