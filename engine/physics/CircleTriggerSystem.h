#pragma once

#include <vector>

#include "engine/core/World.h"

namespace engine {

class CircleTrigger;

// The enabled circle triggers, registered as they are enabled; once a frame (after updates and tweens
// moved things) every pair is tested and the overlaps that began or ended raise their events.
class CircleTriggerSystem : public Subsystem {
public:
    explicit CircleTriggerSystem(World& world);
    int Order() const override { return 50; }
    void Animate() override;

    void Add(CircleTrigger& trigger);
    void Remove(CircleTrigger& trigger);
    bool Touching(const CircleTrigger& a, const CircleTrigger& b) const;
    // The check Animate runs, for tests and tools.
    void Check();

private:
    // A pair in registration order (a registered before b).
    struct Pair {
        Ref<CircleTrigger> a, b;
        unsigned long sa = 0, sb = 0;
        bool operator<(const Pair& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
    };
    struct Change {
        Pair pair;
        bool enter;
    };

    std::vector<CircleTrigger*> _triggers;  // in registration order
    std::vector<Vector3> _positions;
    std::vector<Pair> _touching, _next;
    std::vector<Change> _changes;
    unsigned long _nextSerial = 1;
};

}  // namespace engine
