#pragma once

#include <memory>
#include <optional>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/core/Profile.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class LevelMasterKindergarten;

// One numbered spot of the kindergarten: a kid figure stands in its container, or its add marker bobs
// to say the spot is free. A tap on it (press and release on the spot without dragging) goes to the
// controller.
class KinderGartenPlace : public engine::Component {
public:
    ENGINE_COMPONENT(KinderGartenPlace)

    int Place = -1;

    void Init(LevelMasterKindergarten& master, int place);
    // Puts a figure of the kid on the spot, scaled by scale, without its own bobbing.
    void SetKid(const Profile::Kid& kid, const std::shared_ptr<const engine::Template>& figure, float scale);
    // Takes the figure away and shows the add marker.
    void Clear();
    // The kid standing here, if any.
    const std::optional<Profile::Kid>& Kid() const { return _kid; }
    engine::Transform* Container() const { return _container.Get(); }
    // Whether the screen point is over the spot's tap area.
    bool IsUnder(engine::Vector2 screen) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("_addObj", &KinderGartenPlace::_addObj)
            .Field("_container", &KinderGartenPlace::_container)
            .Field("_tapSize", &KinderGartenPlace::_tapSize);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void OnTap();

    engine::Ref<engine::GameObject> _addObj;
    engine::Ref<engine::Transform> _container;
    // The tap area around the spot, in its own units (width, height).
    engine::Vector2 _tapSize{2.f, 2.f};
    engine::Ref<LevelMasterKindergarten> _master;
    std::optional<Profile::Kid> _kid;
    bool _pressed = false;
    engine::Vector2 _pressPosition;
};

}  // namespace game
