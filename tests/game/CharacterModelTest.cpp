/*
 * Exercises the characters from small parts up to the shipped templates. The first tests write
 * tiny templates into a content folder of their own and step the world to watch pictures, hops and
 * eyes; the rag doll tests build a body in code and push it. The outline test renders a small
 * scene and reads pixels back. The last two tests walk the character and couple records of the
 * data base, instantiate the template each record names and compare the two, so a record and its
 * template have to be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Profile.h"
#include "game/core/data/Characters.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "game/level/Character.h"
#include "game/level/CharacterEye.h"
#include "game/level/CharacterKid.h"
#include "game/level/CharacterLookAt.h"
#include "game/level/CharacterModel.h"
#include "game/level/CharacterModelBase.h"
#include "game/level/OutlineController.h"
#include "game/level/RagDoll.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::Vector3;

// One step at 60 frames a second; the step counts and speeds below rest on it.
constexpr float Frame = 1.f / 60.f;

// A world with its own content folder, where each test writes the small templates it needs.
class CharacterModelTest : public testing::GameTest {
protected:
    CharacterModelTest() : GameTest(true) {}
    // Each call writes a template under a new number, so templates in one test do not share a
    // path: the first is Made0.json, loaded as "Test/Made0". The counter goes up only in the load,
    // after the file has been written under the same number.
    engine::GameObject* Make(const std::string& json, engine::Transform* parent = nullptr) {
        testing::WriteText(content.Path() + "/Resources/Test/Made" + std::to_string(_made) + ".json", json);
        return engine::Instantiate(engine::Resources::Load("Test/Made" + std::to_string(_made++)), parent);
    }
    // A model with the normal and love pictures, and a death picture unless told otherwise.
    engine::GameObject* MakeModel(bool withDeath = true) {
        // The Death child is made either way; withDeath decides only whether the model points at
        // it.
        return Make(std::string(R"({"name": "Model", "components": [{"type": "CharacterModel",
            "_noLove": "NoLove", "_inLove": "InLove", "_death": ")") +
                    (withDeath ? "Death" : "") + R"("}],
            "children": [{"name": "NoLove"}, {"name": "InLove"}, {"name": "Death"}]})");
    }
    // Joins the names of the active pictures in a fixed order, so one comparison covers both what
    // is shown and what is hidden: "NoLoveDeath" means those two are on and InLove is off.
    static std::string Shown(engine::GameObject& model) {
        std::string shown;
        for (const char* name : {"NoLove", "InLove", "Death"})
            if (model.transform().Find(name)->gameObject().ActiveSelf()) shown += name;
        return shown;
    }
    int _made = 0;
};

TEST_F(CharacterModelTest, PicturesFollowTheStateAndAModelWithoutADeathPictureKeepsItsLastOne) {
    for (bool withDeath : {true, false}) {
        engine::GameObject* go = MakeModel(withDeath);
        auto* model = go->GetComponent<CharacterModel>();
        // The starting picture is read only after the model has had a frame.
        world.Step(Frame);
        EXPECT_EQ(Shown(*go), withDeath ? "NoLove" : "NoLoveDeath")
            << "a picture nobody points at is left alone";
        model->Love();
        EXPECT_EQ(Shown(*go), withDeath ? "InLove" : "InLoveDeath");
        model->Death();
        // With no death picture to switch to, the love picture stays; the unreferenced Death child
        // is on throughout.
        EXPECT_EQ(Shown(*go), withDeath ? "Death" : "InLoveDeath");
        model->Normal();
        EXPECT_EQ(Shown(*go), withDeath ? "NoLove" : "NoLoveDeath");
        EXPECT_FALSE(model->IsLove());
    }
}

TEST_F(CharacterModelTest, ALoverHopsNeverBelowRestAndWobblesOnlyWhileMoving) {
    engine::GameObject* go = MakeModel();
    auto* model = go->GetComponent<CharacterModel>();
    world.Step(Frame);
    model->Love();
    // Standing comes first, so the tilt of a moving lover cannot leak into the check that a
    // standing one stays upright.
    for (bool moving : {false, true}) {
        model->Move(moving);
        // The limits start outside the expected range of 0 to 0.2, so the first sample replaces
        // both.
        float lowest = 1.f, highest = -1.f, widestTilt = 0.f;
        // 120 frames are two seconds of hopping.
        for (int i = 0; i < 120; ++i) {
            world.Step(Frame);
            float y = go->transform().LocalPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            float z = go->transform().LocalEulerAngles().z;
            // An angle may be reported between 0 and 360, where a tilt of -20 reads as 340; taking
            // 360 off gives -20 again, and the absolute value 20.
            widestTilt = std::max(widestTilt, std::abs(z > 180.f ? z - 360.f : z));
        }
        EXPECT_GE(lowest, 0.f);
        EXPECT_NEAR(highest, 0.2f, 0.02f);
        if (moving)
            EXPECT_NEAR(widestTilt, 20.f, 1.f);
        else
            EXPECT_LT(widestTilt, 1e-3f);
    }
    // No frame runs between this call and the checks, so Normal() itself has to put the model back
    // at rest, wherever in the hop it was.
    model->Normal();
    EXPECT_EQ(go->transform().LocalPosition(), Vector3{}) << "a broken love does not leave it in the air";
    EXPECT_LT(std::abs(go->transform().LocalRotation().z), 1e-5f);
}

// A looker with two eyes 0.4 apart, which the component finds by the names of its children.
constexpr const char* Looker = R"({"name": "Look", "components": [{"type": "CharacterLookAt",
    "_eye1": "Eye1", "_eye2": "Eye2"}], "children": [{"name": "Eye1", "position": [-0.2, 0]},
    {"name": "Eye2", "position": [0.2, 0]}]})";

TEST_F(CharacterModelTest, LookingAgainWithinTheTimeRestartsTheTimer) {
    engine::GameObject* go = Make(Looker);
    auto* look = go->GetComponent<CharacterLookAt>();
    engine::GameObject& eye = go->transform().Find("Eye1")->gameObject();
    EXPECT_FALSE(eye.ActiveSelf()) << "hidden until it looks";
    look->LookAt(Vector3{3.f, 1.f, 0.f}, 1.f, true);
    world.RunSeconds(0.7f);
    look->LookAt(Vector3{3.f, 1.f, 0.f}, 1.f, true);
    world.RunSeconds(0.7f);
    EXPECT_TRUE(eye.ActiveSelf()) << "1.4 s after the first look, 0.7 s after the second";
    // Now 1.2 s after the second look, past its one second.
    world.RunSeconds(0.5f);
    EXPECT_FALSE(eye.ActiveSelf());
    EXPECT_NEAR(eye.transform().LocalScale().x, 1.f, 1e-3f) << "the pulse went out and back";
}

TEST_F(CharacterModelTest, EyesTurnTowardsTheTargetUnderAMirroredParent) {
    const Vector3 target{3.f, 2.f, 0.f};
    // A plain parent, one turned half round the y axis, and one turned half round x and tilted by
    // 30 degrees. In the turned ones a local z angle no longer runs the same way as in the world,
    // so an eye that used a world angle as its local one would look the wrong way.
    for (Vector3 parentEuler :
         {Vector3{0.f, 0.f, 0.f}, Vector3{0.f, 180.f, 0.f}, Vector3{180.f, 0.f, 30.f}}) {
        auto* parent = engine::GameObject::Create("Character");
        parent->transform().SetPosition({-1.f, 0.5f, 0.f});
        parent->transform().SetLocalEulerAngles(parentEuler);
        engine::GameObject* go = Make(Looker, &parent->transform());
        // Three seconds of looking keep the eyes busy well past the single frame that follows.
        go->GetComponent<CharacterLookAt>()->LookAt(target, 3.f, false);
        world.Step(Frame);
        for (const char* name : {"Eye1", "Eye2"}) {
            engine::Transform& eye = *go->transform().Find(name);
            // Measured from each eye's own position, since the two see the target at slightly
            // different angles.
            Vector3 toTarget = (target - eye.Position()).Normalized();
            // Both vectors have length 1, so a dot product of 1 means the same direction; the
            // tolerance allows about 2.5 degrees.
            EXPECT_NEAR(Vector3::Dot(eye.Up(), toTarget), 1.f, 1e-3f)
                << name << " under a parent at " << parentEuler.x << "," << parentEuler.y << ","
                << parentEuler.z;
        }
    }
}

// A body of two free limbs on the rag doll's layer, with a plain child of another layer that is no limb.
class RagDollTest : public testing::GameTest {
protected:
    // The rag doll is added last, when the bodies already hang under the root, because the tests
    // ask for its parts before any frame has run.
    RagDollTest() {
        root = engine::GameObject::Create("Zombie");
        root->SetLayer(12);
        for (float x : {-0.5f, 0.5f}) {
            auto* limb = engine::GameObject::Create("Limb", &root->transform());
            limb->SetLayer(12);
            limb->transform().SetLocalPosition({x, 0.f, 0.f});
            // Without gravity a limb moves only by a push or by the pull back to its pose.
            limb->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
            limb->AddComponent<engine::CircleCollider2D>();
            limbs.push_back(limb);
        }
        // Has a body but keeps its default layer, so it counts among the rigid bodies and not
        // among the parts.
        auto* vision = engine::GameObject::Create("Vision", &root->transform());
        vision->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
        ragDoll = root->AddComponent<RagDoll>();
        subscription =
            ragDoll->OnHitEvent.Subscribe([this](Arrow*, engine::GameObject* hit) { hits.push_back(hit); });
    }
    engine::GameObject* root;
    std::vector<engine::GameObject*> limbs;
    RagDoll* ragDoll;
    std::vector<engine::GameObject*> hits;
    // Declared after hits and so destroyed before it; the callback writes to that list.
    engine::Subscription subscription;
};

TEST_F(RagDollTest, ARootHitDoesNotStickAndALimbHitPushesThatLimbThenThePoseSpringsBack) {
    ASSERT_EQ(ragDoll->Parts().size(), 2u) << "only the bodies on the rag doll's layer are limbs";
    // The two limbs and the vision body.
    EXPECT_EQ(ragDoll->Rigids().size(), 3u);

    engine::GameObject* stuck = nullptr;
    // A hit on the root returns false and raises no event, yet still reports the struck object
    // through the last argument.
    EXPECT_FALSE(ragDoll->Hit({}, {1.f, 0.f, 0.f}, *root, nullptr, &stuck));
    EXPECT_EQ(stuck, root);
    EXPECT_TRUE(hits.empty());
    world.Step(Frame);
    // After a frame the limb is still at rest, so the root hit was not passed on to it.
    EXPECT_EQ(limbs[1]->GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.f);

    EXPECT_TRUE(ragDoll->Hit({0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}, *limbs[1], nullptr, &stuck));
    EXPECT_EQ(stuck, limbs[1]);
    EXPECT_EQ(hits, std::vector<engine::GameObject*>{limbs[1]});
    // A hit drops the pull towards the pose to zero, which lets the limb fly; it then climbs back
    // to MaxLerp.
    EXPECT_EQ(ragDoll->CurrentLerp, 0.f);
    world.Step(Frame);
    // From 0.5 to beyond 0.6 in one frame takes more than 6 units a second.
    EXPECT_GT(limbs[1]->transform().LocalPosition().x, 0.6f) << "the struck limb flew";
    EXPECT_NEAR(limbs[0]->transform().LocalPosition().x, -0.5f, 1e-3f) << "the other stayed";

    // Long enough for the pull to reach its full strength and for the limb to come to rest.
    world.RunSeconds(3.f);
    EXPECT_NEAR(ragDoll->CurrentLerp, ragDoll->MaxLerp, 1e-6f);
    EXPECT_NEAR(limbs[1]->transform().LocalPosition().x, 0.5f, 0.01f);
    EXPECT_NEAR(limbs[1]->GetComponent<engine::Rigidbody2D>()->Velocity().x, 0.f, 0.05f);
}

TEST_F(RagDollTest, APushOnTheRootMovesTheNearestLimbAndAFreedBodyStaysWhereItIs) {
    // Unlike Hit, a push on the root is handed to the limb closest to the point: x = -0.4 is 0.1
    // from limb 0 and 0.9 from limb 1. The limb that took it is returned.
    EXPECT_EQ(ragDoll->Push({-0.4f, 0.f, 0.f}, {0.f, 1.f, 0.f}, *root, nullptr), limbs[0]);
    EXPECT_EQ(hits, std::vector<engine::GameObject*>{limbs[0]});
    // Freed before any frame runs, so the pull back never acts on the pushed limb; otherwise it
    // would end near its pose and not more than 2 units up.
    ragDoll->Free();
    world.RunSeconds(0.5f);
    EXPECT_GT(limbs[0]->transform().LocalPosition().y, 2.f) << "nothing pulls a freed limb back";
}

TEST(CharacterOutlines, EverySpriteOfACharacterGetsOneOutlineDrawnBehindIt) {
    testing::TempFolder data;
    engine::WorldOptions options = testing::Options(data.Path());
    // With an orthographic size of 1 the view is 2 units high, so 100 pixels of height give 50 a
    // unit, and the world's origin falls on pixel (100, 50).
    options.width = 200;
    options.height = 100;
    engine::World small(options);
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0.f, 0.f, -10.f});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(1.f);  // 50 pixels a unit
    cam->SetBackgroundColor(engine::Color::White());

    auto* body = engine::GameObject::Create("Body");
    body->AddComponent<Character>();
    auto* box = engine::GameObject::Create("Box", &body->transform())->AddComponent<engine::SpriteRenderer>();
    // Pure red on a white background: the green channel tells the box from the background, and the
    // red channel tells both from a dark outline.
    box->SetFillColor({1.f, 0.f, 0.f, 1.f});
    auto* hidden = engine::GameObject::Create("Hidden", &body->transform());
    hidden->AddComponent<engine::SpriteRenderer>()->SetShape(engine::SpriteShape::Circle);
    // An inactive sprite needs its outline too, or it would appear without one when switched on.
    hidden->SetActive(false);
    auto* scenery = engine::GameObject::Create("Scenery");
    // Placed around pixel column 175, clear of the columns sampled below.
    scenery->transform().SetPosition({1.5f, 0.5f, 0.f});
    scenery->AddComponent<engine::SpriteRenderer>()->SetSize({0.2f, 0.2f});

    // Added once the sprites exist; the outlines are expected at once, without a step.
    auto* controller = engine::GameObject::Create("Outlines")->AddComponent<OutlineController>();
    for (auto* sprite : body->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // The outlines are sprite renderers under the same body, so the search returns them as
        // well; they have no outline of their own and would fail the child count.
        if (sprite->gameObject().Name == OutlineController::OutlineName) continue;
        ASSERT_EQ(sprite->transform().ChildCount(), 1) << sprite->gameObject().Name;
        auto* outline = sprite->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->SortingOrder(), OutlineController::OutlineOrder);
        EXPECT_EQ(controller->AddOutline(*sprite), outline) << "asked again, the same outline";
    }
    EXPECT_EQ(small.Find("Scenery")->transform().ChildCount(), 0) << "only characters are outlined";

    auto& render = small.GetSystem<engine::RenderSystem>();
    render.Render();
    auto& g = render.GetGraphics();
    // Columns 126 and 140 lie 0.52 and 0.8 units right of the centre: the first falls on the rim,
    // the second beyond it.
    engine::Color32 centre = g.ReadPixel(100, 50), rim = g.ReadPixel(126, 50), outside = g.ReadPixel(140, 50);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0) << "the sprite is drawn over its outline";
    // Red is 255 in both the box and the background, so a low value can only come from the
    // outline.
    EXPECT_LT(rim.r, 80) << "a dark rim just outside the box";
    EXPECT_EQ(outside.g, 255);
}

// Every character record's template (the devil, the succubus and the zombie come with their own behaviour and
// are checked with it) loads with the pieces the characters rely on and agrees with its record.
TEST(CharacterTemplates, EveryCharacterLoadsWithTheCommonLayout) {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    Profile profile;
    data::DataBase db{profile};
    const auto& records = db.LoadData<data::Characters>()->CharactersList();
    // Swimming changes several expectations below: the move type, gravity, body height and number
    // of eyes. A new swimmer has to be added here.
    const std::set<data::CharacterType> swimmers = {data::CharacterType::Dolphin,
                                                    data::CharacterType::Octopus, data::CharacterType::Shark};
    const std::set<data::CharacterType> special = {data::CharacterType::Zombie, data::CharacterType::Devil,
                                                   data::CharacterType::Succube};
    // Counts the records really checked, so that a skipped record cannot pass unnoticed; the last
    // line expects all but three.
    int checked = 0;
    for (const auto& record : records) {
        if (special.count(record.Type())) continue;
        SCOPED_TRACE(record.Id());
        ++checked;
        const std::string level = "Game/Prefabs/Characters/" + record.Id();
        // The kinds of the dating games have a model of their own there; every kind has its level template.
        if (record.Model3D() != level) {
            // A model other than the level template must follow this naming, built from the
            // record's id.
            EXPECT_EQ(record.Model3D(), "Game/Prefabs/Characters3D/" + record.Id());
            auto dating = engine::Resources::Load(record.Model3D());
            ASSERT_TRUE(dating);
            auto* model = engine::Instantiate(dating)->GetComponent<CharacterModelBase>();
            ASSERT_NE(model, nullptr);
            for (int part : {3, 4, 50})
                EXPECT_TRUE(model->HasPart(part)) << part;
            EXPECT_FALSE(model->Eyes.empty()) << "the eyes it wears are its current eyes";
        }
        auto original = engine::Resources::Load(level);
        ASSERT_TRUE(original);
        engine::GameObject* go = engine::Instantiate(original);
        auto* character = go->GetComponent<Character>();
        ASSERT_NE(character, nullptr);
        // The bow preview's tests rely on this layer not stopping the path.
        EXPECT_EQ(go->Layer(), 9);
        EXPECT_EQ(character->Type(), record.Type());
        EXPECT_EQ(character->Sex(), record.Sex());
        EXPECT_EQ(character->IsADSCharacter(), record.IsADSCharacter());
        const bool swims = swimmers.count(record.Type()) > 0;
        EXPECT_EQ(character->GetMoveType(), swims ? Character::MoveType::Water : Character::MoveType::Ground);

        auto* rigid = character->Rigid();
        // Comparing pointers shows that the character refers to the body on its own root object
        // and not to one on a child; the solid collider is checked in the same way.
        ASSERT_EQ(rigid, go->GetComponent<engine::Rigidbody2D>());
        EXPECT_TRUE(rigid->FreezeRotation());
        EXPECT_EQ(rigid->BodyType(), engine::RigidbodyType2D::Dynamic);
        // Works both ways: a swimmer must have no gravity at all, and a walker must have some.
        EXPECT_EQ(rigid->GravityScale() == 0.f, swims);
        auto* solid = character->ColliderSolid();
        ASSERT_EQ(solid, go->GetComponent<engine::CapsuleCollider2D>());
        EXPECT_FALSE(solid->IsTrigger());
        EXPECT_EQ(solid->Offset().x, 0.f);
        // Walkers share one body size, so any kind fits where a level places one.
        EXPECT_EQ(solid->Size().y, swims ? 0.9f : 1.6f);
        // The second collider on the root, a trigger beside the solid capsule.
        auto* trigger = go->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());

        CharacterModel* model = character->Model();
        ASSERT_NE(model, nullptr);
        for (const char* picture : {"NoLove", "InLove", "Death"})
            EXPECT_NE(model->transform().Find(picture), nullptr) << picture;
        // As many eyes in each picture as the record counts (the cyclops has one); a swimmer, drawn from the
        // side, shows one.
        int eyes = 0;
        // Only the usual eyes are counted; a record without such an entry leaves 0, and then the
        // pictures may hold no eyes.
        for (const auto& e : record.Eyes())
            if (e.Type == data::Character::CharacterEyeType::Usual) eyes = e.Count;
        // Comes after the record's count because it overrides it.
        if (swims) eyes = 1;
        for (const char* picture : {"NoLove", "InLove", "Death"}) {
            // Counted anew for each picture, and only among its direct children, so an eye nested
            // deeper would be missed.
            int shown = 0;
            for (engine::Transform* child : model->transform().Find(picture)->Children())
                if (child->gameObject().GetComponent<CharacterEye>()) ++shown;
            EXPECT_EQ(shown, eyes) << picture;
        }
        ASSERT_NE(character->Look(), nullptr);
        // Look() is compared through a cast because other kinds of look may stand behind it.
        EXPECT_NE(dynamic_cast<CharacterLookAt*>(character->Look()), nullptr);
        // The looking eyes must match the drawn ones in number.
        EXPECT_EQ(character->Look()->transform().ChildCount(), eyes);
        ASSERT_NE(character->SexMarker(), nullptr);
        EXPECT_GT(character->SexMarker()->transform().Position().y, go->transform().Position().y);
        engine::Transform* lower = go->transform().Find("LowerPoint");
        ASSERT_NE(lower, nullptr);
        EXPECT_LT(lower->Position().y, go->transform().Position().y);
        // These pieces have to exist under exactly these names and start switched off.
        for (const char* hiddenByDefault : {"Steps", "Bubbles", "WaterHelmet", "SpaceHelmet"}) {
            engine::Transform* piece = go->transform().Find(hiddenByDefault);
            ASSERT_NE(piece, nullptr) << hiddenByDefault;
            EXPECT_FALSE(piece->gameObject().ActiveSelf()) << hiddenByDefault;
        }
    }
    // The three special types are expected to have one record each, so adding another record of
    // such a type fails here.
    EXPECT_EQ(checked, int(records.size()) - 3);
}

// Every couple has a kid of its own, not the fallback.
TEST(CharacterTemplates, EveryCoupleHasItsOwnKid) {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    Profile profile;
    data::DataBase db{profile};
    for (const auto& couple : db.LoadData<data::Couples>()->CoupleList()) {
        SCOPED_TRACE(couple.Id());
        // The path must carry the couple's own id, which a shared fallback could not do for every
        // couple; the load below then proves that the template exists.
        EXPECT_EQ(couple.GetChild3D(), "Game/Prefabs/Kid/3D/Baby" + couple.Id());
        auto original = engine::Resources::Load(couple.GetChild3D());
        ASSERT_TRUE(original);
        engine::GameObject* kid = engine::Instantiate(original);
        EXPECT_NE(kid->GetComponent<CharacterKid>(), nullptr);
    }
}

}  // namespace
}  // namespace game
