/*
 * Answers an install-attribution request without asking a server. Init stores the listener and app
 * id, Start notes the current frame, and a later BeginFrame reports one result, chosen by whether
 * the network is reachable at that moment. Init has to come before Start.
 */
#include "engine/platform/ads/AttributionSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/Network.h"

namespace engine {

AttributionSdk& AttributionSdk::Get() {
    return World::Get().GetSystem<LocalAttributionSdk>();
}

LocalAttributionSdk::LocalAttributionSdk(World& world)
    : _world(world), _network(world.GetSystem<Network>()) {}

void LocalAttributionSdk::Init(const std::string& devKey, const std::string& appId,
                               AttributionListener listener) {
    if (devKey.empty() || appId.empty())
        Log::Warning("attribution: initialised without a developer key or app id");
    _listener = std::move(listener);
    _appId = appId;
    _initialised = true;
    if (_debug) Log::Info("attribution: initialised for app " + appId);
}

void LocalAttributionSdk::Start() {
    if (!_initialised) {
        Log::Error("attribution: Start before Init; ignored");
        return;
    }
    if (_started) return;
    _started = true;
    _answerAfterFrame = _world.GetClock().frameCount;
    if (_debug) Log::Info("attribution: started");
}

void LocalAttributionSdk::BeginFrame() {
    // Started in frame 10, the answer comes at the first BeginFrame that sees frame 11 or later,
    // so the listener does not run inside Start.
    if (_answerAfterFrame < 0 || _world.GetClock().frameCount <= _answerAfterFrame) return;
    // Cleared before the listener runs, so later frames give no second answer.
    _answerAfterFrame = -1;
    if (!_network.IsReachable()) {
        if (_listener.OnConversionDataFail) _listener.OnConversionDataFail("no network");
        return;
    }
    if (_listener.OnConversionData) _listener.OnConversionData({{"status", "organic"}, {"app_id", _appId}});
}

}  // namespace engine
