/*
 * Dresses a model made of typed parts, swaps its eyes and plays its named animations. Wear and
 * UnWear find a part by type, change what hangs on it and hide or show the part's own sprite.
 * SetEye fills the slots from FirstEyeSlot on, and Eyes lists the eyes now worn. Awake has to run
 * before any animation, because it saves the state that StopAnimation restores.
 */
#include "game/level/CharacterModelBase.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CharacterEye.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterModelBase);

void CharacterModelBase::Awake() {
    if (!_center) _center = &transform();
    for (auto& a : Animations)
        ScriptableAnimator::Save(a.Store);
    // Eyes the template already wears in its eye slots are the current eyes.
    if (Eyes.empty())
        for (int slot = FirstEyeSlot; slot < FirstEyeSlot + 2; ++slot)
            if (engine::Transform* part = GetPart(slot))
                for (auto* eye : part->gameObject().GetComponentsInChildren<CharacterEye>(true))
                    Eyes.emplace_back(eye);
}

CharacterModelBase::Part* CharacterModelBase::FindPart(int type) {
    // A part whose object is unset counts as missing, so callers can use Obj of a part they get.
    for (auto& p : Parts)
        if (p.Type == type && p.Obj) return &p;
    return nullptr;
}

const CharacterModelBase::Part* CharacterModelBase::FindPart(int type) const {
    // The search itself changes nothing; sharing it keeps one lookup rule for both versions.
    return const_cast<CharacterModelBase*>(this)->FindPart(type);
}

engine::Transform* CharacterModelBase::GetPart(int type) const {
    const Part* p = FindPart(type);
    return p ? p->Obj.Get() : nullptr;
}

void CharacterModelBase::ShowOwnSprite(const Part& part, bool shown) {
    if (auto* sprite = part.Obj ? part.Obj->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->SetEnabled(shown);
}

void CharacterModelBase::Wear(const data::CharacterSkin& skin) {
    for (const auto& piece : skin.Parts())
        if (HasPart(piece.Type)) Wear(piece.Obj, piece.Type, piece.HideOriginal);
}

bool CharacterModelBase::Wear(const std::string& prefab, int type, bool hideOriginal) {
    Part* part = FindPart(type);
    if (!part) return false;
    // Old clothing goes even when no new prefab follows, so an empty name strips the part and
    // still returns true.
    if (part->Wear) engine::Destroy(part->Wear.Get());
    part->Wear = nullptr;
    if (auto templ = prefab.empty() ? nullptr : engine::Resources::Load(prefab))
        part->Wear = engine::Instantiate(templ, part->Obj.Get());
    // Wear only ever hides the sprite; UnWear is what shows it again.
    if (hideOriginal) ShowOwnSprite(*part, false);
    return true;
}

void CharacterModelBase::UnWear(const data::CharacterSkin& skin) {
    for (const auto& piece : skin.Parts())
        if (HasPart(piece.Type)) UnWear(std::string{}, piece.Type);
}

// The prefab name is ignored: whatever the part wears is removed. The result is true even when the
// part is missing.
bool CharacterModelBase::UnWear(const std::string&, int type) {
    if (Part* part = FindPart(type)) {
        if (part->Wear) engine::Destroy(part->Wear.Get());
        part->Wear = nullptr;
        ShowOwnSprite(*part, true);
    }
    return true;
}

void CharacterModelBase::DoAnimation(const std::string& name) {
    // Names need not be unique; each entry that matches is started.
    for (auto& a : Animations)
        if (a.Name == name)
            for (auto& t : a.Targets)
                if (t) a.Data.Enter(*t);
}

void CharacterModelBase::StopAnimation(const std::string& name) {
    for (auto& a : Animations) {
        if (a.Name != name) continue;
        ScriptableAnimator::Restore(a.Store);
        for (auto& t : a.Targets)
            if (t) a.Data.End(*t);
    }
}

void CharacterModelBase::SetEye(data::Character::CharacterEyeType type) {
    // The first eye speaks for the whole set, so asking for the current type rebuilds nothing.
    if (!Eyes.empty() && Eyes.front() && Eyes.front()->Type() == type) return;
    for (auto& eye : Eyes)
        if (eye) engine::Destroy(&eye->gameObject());
    Eyes.clear();
    // The old eyes are already gone here, so a model without data, a matching entry or a loadable
    // prefab is left with none.
    if (!Data) return;
    const data::Character::Eye* entry = nullptr;
    // The first entry of the type wins over later duplicates.
    for (const auto& e : Data->Eyes())
        if (e.Type == type && !entry) entry = &e;
    if (!entry) return;
    auto templ = engine::Resources::Load(entry->Prefab);
    if (!templ) return;
    // A Count of 1 fills only FirstEyeSlot; 2 fills the next slot as well.
    for (int slot = FirstEyeSlot; slot < FirstEyeSlot + entry->Count; ++slot) {
        engine::Transform* part = GetPart(slot);
        if (!part) continue;
        engine::GameObject* go = engine::Instantiate(templ, part);
        if (auto* eye = go->GetComponentInChildren<CharacterEye>(true)) Eyes.emplace_back(eye);
    }
}

void CharacterModelBase::ClearEyesContainer() {
    // Clears every child of both slots, whether listed in Eyes or not. It walks a copy of the
    // child list, because destroying a child may change the original.
    for (int slot : {FirstEyeSlot, FirstEyeSlot + 1})
        if (engine::Transform* part = GetPart(slot))
            for (auto* child : std::vector<engine::Transform*>(part->Children()))
                engine::Destroy(&child->gameObject());
    Eyes.clear();
}

}  // namespace game
