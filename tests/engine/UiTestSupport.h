#pragma once

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::uitest {

// A 200x100 world with a one-unit-per-pixel canvas whose centre is the screen centre, and a pointer the
// test moves by hand, one frame per action.
class UiFixture {
public:
    static WorldOptions Options() {
        WorldOptions o;
        o.width = 200;
        o.height = 100;
        return o;
    }

    UiFixture() {
        canvas = NewCanvas("Canvas", 0);
        world.GetSystem<UiSystem>().SetPointerSource([this] {
            PointerState p = pointer;
            pointer.down = pointer.up = false;
            return p;
        });
    }

    Canvas* NewCanvas(const char* name, int order) {
        auto* c = GameObject::Create(name)->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        return c;
    }

    // An element with its rect centred on (x, y) pixels from the screen centre.
    RectTransform* Element(const char* name, Transform* parent, Vector2 centre, Vector2 size) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
        return rt;
    }

    Image* Box(const char* name, Transform* parent, Vector2 centre, Vector2 size) {
        return Element(name, parent, centre, size)->gameObject().AddComponent<Image>();
    }

    void Press(Vector2 screen) {
        pointer = {true, true, false, screen};
        world.Step(1.f / 60.f);
    }
    void Move(Vector2 screen) {
        pointer.position = screen;
        world.Step(1.f / 60.f);
    }
    void Release(Vector2 screen) {
        pointer = {false, false, true, screen};
        world.Step(1.f / 60.f);
    }
    void Click(Vector2 screen) {
        Press(screen);
        Release(screen);
    }

    World world{Options()};
    Canvas* canvas = nullptr;
    PointerState pointer;
};

}  // namespace engine::uitest
