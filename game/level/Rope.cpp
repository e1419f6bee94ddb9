/*
 * Keeps an ordered list of segments, hinges each one to the one before it and draws a smoothed
 * line through their positions on every late update. Awake, Init, Spawn and DestroySegment all end
 * in InitRope, which rebuilds hinges, names, angles and neighbour links from the list, so a change
 * to the list's order or content needs that call to take effect. A cut splits the list: the front
 * part goes through Copy and Init into a new rope, while the rest stays here with its hinges as
 * they were.
 */
#include "game/level/Rope.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/level/RopeSegment.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Rope);

namespace {

constexpr int MaxSamples = 100;
// Compared exactly in Cut. Being below zero, it also gives the hinges an infinite break force.
constexpr float Uncuttable = -1.f;

// A vector of length 1e-6 or less gives zero instead of a division by almost nothing, so two
// points at one spot add no offset.
engine::Vector3 Unit(engine::Vector3 v) {
    float m = v.Magnitude();
    return m > 1e-6f ? v / m : engine::Vector3{};
}

// Turns the local x axis along dir: (0, -1) gives -90 degrees. A near-zero dir has no angle, so
// the old rotation stays.
void TurnTowards(engine::Transform& t, engine::Vector3 dir) {
    if (dir.SqrMagnitude() <= 1e-12f) return;
    t.SetEulerAngles({0.f, 0.f, std::atan2(dir.y, dir.x) * engine::mathf::Rad2Deg});
}

}  // namespace

void Rope::Awake() {
    std::erase_if(_segments, [](const auto& s) { return !s; });
    // Children are collected only when no segment was assigned, and their order under the
    // container becomes the order of the chain.
    if (_segments.empty())
        for (auto* child : Container()->Children())
            if (auto* s = child->gameObject().GetComponent<RopeSegment>()) _segments.emplace_back(s);
    InitRope(true);
}

engine::Transform* Rope::Container() {
    return _container ? _container.Get() : &transform();
}

// Zero and negative settings mean a hinge that no force can break.
float Rope::JointBreakForce() const {
    return _breakForce > 0.f ? _breakForce : std::numeric_limits<float>::infinity();
}

// Can be run again at any time: each segment's tracked hinge is dropped before a new one is made,
// so hinges do not pile up. A null entry leaves the segment after it without a hinge, which parts
// the chain there.
void Rope::InitRope(bool) {
    for (size_t i = 0; i < _segments.size(); ++i) {
        RopeSegment* s = _segments[i].Get();
        if (!s) continue;
        RopeSegment* prev = i > 0 ? _segments[i - 1].Get() : nullptr;
        RopeSegment* next = i + 1 < _segments.size() ? _segments[i + 1].Get() : nullptr;
        s->gameObject().Name = std::to_string(i);
        DestroyJoint(*s);
        if (prev) CreateJoint(*s, *prev);
        engine::Transform& t = s->transform();
        // Each segment faces the next one; the last has none, so it carries on in the direction
        // leading from its predecessor.
        if (next)
            TurnTowards(t, next->transform().Position() - t.Position());
        else if (prev)
            TurnTowards(t, t.Position() - prev->transform().Position());
        s->Init(this, prev ? &prev->gameObject() : nullptr, next ? &next->gameObject() : nullptr);
    }
    Draw();
}

void Rope::CreateJoint(RopeSegment& from, RopeSegment& to) {
    DestroyJoint(from);
    auto* hinge = from.gameObject().AddComponent<engine::HingeJoint2D>();
    // Automatic anchoring is turned off first so that the two anchors set below hold: the point at
    // local x -0.5 of this segment is pinned to the origin of the previous one.
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedAnchor({0.f, 0.f});
    hinge->SetAnchor({-0.5f, 0.f});
    hinge->SetConnectedBody(to.gameObject().GetComponent<engine::Rigidbody2D>());
    hinge->SetBreakForce(JointBreakForce());
    from.Joint = hinge;
}

void Rope::CreateJoint(RopeSegment& from, engine::Rigidbody2D& body, bool) {
    // The raw setting can be passed on, because JoinToSegment also turns zero or less into
    // infinity.
    JoinToSegment(from, body, _breakForce);
}

void Rope::JoinToSegment(RopeSegment& from, engine::Rigidbody2D& body, float breakForce) {
    // This hinge sits on the hanging body and is not stored in the segment's Joint, so InitRope
    // and DestroyJoint leave it alone.
    auto* hinge = body.gameObject().AddComponent<engine::HingeJoint2D>();
    hinge->SetAnchor(body.transform().InverseTransformPoint(from.transform().Position()).XY());
    hinge->SetConnectedBody(from.gameObject().GetComponent<engine::Rigidbody2D>());
    hinge->SetBreakForce(breakForce > 0.f ? breakForce : std::numeric_limits<float>::infinity());
}

void Rope::DestroyJoint(RopeSegment& segment) {
    if (auto* joint = segment.Joint.Get()) engine::Destroy(joint);
    segment.Joint = nullptr;
}

void Rope::Cut(RopeSegment& segment) {
    if (_breakForce == Uncuttable) return;
    for (size_t i = 0; i < _segments.size(); ++i)
        if (_segments[i].Get() == &segment) {
            Cut(int(i));
            return;
        }
}

// Cutting the first segment frees the rope from what holds it up (a pin's hinge on that segment); any other
// cut parts the segment from the one before it.
void Rope::Cut(int index) {
    // Ropes of fewer than four segments are not cut. With six segments, Cut(2) moves 0 and 1 to a
    // new rope and leaves 2 to 5 here; that remainder can be cut again, the pair cannot.
    if (_segments.size() < 4 || index < 0 || index >= int(_segments.size())) return;
    std::vector<engine::Ref<RopeSegment>> front(_segments.begin(), _segments.begin() + index);
    if (!front.empty() && front.front()) DestroyJoint(*front.front());
    _segments.erase(_segments.begin(), _segments.begin() + index);
    // Copy runs InitRope on the front part, which points those segments at their new rope and
    // clears Next on its last one.
    Copy(std::move(front));
    RopeSegment* head = _segments.empty() ? nullptr : _segments.front().Get();
    if (!head) return;
    head->Prev = nullptr;
    // This hinge tied the struck segment to the last one of the front part, so removing it is what
    // separates the two ropes.
    DestroyJoint(*head);
    if (index == 0)
        for (auto* hinge : head->gameObject().GetComponents<engine::HingeJoint2D>())
            engine::Destroy(hinge);
}

Rope* Rope::Copy(std::vector<engine::Ref<RopeSegment>> front) {
    engine::GameObject* go = nullptr;
    // Falls back to a bare object when the prefab path does not exist or gives nothing; a Rope
    // component is added below if the object lacks one.
    if (auto templ = engine::Resources::Exists(_pathToRope) ? engine::Resources::Load(_pathToRope) : nullptr)
        go = engine::Instantiate(templ, transform().Position());
    if (!go) go = engine::GameObject::Create("Rope");
    go->Name = std::to_string(engine::Random::Range(0, 9999));
    Rope* rope = go->GetComponent<Rope>();
    if (!rope) rope = go->AddComponent<Rope>();
    // Spacing and smoothing must be set before Init, which draws the new rope straight away using
    // both.
    rope->_segmentSpacing = _segmentSpacing;
    rope->_smooth = _smooth;
    rope->Init(std::move(front), _breakForce);
    return rope;
}

void Rope::Init(std::vector<engine::Ref<RopeSegment>> segments, float breakForce) {
    _segments = std::move(segments);
    _breakForce = breakForce;
    for (auto& s : _segments)
        if (s) s->transform().SetParent(Container());
    InitRope();
}

// Works from front to back and only shortens gaps, measuring from the already moved predecessor.
// With spacing 0.25, segments at x 0, 1 and 2 end at 0, 0.25 and 0.5.
void Rope::ReCalculateDistance() {
    for (size_t i = 1; i < _segments.size(); ++i) {
        if (!_segments[i] || !_segments[i - 1]) continue;
        engine::Vector3 prev = _segments[i - 1]->transform().Position();
        engine::Transform& t = _segments[i]->transform();
        if (engine::Vector3::Distance(prev, t.Position()) > _segmentSpacing)
            t.SetPosition(prev + Unit(t.Position() - prev) * _segmentSpacing);
    }
}

// Sums the straight gaps between neighbours, so the curve and the overhanging ends of the drawn
// line are not counted.
float Rope::GetLength() const {
    float length = 0.f;
    for (size_t i = 1; i < _segments.size(); ++i)
        if (_segments[i] && _segments[i - 1])
            length += engine::Vector3::Distance(_segments[i]->transform().Position(),
                                                _segments[i - 1]->transform().Position());
    return length;
}

void Rope::PushSegments(engine::Vector3 force) {
    for (auto& s : _segments)
        if (s) s->Push(force);
}

void Rope::LateUpdate() {
    Draw();
}

void Rope::Draw() {
    engine::LineRenderer* line = _render.Get();
    if (!line) return;
    _positions.clear();
    for (auto& s : _segments)
        if (s) _positions.push_back(s->transform().Position());
    SmoothLine(_positions, _smooth, _segmentSpacing, MaxSamples, _line);
    line->SetUseWorldSpace(true);
    // With an unchanged point count the points are overwritten in place; otherwise the whole set
    // is replaced.
    if (line->PositionCount() == int(_line.size())) {
        for (size_t i = 0; i < _line.size(); ++i)
            line->SetPosition(int(i), _line[i]);
    } else {
        line->SetPoints(_line);
    }
}

std::vector<engine::Vector3> Rope::SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize,
                                              float space, int max) {
    std::vector<engine::Vector3> out;
    SmoothLine(points, segmentSize, space, max, out);
    return out;
}

// Between neighbouring points the curve is a cubic whose slopes at inner points are the mean of the slopes
// to either neighbour, and one-sided at the ends.
void Rope::SmoothLine(const std::vector<engine::Vector3>& p, float segmentSize, float space, int max,
                      std::vector<engine::Vector3>& out) {
    // The output is emptied before the points are read, so out and p must be different vectors.
    out.clear();
    const size_t n = p.size();
    if (n == 0) return;
    auto slope = [&](size_t i) -> engine::Vector3 {
        if (n == 1) return {};
        if (i == 0) return p[1] - p[0];
        if (i == n - 1) return p[n - 1] - p[n - 2];
        return (p[i + 1] - p[i - 1]) * 0.5f;
    };
    if (n >= 2) out.push_back(p[0] + Unit(p[0] - p[1]) * (space * 0.5f));
    for (size_t i = 0; i < n; ++i) {
        out.push_back(p[i]);
        if (i + 1 >= n || segmentSize <= 0.f) continue;
        // Number of steps in this span: a gap of 0.25 with size 0.1 gives 2, hence one inner
        // sample at t = 0.5. Fewer than two steps leaves a straight piece.
        int k = int(std::floor(engine::Vector3::Distance(p[i + 1], p[i]) / segmentSize));
        if (k < 2) continue;
        engine::Vector3 m0 = slope(i), m1 = slope(i + 1);
        // Starts at 1 because p[i] is already in, and stops before k because the next turn of the
        // outer loop adds p[i + 1]. At t = 0.5 the weights are 0.5 for both points and 0.125 and
        // -0.125 for the slopes.
        for (int j = 1; j < k && j < max; ++j) {
            float t = float(j) / float(k), t2 = t * t, t3 = t2 * t;
            out.push_back(p[i] * (2.f * t3 - 3.f * t2 + 1.f) + m0 * (t3 - 2.f * t2 + t) +
                          p[i + 1] * (-2.f * t3 + 3.f * t2) + m1 * (t3 - t2));
        }
    }
    if (n >= 2) out.push_back(p[n - 1] + Unit(p[n - 1] - p[n - 2]) * (space * 0.5f));
}

void Rope::Spawn(engine::Vector3 point) {
    if (!_segmentPrefab) return;
    engine::GameObject* go =
        engine::Instantiate(_segmentPrefab, point, engine::Quaternion::Identity(), Container());
    go->Name = std::to_string(_segments.size() + 1);
    if (auto* s = go->GetComponent<RopeSegment>()) _segments.emplace_back(s);
    // Distances are corrected first, so that InitRope works out the angles from the final
    // positions.
    ReCalculateDistance();
    InitRope();
}

void Rope::Clear() {
    // Removes every child of the container, including those that are not segments.
    for (auto* child : Container()->Children())
        engine::Destroy(&child->gameObject());
    _segments.clear();
    Draw();
}

void Rope::DestroySegment(RopeSegment& segment) {
    // The entry leaves the list before InitRope runs, so the neighbours on both sides are hinged
    // to each other.
    std::erase_if(_segments, [&segment](const auto& s) { return s.Get() == &segment; });
    engine::Destroy(&segment.gameObject());
    InitRope();
}

void Rope::DestroySegmentAt(int index) {
    if (index < 0 || index >= int(_segments.size()) || !_segments[size_t(index)]) return;
    DestroySegment(*_segments[size_t(index)]);
}

void Rope::AligX() {
    if (_segments.empty() || !_segments.front()) return;
    float x = _segments.front()->transform().Position().x;
    for (auto& s : _segments)
        if (s) {
            engine::Vector3 p = s->transform().Position();
            s->transform().SetPosition({x, p.y, 0.f});
            // Points local x straight down, which puts the hinge anchor at the upper end.
            s->transform().SetEulerAngles({0.f, 0.f, -90.f});
        }
    ReCalculateDistance();
    Draw();
}

void Rope::AligY() {
    if (_segments.empty() || !_segments.front()) return;
    float y = _segments.front()->transform().Position().y;
    for (auto& s : _segments)
        if (s) {
            engine::Vector3 p = s->transform().Position();
            s->transform().SetPosition({p.x, y, 0.f});
        }
    ReCalculateDistance();
    Draw();
}

}  // namespace game
