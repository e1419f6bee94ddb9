#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Perspective.h"

struct SDL_Window;

namespace engine {

class Camera;
class Renderer;

// The display and the frame's drawing. A window with a hardware renderer, or headless a software renderer
// drawing into a surface of the world's width x height; both share every line of drawing code. Draw clears,
// draws every camera in depth order, then the registered passes (the UI), then presents or keeps the frame.
// A perspective camera projects every visual's triangles on the CPU and draws them through the same path.
class RenderSystem : public Subsystem {
public:
    using Pass = std::function<void(Graphics&)>;

    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    int Order() const override { return 100; }
    void BeginFrame() override;
    void Draw() override;

    // Draws the current state into the frame now, without presenting.
    void Render();

    Graphics& GetGraphics() { return *_graphics; }
    int Width() const { return _graphics->Width(); }
    int Height() const { return _graphics->Height(); }
    bool Headless() const { return _window == nullptr; }
    SDL_Window* Window() const { return _window; }
    void SetTitle(const std::string& title);
    // Raised with the new output size in pixels when the window is resized.
    Event<int, int> OutputSizeChanged;

    // A pass drawn after every camera, in ascending order (ties in the order added), while the
    // subscription lives.
    [[nodiscard]] Subscription AddPass(int order, Pass draw);
    // Renderers the filter accepts are left to a pass (world sprites under a canvas draw with the canvas).
    // Its answer for a renderer is kept while the hierarchy stays as it is (Transform::HierarchyVersion).
    void SetCameraPassFilter(std::function<bool(const Renderer&)> skip) {
        _cameraPassFilter = std::move(skip);
        Transform::NoteHierarchyChange();
    }

    // Draws the current state and writes it as a PNG (through a temporary file and a rename).
    bool SaveScreenshot(const std::string& path);
    // Makes the coming frame draw and writes it as a PNG once drawn.
    void RequestScreenshot(const std::string& path);

    // A texture from a resource path under content/Resources/ (".png" may be left out); cached.
    std::shared_ptr<Texture> LoadResourceTexture(const std::string& resourcePath);

    // The output size of the current world's display, or of its options when it has none yet.
    static Vector2 OutputSize();

private:
    struct PassEntry {
        int order;
        unsigned long id;
        std::shared_ptr<const Pass> draw;  // shared, so a frame's snapshot of the passes copies no function
    };
    void CreateWindow();
    void CreateHeadless();
    // Flat painters' order: the group's (or the renderer's own) layer and order, then which group, then the
    // renderer's own layer and order.
    struct Item {
        Renderer* renderer;
        int layer;
        int index;  // creation order, which breaks ties
        int groupLayer, groupOrder, groupKey;
    };
    Item MakeItem(Renderer& r, int index, unsigned long pass);
    static bool DrawsBefore(const Item& a, const Item& b);
    // A picture of the frame after the first renderers, and which they were.
    void DrawCameras();
    void DrawPicture(Camera& cam);
    void DrawPerspective(Camera& cam, const std::vector<Item>& items);
    bool WriteFrame(const std::string& path);

    World& _world;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless target
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Graphics> _graphics;
    std::function<bool(const Renderer&)> _cameraPassFilter;
    bool LeftToPass(Renderer& r) const;
    std::shared_ptr<std::vector<PassEntry>> _passes = std::make_shared<std::vector<PassEntry>>();
    unsigned long _nextPassId = 0;
    std::string _pendingScreenshot;
    // Kept from frame to frame, so a drawn frame allocates nothing once they have grown.
    std::vector<std::shared_ptr<const Pass>> _passesNow;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _pictureCameras;
    std::vector<Item> _items;
    std::vector<Renderer*> _pictureRenderers;
    std::vector<Item> _pictureItems;
    // Painters' order under a perspective camera: the group's (or the renderer's own) layer, order and
    // depth, then which group, then the renderer's own layer and order.
    struct DepthItem {
        Renderer* renderer;
        int groupLayer, groupOrder;
        float groupDepth;
        int groupKey;
        int layer, order;
        float depth;
        int index;  // last: creation order
    };
    unsigned long _perspectivePass = 0;
    unsigned long _flatPass = 0;
    std::vector<DepthItem> _depthItems;
    PerspectiveDrawer _perspective;
    bool _drawWasRequested = false;
};

}  // namespace engine
