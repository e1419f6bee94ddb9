/*
 * Builds the stage map as a row of copies of one point template, then plays or restores the
 * opening of a group. Each point holds its possible looks as children, and ShowState leaves one of
 * them visible beside the connector. The "Instant" methods put a look straight into its resting
 * state, while PreOpen and Open reach the same look with a pop. Start runs Build before Opening,
 * because Opening works on the points that Build collects. What has been opened, and whether it
 * was already shown, comes from the profile.
 */
#include "game/ui/StageProgressUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneManager.h"
#include "game/services/AudioManager.h"
#include "game/services/ServiceProfile.h"
#include "game/ui/ClickTweenerPlayUi.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StageProgressUi);

using Key = ProfileVariableType;

std::shared_ptr<const engine::Template> StageProgressUi::GetIcon(int stageStyle) const {
    // Null when there are no icons at all; AddIconPoint then leaves the point's icon child empty.
    if (_stagesIcon.empty()) return nullptr;
    if (stageStyle < 0 || size_t(stageStyle) >= _stagesIcon.size()) return _stagesIcon[0];
    return _stagesIcon[size_t(stageStyle)];
}

void StageProgressUi::Start() {
    if (_closeButton) _close = _closeButton->OnClick.Subscribe([this] { OnClickClose(); });
    Build();
    _opening = StartRoutine(Opening());
}

void StageProgressUi::OnClickClose() {
    engine::GameObject* root = _root ? _root.Get() : &gameObject();
    root->SetActive(false);
}

void StageProgressUi::Build() {
    SceneManager* scenes = SceneManager::Instance();
    if (!scenes || !_point || !_container) return;
    std::string name = scenes->GetCurrentLevelName();
    const Stage* stage = scenes->GetStageBySceneName(name);
    const Level* level = scenes->GetLevelBySceneName(name);
    const Level* nextStage = scenes->GetNextStageFirstLevel();
    if (!stage || !level) return;
    _groups = scenes->GetGroupCountInStage(*stage);
    // The upper bound is included, so `_groups` = 3 makes points 0 to 3.
    for (int i = 0; i <= _groups; ++i) {
        engine::Transform* point = AddPoint();
        // Without a usable template the map stops here, and the icon points are not tried.
        if (!point) return;
        _openGroupBubble.emplace_back(point);
        // For group 2, points 0 and 1 are open and the rest closed. This look stays when Opening
        // finds nothing to show.
        ShowState(*point, i < level->Group ? OpenState : ClosedState);
    }
    AddIconPoint(_dateIcon, true);
    AddIconPoint(_buildIcon, true);
    // The last point of the row, so its connector is off. Without a next stage the icon of style 0
    // is used.
    AddIconPoint(GetIcon(nextStage ? nextStage->Style : 0), false);
    // The points are placed by the layout now, so an effect played on the first frame finds its point.
    if (auto* ui = engine::World::Get().FindSystem<engine::UiSystem>()) ui->UpdateLayout();
}

engine::Transform* StageProgressUi::AddPoint() {
    engine::GameObject* copy = engine::Instantiate(_point, _container.Get());
    if (!copy) return nullptr;
    // The other methods reach children by fixed index up to IconImage (4), so a copy with fewer
    // than five is refused here, before anyone indexes into it.
    if (copy->transform().ChildCount() <= IconImage) {
        engine::Log::Error("StageProgressUi: the point template " + _point->File() + " needs 5 children");
        engine::DestroyImmediate(copy);
        return nullptr;
    }
    return &copy->transform();
}

void StageProgressUi::AddIconPoint(const std::shared_ptr<const engine::Template>& icon, bool connector) {
    engine::Transform* point = AddPoint();
    if (!point) return;
    ShowState(*point, IconImage);
    // Must follow ShowState, which turns the connector on for whichever child it shows.
    point->GetChild(Connector)->gameObject().SetActive(connector);
    if (icon) engine::Instantiate(icon, point->GetChild(IconImage));
}

// Returns the child now visible so the caller can animate it, or null when the index names no
// child.
engine::Transform* StageProgressUi::ShowState(engine::Transform& point, int child) {
    for (int i = 0; i < point.ChildCount(); ++i)
        point.GetChild(i)->gameObject().SetActive(i == Connector || i == child);
    return child >= 0 && child < point.ChildCount() ? point.GetChild(child) : nullptr;
}

// Scales to the peak `to`, then settles at 1. Any running tween on the target is killed first, so
// two pops never drive one scale; during `delay` the target keeps the scale the caller gave it.
void StageProgressUi::Pop(engine::Transform& t, float to, float up, float down, float delay) {
    engine::Tween::Kill(t);
    engine::DOSequence()
        .Append(engine::DOScale(t, to, up))
        .Append(engine::DOScale(t, 1.f, down))
        .SetDelay(delay)
        .SetTarget(t);
}

void StageProgressUi::CloseInstant(engine::Transform& point) {
    ShowState(point, ClosedState);
}

void StageProgressUi::OpenInstant(engine::Transform& point) {
    if (auto* open = ShowState(point, OpenState)) {
        // A pop still running from Open would overwrite the scale set next, so it is killed first,
        // for the check mark as well.
        engine::Tween::Kill(*open);
        open->SetLocalScale(engine::Vector3::One());
        if (open->ChildCount() > 0) {
            engine::Tween::Kill(*open->GetChild(0));
            open->GetChild(0)->SetLocalScale(engine::Vector3::One());
        }
    }
}

void StageProgressUi::PreOpenInstant(engine::Transform& point) {
    if (auto* ring = ShowState(point, PreOpenRing)) {
        engine::Tween::Kill(*ring);
        ring->SetLocalScale(engine::Vector3::One());
    }
}

void StageProgressUi::PreOpen(engine::Transform& point) {
    engine::Transform* ring = ShowState(point, PreOpenRing);
    if (!ring) return;
    ring->SetLocalScale(engine::Vector3::One());
    if (auto* particle = _particle.Get()) {
        // One particle system serves every point, so it is moved to this one before it plays.
        particle->transform().SetPosition(point.Position());
        particle->Play();
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("WinConfetti");
    Pop(*ring, 1.4f, 0.3f, 0.3f);
}

void StageProgressUi::Open(engine::Transform& point) {
    engine::Transform* open = ShowState(point, OpenState);
    if (!open) return;
    open->SetLocalScale(engine::Vector3::One());
    Pop(*open, 1.4f, 0.3f, 0.3f);
    if (open->ChildCount() == 0) return;
    engine::Transform& check = *open->GetChild(0);
    // The check starts from nothing and pops 0.1 s after the open state begins its own, so it
    // appears to land on it.
    check.SetLocalScale(engine::Vector3::Zero());
    Pop(check, 1.1f, 0.25f, 0.1f, 0.1f);
}

engine::Routine StageProgressUi::Opening() {
    Profile* profile = ServiceProfile::Get();
    if (!profile) co_return;
    int newOpenGroup = profile->Get<Key::NewOpenGroup>();
    // -1 means no opened group is recorded, and the points stay as Build left them.
    if (newOpenGroup == -1) co_return;
    // With a new group 2, `last` is 3: point 0 was finished before, point 1 has just been finished
    // and point 2 has just opened.
    const int last = newOpenGroup + 1;
    const bool showed = profile->Get<Key::NewOpenGroupShowed>();
    // Stored before the first wait, so leaving during the animation does not replay it. `showed`
    // has to be read before this line, or it would always be true.
    profile->Set(Key::NewOpenGroupShowed, true, true);

    // A point may be gone by the time a wait ends (the screen is being left): its step is skipped.
    const auto points = _openGroupBubble;
    const int count = int(points.size());
    for (auto& p : points)
        if (p) CloseInstant(*p);
    // `last` can exceed the number of points once the stage's final group is done, hence both
    // bounds.
    for (int i = 0; i < last && i < count; ++i) {
        // Refers into the routine's own copy of the list, so it stays valid across the waits even
        // if the member list changes.
        const engine::Ref<engine::Transform>& point = points[size_t(i)];
        auto apply = [&point](auto&& state) {
            if (point) state(*point);
        };
        auto openInstant = [this](engine::Transform& p) { OpenInstant(p); };
        auto preOpenInstant = [this](engine::Transform& p) { PreOpenInstant(p); };
        // With three points this is index 2: a new group 2 gives `last` = 3 and the ring, a new
        // group 3 gives `last` = 4 and the open state.
        if (i == count - 1) {
            // The end of the stage's groups: done when the stage is, else it is the group just opened.
            if (count < last)
                apply(openInstant);
            else if (showed)
                apply(preOpenInstant);
            else
                apply([this](engine::Transform& p) { PreOpen(p); });
        } else if (i + 2 < last) {
            apply(openInstant);  // finished before
        } else if (i + 1 < last) {
            // The group just finished.
            if (showed) {
                apply(openInstant);
                continue;
            }
            // The ring is shown for half a second first, so the player sees it turn into the
            // check.
            apply(preOpenInstant);
            co_await engine::Wait(0.5f);
            apply([this](engine::Transform& p) { Open(p); });
            co_await engine::Wait(0.5f);
        } else {
            // The group just opened.
            if (showed) {
                apply(preOpenInstant);
                continue;
            }
            co_await engine::Wait(0.5f);
            apply([this](engine::Transform& p) { PreOpen(p); });
            co_await engine::Wait(0.5f);
        }
    }
    // Keeps IsOpening() true for half a second after the last step, also when everything was shown
    // at once.
    co_await engine::Wait(0.5f);
}

}  // namespace game
