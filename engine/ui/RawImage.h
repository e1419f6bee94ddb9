#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a texture made at run time (a camera's picture) in its rect, tinted by its colour.
class RawImage : public Graphic {
public:
    ENGINE_COMPONENT(RawImage)
    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
    }

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    // Sizes the rect to the texture's pixels.
    void SetNativeSize();
    void Draw(UiPainter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
