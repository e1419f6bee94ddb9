#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

// The star celebration the result windows share.
namespace game::ResultMotion {

// Stars hidden, their glows hidden and transparent.
void HideStars(const std::vector<engine::Ref<engine::GameObject>>& stars,
               const std::vector<engine::Ref<engine::CanvasGroup>>& backs);
// The glows fade in over 0.15 s; star i pops from nothing to 1.2 and settles at 1, 0.15 + 0.1 i s on.
void PopStars(const std::vector<engine::Ref<engine::GameObject>>& stars,
              const std::vector<engine::Ref<engine::CanvasGroup>>& backs);

}  // namespace game::ResultMotion
