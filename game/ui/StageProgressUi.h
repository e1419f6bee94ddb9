#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class ClickTweenerPlayUi;

// The map of the current stage: one point per group, then the date, the building and the next stage.
// When a new group has opened since the last visit, the map plays the opening once (the finished group
// gets its check, the new one its ring); later visits show the same state at once.
class StageProgressUi : public engine::Component {
public:
    ENGINE_COMPONENT(StageProgressUi)

    // Point children, by index.
    static constexpr int Connector = 0;
    static constexpr int OpenState = 1;  // its child 0 is the check mark
    static constexpr int PreOpenRing = 2;
    static constexpr int ClosedState = 3;
    static constexpr int IconImage = 4;

    // The icon of a level style; the first one for a style outside the list.
    std::shared_ptr<const engine::Template> GetIcon(int stageStyle) const;

    void PreOpenInstant(engine::Transform& point);
    void PreOpen(engine::Transform& point);
    void OpenInstant(engine::Transform& point);
    void Open(engine::Transform& point);
    void CloseInstant(engine::Transform& point);
    void OnClickClose();

    // The group points, in order (the icon points that follow are not among them).
    const std::vector<engine::Ref<engine::Transform>>& OpenGroupBubbles() const { return _openGroupBubble; }
    int Groups() const { return _groups; }
    bool IsOpening() const { return _opening.IsRunning(); }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_point", &StageProgressUi::_point)
            .Field("_container", &StageProgressUi::_container)
            .Field("_particle", &StageProgressUi::_particle)
            .Field("_buildIcon", &StageProgressUi::_buildIcon)
            .Field("_dateIcon", &StageProgressUi::_dateIcon)
            .Field("_stagesIcon", &StageProgressUi::_stagesIcon)
            .Field("_closeButton", &StageProgressUi::_closeButton)
            .Field("_root", &StageProgressUi::_root);
    }

private:
    void Start() override;
    void Build();
    engine::Routine Opening();
    engine::Transform* AddPoint();
    void AddIconPoint(const std::shared_ptr<const engine::Template>& icon, bool connector);
    // Hides every child of the point, then shows its connector and the given child (none for -1).
    static engine::Transform* ShowState(engine::Transform& point, int child);
    static void Pop(engine::Transform& t, float to, float up, float down, float delay = 0.f);

    std::shared_ptr<const engine::Template> _point;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::ParticleSystem> _particle;
    std::shared_ptr<const engine::Template> _buildIcon;
    std::shared_ptr<const engine::Template> _dateIcon;
    std::vector<std::shared_ptr<const engine::Template>> _stagesIcon;
    engine::Ref<ClickTweenerPlayUi> _closeButton;
    // What the close button hides; the map's own object when unset.
    engine::Ref<engine::GameObject> _root;

    int _groups = 0;
    std::vector<engine::Ref<engine::Transform>> _openGroupBubble;
    engine::RoutineHandle _opening;
    engine::Subscription _close;
};

}  // namespace game
