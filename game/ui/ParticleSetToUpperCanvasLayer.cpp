/*
 * Watches the canvas's sorting order each frame and rewrites the effect's order only when it has
 * changed.
 */
#include "game/ui/ParticleSetToUpperCanvasLayer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ParticleSetToUpperCanvasLayer);

int ParticleSetToUpperCanvasLayer::UpperOrder(int original, int canvasOrder) {
    // A sum equal to the canvas's order is raised by one: original 0 under canvas 5 gives 6,
    // original 2 gives 7.
    int order = original + canvasOrder;
    return order == canvasOrder ? order + 1 : order;
}

void ParticleSetToUpperCanvasLayer::Start() {
    if (!_particle) _particle = gameObject().GetComponent<engine::Renderer>();
    if (!_canvas) _canvas = engine::Canvas::Of(transform());
    // Read once, before Update overwrites it, so repeated canvas changes do not add up.
    if (_particle) _originalLayer = _particle->SortingOrder();
    // The first frame always applies, also under a canvas of order 0.
    if (_canvas) _currentLayer = _canvas->SortingOrder() - 1;
}

void ParticleSetToUpperCanvasLayer::Update() {
    if (!_canvas || !_particle || _canvas->SortingOrder() == _currentLayer) return;
    _particle->SetSortingOrder(UpperOrder(_originalLayer, _canvas->SortingOrder()));
    _currentLayer = _canvas->SortingOrder();
}

}  // namespace game
