/*
 * Takes frame time off timeInSec once Begin has run, and raises TimesUped when none is left.
 */
#include "game/zombie/CountdownZS.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/zombie/CustomSettingsZS.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CountdownZS);

std::string CountdownZS::Format(float seconds) {
    char text[16];
    // Rounds to the nearest second, so 29.5 shows as 00:30 and 0.4 already as 00:00 while time
    // still runs. Minutes are not split off: 75 gives 00:75.
    std::snprintf(text, sizeof text, "00:%02d", int(std::lround(std::max(0.f, seconds))));
    return text;
}

void CountdownZS::Start() {
    Show(Format(timeInSec));
}

void CountdownZS::Begin() {
    _running = true;
}

void CountdownZS::Update() {
    if (!_running || CustomSettingsZS::Pause()) return;
    Show(Format(timeInSec));
    timeInSec -= engine::Time::DeltaTime();
    if (timeInSec > 0.f) return;
    // Cleared before the event, so a listener that calls Begin is not undone afterwards.
    _running = false;
    Show("00:00");
    TimesUped.Invoke();
}

// The label is rebuilt only when its text changes, not every frame.
void CountdownZS::Show(const std::string& text) {
    if (text == _shown) return;
    _shown = text;
    if (_view) _view->SetText(text);
}

bool CountdownZS::Call(const std::string& operation) {
    if (operation != "Begin") return false;
    Begin();
    return true;
}

}  // namespace game
