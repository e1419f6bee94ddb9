#pragma once

namespace game {

class Building;

// The window in which the player picks the kids who move into a building; the city opens it when a
// building's overlay is pressed.
class ICitySettleUi {
public:
    virtual ~ICitySettleUi() = default;
    virtual void ShowSettle(Building& building) = 0;
};

}  // namespace game
