#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

namespace game {

class MM_Arrow;

// Up in the sky the ground gives way to clouds: a white flash as the arrow climbs past 150, and another
// as it comes back down below 160.
class MM_Sky : public engine::Component {
public:
    ENGINE_COMPONENT(MM_Sky)
    static constexpr float SkyHeight = 150.f;
    static constexpr float GroundHeight = 160.f;
    static constexpr int CloudCount = 100;

    void SpawnClouds();
    bool InSky() const { return _inSky; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_flashTime", &MM_Sky::_flashTime)
            .Field("_flash", &MM_Sky::_flash)
            .Field("_ground", &MM_Sky::_ground)
            .Field("_sky", &MM_Sky::_sky)
            .Field("_cloudsPrefabs", &MM_Sky::_cloudsPrefabs);
    }

private:
    void Start() override;
    engine::Routine SkyRoutine();
    engine::Routine Flash(bool toSky);

    float _flashTime = 0.5f;
    engine::Ref<engine::Image> _flash;
    engine::Ref<engine::GameObject> _ground, _sky;
    std::vector<std::shared_ptr<const engine::Template>> _cloudsPrefabs;
    engine::Ref<MM_Arrow> _arrow;
    bool _inSky = false;
};

}  // namespace game
