// One language at a time: the table finds a text by its English words (numbers and all), the language
// follows the system's locale until the player picks one in the settings window, every text on screen
// changes at once, and the shipped table has every text a player can see in all three languages.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/core/GameMaster.h"
#include "game/core/data/Localization.h"
#include "game/ui/WindowLevelWin.h"
#include "game/ui/WindowManager.h"
#include "tests/game/GameFlowTestSupport.h"

namespace game {
namespace {

using data::Localization;
using Language = Localization::Language;
using testing::GamePlayer;

const Localization& Table() {
    return *GameMaster::Instance()->Data()->LoadData<Localization>();
}

std::string Shown(engine::World& world, const std::string& path) {
    engine::GameObject* go = testing::FindPath(world, path);
    if (!go) return "<no " + path + ">";
    auto* text = go->GetComponent<engine::Text>();
    return text ? text->ShownText() : "<no text at " + path + ">";
}

// A player past the consent whose chosen language (if any) is stored.
class LocalizationTest : public ::testing::Test {
protected:
    void Start(const char* chosen, const char* scene = "Home") {
        std::string prefs = R"({"Agreement":"true")";
        if (chosen) prefs += std::string(R"(,"Language":"\")") + chosen + R"(\"")";
        testing::WriteText(data.Path() + "/prefs.json", prefs + "}");
        player = std::make_unique<GamePlayer>(data.Path());
        ASSERT_TRUE(player->Start(scene));
        player->Wait(1.f);
    }
    testing::TempFolder data;
    std::unique_ptr<GamePlayer> player;
};

TEST_F(LocalizationTest, FindsTextsByTheirWordsWithTheNumbersPutBack) {
    Start("en");
    struct Case {
        const char* words;
        Language language;
        const char* shown;  // null: not in the table, shown as it is
    };
    const Case cases[] = {
        {"Continue", Language::Russian, "Продолжить"},
        {"Stage 1", Language::Chinese, "关卡 1"},
        {"Stage 12 kids:", Language::Chinese, "关卡 12 宝宝收集:"},
        {"Shot cooldown: 0.08 s", Language::Russian, "Кулдаун оружия - 0.08 сек."},
        {"Select 3 kids", Language::English, "Select 3 kids"},
        {"650", Language::Chinese, nullptr},
        // A partner's name fills the {0} of the match window's title.
        {"Misty liked you.", Language::Chinese, "Misty 喜欢你！"},
        {"Sir Lancelot liked you.", Language::Russian, "Вы понравились: Sir Lancelot."},
        {"liked you.", Language::Chinese, nullptr},
        {"Anna", Language::Russian, nullptr},
        {"", Language::Russian, nullptr},
    };
    for (const Case& c : cases) {
        std::string scratch;
        const std::string* shown = Table().Translate(c.words, c.language, scratch);
        if (c.shown)
            EXPECT_EQ(shown ? *shown : "<none>", c.shown) << c.words;
        else
            EXPECT_EQ(shown, nullptr) << c.words;
    }
}

TEST(LocalizationLocale, PicksTheLanguageOfTheLocale) {
    const std::pair<const char*, Language> cases[] = {
        {"zh_CN.UTF-8", Language::Chinese},
        {"zh-Hans", Language::Chinese},
        {"ru_RU", Language::Russian},
        {"ru", Language::Russian},
        {"en_GB", Language::English},
        {"de_DE", Language::English},
        {"", Language::English},
        {"r", Language::English},
        {"rus", Language::English},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Localization::FromLocale(locale), language) << locale;
}

// With no choice stored, the system's locale decides; a stored choice wins over it.
TEST_F(LocalizationTest, FollowsTheLocaleUntilThePlayerChooses) {
    const char* before = std::getenv("LC_ALL");
    std::string saved = before ? before : "";
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    Start(nullptr);
    EXPECT_EQ(GameMaster::Instance()->GetLanguage(), Language::Russian);
    EXPECT_EQ(Shown(player->world, "CanvasBottom/RootUi/ButtonContinue/Text"), "Продолжить");
    player.reset();
    Start("zh");
    EXPECT_EQ(GameMaster::Instance()->GetLanguage(), Language::Chinese);
    if (before)
        ::setenv("LC_ALL", saved.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

// The settings window's language button moves through the languages; the home screen behind it changes
// at once, the stage title (set by the game with its number) too, and the choice is kept.
TEST_F(LocalizationTest, TheSettingsWindowChangesEveryTextAtOnce) {
    Start("en");
    const std::string title = "CanvasTop/Title/Text";
    EXPECT_EQ(Shown(player->world, title), "Stage 1");
    ASSERT_TRUE(player->Press("ButtonSettings"));
    player->Wait(0.5f);
    const std::string label =
        "WindowManager/WindowSettings/Root/Card/Face/RowLanguage/ButtonLanguage/Face/Label";
    EXPECT_EQ(Shown(player->world, label), "English");
    const std::string version = "WindowManager/WindowSettings/Root/Card/Face/Version";
    struct Step {
        const char* name;
        const char* stage;
        const char* version;  // the version line's start, the build's numbers put back
    } steps[] = {{"中文", "关卡 1", "版本: 0.1.0(1) 日期: 20"},
                 {"Русский", "Этап 1", "Версия: 0.1.0(1) Дата: 20"},
                 {"English", "Stage 1", "Version: 0.1.0(1) Date: 20"}};
    for (const auto& [name, stage, versionLine] : steps) {
        ASSERT_TRUE(player->Press("ButtonLanguage"));
        player->Wait(0.5f);
        EXPECT_EQ(Shown(player->world, label), name);
        EXPECT_EQ(Shown(player->world, title), stage) << name;
        EXPECT_EQ(Shown(player->world, version).rfind(versionLine, 0), 0u) << Shown(player->world, version);
    }
    ASSERT_TRUE(player->Press("ButtonLanguage"));
    player->Wait(0.5f);
    EXPECT_NE(testing::ReadText(data.Path() + "/prefs.json").find(R"("Language":"\"zh\"")"),
              std::string::npos);
    EXPECT_EQ(Shown(player->world, "WindowManager/WindowSettings/Root/Card/Face/RowSound/Label"), "声音");
}

// The win window's title names the stage counted from 1, in the game's own Chinese words.
TEST_F(LocalizationTest, TheWinWindowNamesTheStageFromOne) {
    Start("zh", "Level5");
    auto* win = WindowManager::Instance()->Show<WindowLevelWin>();
    ASSERT_NE(win, nullptr);
    win->Init(true, {}, false);
    player->Wait(1.f);
    std::string shown;
    for (auto* text : win->gameObject().GetComponentsInChildren<engine::Text>(true))
        if (text->GetText().find("kids:") != std::string::npos) shown = text->ShownText();
    EXPECT_EQ(shown, "关卡 1 宝宝收集:");
}

// Every text a player can meet in the shipped content (templates, scenes, the dating game's records) has
// its entry in all three languages; developer tools and test benches are left in English.
TEST(LocalizationTable, HoldsEveryTextThePlayerSees) {
    namespace fs = std::filesystem;
    testing::TempFolder data;
    engine::World world(testing::Options(data.Path()));
    const Localization* table = GameMaster::Instance()->Data()->LoadData<Localization>();
    ASSERT_NE(table, nullptr);
    const std::set<std::string> developerOnly = {"DeveloperMaster.json",
                                                 "AdsTest.json",
                                                 "Showcase.json",
                                                 "DeveloperManagerButton.json",
                                                 "DeveloperManagerDropDown.json",
                                                 "DeveloperManagerInput.json"};
    std::set<std::string> missing;
    auto check = [&](const std::string& words, const std::string& file) {
        bool wordless = words.find_first_not_of("0123456789 +-/:.,%x?★♥ABC") == std::string::npos;
        if (wordless) return;
        std::string scratch;
        const Localization::Text* entry = table->Find(words);
        if (!entry) {
            // A number in the words stands for {0}.
            if (!table->Translate(words, Language::Chinese, scratch))
                missing.insert(words + " (" + file + ")");
            return;
        }
        if (entry->Chinese.empty() || entry->Russian.empty()) missing.insert(words + " (half translated)");
    };
    std::function<void(const nlohmann::json&, const std::string&, bool)> walk = [&](const nlohmann::json& j,
                                                                                    const std::string& file,
                                                                                    bool record) {
        if (j.is_object()) {
            std::string type = j.value("type", "");
            for (auto& [key, value] : j.items()) {
                bool shown = (type == "Text" || type == "TextRenderer") && (key == "_text" || key == "text");
                shown = shown || (record && (key == "Text" || key == "_title2"));
                if (shown && value.is_string())
                    check(value.get<std::string>(), file);
                else
                    walk(value, file, record);
            }
        } else if (j.is_array()) {
            for (auto& v : j)
                walk(v, file, record);
        }
    };
    const fs::path content = HEARTBOW_CONTENT_DIR;
    for (const auto& e : fs::recursive_directory_iterator(content)) {
        if (e.path().extension() != ".json" || developerOnly.count(e.path().filename().string())) continue;
        std::string rel = fs::relative(e.path(), content).string();
        bool record = rel.starts_with("Resources/Data/");
        if (record && e.path().filename() != "MiniGame.json") continue;
        if (rel.starts_with("solutions")) continue;
        walk(nlohmann::json::parse(testing::ReadText(e.path().string())), rel, record);
    }
    for (const std::string& m : missing)
        ADD_FAILURE() << "no entry in Data/Localization for \"" << m << "\"";
}

}  // namespace
}  // namespace game
