#pragma once

#include <memory>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MM_Chunk;
class MM_LocationManager;

// The endless ground ahead of the arrow: chunk kinds in their order, each repeated as often as it says
// (the last for ever); chunks left far behind go and new ones join at the far end.
class MM_EndlessWorld : public engine::Component {
public:
    ENGINE_COMPONENT(MM_EndlessWorld)
    static constexpr float BehindDistance = 500.f;

    struct ChunkData {
        std::shared_ptr<const engine::Template> Prefab;
        int NumberOfRepetitions = 0;

        template <class B>
        static void Reflect(B& b) {
            b.Field("Prefab", &ChunkData::Prefab)
                .Field("NumberOfRepetitions", &ChunkData::NumberOfRepetitions);
        }
    };

    void TrackArrow(engine::Transform* arrow) { _arrow = arrow; }
    void StopTrackArrow() { _arrow = nullptr; }
    void CreateChunk();
    const std::vector<engine::Ref<MM_Chunk>>& ActiveChunks() const { return _activeChunks; }

    template <class B>
    static void Reflect(B& b) {
        b.Field("_chunkSize", &MM_EndlessWorld::_chunkSize)
            .Field("_startChunks", &MM_EndlessWorld::_startChunks)
            .Field("_chunksContainer", &MM_EndlessWorld::_chunksContainer)
            .Field("_chunks", &MM_EndlessWorld::_chunks)
            .Field("_activeChunks", &MM_EndlessWorld::_activeChunks);
    }

private:
    void Awake() override;
    void Update() override;

    float _chunkSize = 100.f;
    float _startChunks = 10.f;
    engine::Ref<engine::Transform> _chunksContainer;
    std::vector<ChunkData> _chunks;
    engine::Ref<engine::Transform> _arrow;
    float _lastPositionX = 0.f;
    std::vector<engine::Ref<MM_Chunk>> _activeChunks;
    int _k = 0;
    int _c = 0;
    engine::Ref<MM_LocationManager> _locationManager;  // found at creation, as the design has it
};

}  // namespace game
