/*
 * Predicts the arrow's flight with the ballistic formula and lays a fixed pool of dots along it.
 * Awake builds the pool and registers the pass that draws it, Start may recolour it, and
 * LateUpdate feeds the bow's position and impulse to ShowTrajectory. That call fills _path up to
 * the first obstacle and shows a dot for each point. _disabled is set while the bow is undrawn or
 * empty, so idle frames skip the hiding and the drawing.
 */
#include "game/level/BowTrajectory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Bow.h"
#include "game/level/BowTrajectoryIgnore.h"
#include "game/level/Cupidon.h"
#include "game/level/LevelStyle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BowTrajectory);

namespace {

constexpr float SampleRadius = 0.1f;

}  // namespace

void BowTrajectory::Awake() {
    // Rounded up to match the sampling loop in ShowTrajectory: a _length of 2.5 gives samples 0, 1
    // and 2, so three dots.
    int count = int(std::ceil(std::max(_length, 0.f)));
    for (int i = 0; i < count && _trajectoryPoint; ++i) {
        engine::GameObject* dot = engine::Instantiate(_trajectoryPoint, &transform());
        auto* sprite = dot ? dot->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
        if (!sprite) continue;
        // _points and _colors grow together, because ShowTrajectory pairs them by index.
        _points.emplace_back(sprite);
        _colors.push_back(sprite->GetColor());
        dot->SetActive(false);
    }
    _disabled = true;
    // The flight passes under the HUD (the heart slots, the tutorial's power bar): the dots are drawn by a
    // pass of their own after the interface, not by the camera under it.
    auto* world = gameObject().GetWorld();
    auto* render = world ? world->FindSystem<engine::RenderSystem>() : nullptr;
    if (!render) return;
    _overInterface = render->AddPass(1, [this](engine::Graphics& g) { DrawOverInterface(g); });
    // Turned off so that the camera does not draw the dots as well; DrawOverInterface calls Render
    // itself. Without a render system they stay enabled.
    for (auto& point : _points)
        point->SetEnabled(false);
}

void BowTrajectory::DrawOverInterface(engine::Graphics& g) {
    if (_disabled || !IsActiveAndEnabled()) return;
    engine::Camera* cam = engine::Camera::Main();
    if (!cam || !cam->Orthographic()) return;
    engine::DrawContext ctx{g, cam, cam->WorldToScreenMatrix(), cam->PixelsPerUnit()};
    // This pass walks the dots itself, so the active state and the camera's layer filter are
    // applied here by hand.
    for (auto& point : _points)
        if (point && point->gameObject().ActiveInHierarchy() && cam->Sees(point->gameObject().Layer()))
            point->Render(ctx);
}

void BowTrajectory::Start() {
    if (auto* cupidon = _cupidon.Get()) cupidon->DisableAim();
    int style = LevelStyle::SceneLevelStyle();
    if (style < 0) return;
    // The first entry that lists the style wins; with no match the dots keep their template
    // colours. ShowTrajectory applies the result.
    auto change = std::find_if(_changes.begin(), _changes.end(), [style](const Change& c) {
        return std::find(c.Styles.begin(), c.Styles.end(), style) != c.Styles.end();
    });
    if (change != _changes.end()) std::fill(_colors.begin(), _colors.end(), change->Color);
}

void BowTrajectory::LateUpdate() {
    if (auto* bow = _bow.Get()) ShowTrajectory(bow->transform().Position().XY(), bow->CurrentDirection());
}

bool BowTrajectory::Blocks(const engine::Collider2D* col) const {
    if (!col) return false;
    const engine::GameObject& go = col->gameObject();
    // Bit n of _ignoreLayers stands for layer n. The marker counts on the collider's own object,
    // not on a parent.
    return !go.GetComponent<BowTrajectoryIgnore>() && !((_ignoreLayers >> go.Layer()) & 1);
}

void BowTrajectory::Hide() {
    for (auto& point : _points)
        if (point) point->gameObject().SetActive(false);
    _path.clear();
}

void BowTrajectory::ShowTrajectory(engine::Vector2 origin, engine::Vector2 speed) {
    Bow* bow = _bow.Get();
    if (!bow || !bow->CurrentArrow() || bow->LoadPercent <= 0.f) {
        if (!_disabled) Hide();
        _disabled = true;
        return;
    }
    _disabled = false;
    _path.clear();
    int mask = ~_ignoreLayers;
    // The launch is an impulse on an arrow of the bow's weight.
    engine::Vector2 w = speed / std::max(bow->Weight(), 1e-4f);
    engine::Vector2 g = engine::Physics2D::Gravity();
    engine::Vector2 previous = origin;
    for (int i = 0; float(i) < _length; ++i) {
        // With the defaults a step is 0.1 s. An impulse of 2 on a weight of 0.1 gives speed 20, so
        // a level shot has samples 2 units apart.
        float t = float(i) * _density / _lengthDensity;
        engine::Vector2 p = origin + w * t + g * (0.5f * t * t);
        auto overlaps = engine::Physics2D::OverlapCircleAll(p, SampleRadius, mask);
        // The start point is tested too: a bow inside an obstacle shows no dots.
        if (std::any_of(overlaps.begin(), overlaps.end(), [this](auto* c) { return Blocks(c); })) break;
        if (i > 0) {
            // Two samples can land on either side of a thin wall; the line between them catches
            // it.
            auto hits = engine::Physics2D::LinecastAll(previous, p, mask);
            if (std::any_of(hits.begin(), hits.end(), [this](auto& h) { return Blocks(h.Collider.Get()); }))
                break;
        }
        _path.emplace_back(p.x, p.y, 0.f);
        previous = p;
    }
    for (size_t k = 0; k < _points.size(); ++k) {
        engine::SpriteRenderer* dot = _points[k].Get();
        if (!dot) continue;
        bool shown = k < _path.size();
        dot->gameObject().SetActive(shown);
        if (!shown) continue;
        dot->transform().SetPosition(_path[k]);
        engine::Color c = _colors[k];
        // Replaces the colour's own alpha: with a _length of 100, dot 25 gets 0.75.
        c.a = 1.f - float(k) / _length;
        dot->SetColor(c);
    }
}

int BowTrajectory::ShownPoints() const {
    // Counts each dot's own active flag, so an inactive parent does not lower the number.
    return int(std::count_if(_points.begin(), _points.end(),
                             [](const auto& p) { return p && p->gameObject().ActiveSelf(); }));
}

}  // namespace game
