// The kids' flat pictures (win window tiles, the collection, the settle window, the kindergarten chooser):
// every couple's picture shows that couple's own kid figure, and no two are the same drawing in other tints.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TemplateImage.h"
#include "game/core/Profile.h"
#include "game/core/data/Couples.h"
#include "game/core/data/DataBase.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// The picture's shapes without their colours: corner positions to a thousandth of a unit, and triangles.
std::string Drawing(const engine::Mesh& mesh) {
    std::string out;
    for (const auto& v : mesh.vertices)
        out += std::to_string(std::lround(v.position.x * 1000.f)) + "," +
               std::to_string(std::lround(v.position.y * 1000.f)) + ";";
    for (int i : mesh.indices)
        out += std::to_string(i) + " ";
    return out;
}

class KidPictures : public testing::GameTest {
protected:
    Profile profile;
    data::DataBase db{profile};
};

TEST_F(KidPictures, EveryCoupleShowsItsOwnKidAndNoTwoAreTheSameDrawing) {
    const data::Couples* couples = db.LoadData<data::Couples>();
    ASSERT_NE(couples, nullptr);
    ASSERT_GE(couples->CoupleList().size(), 40u);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    std::map<std::string, std::string> drawings;  // drawing -> couple
    for (const data::Couple& c : couples->CoupleList()) {
        SCOPED_TRACE(c.Id());
        ASSERT_EQ(c.GetChild2D(), "Game/Prefabs/Kid/2D/Baby" + c.Id() + "Ui") << "a picture of its own";
        engine::GameObject* tile =
            engine::Instantiate(engine::Resources::Load(c.GetChild2D()), &canvas->transform());
        ASSERT_NE(tile, nullptr);
        engine::TemplateImage* picture = nullptr;
        for (auto* t : tile->transform().Children())
            if (auto* p = t->gameObject().GetComponent<engine::TemplateImage>()) picture = p;
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->TemplatePath(), c.GetChild3D()) << "the kid's own figure, as in the levels";
        ASSERT_FALSE(picture->Shapes().indices.empty());
        auto [at, fresh] = drawings.emplace(Drawing(picture->Shapes()), c.Id());
        EXPECT_TRUE(fresh) << c.Id() << " is drawn as " << at->second << " is";
    }
}

}  // namespace
}  // namespace game
