/*
 * Keeps a list of ground chunks moving with the tracked arrow: Awake fills it, and Update swaps
 * each chunk left behind for one at the far end. Both go through CreateChunk, which advances the
 * shared place _lastPositionX and the position in the list of kinds.
 */
#include "game/modes/monsterflight/MM_EndlessWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/modes/monsterflight/MM_Chunk.h"
#include "game/modes/monsterflight/MM_LocationManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MM_EndlessWorld);

void MM_EndlessWorld::Awake() {
    _locationManager = engine::FindObjectOfType<MM_LocationManager>();
    // The next chunk's x: three chunks of size 100 already in the list give 600.
    _lastPositionX = _chunkSize * float(_activeChunks.size()) + 300.f;
    while (float(_activeChunks.size()) < _startChunks && !_chunks.empty())
        CreateChunk();
}

void MM_EndlessWorld::CreateChunk() {
    if (_chunks.empty() || !_chunksContainer) return;
    const ChunkData& kind = _chunks[size_t(_c)];
    // The count is compared after the increment, so 2 repetitions place a kind 3 times. The
    // reference taken above still names the old kind when _c moves on.
    if (++_k > kind.NumberOfRepetitions) {
        _k = 0;
        if (_c + 1 < int(_chunks.size())) ++_c;
    }
    engine::GameObject* go = engine::Instantiate(kind.Prefab, _chunksContainer.Get());
    auto* chunk = go ? go->GetComponent<MM_Chunk>() : nullptr;
    _lastPositionX += _chunkSize;
    if (!chunk) return;
    engine::Vector3 container = _chunksContainer->LocalPosition();
    go->transform().SetLocalPosition({_lastPositionX - _chunkSize, container.y, container.z});
    _activeChunks.push_back(chunk);
}

void MM_EndlessWorld::Update() {
    if (!_arrow) return;
    float arrowX = _arrow->LocalPosition().x;
    for (size_t i = 0; i < _activeChunks.size();) {
        MM_Chunk* chunk = _activeChunks[i].Get();
        if (chunk && chunk->transform().LocalPosition().x >= arrowX - BehindDistance) {
            ++i;
            continue;
        }
        // Left behind: it goes for good (kept hidden, a long flight would pile them up), a new one joins.
        if (chunk) engine::Destroy(&chunk->gameObject());
        // The next entry slides into this index, so i stays as it is.
        _activeChunks.erase(_activeChunks.begin() + long(i));
        CreateChunk();
    }
}

}  // namespace game
