/*
 * Holds the archer's body slots and points to the skin and bow records now in use. Content fills
 * the slots, the bow container and the auto-update flag through Reflect; the record pointers are
 * not reflected and start null.
 */
#pragma once

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

namespace data {
class Cupidon;
class CupidonBowSkin;
class CupidonSkin;
}  // namespace data

// Dresses the archer and its bow in the skins chosen in the profile.
class CupidonBase : public engine::Component {
public:
    ENGINE_COMPONENT(CupidonBase)

    // One slot of the archer's body that a skin may dress.
    struct Part {
        int Type = 0;
        engine::Ref<engine::GameObject> Obj;
        // Left out of Reflect, so content cannot fill it; it starts empty.
        engine::Ref<engine::GameObject> SkinObj;
        engine::Ref<engine::SpriteRenderer> RenderOriginal;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Type", &Part::Type)
                .Field("Obj", &Part::Obj)
                .Field("RenderOriginal", &Part::RenderOriginal);
        }
    };

    void UpdateSkin();
    void UpdateBow();
    void SetSkin(const data::CupidonSkin& skin);
    void SetBow(const data::CupidonBowSkin& bow);

    const data::CupidonSkin* Skin() const { return _skin; }
    const data::CupidonBowSkin* BowSkin() const { return _bowSkin; }
    const std::vector<Part>& Parts() const { return _parts; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_parts", &CupidonBase::_parts)
            .Field("_bowSkinContainer", &CupidonBase::_bowSkinContainer)
            .Field("_autoUpdate", &CupidonBase::_autoUpdate);
    }

private:
    void Awake() override;
    void Update() override;

    std::vector<Part> _parts;
    engine::Ref<engine::Transform> _bowSkinContainer;
    bool _autoUpdate = false;
    // Plain pointers that this class declares no destructor to free. Skin() and BowSkin() return
    // null until a record is set, so callers must allow for that.
    const data::Cupidon* _data = nullptr;
    const data::CupidonSkin* _skin = nullptr;
    const data::CupidonBowSkin* _bowSkin = nullptr;
};

}  // namespace game
