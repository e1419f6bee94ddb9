// Figures of the engine's parts on their own: updates, instancing, physics, drawing many sprites, and the
// showcase scene.
#include "benchmarks/Bench.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// A component with a little work per frame, like a character checking its state.
class Spinner : public Component {
public:
    // The angle grows by one degree per update, so the transform is given a new rotation each
    // frame.
    void Update() override { transform().SetLocalEulerAngles({0, 0, _angle += 1.f}); }

private:
    float _angle = 0.f;
};

// One frame of a world with 2000 updating components, in nested objects.
BENCH(FrameStep) {
    World world;
    // Each pass adds a parent and a child with one Spinner each, so 1000 passes give the 2000
    // components.
    for (int i = 0; i < 1000; ++i) {
        auto* parent = GameObject::Create("parent");
        GameObject::Create("child", &parent->transform())->AddComponent<Spinner>();
        parent->AddComponent<Spinner>();
    }
    // One untimed step first, so the work of a first frame stays out of the samples.
    world.Step(1 / 60.f);
    bench::Row row{"frame of 2000 updating components", "us"};
    row.figure.values = bench::TimeEach(300, [&] { world.Step(1 / 60.f); });
    rows.push_back(std::move(row));
}

// Copies of a five-object character template with sprites, as a level spawns kids and effects.
BENCH(TemplateInstancing) {
    WorldOptions options;
    options.contentDir = HEARTBOW_BENCH_CONTENT_DIR;
    World world(options);
    bench::Row row{"instance a five-object template", "us"};
    auto character = Resources::Load("Bench/Character");
    if (!character) {
        // The row is still added below, so the table shows why the figure is absent.
        row.figure.error = "template missing";
    } else {
        // A sample covers the copy, its destruction and the step that frees it. Without that step
        // the destroyed copies would pile up over the 300 runs.
        row.figure.values = bench::TimeEach(300, [&] {
            GameObject* copy = Instantiate(character);
            world.DestroyImmediate(copy);
            world.Step(0.f);  // frees what was destroyed
        });
    }
    rows.push_back(std::move(row));
}

// A closed room with 100 bouncing bodies, a few triggers and two bullets crossing it.
void BuildRoom(bool neverSleep) {
    auto wall = [](Vector2 at, Vector2 size, bool trigger) {
        auto* go = GameObject::Create("wall");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        box->SetMaterial({0.2f, 0.9f});
    };
    // With the boxes centred on their positions, the floor, ceiling and sides enclose x from -15
    // to 15 and y from 0 to 20. The side walls are 22 high to overlap the corners.
    wall({0.f, -0.5f}, {30.f, 1.f}, false);
    wall({0.f, 20.5f}, {30.f, 1.f}, false);
    wall({-15.5f, 10.f}, {1.f, 22.f}, false);
    wall({15.5f, 10.f}, {1.f, 22.f}, false);
    // Four thin upright triggers at x = -9, -3, 3 and 9, which bodies pass through as they cross
    // the room.
    for (int i = 0; i < 4; ++i)
        wall({-9.f + 6.f * float(i), 10.f}, {0.1f, 6.f}, true);
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("body");
        // A grid of ten columns and ten rows: body 37 is in column 7, row 3, at (6.6, 6.4). The
        // last one stands at (12.2, 17.2), still inside the walls.
        go->transform().SetPosition({-13.f + float(i % 10) * 2.8f, 1.f + float(i / 10) * 1.8f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        if (neverSleep) rb->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        if (i % 2)
            go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        else
            go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.6f});
        // Looked up by the base type, so it finds whichever of the two shapes was just added.
        go->GetComponent<Collider2D>()->SetMaterial({0.2f, 0.9f});
        // The remainders spread the velocities without random numbers, so each run starts alike:
        // body 3 gets (1 - 5, 3 - 6) = (-4, -3).
        rb->SetVelocity({float((i * 37) % 11) - 5.f, float((i * 53) % 13) - 6.f});
        if (i < 2) {
            rb->SetIsBullet(true);
            // Replaces the velocity set above. At 80 units per second a 0.02 s step covers 1.6
            // units, more than a wall's thickness of 1, which is why these two are bullets.
            rb->SetVelocity({80.f, 5.f});
        }
    }
}

BENCH(PhysicsStep) {
    // Each variant builds a world of its own, so the second does not start from where the first
    // left its bodies.
    for (bool awake : {true, false}) {
        World world;
        BuildRoom(awake);
        auto& physics = world.GetSystem<Physics2DWorld>();
        world.RunFrames(5);
        bench::Row row{awake ? "physics step, 100 bodies kept awake" : "physics step, 100 bodies, sleeping",
                       "us"};
        // Calls the physics directly, leaving the rest of the frame out of the figure. The 300
        // samples cover 6 s of simulated time.
        row.figure.values = bench::TimeEach(300, [&] { physics.FixedStep(0.02f); });
        rows.push_back(std::move(row));
    }
}

// A level-sized scene: 300 vector sprites of every shape, some outlined or with gradients.
BENCH(Sprites) {
    World world;
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().Tag = "MainCamera";
    const SpriteShape shapes[] = {SpriteShape::Box, SpriteShape::Circle, SpriteShape::Ellipse,
                                  SpriteShape::Capsule, SpriteShape::RoundedBox};
    // The remainders mix the features evenly: 60 sprites of each shape, 100 outlined, 75 with a
    // gradient and 25 with both, over seven sorting orders.
    for (int i = 0; i < 300; ++i) {
        auto* go = GameObject::Create("Sprite");
        go->transform().SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.5f, 4.5f)});
        go->transform().SetLocalEulerAngles({0.f, 0.f, Random::Range(0.f, 360.f)});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->SetShape(shapes[i % 5]);
        s->SetSize({Random::Range(0.3f, 1.5f), Random::Range(0.3f, 1.5f)});
        s->SetFillColor({Random::Value(), Random::Value(), Random::Value(), 1.f});
        if (i % 3 == 0) s->SetOutline(Color::Black(), 0.05f);
        if (i % 4 == 0) s->SetGradient(Color::White(), 90.f);
        s->SetSortingOrder(i % 7);
    }
    auto& render = world.GetSystem<RenderSystem>();
    render.Render();  // builds the meshes once
    // The camera shifts by a hundredth of a pixel between frames, so every sprite is drawn anew.
    bench::Row row{"software frame of 300 sprites, all moving", "ms"};
    int frame = 0;
    // TimeEach returns microseconds and the row is in milliseconds, hence the factor 1e-3: 4500
    // becomes 4.5. The pixel read is inside the timed part, so drawing still queued for the frame
    // is counted too.
    row.figure.values = bench::Scaled(
        bench::TimeEach(30,
                        [&] {
                            // The camera's x alternates between 0.0002 and 0, so it never drifts
                            // away from the sprites however many frames are drawn.
                            cam->transform().SetPosition({0.0002f * float(++frame % 2), 0.f, -10.f});
                            render.Render();
                            (void)render.GetGraphics().ReadPixel(640, 360);
                        }),
        1e-3);
    rows.push_back(std::move(row));
}

BENCH(Showcase) {
    World world;
    // Without the scene a single row carries the error in place of the two figures below.
    if (!world.LoadSceneNow("Showcase")) {
        rows.emplace_back("showcase scene", "us");
        rows.back().figure.error = "scene missing";
        return;
    }
    auto& render = world.GetSystem<RenderSystem>();
    bench::Row frame{"showcase frame without drawing", "us"};
    frame.figure.values = bench::TimeEach(300, [&] { world.Step(1 / 60.f); });
    bench::Row draw{"showcase software frame 1280x720, standing still", "ms"};
    // The world is not stepped between these draws, so all 30 show the scene as the 300 steps
    // above left it.
    draw.figure.values = bench::Scaled(bench::TimeEach(30, [&] { render.Render(); }), 1e-3);
    rows.push_back(std::move(frame));
    rows.push_back(std::move(draw));
}

}  // namespace
