/*
 * Keeps the reachability switch and stores a new value before raising Changed, so handlers already
 * read the new state.
 */
#include "engine/platform/Network.h"

#include "engine/core/Log.h"

namespace engine {

Network& Network::Get() {
    return World::Get().GetSystem<Network>();
}

void Network::SetReachable(bool reachable) {
    if (_reachable == reachable) return;
    _reachable = reachable;
    Log::Info(Str("network: ", ConnectionName()));
    Changed(reachable);
}

}  // namespace engine
