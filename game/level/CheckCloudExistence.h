#pragma once

#include <memory>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace game {

// Makes sure a level has clouds: when created in a scene without a Cloud, it adds its cloud template as
// its own child.
class CheckCloudExistence : public engine::Component {
public:
    ENGINE_COMPONENT(CheckCloudExistence)

    void Awake() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("cloudPrefab", &CheckCloudExistence::cloudPrefab);
    }

    std::shared_ptr<const engine::Template> cloudPrefab;
};

}  // namespace game
