#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class ClickTweenerPlayUi;
class KinderGartenPlace;
class KindergartenPlacerUi;
class LevelMasterKindergarten;

// The kindergarten's three pages, turned by dragging the floor: a drag past the slide distance turns one
// page, a release settles on the nearest page. It also opens the chooser for a tapped spot.
class KindergartenUi : public engine::Component {
public:
    ENGINE_COMPONENT(KindergartenUi)

    static constexpr int PageCount = 3;
    // How far in front of the camera the pointer meets the floor.
    static constexpr float PointerDepth = 20.f;

    int Index = 0;
    bool IsDrag = false;
    bool IsBusy = false;

    void OnClickPlace(KinderGartenPlace& place);
    void OnClickClosePlace();
    void ScrollTo(int page);
    // Settles on the page Index after a drag turned it.
    void DragEndAuto();
    // Settles on the page nearest to where the drag was let go.
    void DragEnd();

    template <class B>
    static void Reflect(B& b) {
        b.Field("_view", &KindergartenUi::_view)
            .Field("_viewSize", &KindergartenUi::_viewSize)
            .Field("_minPos", &KindergartenUi::_minPos)
            .Field("_maxPos", &KindergartenUi::_maxPos)
            .Field("_maxDistanceToSlide", &KindergartenUi::_maxDistanceToSlide)
            .Field("_indexPointers", &KindergartenUi::_indexPointers)
            .Field("_placeUiWindow", &KindergartenUi::_placeUiWindow)
            .Field("_closeButton", &KindergartenUi::_closeButton);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 Pointer() const;
    void MoveViewTo(float x);
    void UpdatePointers();

    engine::Ref<engine::Transform> _view;
    engine::Vector3 _viewSize{20.f, 0.f, 0.f};
    engine::Vector3 _minPos{-40.f, 0.f, 0.f};
    engine::Vector3 _maxPos{0.f, 0.f, 0.f};
    float _maxDistanceToSlide = 12.f;
    std::vector<engine::Ref<engine::Transform>> _indexPointers;
    engine::Ref<KindergartenPlacerUi> _placeUiWindow;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    engine::Vector3 _clickOffset;
    engine::Ref<LevelMasterKindergarten> _levelMaster;
    engine::Subscription _clickPlace;
    engine::Subscription _close;
};

}  // namespace game
