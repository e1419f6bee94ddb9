/*
 * Finds which registered circles overlap on the x-z plane and raises enter and exit events for the
 * differences from the previous check. A serial marks one stay of a trigger in the system. Pairs
 * sorted by serial let Check compare old and new overlaps in one merge and let Touching use a
 * binary search. Handlers may call back into Add and Remove, so the overlap list is brought up to
 * date before events go out.
 */
#include "engine/physics/CircleTriggerSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/CircleTrigger.h"

namespace engine {

CircleTriggerSystem::CircleTriggerSystem(World&) {}

void CircleTriggerSystem::Add(CircleTrigger& trigger) {
    if (trigger._serial != 0) return;
    // Serials only rise and a re-enabled trigger gets a new one, so appending keeps the list
    // sorted by serial.
    trigger._serial = _nextSerial++;
    _triggers.push_back(&trigger);
}

// A trigger that goes leaves every overlap it was in at once.
void CircleTriggerSystem::Remove(CircleTrigger& trigger) {
    if (trigger._serial == 0) return;
    unsigned long serial = trigger._serial;
    // Cleared before the exits are raised, so a handler that removes this trigger again stops at
    // the guard above.
    trigger._serial = 0;
    std::erase(_triggers, &trigger);
    std::vector<Pair> left;
    std::erase_if(_touching, [&](const Pair& p) {
        bool gone = p.sa == serial || p.sb == serial;
        if (gone) left.push_back(p);
        return gone;
    });
    for (const Pair& p : left) {
        CircleTrigger* a = p.a.Get();
        CircleTrigger* b = p.b.Get();
        if (a && b) {
            a->OnTriggerExit.Invoke(*b);
            b->OnTriggerExit.Invoke(*a);
        }
    }
}

bool CircleTriggerSystem::Touching(const CircleTrigger& a, const CircleTrigger& b) const {
    if (a._serial == 0 || b._serial == 0) return false;
    // Pairs hold the lower serial first: 7 and 3 are looked up as (3, 7). The refs stay empty
    // because operator< ignores them.
    Pair key;
    key.sa = std::min(a._serial, b._serial);
    key.sb = std::max(a._serial, b._serial);
    return std::binary_search(_touching.begin(), _touching.end(), key);
}

void CircleTriggerSystem::Animate() {
    Check();
}

void CircleTriggerSystem::Check() {
    size_t n = _triggers.size();
    _positions.resize(n);
    for (size_t i = 0; i < n; ++i)
        _positions[i] = _triggers[i]->transform().Position();
    // Registration order with rising serials: the pairs come out sorted.
    _next.clear();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            float dx = _positions[i].x - _positions[j].x, dz = _positions[i].z - _positions[j].z;
            float reach = _triggers[i]->_radius + _triggers[j]->_radius;
            // Strictly less, so circles that just meet do not overlap: radii 2 and 3 with dx 3 and
            // dz 4 compare 25 < 25.
            if (dx * dx + dz * dz < reach * reach)
                _next.push_back({_triggers[i], _triggers[j], _triggers[i]->_serial, _triggers[j]->_serial});
        }
    _changes.clear();
    size_t a = 0, b = 0;
    // A merge of two sorted lists: a pair only in the old one has ended, one only in the new has
    // begun. Old (1,2), (1,3) against new (1,3), (2,3) gives an exit for (1,2) and an enter for
    // (2,3).
    while (a < _touching.size() || b < _next.size()) {
        if (b == _next.size() || (a < _touching.size() && _touching[a] < _next[b])) {
            _changes.push_back({_touching[a++], false});
        } else if (a == _touching.size() || _next[b] < _touching[a]) {
            _changes.push_back({_next[b++], true});
        } else {
            ++a, ++b;
        }
    }
    // Swapped before any event, so Touching already gives the new state inside a handler.
    _touching.swap(_next);
    // Handlers may enable, disable or move triggers: each change is raised only while both still take
    // part (a trigger disabled meanwhile has already raised its exits).
    for (const Change& change : _changes) {
        CircleTrigger* first = change.pair.a.Get();
        CircleTrigger* second = change.pair.b.Get();
        if (!first || !second || first->_serial != change.pair.sa || second->_serial != change.pair.sb)
            continue;
        auto& e1 = change.enter ? first->OnTriggerEnter : first->OnTriggerExit;
        auto& e2 = change.enter ? second->OnTriggerEnter : second->OnTriggerExit;
        e1.Invoke(*second);
        // The first handler may have disabled either trigger, which changes its serial.
        if (first->_serial == change.pair.sa && second->_serial == change.pair.sb) e2.Invoke(*first);
    }
}

}  // namespace engine
