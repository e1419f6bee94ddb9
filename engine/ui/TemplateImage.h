#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/render/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows the vector sprites of a template flat in its rect, as the template's own pieces look in the world
// (same shapes, colours, outlines and drawing order), scaled to fit the rect and centred in it. The
// template is only read: none of its components run. Its picture sprites (PNGs) are left out.
class TemplateImage : public Graphic {
public:
    ENGINE_COMPONENT(TemplateImage)
    template <class B>
    static void Reflect(B& b) {
        Graphic::Reflect(b);
        b.Field("_template", &TemplateImage::_template);
    }

    // A resource path under content/Resources/ ("Game/Prefabs/Kid/3D/BabyCat").
    const std::string& TemplatePath() const { return _template; }
    void SetTemplate(std::string path);
    // The template's sprites in its root's units, and the box around them (empty until read).
    const Mesh& Shapes() const { return _shapes; }
    Rect Bounds() const { return _bounds; }
    void Draw(UiPainter& painter) override;

private:
    void Awake() override;
    // Reads the template's sprites into one mesh in its root's space, back to front.
    void Read();

    std::string _template;
    std::string _read;  // the path _shapes were read from
    bool _hasRead = false;
    Mesh _shapes;
    Rect _bounds{};
    // The triangles last drawn, for the rect and colour they were made in (a still picture allocates
    // nothing from frame to frame).
    Rect _keptRect{};
    Color _keptColor;
    bool _kept = false;
    std::vector<Vertex> _vertices;
};

}  // namespace engine
