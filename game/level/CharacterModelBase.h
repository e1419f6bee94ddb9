/*
 * Declares a model component that ties lists of scripted animations and outfit parts to one
 * character record. Animations, parts and the centre transform are bound through Reflect, while
 * Init hands over the record and the eyes are kept in a separate list. Outfit pieces and eyes
 * share one integer slot numbering, which FindPart resolves for the calls that take a type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "game/core/data/Characters.h"
#include "game/level/ScriptableAnimator.h"

namespace game {

class CharacterEye;

// A character kind's model outside the puzzle levels: it plays named scripted motions, can be dressed with
// an outfit's pieces slot by slot, and wears the eyes of the kind's record in its eye slots (4 and on).
class CharacterModelBase : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterModelBase)

    struct Animation {
        std::string Name;
        std::vector<engine::Ref<engine::Transform>> Targets;
        ScriptableAnimationData Data;
        std::vector<ScriptableAnimator::StorePositions> Store;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Name", &Animation::Name)
                .Field("Targets", &Animation::Targets)
                .Field("Data", &Animation::Data)
                .Field("Store", &Animation::Store);
        }
    };
    using Part = ScriptableAnimator::Part;

    std::vector<Animation> Animations;
    std::vector<Part> Parts;
    // Left out of Reflect, as is Data, so neither is bound with the reflected fields.
    std::vector<engine::Ref<CharacterEye>> Eyes;
    // Null until Init. Only the pointer is kept, so the record must outlive the model.
    const data::Character* Data = nullptr;

    static constexpr int FirstEyeSlot = 4;

    engine::Transform* Center() const { return _center.Get(); }
    void Init(const data::Character* data) { Data = data; }
    void Wear(const data::CharacterSkin& skin);
    bool Wear(const std::string& prefab, int type, bool hideOriginal);
    void UnWear(const data::CharacterSkin& skin);
    bool UnWear(const std::string& prefab, int type);
    // A slot without a part is a normal case: FindPart answers null for it.
    bool HasPart(int type) const { return FindPart(type) != nullptr; }
    engine::Transform* GetPart(int type) const;
    void DoAnimation(const std::string& name);
    void StopAnimation(const std::string& name);
    void SetEye(data::Character::CharacterEyeType type);
    void ClearEyesContainer();

    template <class B>
    static void Reflect(B& b) {
        b.Field("Animations", &CharacterModelBase::Animations)
            .Field("Parts", &CharacterModelBase::Parts)
            .Field("_center", &CharacterModelBase::_center);
    }

private:
    void Awake() override;
    Part* FindPart(int type);
    const Part* FindPart(int type) const;
    static void ShowOwnSprite(const Part& part, bool shown);

    // Center returns the bare pointer behind this reference, so callers do not own it.
    engine::Ref<engine::Transform> _center;
};

}  // namespace game
