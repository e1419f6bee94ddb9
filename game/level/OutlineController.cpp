/*
 * On Awake, walks the sprites of every character in the world and gives each a child renderer that
 * copies its layer, sorting layer and flips, and takes its shape from ExpandSpriteSize. The
 * child's name is what marks it as an outline: it keeps outlines from being outlined and lets
 * AddOutline find one made earlier. ExpandSpriteSize treats pictures, polygons and other shapes
 * differently, then chooses between a solid fill and a rim.
 */
#include "game/level/OutlineController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/Character.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OutlineController);

namespace {

engine::SpriteRenderer* FindOutline(const engine::SpriteRenderer& sprite) {
    // Only direct children are searched, and a child with the right name but no sprite renderer is
    // passed over.
    for (engine::Transform* child : sprite.transform().Children())
        if (child->gameObject().Name == OutlineController::OutlineName)
            if (auto* outline = child->gameObject().GetComponent<engine::SpriteRenderer>()) return outline;
    return nullptr;
}

bool IsOutline(const engine::SpriteRenderer& sprite) {
    return sprite.gameObject().Name == OutlineController::OutlineName;
}

// The polygon moved outward by distance, whichever way its corners wind.
std::vector<engine::Vector2> Grown(std::vector<engine::Vector2> points, float distance) {
    // Reversing a negative area gives the points one known winding, so that a negative inset moves
    // the edges outward.
    if (engine::shapes::SignedArea(points) < 0.f) std::reverse(points.begin(), points.end());
    return engine::shapes::Inset(points, -distance);
}

}  // namespace

void OutlineController::Awake() {
    if (!_showOutline) return;
    for (Character* character : gameObject().GetWorld()->FindObjectsOfType<Character>(true))
        for (auto* sprite : character->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (!IsOutline(*sprite)) AddOutline(*sprite);
}

engine::SpriteRenderer* OutlineController::AddOutline(engine::SpriteRenderer& sprite) const {
    // An outline is its own answer, so no outline is ever made for an outline.
    if (IsOutline(sprite)) return &sprite;
    if (auto* existing = FindOutline(sprite)) return existing;
    auto* go = engine::GameObject::Create(OutlineName, &sprite.transform());
    go->SetLayer(sprite.gameObject().Layer());
    auto* outline = go->AddComponent<engine::SpriteRenderer>();
    outline->SetSortingLayerName(sprite.SortingLayerName());
    outline->SetSortingOrder(OutlineOrder);
    outline->SetFlipX(sprite.FlipX());
    outline->SetFlipY(sprite.FlipY());
    ExpandSpriteSize(sprite, *outline);
    return outline;
}

void OutlineController::ExpandSpriteSize(const engine::SpriteRenderer& sprite,
                                         engine::SpriteRenderer& target) const {
    engine::Vector2 size = sprite.Size();
    float border = _outlineWidth;
    target.SetShape(sprite.Shape());
    target.SetPivot(sprite.Pivot());
    target.SetColor(engine::Color::White());
    // With no offset, turn or scale of its own, the child lies exactly on the sprite and follows
    // it; the branches below change only what they need.
    target.transform().SetLocalPosition({});
    target.transform().SetLocalRotation(engine::Quaternion::Identity());
    target.transform().SetLocalScale({1.f, 1.f, 1.f});

    if (!sprite.Image().empty()) {
        // A picture's silhouette: the same picture tinted with the outline colour, grown by the border.
        target.SetImage(sprite.Image());
        target.SetPixelsPerUnit(sprite.PixelsPerUnit());
        target.SetColor(_outlineColor);
        // The border is turned into a scale: a picture of 1 by 2 with a border of 0.05 is scaled
        // by 1.1 and 1.05, which adds 0.1 both ways. A picture without a size keeps scale 1
        // instead of dividing by zero.
        if (size.x > 0.f && size.y > 0.f)
            target.transform().SetLocalScale({1.f + 2.f * border / size.x, 1.f + 2.f * border / size.y, 1.f});
        return;
    }

    // Shapes grow about their own centre: a centred pivot placed where the sprite's centre is.
    engine::Vector2 centre{(0.5f - sprite.Pivot().x) * size.x, (0.5f - sprite.Pivot().y) * size.y};
    // Polygon points are grown where they are, so the sprite's own pivot stays and no offset is
    // needed.
    if (sprite.Shape() == engine::SpriteShape::Polygon) {
        target.SetSize(size);
        target.SetPoints(Grown(sprite.Points(), border));
    } else {
        // With the pivot in the middle the added size spreads evenly. A sprite of 1 by 2 with its
        // pivot at (0.5, 0) has its centre at (0, 1), which becomes the child's position; a flip
        // mirrors that offset.
        target.SetPivot({0.5f, 0.5f});
        target.SetSize({size.x + 2.f * border, size.y + 2.f * border});
        // The radius grows with the border so that rounded corners keep an even margin.
        target.SetCornerRadius(sprite.CornerRadius() + border);
        target.transform().SetLocalPosition(
            {sprite.FlipX() ? -centre.x : centre.x, sprite.FlipY() ? -centre.y : centre.y, 0.f});
    }

    // An opaque shape gets a solid silhouette; a see-through one (a ring, a helmet's glass) only a rim.
    float opacity = sprite.FillColor().a * sprite.GetColor().a;
    // Both alphas count, so a solid fill under a faded tint is still see-through.
    if (opacity >= 0.99f) {
        target.SetFillColor(_outlineColor);
        return;
    }
    float band = sprite.OutlineWidth();
    target.SetFillColor(engine::Color::Clear());
    // The rim has room for a border on both sides of the sprite's own: 0.1 with a border of 0.05
    // gives 0.2. Without one it is just the border.
    target.SetOutline(_outlineColor, band > 0.f ? band + 2.f * border : border);
}

}  // namespace game
