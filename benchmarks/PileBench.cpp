// The block pile: Level12's two couples in love among 200 small wooden blocks that overlap each other and
// them, simulated headless. The lovers walk and climb into the blocks every step, the worst case of the
// contacts a level can make.
#include <string>

#include "benchmarks/Bench.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/level/Character.h"
#include "game/level/LevelReplay.h"

namespace {

constexpr int kBlocks = 200;
constexpr float kBlockScale = 0.3f;
// Where Level12's characters stand and walk, feet to head.
constexpr float kLeft = -2.5f, kRight = 8.5f, kBottom = -3.2f, kTop = -1.0f;

// A data folder of its own, made empty for it.
std::string DataDir() {
    return bench::FreshDataDir("pile");
}

struct BlockPile {
    game::LevelReplay play;
    int lovers = 0;

    BlockPile() : play("Level12", DataDir(), {}) {
        if (!play.Loaded()) return;
        play.Step();  // the scene's components start
        auto wood = engine::Resources::Load("Game/Prefabs/Level/Wood");
        if (!wood) return;
        unsigned seed = 12345;
        auto next = [&] {
            seed = seed * 1103515245u + 12345u;
            return float((seed >> 8) & 0xffff) / 65535.f;
        };
        for (int i = 0; i < kBlocks; ++i) {
            engine::Vector3 at{kLeft + (kRight - kLeft) * next(), kBottom + (kTop - kBottom) * next(), 0.f};
            if (engine::GameObject* block = engine::Instantiate(wood, at))
                block->transform().SetLocalScale({kBlockScale, kBlockScale, 1.f});
        }
        auto characters = play.World().FindObjectsOfType<game::Character>();
        auto named = [&](const char* name) -> game::Character* {
            for (auto* c : characters)
                if (c->gameObject().Name == name) return c;
            return nullptr;
        };
        for (auto [a, b] : {std::pair{"DogMale", "DogFemale"}, std::pair{"CatMale", "CatFemale"}}) {
            game::Character* one = named(a);
            game::Character* other = named(b);
            if (!one || !other) continue;
            one->Love(other);
            other->Love(one);
            lovers += 2;
        }
    }
    // Lovers still walking: not yet coupled.
    int Walking() {
        int n = 0;
        for (auto* c : play.World().FindObjectsOfType<game::Character>())
            n += c->InLove() && !c->IsCoupled();
        return n;
    }
};

}  // namespace

BENCH(Pile) {
    bench::Row row{"headless frame, 4 lovers among 200 overlapping blocks", "ms"};
    row.goal = "<=0.5ms";
    for (int run = 0; run < 3; ++run) {
        BlockPile pile;
        if (pile.lovers != 4) {
            row.figure.error = "Level12's couples or the wood block missing";
            break;
        }
        for (int i = 0; i < 10; ++i)
            pile.play.Step();
        // The cats meet after about three seconds of climbing; the frames before are timed.
        auto t = bench::TimeEach(150, [&] { pile.play.Step(); });
        if (pile.Walking() != 4) {
            row.figure.error = "a couple met inside the pile";
            break;
        }
        row.figure.values.insert(row.figure.values.end(), t.begin(), t.end());
    }
    row.figure.values = bench::Scaled(row.figure.values, 1e-3);
    rows.push_back(std::move(row));
}
