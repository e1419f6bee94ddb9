/*
 * Holds the authored animations of a model and the runtime poses that go with them. An Animation
 * pairs the parts that move (Targets) with the parts whose pose is put back (Store), and these are
 * separate lists. PlayAnimation and StopAnimation select entries by Name, while Save and Restore
 * work on a bare Store.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/level/ScriptableAnimationData.h"

namespace game {

// Plays named scripted motions on a model's parts and puts the parts back where they were when a motion
// stops.
class ScriptableAnimator : public engine::Component {
public:
    ENGINE_COMPONENT(ScriptableAnimator)

    struct StorePositions {
        engine::Ref<engine::Transform> Obj;
        engine::Vector3 Scale, Rotation, Position;

        template <class B>
        static void Reflect(B& b) {
            // Only the part is authored. Scale, Rotation and Position are filled by Save, so Save
            // has to run before Restore.
            b.Field("Obj", &StorePositions::Obj);
        }
    };
    struct Animation {
        std::string Name;
        std::vector<engine::Ref<engine::Transform>> Targets;
        // Each motion is applied to each target: two motions and three targets give six Enter
        // calls.
        std::vector<ScriptableAnimationData> Data;
        std::vector<StorePositions> Store;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Name", &Animation::Name)
                .Field("Targets", &Animation::Targets)
                .Field("Data", &Animation::Data)
                .Field("Store", &Animation::Store);
        }
    };
    struct Part {
        engine::Ref<engine::Transform> Obj;
        engine::Ref<engine::GameObject> Wear;
        int Type = 0;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Obj", &Part::Obj).Field("Wear", &Part::Wear).Field("Type", &Part::Type);
        }
    };

    std::vector<Animation> Animations;
    std::vector<Part> Parts;
    // Empty when nothing plays. PlayAnimation stores the name even if no animation carries it.
    std::string CurrentAnimation;
    int A = 0;

    void PlayAnimation(const std::string& name);
    void StopAnimation(const std::string& name);
    void StopAll();
    void SavePosition(const std::string& name);

    template <class B>
    static void Reflect(B& b) {
        b.Field("Animations", &ScriptableAnimator::Animations).Field("Parts", &ScriptableAnimator::Parts);
    }

    // Shared with the dressed models: record and put back the poses of an animation's stored parts.
    static void Save(std::vector<StorePositions>& store);
    static void Restore(const std::vector<StorePositions>& store);

private:
    void Awake() override;
};

}  // namespace game
