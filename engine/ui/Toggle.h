/*
 * Holds an on/off state with references to a group and a graphic. The two public setters differ in
 * whether they raise OnValueChanged, and both run through Set, which the group also calls as a
 * friend. Interactability gates clicks, not changes made from code.
 */
#pragma once

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ToggleGroup;

// An on/off switch flipped by a click. Its graphic (a checkmark) shows while on. In a group, turning one
// on turns the others off first.
class Toggle : public Component, public IPointerClickHandler {
public:
    ENGINE_COMPONENT(Toggle)
    template <class B>
    static void Reflect(B& b) {
        b.Field("_isOn", &Toggle::_isOn);
        b.Field("_interactable", &Toggle::_interactable);
        b.Field("_group", &Toggle::_group);
        b.Field("_graphic", &Toggle::_graphic);
    }

    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // The silence also covers the toggles that the group turns off as a result.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    bool IsInteractable() const;
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    void SetGraphic(Graphic* g);

    void OnPointerClick(const PointerEventData& data) override;

private:
    friend class ToggleGroup;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // byGroup marks a call from the group itself, which must not be consulted again.
    void Set(bool on, bool notify, bool byGroup = false);
    void ShowState();

    bool _isOn = false;
    bool _interactable = true;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
};

}  // namespace engine
