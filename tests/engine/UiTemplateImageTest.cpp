// A template's vector sprites shown flat in a canvas rect: fitted, in the world's drawing order, with what
// the world would not draw left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateImage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A red 2x1 bar with a green square over its right half: the square comes first in the file but has the
// higher order. A hidden child, a disabled sprite and a picture sprite would cover the bar's left half.
constexpr const char* kPicture = R"({"name": "Picture", "children": [
  {"name": "Front", "position": [0.5, 0], "components": [
    {"type": "SpriteRenderer", "_shape": "Box", "_size": [1, 1], "_fillColor": "#00ff00", "_sortingOrder": 1}]},
  {"name": "Back", "components": [
    {"type": "SpriteRenderer", "_shape": "Box", "_size": [2, 1], "_fillColor": "#ff0000"}]},
  {"name": "Hidden", "active": false, "position": [-0.5, 0], "components": [
    {"type": "SpriteRenderer", "_shape": "Box", "_size": [1, 1], "_fillColor": "#0000ff", "_sortingOrder": 5}]},
  {"name": "Off", "position": [-0.5, 0], "components": [
    {"type": "SpriteRenderer", "enabled": false, "_shape": "Box", "_size": [1, 1], "_fillColor": "#0000ff",
     "_sortingOrder": 5}]},
  {"name": "Photo", "position": [-0.5, 0], "components": [
    {"type": "SpriteRenderer", "_image": "Pictures/None", "_sortingOrder": 5}]}
]})";

class UiTemplateImage : public ::testing::Test {
protected:
    UiTemplateImage() {
        fs::create_directories(content / "Resources/Test");
        std::ofstream(content / "Resources/Test/Picture.json") << kPicture;
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        auto* go = GameObject::Create("Figure", &canvas->transform());
        rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta({120, 40});  // wider than the bar: it is centred, 80 pixels wide
        picture = go->AddComponent<TemplateImage>();
        picture->SetTemplate("Test/Picture");
        At(0, 0);  // the canvas pass joins the render system at the first frame and draws from the next
    }
    ~UiTemplateImage() override {
        std::error_code ec;
        fs::remove_all(content.parent_path(), ec);
    }

    // A folder of each test's own (tests run in parallel processes).
    static fs::path NewContent() {
        std::string pattern = (fs::temp_directory_path() / "heartbow-template-image-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data())) / "content";
    }
    static WorldOptions Options(const fs::path& content) {
        WorldOptions o;
        o.width = 200;
        o.height = 100;
        o.contentDir = content.string();
        o.dataDir = (content.parent_path() / "data").string();
        return o;
    }
    Color32 At(int x, int y) {
        world.RunFrames(1);
        world.GetSystem<RenderSystem>().Render();
        return world.GetSystem<RenderSystem>().GetGraphics().ReadPixel(x, y);
    }

    fs::path content = NewContent();
    World world{Options(content)};
    RectTransform* rect = nullptr;
    TemplateImage* picture = nullptr;
};

constexpr Color32 kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

TEST_F(UiTemplateImage, DrawsTheSpritesFittedInTheirOrderWithoutWhatTheWorldHides) {
    ASSERT_FALSE(picture->Shapes().indices.empty());
    EXPECT_FLOAT_EQ(picture->Bounds().width, 2.f);
    EXPECT_FLOAT_EQ(picture->Bounds().height, 1.f);
    // The bar spans screen x 60..140 and y 30..70 (40 pixels a unit).
    EXPECT_EQ(At(70, 50), kRed) << "nothing hidden, disabled or a picture covers the left half";
    EXPECT_EQ(At(120, 50), kGreen) << "the higher order draws over the bar";
    EXPECT_EQ(At(50, 50), kBlack) << "centred: the rect's own left part stays empty";
    EXPECT_EQ(At(100, 75), kBlack) << "fitted to the rect's height";

    rect->SetSizeDelta({40, 40});  // narrower: now the width decides, 20 pixels a unit
    EXPECT_EQ(At(85, 50), kRed);
    EXPECT_EQ(At(75, 50), kBlack);
    EXPECT_EQ(At(100, 65), kBlack);

    picture->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.f);
    EXPECT_EQ(At(85, 50), kBlack) << "a faded group hides it";
}

TEST_F(UiTemplateImage, AMissingTemplateDrawsNothingAndSaysSo) {
    {
        LogCapture log;
        picture->SetTemplate("Test/Nothing");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("Test/Nothing"), std::string::npos) << log.Errors()[0];
    }
    EXPECT_TRUE(picture->Shapes().indices.empty());
    EXPECT_EQ(At(70, 50), kBlack);
    picture->SetTemplate("Test/Picture");
    EXPECT_EQ(At(70, 50), kRed) << "a new path is read again";
}

}  // namespace
}  // namespace engine
