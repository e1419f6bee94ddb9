/*
 * Plays the consent screen with taps and checks what is stored, which scene is asked for next and
 * which addresses open. The fixture loads the scene and only then starts noting scene requests, so
 * the noted list holds what the screen itself asked for. Taps name their target by a path that is
 * walked down from the canvas, which means the scene has to be loaded before the first tap.
 */
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/services/Platform.h"

namespace game {
namespace {

using Type = PlayerPrefsHelper::PlayerPrefsType;

// The shipped consent scene, with every scene load it asks for noted (the next scene may not exist here).
class AgreementTest : public testing::GameTest {
protected:
    // Loads a scene at once; only the loads it asks for afterwards are noted.
    void Load(const char* scene) {
        ASSERT_TRUE(world.LoadSceneNow(scene));
        // Loaded and failed scenes go to the same list, so a request counts whichever way it ends.
        _loaded = world.SceneLoaded.Subscribe([this](const std::string& s) { requested.push_back(s); });
        _failed = world.SceneLoadFailed.Subscribe([this](const std::string& s) { requested.push_back(s); });
    }
    // Presses and releases the pointer on an object of the scene, one frame each, through the input system.
    void Tap(const std::string& path) {
        engine::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        testing::TapUi(world, *target);
    }
    // The first path segment is skipped unread, because the walk starts at the canvas. For
    // "Canvas/Card/Ok" start is 7, then "Card" and "Ok" are matched, and start becomes 0 to end
    // the loop. A path without a slash yields the canvas itself, and an unmatched segment yields
    // null.
    engine::GameObject* Find(const std::string& path) {
        engine::Transform* t = &world.Find("Canvas")->transform();
        size_t start = path.find('/') + 1;
        while (start > 0 && start <= path.size()) {
            size_t end = path.find('/', start);
            std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            engine::Transform* next = nullptr;
            // There is no break, so the last of several children with the same name wins.
            for (auto* c : t->Children())
                if (c->gameObject().Name == name) next = c;
            if (!next) return nullptr;
            t = next;
            start = end == std::string::npos ? 0 : end + 1;
        }
        return &t->gameObject();
    }

    std::vector<std::string> requested;

private:
    // Declared after the list their handlers write to, so they are destroyed before it.
    engine::Subscription _loaded, _failed;
};

TEST_F(AgreementTest, OkStoresTheAgreementAndGoesToTheStartScene) {
    Load("Agreement");
    world.RunFrames(3);
    EXPECT_TRUE(requested.empty()) << "the screen waits for the player";

    Tap("Canvas/Card/Links/Privacy");
    EXPECT_TRUE(requested.empty()) << "a link does not go on";
    EXPECT_FALSE(PlayerPrefsHelper::LoadDefault<bool>(Type::Agreement, false));

    Tap("Canvas/Card/Ok");
    EXPECT_EQ(requested, (std::vector<std::string>{"Initialize"}));
    EXPECT_TRUE(PlayerPrefsHelper::LoadDefault<bool>(Type::Agreement, false));
    EXPECT_TRUE(Platform::HasUserConsent());
}

TEST_F(AgreementTest, AStoredAgreementGoesOnAtOnce) {
    PlayerPrefsHelper::Save(Type::Agreement, true);
    Load("Agreement");
    // The request is already made during the load but is only carried out, and noted, by the next
    // step.
    EXPECT_TRUE(world.SceneLoadPending());
    world.Step(1.f / 60.f);
    EXPECT_EQ(requested, (std::vector<std::string>{"Initialize"}));
}

TEST_F(AgreementTest, ThePrivacyLinksOpenTheAddressAndOnlyWebAddressesOpen) {
    Load("Agreement");
    engine::LogCapture log;
    Tap("Canvas/Card/Links/Terms");
    EXPECT_TRUE(log.Contains("Open address https://heartbow.example/terms"))
        << "the terms link opens the terms";
    // Has to come before the privacy link is tapped, since that tap logs this very address.
    EXPECT_FALSE(log.Contains("heartbow.example/privacy"));
    Tap("Canvas/Card/Links/Privacy");
    EXPECT_TRUE(log.Contains("Open address https://heartbow.example/privacy"));

    struct Case {
        const char* address;
        bool opens;
    };
    // The address with a line break begins with https and must still be refused, so the scheme
    // alone does not decide.
    for (const Case& c :
         {Case{"https://heartbow.example/privacy", true}, Case{"http://a.example", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"https://a.example/\nOpen address https://evil.example", false}, Case{"", false}})
        EXPECT_EQ(Platform::OpenUrl(c.address), c.opens) << c.address;
}

}  // namespace
}  // namespace game
