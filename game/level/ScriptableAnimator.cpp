/*
 * Plays and stops named motions and keeps the poses to return to. Save copies live local poses
 * into an animation's Store, and Restore writes them back. PlayAnimation first stops the current
 * motion, then takes fresh poses, so a model moved since Awake goes back to where it last stood.
 */
#include "game/level/ScriptableAnimator.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ScriptableAnimator);

void ScriptableAnimator::Save(std::vector<StorePositions>& store) {
    for (auto& s : store)
        if (engine::Transform* t = s.Obj.Get()) {
            s.Scale = t->LocalScale();
            s.Position = t->LocalPosition();
            s.Rotation = t->LocalEulerAngles();
        }
}

void ScriptableAnimator::Restore(const std::vector<StorePositions>& store) {
    for (const auto& s : store)
        if (engine::Transform* t = s.Obj.Get()) {
            t->SetLocalScale(s.Scale);
            t->SetLocalPosition(s.Position);
            t->SetLocalEulerAngles(s.Rotation);
        }
}

void ScriptableAnimator::Awake() {
    for (auto& a : Animations)
        Save(a.Store);
}

void ScriptableAnimator::SavePosition(const std::string& name) {
    for (auto& a : Animations)
        if (a.Name == name) Save(a.Store);
}

void ScriptableAnimator::PlayAnimation(const std::string& name) {
    if (!CurrentAnimation.empty()) StopAnimation(CurrentAnimation);
    SavePosition(name);
    CurrentAnimation = name;
    for (auto& a : Animations)
        if (a.Name == name)
            for (const auto& data : a.Data)
                for (auto& target : a.Targets)
                    if (target) data.Enter(*target);
}

// Ends each motion before restoring, so the stored pose is written last. All animations sharing
// the name are stopped.
void ScriptableAnimator::StopAnimation(const std::string& name) {
    for (auto& a : Animations) {
        if (a.Name != name) continue;
        for (const auto& data : a.Data)
            for (auto& target : a.Targets)
                if (target) data.End(*target);
        Restore(a.Store);
    }
    // Cleared last because PlayAnimation passes CurrentAnimation itself as name, and an earlier
    // clear would empty the name being matched.
    CurrentAnimation.clear();
}

// Also returns animations that are not playing to their last saved poses.
void ScriptableAnimator::StopAll() {
    std::vector<std::string> names;
    for (const auto& a : Animations)
        names.push_back(a.Name);
    for (const auto& n : names)
        StopAnimation(n);
}

}  // namespace game
