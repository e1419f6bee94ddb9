#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/level/LevelLayers.h"

namespace engine {
class Collider2D;
class Graphics;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Bow;
class Cupidon;

// The dotted line that shows, while the bow is drawn, where the arrow will fly up to the first obstacle.
class BowTrajectory : public engine::Component {
public:
    ENGINE_COMPONENT(BowTrajectory)

    // Dot colour for the levels of the listed styles.
    struct Change {
        std::vector<int> Styles;
        engine::Color Color = engine::Color::White();

        template <class B>
        static void Reflect(B& b) {
            b.Field("Styles", &Change::Styles).Field("Color", &Change::Color);
        }
    };

    // Recomputes the path from origin with the launch impulse speed and places the dots along it.
    void ShowTrajectory(engine::Vector2 origin, engine::Vector2 speed);

    // The points of the last path (the shown dots, in order).
    const std::vector<engine::Vector3>& Path() const { return _path; }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& Points() const { return _points; }
    int ShownPoints() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_ignoreLayers", &BowTrajectory::_ignoreLayers)
            .Field("_bow", &BowTrajectory::_bow)
            .Field("_cupidon", &BowTrajectory::_cupidon)
            .Field("_length", &BowTrajectory::_length)
            .Field("_trajectoryPoint", &BowTrajectory::_trajectoryPoint)
            .Field("_density", &BowTrajectory::_density)
            .Field("_lengthDensity", &BowTrajectory::_lengthDensity)
            .Field("_changes", &BowTrajectory::_changes);
    }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    bool Blocks(const engine::Collider2D* col) const;
    void Hide();
    void DrawOverInterface(engine::Graphics& g);

    int _ignoreLayers = LayerMask({8, 9, 10});
    engine::Ref<Bow> _bow;
    engine::Ref<Cupidon> _cupidon;
    float _length = 100.f;
    std::shared_ptr<const engine::Template> _trajectoryPoint;
    float _density = 0.1f;
    float _lengthDensity = 1.f;
    std::vector<Change> _changes;
    std::vector<engine::Ref<engine::SpriteRenderer>> _points;
    std::vector<engine::Color> _colors;  // each dot's own colour, before the fade
    std::vector<engine::Vector3> _path;
    bool _disabled = false;
    engine::Subscription _overInterface;  // the dots' own pass, after the interface
};

}  // namespace game
