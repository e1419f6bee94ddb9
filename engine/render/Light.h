#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// A directional light for meshes: it shines along its transform's forward. A face turned to it shows its
// colour times the light's (scaled by intensity); one turned away keeps the ambient share of it.
class Light : public Component {
public:
    ENGINE_COMPONENT(Light)

    // The first enabled light on an active object; null when there is none.
    static Light* Current();

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Ambient() const { return _ambient; }
    void SetAmbient(float ambient) { _ambient = ambient; }
    // The way the light travels, in world space.
    Vector3 Direction() const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_color", &Light::_color);
        b.Field("_intensity", &Light::_intensity);
        b.Field("_ambient", &Light::_ambient);
    }

private:
    Color _color = Color::White();
    float _intensity = 1.f;
    float _ambient = 0.45f;
};

}  // namespace engine
