/*
 * Plays the scene over a won level and sends the player on from it. Awake records the authored
 * colours, card size and button scale, and Init then starts Show, which awaits its steps in turn:
 * buttons, rows with the kids already there, new kids, endless pulse. The steps share the list of
 * rows: FillLines makes them and AddNewKids looks in them for free slots, so their order matters.
 * The three click handlers share one flag, and Next also serves Init's instant path.
 */
#include "game/ui/WindowLevelWin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/SceneManager.h"
#include "game/core/data/Couples.h"
#include "game/level/LevelMaster.h"
#include "game/ui/ClickTweenerPlayUi.h"
#include "game/ui/ResultMotion.h"
#include "game/ui/SlotsLineForWinWindow.h"
#include "game/ui/WindowLevelCompleted.h"
#include "game/ui/WindowManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WindowLevelWin);

namespace {

Profile& GetProfile() {
    return GameMaster::Instance()->GetProfile();
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The stage's kid collection, the stage counted from 1 (the table has it in every language).
std::string StageTitle(int stage) {
    // The level's stage counts from 0, so stage 0 reads "Stage 1 kids:".
    return "Stage " + std::to_string(stage + 1) + " kids:";
}

}  // namespace

// Everything recorded here must be read before the first showing, since ShowButtons, Show and
// PulseNext overwrite these same values. Read later, a colour could be caught in mid fade with its
// alpha near 0, and the graphic would then never return to full strength.
void WindowLevelWin::Awake() {
    WindowBase::Awake();
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{
             _fade.Get(), _amazingText.Get(), _restartButton.Get(), _cityButton.Get()})
        if (g) _faded.push_back({g, g->GetColor()});
    if (_nextButtonTransform) _nextScale = _nextButtonTransform->LocalScale();
    if (_card) _cardSize = _card->SizeDelta();
    auto bind = [this](const engine::Ref<ClickTweenerPlayUi>& button, void (WindowLevelWin::*handler)()) {
        if (button) _clicks.push_back(button->OnClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(_nextClick, &WindowLevelWin::OnClickNext);
    bind(_restartClick, &WindowLevelWin::OnClickRestart);
    bind(_cityClick, &WindowLevelWin::OnClickCity);
}

void WindowLevelWin::Start() {
    _master = LevelMaster::Instance();
    HideStars();
}

// Looks the level up again while the cached reference is empty, so a click handled before Start
// still finds it.
LevelMaster* WindowLevelWin::Master() {
    if (!_master) _master = LevelMaster::Instance();
    return _master.Get();
}

void WindowLevelWin::HideStars() {
    ResultMotion::HideStars(_stars, _starsBack);
}

void WindowLevelWin::Init(bool, const Couples& newChildren, bool instant) {
    // The instant path starts no routine and builds no rows.
    if (instant) {
        OnClickNext();
        return;
    }
    // A window shown again starts over: its old rows and its endless pulse go.
    StopRoutine(_show);
    // The old rows must leave the list too, or AddNewKids could put a new kid into a row of the
    // earlier showing.
    for (auto& line : _slotsLineForWinWindowList)
        if (line) engine::Destroy(&line->gameObject());
    _slotsLineForWinWindowList.clear();
    if (_nextButtonTransform) {
        // The tween is killed before the scale is put back, or it would write over it. PulseNext
        // takes the current scale as its rest size: stopped at 1.05 and not reset, the next pulse
        // would peak at 1.1025.
        engine::Tween::Kill(*_nextButtonTransform);
        _nextButtonTransform->SetLocalScale(_nextScale);
    }
    _shown = false;
    // Our own copy: the level's list is the level's.
    _show = StartRoutine(Show(newChildren));
}

engine::Routine WindowLevelWin::Show(Couples newChildren) {
    Profile& profile = GetProfile();
    // The panel shows if the profile has kids for the stage or the level brought new ones; one of
    // the two is enough.
    bool showKidsPanel = !profile.GetKidsInStage().empty() || !newChildren.empty();
    auto* scenes = SceneManager::Instance();
    const Level* level = scenes ? scenes->GetCurrentLevel() : nullptr;
    if (_stageText) _stageText->SetText(StageTitle(level ? level->Stage : 0));
    for (auto& o : _objectForDisable)
        SetActive(o, false);
    // Nothing to show in the kids' panel: it goes, and the card folds up round the stars and the buttons.
    for (auto& o : _hideObjects)
        SetActive(o, showKidsPanel);
    if (_panel) _panel->SetEnabled(showKidsPanel);
    // Both cases set the size, so a card folded by an earlier showing opens to its authored size
    // when there are kids again.
    if (_card && _cardHeightWithoutKids > 0.f)
        _card->SetSizeDelta(showKidsPanel ? _cardSize : engine::Vector2{_cardSize.x, _cardHeightWithoutKids});
    co_await engine::Wait(0.3f);

    co_await ShowButtons();
    // Started but not awaited: the stars take about 0.65 s while FillLines waits 0.8 s beside
    // them.
    StartRoutine(ShowStars());
    // FillLines takes the list by reference from this routine's frame, so the list may be moved
    // away only after that step has ended.
    co_await FillLines(newChildren);
    co_await AddNewKids(std::move(newChildren));
    PulseNext();
    _shown = true;
}

engine::Routine WindowLevelWin::ShowButtons() {
    // The city button stays hidden until the profile says the city was entered; the other recorded
    // graphics show regardless.
    bool city = GetProfile().Get<ProfileVariableType::EnteredCity>();
    for (auto& f : _faded) {
        if (!f.graphic) continue;
        bool show = f.graphic.Get() != _cityButton.Get() || city;
        f.graphic->gameObject().SetActive(show);
        if (!show) continue;
        f.graphic->SetColor(f.color.WithAlpha(0.f));
        // Fades to the authored alpha, not to 1, so a half transparent backdrop stays half
        // transparent. The wait below lasts as long as the fade.
        engine::DOFade(*f.graphic, f.color.a, 0.3f);
    }
    co_await engine::Wait(0.3f);
}

engine::Routine WindowLevelWin::ShowStars() {
    co_await engine::Wait(0.1f);
    ResultMotion::PopStars(_stars, _starsBack);
    co_await engine::Wait(0.55f);
}

// Builds the rows and fills in only the kids from before this level; the new ones are counted but
// left for AddNewKids.
engine::Routine WindowLevelWin::FillLines(const Couples& newChildren) {
    const auto* couples = GameMaster::Instance()->Data()->LoadData<data::Couples>();
    Couples oldKids;
    for (const Profile::Kid& kid : GetProfile().GetKidsInStage()) {
        bool isNew = std::any_of(newChildren.begin(), newChildren.end(),
                                 [&](const data::Couple* c) { return c && c->Id() == kid.Id; });
        // The profile may already list a kid won just now. Skipping it here keeps it from being
        // counted and shown twice.
        if (isNew) continue;
        if (const data::Couple* c = couples ? couples->GetCoupleById(kid.Id) : nullptr) oldKids.push_back(c);
    }
    size_t total = newChildren.size() + oldKids.size();
    // The badge counts the tiles the rows show: the stage's kids, old and new.
    if (_kidsCount) _kidsCount->SetText(std::to_string(total));
    // Rounds up to whole rows of four: 13 kids give 3 + 1 = 4 rows. 5 kids give 2, which the
    // minimum below raises to 3.
    size_t lines = total / 4 + (total % 4 ? 1 : 0);
    engine::Log::Info(engine::Str("lineCount: ", lines));
    lines = std::max<size_t>(lines, 3);
    for (size_t i = 0; i < lines; ++i)
        CreateSlots({});
    size_t next = 0;
    // Fills from the last row made towards the first. With 6 old kids and 3 rows, the last row
    // takes 4, the middle one 2 and the first none, so the free slots are in the middle and first
    // rows.
    for (auto it = _slotsLineForWinWindowList.rbegin(); it != _slotsLineForWinWindowList.rend(); ++it) {
        // Bounded by what is left, so next never passes the end and the subtraction cannot wrap;
        // once the kids run out, take is 0.
        size_t take = std::min<size_t>(4, oldKids.size() - next);
        if (*it && take)
            (*it)->FillSlots(Couples(oldKids.begin() + long(next), oldKids.begin() + long(next + take)));
        next += take;
    }

    co_await engine::Wait(0.4f);
    if (_rect) {
        // The tween's functions hold their own reference and test it at each step, as the tween
        // runs apart from this routine.
        engine::Ref<engine::RectTransform> rect = _rect;
        auto moveY = [rect](float y, float duration) {
            return engine::DOTo<float>([rect] { return rect ? rect->AnchoredPosition().y : 0.f; },
                                       [rect](float v) {
                                           if (rect)
                                               rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
                                       },
                                       y, duration)
                .SetTarget(*rect);
        };
        // Slides the list past its resting place to -195, back to -205, and settles at -200. The
        // three moves take 0.4 s, the same as the wait that follows.
        engine::DOSequence()
            .Append(moveY(-195.f, 0.2f))
            .Append(moveY(-205.f, 0.1f))
            .Append(moveY(-200.f, 0.1f))
            .SetTarget(*rect);
    }
    co_await engine::Wait(0.4f);
}

// Places the kids one by one, searching from the last row as FillLines does, so they follow
// straight after the old ones. Each fill is awaited before the next search, which then sees that
// slot taken. A kid that finds no free slot is passed over.
engine::Routine WindowLevelWin::AddNewKids(Couples newChildren) {
    while (!newChildren.empty()) {
        const data::Couple* couple = newChildren.front();
        newChildren.erase(newChildren.begin());
        SlotsLineForWinWindow* room = nullptr;
        for (auto it = _slotsLineForWinWindowList.rbegin(); it != _slotsLineForWinWindowList.rend() && !room;
             ++it)
            if (*it && (*it)->HasEmptySlot()) room = it->Get();
        if (room) co_await room->FillEmptySlot(couple);
    }
    co_await engine::Wait(0.4f);
}

// Returns null, and adds nothing to the list, when there is no template or its copy lacks the row
// component; such a copy is destroyed again.
SlotsLineForWinWindow* WindowLevelWin::CreateSlots(const Couples& childs) {
    engine::GameObject* o =
        _slotsPrefab ? engine::Instantiate(_slotsPrefab, _containerForSlots.Get()) : nullptr;
    SlotsLineForWinWindow* line = o ? o->GetComponent<SlotsLineForWinWindow>() : nullptr;
    if (!line) {
        engine::Log::Error(gameObject().Name + ": the slot line template has no SlotsLineForWinWindow");
        if (o) engine::Destroy(o);
        return nullptr;
    }
    _slotsLineForWinWindowList.push_back(line);
    line->FillSlots(childs);
    return line;
}

void WindowLevelWin::PulseNext() {
    if (!_nextButtonTransform) return;
    engine::Transform& t = *_nextButtonTransform;
    engine::Tween::Kill(t);
    // Read after the kill, so no running tween changes it. The second half returns to exactly this
    // scale, so the endless loop repeats without a jump.
    engine::Vector3 s = t.LocalScale();
    engine::DOSequence()
        .Append(engine::DOScale(t, s * 1.05f, 0.5f).SetEase(engine::Ease::InOutSine))
        .Append(engine::DOScale(t, s, 0.5f).SetEase(engine::Ease::InOutSine))
        .SetLoops(-1)
        .SetTarget(t);
}

void WindowLevelWin::OnClickNext() {
    if (_clicked) return;
    // Set before anything else happens, so a second press, on this or another button, finds it set
    // and does nothing.
    _clicked = true;
    auto* scenes = SceneManager::Instance();
    if (scenes && scenes->IsLastLevelInGroup()) {
        auto* manager = WindowManager::Instance();
        // This window closes only once the reward window is really up. If that one cannot be
        // shown, control falls through to the next level, so the player is not left stuck here.
        if (manager && manager->Show<WindowLevelCompleted>()) {
            Close();
            return;
        }
        engine::Log::Error("WindowLevelWin: the group reward window cannot be shown; going on");
    }
    if (LevelMaster* master = Master()) master->Next();
}

void WindowLevelWin::OnClickRestart() {
    if (_clicked) return;
    _clicked = true;
    if (LevelMaster* master = Master()) master->Restart();
}

// Goes to the scene manager directly; unlike Next and Restart, it does not need the level.
void WindowLevelWin::OnClickCity() {
    if (_clicked) return;
    _clicked = true;
    if (auto* scenes = SceneManager::Instance()) scenes->LoadScene("City");
}

}  // namespace game
