/*
 * Steers a swimming character by force along a network of way points. Each Move finds the way
 * points nearest to the swimmer and to its partner, asks GetPath for the chain between them and
 * pushes towards its next point. Routes are searched once per ordered pair and then served from a
 * cache, which Start empties when it gathers the way points. Links are followed in the direction
 * they are stored.
 */
#include "game/level/CharacterMovementWater.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Character.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovementWater);

void CharacterMovementWater::Start() {
    _waypoints.clear();
    // The network is gathered once here; way points created later are not part of it.
    for (auto* point : engine::FindObjectsOfType<CharacterMovementWaterWayPoint>())
        _waypoints.push_back(point);
    _startPos = _movePlace = transform().Position();
    _pathCatch.clear();
}

void CharacterMovementWater::Move() {
    if (!_char || _char->IsWaiting() || !_char->IsActive() || _char->IsCoupled()) return;
    ILoveSubject* partner = _char->LoveSubject();
    if (!partner || !partner->Object()) return;
    engine::Vector3 target = partner->Object()->transform().Position();
    _movePlace = GetMovePlace(target);
    // The body points at the partner even while the push goes towards a way point.
    Rotate(target);
    // Normalised, so the push is equally strong at any distance.
    engine::Vector3 dir = (_movePlace - transform().Position()).Normalized();
    if (engine::Rigidbody2D* rigid = _char->Rigid())
        rigid->AddForce(engine::Vector2{dir.x, dir.y} * _moveAcceleration);
}

void CharacterMovementWater::Rotate(engine::Vector3 place) {
    engine::Vector3 to = place - transform().Position();
    engine::Vector3 euler = transform().EulerAngles();
    // A place straight above gives 90 degrees plus the offset.
    euler.z = std::atan2(to.y, to.x) * engine::mathf::Rad2Deg + _rotateOffset;
    transform().SetEulerAngles(euler);
}

engine::Vector3 CharacterMovementWater::GetMovePlace(engine::Vector3 place) {
    CharacterMovementWaterWayPoint* from = Nearest(transform().Position());
    CharacterMovementWaterWayPoint* to = Nearest(place);
    if (!from || !to) return place;
    WayPoints path = GetPath(from, to);
    // The first entry is the way point nearest to the swimmer, so the second is the one to head
    // for.
    if (path.size() >= 2 && path[1]) return path[1]->transform().Position();
    if (path.size() == 1 && path[0]) return path[0]->transform().Position();
    return place;
}

CharacterMovementWaterWayPoint* CharacterMovementWater::Nearest(engine::Vector3 place) const {
    CharacterMovementWaterWayPoint* best = nullptr;
    float bestDistance = 0.f;
    for (const auto& point : _waypoints) {
        if (!point) continue;
        // Squared distances order the same way as real ones and save the root. On a tie the
        // earlier way point stays.
        float d = (point->transform().Position() - place).SqrMagnitude();
        if (!best || d < bestDistance) {
            best = point.Get();
            bestDistance = d;
        }
    }
    return best;
}

CharacterMovementWater::WayPoints CharacterMovementWater::GetPath(CharacterMovementWaterWayPoint* from,
                                                                  CharacterMovementWaterWayPoint* to) {
    for (const PathCatch& entry : _pathCatch)
        if (entry.from == from && entry.to == to) return entry.path;
    // The entry is added before the search and filled afterwards. A failed search leaves it empty,
    // so that pair is neither searched nor logged again.
    _pathCatch.push_back({from, to, {}});
    // The search cannot handle equal ends, because a way point already on the chain is never
    // usable.
    WayPoints path = from == to ? WayPoints{from} : Search(from, to);
    if (path.empty()) engine::Log::Info("cant fdind");
    _pathCatch.back().path = std::move(path);
    return _pathCatch.back().path;
}

// Walks depth first: chain is the route so far and blocked holds the dead ends already left. It
// returns the first route met in link order, which need not be the shortest. Each pass lengthens
// the chain or blocks a way point for good, so the loop ends.
CharacterMovementWater::WayPoints CharacterMovementWater::Search(CharacterMovementWaterWayPoint* from,
                                                                 CharacterMovementWaterWayPoint* to) {
    std::vector<CharacterMovementWaterWayPoint*> chain{from};
    std::set<CharacterMovementWaterWayPoint*> blocked;
    auto usable = [&](CharacterMovementWaterWayPoint* n) {
        return n && !blocked.count(n) && std::find(chain.begin(), chain.end(), n) == chain.end();
    };
    while (!chain.empty()) {
        CharacterMovementWaterWayPoint* next = nullptr;
        for (const auto& n : chain.back()->Neighborhoods)
            if (usable(n.Get())) {
                next = n.Get();
                break;
            }
        // Expects a goal that is not null, since next is null at a dead end and would match it.
        if (next == to) {
            chain.push_back(to);
            WayPoints path(chain.begin(), chain.end());
            Shorten(path);
            return path;
        }
        if (next) {
            chain.push_back(next);
        } else {
            blocked.insert(chain.back());
            chain.pop_back();
        }
    }
    return {};
}

// From the goal end back: a way point linked directly from an earlier one makes the ones between
// unnecessary. Each kept link is one the search could have walked, so the chain stays valid.
void CharacterMovementWater::Shorten(WayPoints& path) {
    // For A, B, C, D with a link from A to D, i is 3 and j finds A at 0. B and C are erased and i
    // becomes 1, which is D again, so D is tried once more against still earlier points.
    for (int i = int(path.size()) - 1; i >= 2;) {
        int shortcut = -1;
        for (int j = i - 2; j >= 0 && shortcut < 0; --j)
            if (path[size_t(j)]->HasNeighborhoods(path[size_t(i)].Get())) shortcut = j;
        if (shortcut < 0) {
            --i;
            continue;
        }
        path.erase(path.begin() + shortcut + 1, path.begin() + i);
        i = shortcut + 1;
    }
}

}  // namespace game
