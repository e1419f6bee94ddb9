/*
 * Decides at level start whether the stored story calls for the match banner, slides the banner in
 * and out, and fills the match window when it is tapped. The state lives in the profile: IsDue
 * reads it, and OnClickOpen marks it so the banner does not return for that story. The window is
 * built from the data records that the story names by id, and it closes again if they cannot give
 * a model. The slides are tweens targeted at _root, which lets a new Show cancel the running one.
 */
#include "game/minigames/MiniGameNotificationUi.h"

#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameMaster.h"
#include "game/core/MiniGame.h"
#include "game/core/SceneManager.h"
#include "game/core/data/DataBase.h"
#include "game/core/data/MiniGame.h"
#include "game/level/CharacterModelBase.h"
#include "game/level/LevelMaster.h"
#include "game/minigames/MiniGameModels.h"
#include "game/services/ServiceProfile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MiniGameNotificationUi);

namespace {

constexpr int kInterfaceLayer = 5;

// Walks the whole tree below the object, because the parts of a model are separate objects with
// layers of their own.
void SetLayerDeep(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (auto* child : go.transform().Children())
        SetLayerDeep(child->gameObject(), layer);
}

void ClearChildren(engine::Transform* t) {
    if (!t) return;
    // Loops over a copy of the child list, so destroying a child cannot disturb the iteration.
    for (auto* child : std::vector<engine::Transform*>(t->Children()))
        engine::Destroy(&child->gameObject());
}

}  // namespace

void MiniGameNotificationUi::Awake() {
    if (_openButton) _open = _openButton->OnClick.Subscribe([this] { OnClickOpen(); });
    if (_closeButton) _close = _closeButton->OnClick.Subscribe([this] { OnClickClose(); });
}

bool MiniGameNotificationUi::IsDue() {
    SceneManager* scenes = SceneManager::Instance();
    Profile* profile = ServiceProfile::Get();
    // Only the first level of a group, index 0, can show the banner.
    if (!scenes || !profile || scenes->GetLevelIndexInGroup() != 0) return false;
    // On stage index 0 or 1 the player must have opened stage 2 before. Stage index 1 with
    // LastOpenStage 1 is refused, with LastOpenStage 2 it passes, and stage index 2 passes
    // whatever the profile says.
    if (scenes->GetStageIndex() <= 1 && profile->Get<ProfileVariableType::LastOpenStage>() < 2) return false;
    MiniGame state = MiniGame::Load(*profile);
    // Both a character and a partner card must be stored, at exactly stage 2, and the notice must
    // not have been opened yet.
    return !state.Character.empty() && !state.PartnerCard.empty() && state.Stage == 2 && !state.IsNotificated;
}

void MiniGameNotificationUi::Start() {
    if (_windowMatch) _windowMatch->SetActive(false);
    _master = LevelMaster::Instance();
    if (IsDue()) Invoke("LateShow", LateShowDelay, [this] { LateShow(); });
}

void MiniGameNotificationUi::LateShow() {
    Show(true);
}

// Moves only y and keeps the current x. It dereferences _root without a test, so callers must have
// checked it.
void MiniGameNotificationUi::SlideTo(float y, float time, float delay, std::function<void()> then) {
    engine::Ref<engine::RectTransform> rect = _root;
    engine::Tween t = engine::DOTo<float>([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                                          [rect](float v) {
                                              if (rect)
                                                  rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
                                          },
                                          y, time);
    // The target is what Tween::Kill in Show looks for, so leaving it out would let two slides
    // pull at the same position. The link ties the tween to the object's life.
    t.SetTarget(*_root).SetLink(_root->gameObject()).SetDelay(delay);
    if (then) t.OnComplete(std::move(then));
}

void MiniGameNotificationUi::Show(bool b) {
    if (!_root) return;
    engine::Tween::Kill(*_root);
    if (b) {
        _root->gameObject().SetActive(true);
        // Restarts from the resting position, so a banner caught halfway through a slide does not
        // begin from there.
        _root->SetAnchoredPosition({0.f, 0.f});
        engine::Ref<MiniGameNotificationUi> self = this;
        // Down to -200 in one second, a wait of three, then back to 0 in one second: five seconds
        // in all. Start adds its own three before the first move. The Ref guards against the
        // component being gone when the first slide ends.
        SlideTo(SlideDepth, 1.f, 0.f, [self] {
            if (self) self->SlideTo(0.f, 1.f, 3.f, nullptr);
        });
    } else {
        engine::Ref<engine::RectTransform> rect = _root;
        // The banner is switched off only after the slide has ended, or the movement would not be
        // seen.
        SlideTo(0.f, 1.f, 0.f, [rect] {
            if (rect) rect->gameObject().SetActive(false);
        });
    }
}

void MiniGameNotificationUi::OnClickOpen() {
    Profile* profile = ServiceProfile::Get();
    if (!profile) return;
    MiniGame state = MiniGame::Load(*profile);
    // From here on IsDue answers false for this story. The loaded state is a local object, so the
    // flag counts only once Save has written it back.
    state.IsNotificated = true;
    state.Save(*profile);
    ShowMatchWindow();
}

void MiniGameNotificationUi::ShowMatchWindow() {
    if (_windowMatch) _windowMatch->SetActive(true);
    Profile* profile = ServiceProfile::Get();
    data::DataBase* db = GameMaster::Instance()->Data();
    const data::MiniGame* record = db ? db->LoadData<data::MiniGame>() : nullptr;
    if (db) db->LoadData<data::Characters>();
    MiniGame state = profile ? MiniGame::Load(*profile) : MiniGame{};
    const data::Character* character =
        record ? data::FindById(record->Characters(), state.Character) : nullptr;
    const data::CharacterMiniGameCard* card =
        record ? data::FindById(record->Cards(), state.PartnerCard) : nullptr;
    CharacterModelBase* model = nullptr;
    if (character && card) {
        ClearChildren(_windowMatchCharacter.Get());
        model = SpawnCharacterModel(*character, _windowMatchCharacter.Get(), 150.f);
    }
    if (!model) {
        // Its character or card record is gone: nothing to show.
        if (_windowMatch) _windowMatch->SetActive(false);
        // Past this point card is not null, because a model is made only when both records were
        // found. The lines below rely on that.
        return;
    }
    ClearChildren(_windowMatchPartnerIcon.Get());
    if (_windowMatchPartnerIcon && engine::Resources::Exists(card->Picture()))
        engine::Instantiate(engine::Resources::Load(card->Picture()), _windowMatchPartnerIcon.Get());
    if (_windowMatchTitle) _windowMatchTitle->SetText(card->Title1() + " liked you.");
    // An outfit that cannot be found is not an error: the model keeps the look that Init gave it.
    if (const data::CharacterSkin* skin = data::FindById(character->Skins(), state.Skin)) model->Wear(*skin);
    // Done last, so that everything attached to the model by then gets the interface layer too.
    SetLayerDeep(model->gameObject(), kInterfaceLayer);
}

void MiniGameNotificationUi::OnClickClose() {
    Show(false);
    if (_windowMatch) _windowMatch->SetActive(false);
}

}  // namespace game
