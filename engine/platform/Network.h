#pragma once

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {

// Whether the device can reach the internet: the one switch that the ad SDK and the game (buttons that need
// a connection, the no-internet window, analytics) all read. Set from the command line, or at run time by a
// developer tool or a test.
class Network : public Subsystem {
public:
    explicit Network(World&) {}
    static Network& Get();

    bool IsReachable() const { return _reachable; }
    // Raises Changed (with the new value) only when the value changes.
    void SetReachable(bool reachable);
    // "online" or "offline", as logs and analytics name the state.
    const char* ConnectionName() const { return _reachable ? "online" : "offline"; }

    Event<bool> Changed;

private:
    bool _reachable = true;
};

}  // namespace engine
