#pragma once

#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace engine {
class Text;
}

namespace game {

// The player's gold in a small panel: read again every 0.3 s while the panel is on, pulsing when the
// amount changed. Its child 0 is the gold icon that flying coins head for.
class CurrencyPanel : public engine::Component {
public:
    ENGINE_COMPONENT(CurrencyPanel)

    enum class CurrencyType { Gold = 0 };

    // Up to 99999 the number itself, above it the whole thousands and "k" (123456 is "123k").
    static std::string Format(int value);

    template <class B>
    static void Reflect(B& b) {
        b.Field("_showReceivingMoney", &CurrencyPanel::_showReceivingMoney)
            .Field("_title", &CurrencyPanel::_title)
            .Field("_type", &CurrencyPanel::_type);
    }

private:
    void Awake() override;
    void OnEnable() override;
    engine::Routine Refresh();
    void Pulse();

    bool _showReceivingMoney = true;
    engine::Ref<engine::Text> _title;
    CurrencyType _type = CurrencyType::Gold;
    // The scale at rest, taken once, so pulses close together never let the panel grow.
    engine::Vector3 _restScale{1.f, 1.f, 1.f};
};

}  // namespace game

// Content may write these by name (numbers still read).
ENGINE_ENUM_NAMES(game::CurrencyPanel::CurrencyType, "Gold");
