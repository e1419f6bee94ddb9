/*
 * Dresses the archer and its bow in the skins named by the player's profile. UpdateSkin and
 * UpdateBow compare the worn id with the record last applied and call SetSkin or SetBow only on a
 * change, so they are cheap to call every frame, as Update does when _autoUpdate is set. The
 * records are kept as pointers into the lists owned by the game data, so those lists must not be
 * rebuilt while this component lives.
 */
#include "game/level/CupidonBase.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Cupidon.h"
#include "game/level/CupidonModelSkin.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CupidonBase);

namespace {

// Setting the layer on a parent does not reach its children here, so the whole tree is walked.
void SetLayerInChildren(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (auto* child : go.transform().Children())
        SetLayerInChildren(child->gameObject(), layer);
}

// The record of the worn skin when it differs from the current one; none to keep the look.
template <class S>
const S* WornChange(const std::vector<S>& skins, const std::string& worn, const S* current) {
    if (worn.empty() || (current && current->Id() == worn)) return nullptr;
    auto it = std::find_if(skins.begin(), skins.end(), [&worn](const S& s) { return s.Id() == worn; });
    // An id missing from the list gives null as well, so an unknown skin keeps the present look.
    return it == skins.end() ? nullptr : &*it;
}

}  // namespace

void CupidonBase::Awake() {
    auto* db = GameMaster::Instance()->Data();
    _data = db ? db->LoadData<data::Cupidon>() : nullptr;
}

void CupidonBase::Update() {
    if (!_autoUpdate) return;
    UpdateSkin();
    UpdateBow();
}

void CupidonBase::UpdateSkin() {
    Profile* profile = ServiceProfile::Get();
    if (!_data || !profile) return;
    std::string worn = profile->Get<ProfileVariableType::CupidonSkin>();
    if (const auto* skin = WornChange(_data->Skins(), worn, _skin)) SetSkin(*skin);
}

void CupidonBase::UpdateBow() {
    Profile* profile = ServiceProfile::Get();
    if (!_data || !profile) return;
    std::string worn = profile->Get<ProfileVariableType::BowSkin>();
    if (const auto* bow = WornChange(_data->BowSkins(), worn, _bowSkin)) SetBow(*bow);
}

void CupidonBase::SetSkin(const data::CupidonSkin& skin) {
    // Recorded before the resource loads, so a skin whose resource is missing is not tried again
    // on each update.
    _skin = &skin;
    // Undresses every slot first and shows the originals again, since the new skin may not cover
    // all the slots the old one did.
    for (auto& part : _parts) {
        if (auto* old = part.SkinObj.Get()) engine::Destroy(old);
        part.SkinObj = nullptr;
        if (auto* original = part.RenderOriginal.Get()) original->SetEnabled(true);
    }
    auto resource = engine::Resources::Load(skin.GetSkin());
    engine::GameObject* dressed = resource ? engine::Instantiate(resource, &transform()) : nullptr;
    auto* model = dressed ? dressed->GetComponent<CupidonModelSkin>() : nullptr;
    if (model)
        for (const auto& piece : model->Parts) {
            // Takes the first slot of the same type that has an object to hang the piece on; a
            // piece without one is left in the resource and destroyed with it.
            auto slot = std::find_if(_parts.begin(), _parts.end(),
                                     [&piece](const Part& p) { return p.Type == piece.Type && p.Obj; });
            if (slot == _parts.end()) continue;
            if (auto* obj = piece.Obj.Get()) {
                obj->transform().SetParent(&slot->Obj->transform(), false);
                SetLayerInChildren(*obj, gameObject().Layer());
                slot->SkinObj = obj;
            }
            if (piece.HideOriginal && slot->RenderOriginal) slot->RenderOriginal->SetEnabled(false);
        }
    // The pieces now live in the slots; the rest of the resource goes.
    if (dressed) engine::Destroy(dressed);
}

void CupidonBase::SetBow(const data::CupidonBowSkin& bow) {
    _bowSkin = &bow;
    engine::Transform* container = _bowSkinContainer.Get();
    if (!container) return;
    // Walks a copy of the child list, because detaching a child changes the container's own list
    // during the loop.
    for (auto* child : std::vector<engine::Transform*>(container->Children())) {
        child->SetParent(nullptr);
        engine::Destroy(&child->gameObject());
    }
    auto resource = engine::Resources::Load(bow.GetSkin());
    if (auto* made = resource ? engine::Instantiate(resource, container) : nullptr)
        SetLayerInChildren(*made, gameObject().Layer());
}

}  // namespace game
