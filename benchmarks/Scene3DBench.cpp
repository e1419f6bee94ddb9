// The cost of the 3D view: a city-sized perspective scene of lit low-poly meshes with 30 flat figures
// walking among them, drawn by the software renderer at 1280x720, and the City scene once it is 3D.
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "benchmarks/Bench.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleTrigger.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"

using namespace engine;

namespace {

// Builds mesh documents face by face; corners clockwise seen from outside.
struct MeshWriter {
    // Grows with each Face call; a face refers to its corners by their index in the vertex array.
    Json doc = {{"vertices", Json::array()}, {"faces", Json::array()}};
    // Appends without looking for an equal point, so neighbouring faces share no vertices: a box
    // has 5 * 4 = 20 of them, not 8.
    int Vertex(Vector3 p) {
        doc["vertices"].push_back({p.x, p.y, p.z});
        return int(doc["vertices"].size()) - 1;
    }
    void Face(std::initializer_list<Vector3> corners, Color c) {
        Json v = Json::array();
        for (Vector3 p : corners)
            v.push_back(Vertex(p));
        doc["faces"].push_back({{"v", v}, {"color", {c.r, c.g, c.b, c.a}}});
    }
    // A box standing on y = base: four walls and a top.
    void Box(Vector3 centre, Vector3 size, float base, Color c) {
        // centre.y is not read; base alone sets the height. The trunk in Tree, size 0.4 x 1.2 x
        // 0.4 on base 0, spans -0.2 to 0.2 in x and z and 0 to 1.2 in y.
        float x0 = centre.x - size.x / 2, x1 = centre.x + size.x / 2;
        float z0 = centre.z - size.z / 2, z1 = centre.z + size.z / 2;
        float y0 = base, y1 = base + size.y;
        // The walls come in the order -z, +z, -x, +x. Opposite walls run their corners in opposite
        // directions, which keeps each one clockwise from its own outside.
        Face({{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, c);
        Face({{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}}, c);
        Face({{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}, c);
        Face({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, c);
        Face({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}, c);
    }
    // A four-sided roof on a w x d base at height y.
    void Roof(float w, float d, float y, float height, Color c) {
        // The roof is centred on x = z = 0 and has no underside. A 9 x 7 x 8 house asks for a 9.6
        // x 8.6 base at y = 7 with height 4.2, so the tip is at 11.2.
        Vector3 top{0.f, y + height, 0.f};
        Vector3 a{-w / 2, y, -d / 2}, b{w / 2, y, -d / 2}, e{w / 2, y, d / 2}, f{-w / 2, y, d / 2};
        Face({a, top, b}, c);
        Face({b, top, e}, c);
        Face({e, top, f}, c);
        Face({f, top, a}, c);
    }
    // The mesh is shared and const, so many renderers can hold the same one. The document is left
    // as it was.
    std::shared_ptr<const MeshData> Build() const {
        auto mesh = std::make_shared<MeshData>();
        ReadContext ctx("bench mesh");
        MeshData::Read(doc, *mesh, ctx);
        return mesh;
    }
};

// A house: walls, a roof, a door and windows on each side (about 30 faces).
std::shared_ptr<const MeshData> House(float w, float h, float d, Color wall, Color roof) {
    // By count this makes 22 faces: 5 for the box, 4 for the roof, 1 door and 12 windows. The
    // windows are on the -z, +x and -x walls; the +z wall stays plain.
    MeshWriter m;
    m.Box({0.f, 0.f, 0.f}, {w, h, d}, 0.f, wall);
    m.Roof(w + 0.6f, d + 0.6f, h, h * 0.6f, roof);
    const Color window = Color::FromBytes(120, 190, 230), door = Color::FromBytes(120, 80, 50);
    // The door and windows lie 0.02 outside the walls, so they do not share a plane with the wall
    // behind them.
    float z = -d / 2 - 0.02f;
    m.Face({{-0.5f, 0.f, z}, {-0.5f, 1.8f, z}, {0.5f, 1.8f, z}, {0.5f, 0.f, z}}, door);
    // Four passes, each adding one window to each of three walls. Windows are 0.9 tall, so the two
    // storeys stay apart only while h is above 3.7: at h = 4 they span 1.2 to 2.1 and 2.4 to 3.3.
    // In front, w = 5 puts them 1 to 2 from the middle, clear of the door's 0.5.
    for (float side : {-1.f, 1.f})
        for (float y : {1.2f, h - 1.6f}) {
            float x = side * w * 0.3f;
            m.Face({{x - 0.5f, y, z}, {x - 0.5f, y + 0.9f, z}, {x + 0.5f, y + 0.9f, z}, {x + 0.5f, y, z}},
                   window);
            float xs = w / 2 + 0.02f, zc = side * d * 0.25f;
            m.Face({{xs, y, zc - 0.5f},
                    {xs, y + 0.9f, zc - 0.5f},
                    {xs, y + 0.9f, zc + 0.5f},
                    {xs, y, zc + 0.5f}},
                   window);
            // Here z runs from high to low, the reverse of the +x window, to stay clockwise when
            // seen from the -x side.
            m.Face({{-xs, y, zc + 0.5f},
                    {-xs, y + 0.9f, zc + 0.5f},
                    {-xs, y + 0.9f, zc - 0.5f},
                    {-xs, y, zc - 0.5f}},
                   window);
        }
    return m.Build();
}

// The lower crown starts at 1.0, below the trunk's top at 1.2, and the upper one at 2.0, below the
// lower tip at 2.6, so no gaps show. The whole tree is 13 faces and 3.4 high.
std::shared_ptr<const MeshData> Tree() {
    MeshWriter m;
    m.Box({0.f, 0.f, 0.f}, {0.4f, 1.2f, 0.4f}, 0.f, Color::FromBytes(130, 90, 60));
    m.Roof(2.2f, 2.2f, 1.f, 1.6f, Color::FromBytes(80, 170, 90));
    m.Roof(1.6f, 1.6f, 2.f, 1.4f, Color::FromBytes(95, 185, 100));
    return m.Build();
}

// A single face wound clockwise as seen from above, so its outer side is up.
std::shared_ptr<const MeshData> Flat(float w, float d, Color c) {
    MeshWriter m;
    m.Face({{-w / 2, 0.f, -d / 2}, {-w / 2, 0.f, d / 2}, {w / 2, 0.f, d / 2}, {w / 2, 0.f, -d / 2}}, c);
    return m.Build();
}

// Adds to the caller's totals for each placement, so a mesh used ten times counts its faces ten
// times. The ground passes order -2, the streets -1 and everything else 0.
void AddMesh(const std::shared_ptr<const MeshData>& mesh, Vector3 at, float yaw, int order, int& meshes,
             int& faces) {
    auto* go = GameObject::Create("Mesh");
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles({0.f, yaw, 0.f});
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSortingOrder(order);
    ++meshes;
    faces += int(mesh->faces.size());
}

// body points at a transform inside the Town's world and is valid only while that object lives.
// phase is in radians.
struct Walker {
    Transform* body;
    Vector3 centre;
    float radius, phase;
};

// A town on a 120 x 120 ground seen from above at an angle: streets, 6 big houses on their places, 40
// small houses, 80 trees, and 30 kid figures walking circles with circle triggers.
struct Town {
    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after walkers, which points into it.
    World world;
    std::vector<Walker> walkers;
    // The constructor places 1 ground, 6 streets, 6 big houses, 40 small ones and 80 trees: 133
    // meshes.
    int meshes = 0, faces = 0;
    float t = 0.f;

    Town() {
        // A fixed seed gives the same town in each run, which keeps figures comparable. An extra
        // Random call in between shifts everything placed after it.
        Random::Seed(3);
        auto* cam = GameObject::Create("Camera");
        cam->Tag = "MainCamera";
        auto* camera = cam->AddComponent<Camera>();
        camera->SetOrthographic(false);
        camera->SetFieldOfView(40.f);
        camera->SetBackgroundColor(Color::FromBytes(160, 215, 245));
        // From 70 up, a 42 degree downward pitch meets the ground about 70 / tan(42) = 78 ahead,
        // at z near 3, so the town's middle is in the centre of the view.
        cam->transform().SetPosition({0.f, 70.f, -75.f});
        cam->transform().SetEulerAngles({42.f, 0.f, 0.f});
        GameObject::Create("Light")->AddComponent<Light>()->transform().SetEulerAngles({50.f, -30.f, 0.f});

        AddMesh(Flat(120.f, 120.f, Color::FromBytes(140, 200, 100)), {}, 0.f, -2, meshes, faces);
        auto street = Flat(110.f, 6.f, Color::FromBytes(200, 195, 185));
        for (float z : {-30.f, 0.f, 30.f})
            AddMesh(street, {0.f, 0.01f, z}, 0.f, -1, meshes, faces);
        // The same strip turned by 90 degrees runs along z.
        for (float x : {-30.f, 0.f, 30.f})
            AddMesh(street, {x, 0.01f, 0.f}, 90.f, -1, meshes, faces);
        const Color walls[] = {Color::FromBytes(250, 220, 170), Color::FromBytes(240, 180, 160),
                               Color::FromBytes(200, 225, 240), Color::FromBytes(250, 245, 230)};
        const Color roofs[] = {Color::FromBytes(210, 90, 70), Color::FromBytes(120, 110, 170),
                               Color::FromBytes(90, 150, 120)};
        for (int i = 0; i < 6; ++i)
            AddMesh(House(9.f, 7.f, 8.f, walls[i % 4], roofs[i % 3]),
                    {-40.f + 16.f * float(i), 0.f, i % 2 ? 15.f : -15.f}, 0.f, 0, meshes, faces);
        std::vector<std::shared_ptr<const MeshData>> small;
        // Only four small house meshes are built; the 40 houses below share them, ten each. As i %
        // 4 also picks the yaw, each mesh appears at one angle only.
        for (int i = 0; i < 4; ++i)
            small.push_back(House(5.f, 4.f, 5.f, walls[i], roofs[i % 3]));
        for (int i = 0; i < 40; ++i)
            AddMesh(small[size_t(i % 4)], {Random::Range(-55.f, 55.f), 0.f, Random::Range(-55.f, 55.f)},
                    90.f * float(i % 4), 0, meshes, faces);
        auto tree = Tree();
        for (int i = 0; i < 80; ++i)
            AddMesh(tree, {Random::Range(-58.f, 58.f), 0.f, Random::Range(-58.f, 58.f)}, 0.f, 0, meshes,
                    faces);

        const char* kids[] = {"BabyAfro", "BabyBear", "BabyCat", "BabyPirate", "BabyLion", "BabyPig"};
        for (int i = 0; i < 30; ++i) {
            auto kid = Resources::Load(std::string("Game/Prefabs/Kid/3D/") + kids[i % 6]);
            // A missing prefab is skipped, so there can be fewer than 30 walkers; the row's title
            // takes its number from walkers.size().
            if (!kid) continue;
            GameObject* root = Instantiate(kid);
            root->transform().SetLocalScale({2.5f, 2.5f, 2.5f});
            root->transform().SetEulerAngles({42.f, 0.f, 0.f});  // facing the camera
            root->AddComponent<SortingGroup>();
            root->AddComponent<CircleTrigger>()->SetRadius(1.f);
            // Braces evaluate left to right, so the random draws have a fixed order: x, z, radius,
            // phase. The farthest reach is 45 + 12 = 57, inside the ground's edge at 60.
            walkers.push_back({&root->transform(),
                               {Random::Range(-45.f, 45.f), 1.2f, Random::Range(-45.f, 45.f)},
                               Random::Range(3.f, 12.f),
                               Random::Range(0.f, 6.f)});
        }
        // Puts the figures on their circles before the first frame is drawn.
        Walk();
    }
    void Walk() {
        // Time advances by a fixed 1/60 s a call and not by the clock, so the path is the same
        // however slow a frame is.
        t += 1.f / 60.f;
        for (const Walker& w : walkers) {
            // At 0.8 radians a second a full circle takes about 7.9 s, or 471 calls.
            float a = w.phase + t * 0.8f;
            w.body->SetPosition(w.centre + Vector3{std::cos(a), 0.f, std::sin(a)} * w.radius);
        }
    }
};

BENCH(Scene3D) {
    Town town;
    auto& render = town.world.GetSystem<RenderSystem>();
    // This frame is drawn outside the timing, so work needed only the first time stays out of the
    // samples, and it gives the screenshot its picture.
    render.Render();
    render.SaveScreenshot(bench::BinaryDir() + "/scene3d.png");
    std::string what = std::to_string(town.meshes) + " meshes (" + std::to_string(town.faces) + " faces), " +
                       std::to_string(town.walkers.size()) + " figures walking";
    bench::Row draw{"software frame 1280x720, 3D town: " + what, "ms"};
    draw.goal = "<=2ms";
    // TimeEach gives microseconds; the factor 1e-3 turns them into the row's milliseconds.
    draw.figure.values = bench::Scaled(bench::TimeEach(30,
                                                       [&] {
                                                           town.Walk();
                                                           render.Render();
                                                           (void)render.GetGraphics().ReadPixel(640, 360);
                                                       }),
                                       1e-3);
    bench::Row step{"headless frame of that town without drawing (30 circle triggers)", "us"};
    town.world.SetDrawThisFrame(false);
    // The walk comes before the step, so each step sees the triggers at new positions. 300 samples
    // cover 5 s of walking, continuing from where the drawn frames stopped.
    step.figure.values = bench::TimeEach(300, [&] {
        town.Walk();
        town.world.Step(1.f / 60.f);
    });
    rows.push_back(std::move(draw));
    rows.push_back(std::move(step));
}

}  // namespace
