#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Owns the running tweens and advances each once per frame, after routines and before LateUpdate.
// A finished or killed tween is dropped at the end of the pass; the handles to it then read as inactive.
class TweenSystem : public Subsystem {
public:
    explicit TweenSystem(World& world) : _world(world) {}
    ~TweenSystem() override;

    static TweenSystem& Get() { return World::Get().GetSystem<TweenSystem>(); }

    void Animate() override;

    std::weak_ptr<detail::TweenCore> Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills every running tween (nested ones included) that matches; returns how many.
    int Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    bool Any(const std::function<bool(const detail::TweenCore&)>& match) const;
    // Running top-level tweens and sequences.
    int Count() const;

private:
    World& _world;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
