#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

// Fades, disables or lets clicks through a whole UI subtree: alpha multiplies down the tree, and
// interactable and blocksRaycasts must hold for every group above an element.
class CanvasGroup : public Component, public AlphaTarget {
public:
    ENGINE_COMPONENT(CanvasGroup)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_alpha", &CanvasGroup::_alpha);
        b.Field("_interactable", &CanvasGroup::_interactable);
        b.Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts);
        b.Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

    float GetTweenAlpha() const override { return _alpha; }
    void SetTweenAlpha(float a) override { SetAlpha(a); }

    // The combined state of the groups at and above t, up to its canvas.
    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Combined(const Transform& t);
    // The same from the state of the groups above t (a walk down the hierarchy carries it): t's own groups
    // over it, or alone when one of them ignores the groups above.
    static State Within(const Transform& t, const State& above);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
