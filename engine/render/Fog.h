#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Depth fog of the running world's perspective views: meshes fade into Color from Start to End units in
// front of the camera, per vertex. Off in every new world.
struct FogSettings {
    bool enabled = false;
    Color color = Color::White();
    float start = 100.f;
    float end = 1000.f;
};

// A scene's fog: it sets the world's fog when it wakes and clears it when its scene goes; Fog::SetEnabled
// switches it in between.
class Fog : public Component {
public:
    ENGINE_COMPONENT(Fog)

    static const FogSettings& Settings();
    static void SetEnabled(bool enabled);
    static void Set(const FogSettings& settings);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_enabled", &Fog::_enabled)
            .Field("_color", &Fog::_color)
            .Field("_start", &Fog::_start)
            .Field("_end", &Fog::_end);
    }

private:
    void Awake() override;
    void OnDestroy() override;

    bool _enabled = true;
    Color _color = Color::White();
    float _start = 100.f;
    float _end = 1000.f;
};

}  // namespace engine
