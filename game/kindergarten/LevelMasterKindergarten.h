#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Profile.h"

namespace game {

namespace data {
class Couples;
}

class ClickTweenerPlayUi;
class KinderGartenPlace;

// The kindergarten's controller: every kid of the collection that has a spot stands on it, and a kid
// chosen for a spot moves there. A spot's index among the scene's spots is its number.
class LevelMasterKindergarten : public engine::Component {
public:
    ENGINE_COMPONENT(LevelMasterKindergarten)

    // The scene the kindergarten returns to; empty: the meta loop goes on. Kept by the world.
    static std::string& SceneComeFrom();

    // The one in the loaded scene, or none.
    static LevelMasterKindergarten* Instance();

    // A spot was tapped (while spot taps are allowed).
    engine::Event<KinderGartenPlace&> OnClickPlaceEvent;
    bool IsDisablePlaceClick = false;

    // Shows every placed kid on its spot again.
    void Init();
    // Moves the kid to the spot (whoever stood there loses it) and writes the collection at once.
    void PlaceKidOn(const std::string& kidId, int place);
    void ClickPlace(KinderGartenPlace& place);
    void DisablePlaceClick(bool a) { IsDisablePlaceClick = a; }
    void Exit();

    const std::vector<KinderGartenPlace*>& Places() const { return _kidsPlaces; }
    const data::Couples* GetCouples() const { return _couples; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_childScaleMultiplier", &LevelMasterKindergarten::_childScaleMultiplier)
            .Field("_exitButton", &LevelMasterKindergarten::_exitButton);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<KinderGartenPlace*> _kidsPlaces;
    float _childScaleMultiplier = 0.3f;
    engine::Ref<ClickTweenerPlayUi> _exitButton;
    const data::Couples* _couples = nullptr;
    engine::Subscription _exit;
};

}  // namespace game
