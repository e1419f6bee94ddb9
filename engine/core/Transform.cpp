/*
 * Keeps the pose of each node in a parent-child tree and answers world-space questions from local
 * values. Setters write local state and mark the whole subtree stale; the world matrix is rebuilt
 * on the next read, walking up the parents and caching on the way. World-space setters convert
 * through the parent and end in the local setters. Changes of parent or sibling order also raise
 * static counters shared by all transforms.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Visits every descendant even if this node is already stale, since each version must move too.
// Marking the whole subtree lets LocalToWorldMatrix test its own flag without asking the
// ancestors.
void Transform::Invalidate() {
    _worldDirty = true;
    ++_version;
    for (auto* c : _children)
        c->Invalidate();
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Invalidate();
}
void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q.Normalized();
    Invalidate();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Invalidate();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * q : q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (auto* p = _parent; p; p = p->_parent)
        s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose has to be read before the links change; afterwards the same calls would
    // answer for the new parent.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Vector3 scale = LossyScale();
    NoteHierarchyChangeHere();  // where it was
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    NoteHierarchyChangeHere();  // where it is
    if (worldPositionStays) {
        _localPosition = parent ? parent->InverseTransformPoint(pos) : pos;
        _localRotation = parent ? parent->Rotation().Inverse() * rot : rot;
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 2 gives local 3; on an axis where the parent's
        // scale is 0 the world value is kept.
        auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
        _localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    Invalidate();
    gameObject().RefreshActiveInHierarchy();
}

bool Transform::InLayout() const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t->_shapesLayout) return true;
    return false;
}

void Transform::NoteHierarchyChangeHere() const {
    NoteHierarchyChange();
    if (InLayout()) ++_layoutHierarchyVersion;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    std::erase(s, this);
    // The index counts positions after removal: moving A to 2 in [A, B, C] leaves [B, C], then
    // gives [B, C, A]. SetAsLastSibling passes 3 there and is clamped to 2.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
    ++_version;
    NoteHierarchyChangeHere();
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(int(_parent->_children.size()));
}

Transform* Transform::Find(std::string_view path) const {
    // An empty path yields this transform. Each step takes the first child of that name and does
    // not come back to try a namesake.
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : t->_children)
            if (c->gameObject().Name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

}  // namespace engine
