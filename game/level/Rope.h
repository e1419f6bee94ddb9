#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class LineRenderer;
class Rigidbody2D;
}  // namespace engine

namespace game {

class RopeSegment;

// A rope: a chain of hinged segments drawn as one smooth line. Cutting it at a segment moves the segments
// before the cut into a rope of their own (still anchored as before); the struck segment hangs from nothing
// and falls with everything below it.
class Rope : public engine::Component {
public:
    ENGINE_COMPONENT(Rope)

    const std::vector<engine::Ref<RopeSegment>>& Segments() const { return _segments; }
    float SegmentSpacing() const { return _segmentSpacing; }
    float BreakForce() const { return _breakForce; }

    void InitRope(bool first = false);
    void Cut(RopeSegment& segment);
    void Cut(int index);
    Rope* Copy(std::vector<engine::Ref<RopeSegment>> front);
    void Init(std::vector<engine::Ref<RopeSegment>> segments, float breakForce);
    void CreateJoint(RopeSegment& from, RopeSegment& to);
    void CreateJoint(RopeSegment& from, engine::Rigidbody2D& body, bool automatic);
    void DestroyJoint(RopeSegment& segment);
    void ReCalculateDistance();
    float GetLength() const;
    void PushSegments(engine::Vector3 force);
    void Draw();

    // The drawn line through points: a cubic curve per coordinate sampled every segmentSize, overhanging
    // each end by half a spacing; at most max samples between two points.
    static std::vector<engine::Vector3> SmoothLine(const std::vector<engine::Vector3>& points,
                                                   float segmentSize, float space, int max);
    static void SmoothLine(const std::vector<engine::Vector3>& points, float segmentSize, float space,
                           int max, std::vector<engine::Vector3>& out);
    // A hinge on the body's object holding it to the segment, where it is now.
    static void JoinToSegment(RopeSegment& from, engine::Rigidbody2D& body, float breakForce);

    // Authoring.
    void Spawn(engine::Vector3 point);
    void Clear();
    void DestroySegment(RopeSegment& segment);
    void DestroySegmentAt(int index);
    void AligX();
    void AligY();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_pathToRope", &Rope::_pathToRope)
            .Field("_segmentPrefab", &Rope::_segmentPrefab)
            .Field("_render", &Rope::_render)
            .Field("_container", &Rope::_container)
            .Field("_segments", &Rope::_segments)
            .Field("_smooth", &Rope::_smooth)
            .Field("_breakForce", &Rope::_breakForce)
            .Field("_segmentSpacing", &Rope::_segmentSpacing);
    }

private:
    void Awake() override;
    void LateUpdate() override;
    engine::Transform* Container();
    float JointBreakForce() const;

    std::string _pathToRope = "Game/Prefabs/Level/Rope";
    std::shared_ptr<const engine::Template> _segmentPrefab;
    engine::Ref<engine::LineRenderer> _render;
    engine::Ref<engine::Transform> _container;
    std::vector<engine::Ref<RopeSegment>> _segments;
    float _smooth = 0.1f;
    float _breakForce = 0.f;
    float _segmentSpacing = 0.25f;
    std::vector<engine::Vector3> _positions, _line;  // reused by every draw
};

}  // namespace game
