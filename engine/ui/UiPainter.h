#pragma once

#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/render/Graphics.h"

namespace engine {

// What one UI element draws through: the device, its own space to screen pixels, the alpha of the
// groups above it and how many screen pixels one of its units covers (for crisp text).
struct UiPainter {
    Graphics& graphics;
    Matrix4x4 toScreen;
    float alpha = 1.f;
    float pixelScale = 1.f;
    std::vector<Vertex> scratch;

    // Draws triangles given in the element's own space.
    void Draw(std::span<const Vertex> local, std::span<const int> indices, const Texture* texture) {
        scratch.resize(local.size());
        for (size_t i = 0; i < local.size(); ++i) {
            Vector3 p = toScreen.MultiplyPoint({local[i].position.x, local[i].position.y, 0.f});
            scratch[i] = {{p.x, p.y}, local[i].color, local[i].uv};
        }
        graphics.DrawTriangles(scratch, indices, texture);
    }
};

}  // namespace engine
