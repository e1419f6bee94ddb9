#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Network;

// Where the attribution SDK sends what it learnt about the install (the game only logs it).
struct AttributionListener {
    std::function<void(const std::map<std::string, std::string>&)> OnConversionData;
    std::function<void(const std::string&)> OnConversionDataFail;
};

// The install-attribution SDK as the game's ad service sees it; keys and ids come from build settings.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    static AttributionSdk& Get();

    virtual void SetDebug(bool on) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener listener) = 0;
    // Reports the conversion data (or its failure) to the listener on a later frame.
    virtual void Start() = 0;
};

// The local stand-in: an organic install when the network is reachable, a failure when it is not.
class LocalAttributionSdk : public Subsystem, public AttributionSdk {
public:
    explicit LocalAttributionSdk(World& world);
    void BeginFrame() override;

    void SetDebug(bool on) override { _debug = on; }
    void Init(const std::string& devKey, const std::string& appId, AttributionListener listener) override;
    void Start() override;
    bool Started() const { return _started; }

private:
    World& _world;
    Network& _network;
    AttributionListener _listener;
    std::string _appId;
    bool _initialised = false;
    bool _started = false;
    bool _debug = false;
    long _answerAfterFrame = -1;  // -1: nothing to answer
};

}  // namespace engine
