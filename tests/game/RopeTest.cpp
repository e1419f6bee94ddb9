/*
 * Builds small levels as JSON text, lets the physics run and checks how a rope smooths its line,
 * carries a load, parts when cut and tears under weight. The fixture's helpers return object
 * fragments that each test joins with commas and passes to Level, after which the objects are
 * looked up by name. The order matters in the hanging tests: the world runs first so that the load
 * settles, then the rope is cut or left to tear, then the world runs again before positions are
 * compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/Arrow.h"
#include "game/level/LevelMaster.h"
#include "game/level/Rope.h"
#include "game/level/RopeSegment.h"
#include "tests/game/CharacterTestSupport.h"

namespace game {
namespace {

using engine::Vector3;
using testing::CharacterScene;

// A rope of the shipped kit hanging from a pin, with a crate (or a character) on its last segment.
class RopeTest : public CharacterScene {
protected:
    // Segments 0.25 apart going down from the pin at (0, 6).
    std::string Hanging(int count, float breakForce, const std::string& load) {
        std::string segments;
        for (int i = 0; i < count; ++i) {
            // Only the last segment carries the load, by name, so the caller must put an object
            // called that into the same level text.
            std::string attach =
                i == count - 1
                    ? R"(, "components": [{"type": "RopeSegment", "_attach": [")" + load + R"("]}])"
                    : "";
            // The height drops by 0.25 per segment: with 8 segments, S0 is at 6 and S7 at 4.25.
            segments += std::string(i ? "," : "") +
                        R"({"template": "Game/Prefabs/Level/RopeSegment", "name": "S)" + std::to_string(i) +
                        R"(", "position": [0, )" + std::to_string(6.f - 0.25f * float(i)) + "]" + attach +
                        "}";
        }
        // Two sibling objects come back without enclosing brackets, rope and pin, and the pin
        // holds S0 by its path.
        return R"({"name": "Rope", "components": [{"type": "Rope", "_container": "Rope/Segments",
                    "_render": "Rope", "_breakForce": )" +
               std::to_string(breakForce) +
               R"(}, {"type": "LineRenderer"}], "children": [{"name": "Segments", "children": [)" + segments +
               R"(]}]},
               {"template": "Game/Prefabs/Level/Pin", "name": "Pin", "position": [0, 6], "components": [
                    {"type": "Pin", "_attach": ["Rope/Segments/S0"]}]})";
    }
    std::string Crate(float y, float mass) {
        // The box is 0.4 high, so a centre 0.2 below the last segment puts its top edge right at
        // that segment.
        return R"({"name": "Crate", "position": [0, )" + std::to_string(y) +
               R"(], "components": [{"type": "Rigidbody2D", "_mass": )" + std::to_string(mass) +
               R"(}, {"type": "BoxCollider2D", "_size": [0.4, 0.4]}]})";
    }
    float CrateY() { return Object("Crate")->transform().Position().y; }
};

TEST_F(RopeTest, SmoothLineSamplesTheCurveAndOverhangsTheEnds) {
    EXPECT_TRUE(Rope::SmoothLine({}, 0.1f, 0.25f, 100).empty());
    EXPECT_EQ(Rope::SmoothLine({{1, 1, 0}}, 0.1f, 0.25f, 100).size(), 1u) << "one point, no overhang";
    // Length 1 at a step of 0.25 gives k = 4, hence samples at 0.25, 0.5 and 0.75; index 3 is the
    // middle one.
    auto two = Rope::SmoothLine({{0, 0, 0}, {1, 0, 0}}, 0.25f, 0.5f, 100);
    // overhang, P0, three samples (k = 4), P1, overhang
    ASSERT_EQ(two.size(), 7u);
    EXPECT_NEAR(two.front().x, -0.25f, 1e-5f);
    EXPECT_NEAR(two.back().x, 1.25f, 1e-5f);
    EXPECT_NEAR(two[3].x, 0.5f, 1e-5f) << "the straight line's middle";
    // 0.15 at a step of 0.1 holds one whole step, so only the two points and the two overhang
    // points remain, even with an overhang of 0.
    EXPECT_EQ(Rope::SmoothLine({{0, 0, 0}, {0.15f, 0, 0}}, 0.1f, 0.f, 100).size(), 4u)
        << "k = 1 adds nothing";
    // A step of 0.1 would ask for about 1000 pieces; the limit of 5 leaves 4 samples between the
    // ends.
    EXPECT_EQ(Rope::SmoothLine({{0, 0, 0}, {100, 0, 0}}, 0.1f, 0.f, 5).size(), 2u + 2u + 4u)
        << "at most max - 1";
}

// A cut parts the rope at the struck segment: the piece above stays on the pin as a rope of its own, the rest
// falls with its load. Fewer than four segments, or a rope that cannot be cut, keep everything.
TEST_F(RopeTest, ACutAtASegmentDropsWhatHangsBelowIt) {
    struct Case {
        const char* name;
        int count;
        int cutAt;
        // 0 lets an arrow cut the rope but no load tear it; -1 rules out the cut too.
        float breakForce;
        bool drops;
        size_t kept;  // segments left on the pin
    };
    for (const Case c :
         {Case{"at the first segment", 8, 0, 0, true, 0}, Case{"at the second", 8, 1, 0, true, 1},
          Case{"at the fourth", 8, 3, 0, true, 3}, Case{"in the middle", 8, 4, 0, true, 4},
          Case{"a rope of three", 3, 1, 0, false, 0}, Case{"an uncuttable rope", 8, 4, -1, false, 0}}) {
        SCOPED_TRACE(c.name);
        float bottom = 6.f - 0.25f * float(c.count - 1);
        Level(Hanging(c.count, c.breakForce, "Crate") + "," + Crate(bottom - 0.2f, 0.5f));
        world.RunSeconds(0.5f);
        // The settled height is the baseline for both outcomes, so it must be read before the hit.
        float hung = CrateY();
        EXPECT_GT(hung, bottom - 1.f) << "hanging";
        auto* rope = Get<Rope>("Rope");
        ASSERT_EQ(rope->Segments().size(), size_t(c.count));
        RopeSegment* struck = rope->Segments()[size_t(c.cutAt)].Get();
        struck->Hit(*engine::GameObject::Create("Arrow")->AddComponent<Arrow>());
        world.RunSeconds(1.f);
        if (!c.drops) {
            EXPECT_NEAR(CrateY(), hung, 0.3f) << "still hanging";
            EXPECT_EQ(rope->Segments().size(), size_t(c.count));
            continue;
        }
        EXPECT_LT(CrateY(), hung - 2.f) << "it fell";
        // The original Rope object keeps the loose part: cut at 3, it holds 5 of the 8 segments
        // and the new rope holds 3.
        EXPECT_EQ(rope->Segments().size(), size_t(c.count - c.cutAt))
            << "the struck segment heads the loose part";
        EXPECT_EQ(rope->Segments().front().Get(), struck);
        EXPECT_EQ(struck->Prev.Get(), nullptr);
        // The piece above: a new rope still on the pin.
        Rope* above = nullptr;
        for (auto* r : engine::FindObjectsOfType<Rope>())
            if (r != rope) above = r;
        // This holds even for a cut at the first segment, where the new rope is empty.
        ASSERT_NE(above, nullptr) << "the front part is a rope of its own";
        EXPECT_EQ(above->Segments().size(), c.kept);
        if (c.kept > 0) {
            EXPECT_NEAR(above->Segments().front()->transform().Position().y, 6.f, 0.2f) << "still pinned";
            // The level named this segment S0, so the upper part does not keep the old names.
            EXPECT_EQ(above->Segments().front()->gameObject().Name, "0");
        }
    }
}

TEST_F(RopeTest, ABreakForceLetsAHeavyLoadTearTheRopeAndZeroNeverBreaks) {
    for (float breakForce : {0.f, 30.f}) {
        SCOPED_TRACE(breakForce);
        Level(Hanging(6, breakForce, "Crate") + "," + Crate(6.f - 1.25f - 0.2f, 20.f));
        world.RunSeconds(1.5f);
        // One comparison covers both runs: the crate must be below 2 with a force of 30 and must
        // not be with 0.
        EXPECT_EQ(CrateY() < 2.f, breakForce > 0.f) << "a 20 kg crate tears a rope that gives at 30";
    }
}

// A character tied to a rope over its partner falls when the rope is cut and the two meet.
TEST_F(RopeTest, ACharacterDroppedByACutReachesItsPartner) {
    Level(Box("Floor", 0, -0.5f, 30, 1) + "," + Hanging(8, 0, "A") + "," +
          Placed("A", "Test/Walker", 0, 6.f - 1.75f - 1.8f) + "," + Placed("B", "Test/Walker", 4, 0));
    world.RunSeconds(0.5f);
    EXPECT_GT(Object("A")->transform().Position().y, 3.f) << "A hangs on the rope";
    Get("A")->Love(Get("B"));
    Get("B")->Love(Get("A"));
    world.RunSeconds(1.f);
    EXPECT_GT(Object("A")->transform().Position().y, 3.f) << "tied, it cannot walk to B";
    // The cut is made directly on the fifth segment, without an arrow.
    Get<Rope>("Rope")->Segments()[4]->Reap();
    // Stops as soon as a couple is counted; after 600 frames without one the check below fails
    // instead of the test hanging.
    for (int i = 0; i < 600 && LevelMaster::Instance()->CurrentCouple == 0; ++i)
        world.RunFrames(1);
    EXPECT_EQ(LevelMaster::Instance()->CurrentCouple, 1);
}

}  // namespace
}  // namespace game
