/*
 * Hides the result stars with their backs, and later pops them in one after another. HideStars
 * comes first: it leaves the backs at alpha 0, from which PopStars fades them in.
 */
#include "game/ui/ResultMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game::ResultMotion {

void HideStars(const std::vector<engine::Ref<engine::GameObject>>& stars,
               const std::vector<engine::Ref<engine::CanvasGroup>>& backs) {
    for (auto& back : backs)
        if (back) {
            // A fade left running would raise the alpha again after the reset.
            engine::Tween::Kill(*back);
            back->SetAlpha(0.f);
            back->gameObject().SetActive(false);
        }
    for (auto& star : stars)
        if (star) star->SetActive(false);
}

void PopStars(const std::vector<engine::Ref<engine::GameObject>>& stars,
              const std::vector<engine::Ref<engine::CanvasGroup>>& backs) {
    for (auto& back : backs)
        if (back) {
            back->gameObject().SetActive(true);
            engine::DOFade(*back, 1.f, 0.15f);
        }
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        engine::Transform& t = stars[i]->transform();
        stars[i]->SetActive(true);
        engine::Tween::Kill(t);
        t.SetLocalScale({0.f, 0.f, 0.f});
        // Each star waits 0.1 seconds longer than the one before: index 2 starts at 0.35 and
        // settles at 0.75. An empty slot still counts towards the delay.
        engine::DOSequence()
            .AppendInterval(0.15f + 0.1f * float(i))
            .Append(engine::DOScale(t, 1.2f, 0.2f))
            .Append(engine::DOScale(t, 1.f, 0.2f))
            .SetTarget(t);
    }
}

}  // namespace game::ResultMotion
