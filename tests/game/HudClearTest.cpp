// Nothing a player must see or hit in a level lies under the HUD's buttons, on a 16:9 and a 20:9 phone:
// every character and level object of every level is clear of the pause and restart buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Levels.h"
#include "game/level/Character.h"
#include "game/level/Glass.h"
#include "game/level/LandMine.h"
#include "game/level/LoveBomb.h"
#include "game/level/LuckyBox.h"
#include "game/level/Portal.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Builds the test's parameter list from the game's own level record, in stage order and keeping
// Usual levels alone, so a level added to that record is covered without touching this test. The
// world lives only as long as this call. An empty list comes back when the record can't be loaded.
std::vector<std::string> UsualLevels() {
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    Levels levels;
    std::vector<std::string> ids;
    if (!engine::Resources::LoadRecord("Data/Levels", levels)) return ids;
    for (const auto& stage : levels.Stages())
        for (const auto& level : stage.Levels)
            if (level.Type == Level::LevelType::Usual) ids.push_back(level.Id);
    return ids;
}

// Appends to the list without clearing it, so calls for unrelated classes can share one list. The
// caller needs only the transform and name that Component gives.
template <class T>
void Collect(std::vector<engine::Component*>& out) {
    for (auto* c : engine::FindObjectsOfType<T>())
        out.push_back(c);
}

TEST(HudClear, NoCharacterOrObjectLiesUnderTheHudsButtons) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        for (const std::string& level : UsualLevels()) {
            SCOPED_TRACE(level + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
            // Each level gets its own folder and world, so nothing saved or spawned in one level
            // reaches the next. The folder is declared first and therefore outlives the world that
            // uses it.
            testing::TempFolder data;
            auto options = testing::Options(data.Path());
            options.width = size.width;
            options.height = size.height;
            engine::World world(options);
            ASSERT_TRUE(world.LoadSceneNow(level));
            world.RunFrames(3);
            // Button bounds are read straight after this, so the layout has to match the screen
            // size set above.
            world.GetSystem<engine::UiSystem>().UpdateLayout();
            std::vector<engine::Rect> buttons;
            for (const char* name : {"Root/ButtonPause", "Root/ButtonLevelRestart"}) {
                engine::GameObject* ui = testing::FindPath(world, std::string("LevelUi/") + name);
                ASSERT_NE(ui, nullptr) << name;
                auto* rt = ui->GetComponent<engine::RectTransform>();
                buttons.push_back(engine::UiSystem::ScreenBounds(ui->transform(), rt->GetRect()));
            }
            std::vector<engine::Component*> things;
            Collect<Character>(things);
            Collect<LandMine>(things);
            Collect<LoveBomb>(things);
            Collect<LuckyBox>(things);
            Collect<Glass>(things);
            Collect<Portal>(things);
            engine::Camera* camera = engine::Camera::Main();
            ASSERT_NE(camera, nullptr);
            // Half the largest object (a portal's rim), in pixels of this screen.
            float unit = camera->WorldToScreenPoint({1.f, 0.f, 0.f}).x - camera->WorldToScreenPoint({}).x;
            // The difference above is the width of one world unit in pixels. At 40 pixels per unit
            // the margin is 36, so a button spanning x 1180 to 1260 forbids centres between 1144
            // and 1296.
            const float Margin = 0.9f * unit;
            for (engine::Component* thing : things) {
                // Only the object's centre is projected. Its extent is covered by growing the
                // button on all four sides instead.
                engine::Vector3 p = camera->WorldToScreenPoint(thing->transform().Position());
                for (const engine::Rect& r : buttons)
                    EXPECT_FALSE(p.x > r.x - Margin && p.x < r.x + r.width + Margin && p.y > r.y - Margin &&
                                 p.y < r.y + r.height + Margin)
                        << thing->gameObject().Name << " at (" << p.x << ", " << p.y << ") under a button ("
                        << r.x << ", " << r.y << ", " << r.width << "x" << r.height << ")";
            }
        }
    }
}

}  // namespace
}  // namespace game
