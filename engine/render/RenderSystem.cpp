/*
 * Owns the window or off-screen surface and draws each frame into it: first the cameras, then the
 * added passes in their order. For the cameras, enabled renderers are gathered into items and
 * sorted once in a flat order, which orthographic cameras draw as it stands and perspective
 * cameras sort again by depth. Cameras with a target texture draw before the others, from the
 * renderers under their own object. Sorting groups carry stamps holding the number of the sort
 * that last touched them, so each sort takes a new number. Screenshots read back the frame after
 * it is rendered and before it is presented.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr const char* kDefaultTitle = "Heartbow";

// Unknown layer names draw in "Default"; each is reported once.
int LayerIndex(const std::string& name) {
    // A negative index means the name is not known. The max below keeps the result usable as an
    // index even if "Default" itself is not found.
    int index = SortingLayers::IndexOf(name);
    if (index >= 0) return index;
    static std::set<std::string> reported;
    if (reported.insert(name).second) Log::Error(Str("Render: unknown sorting layer \"", name, "\""));
    return std::max(0, SortingLayers::IndexOf("Default"));
}

}  // namespace

// Either way of starting leaves _renderer set or aborts, so Graphics can be built on it. It is
// handed the surface only when there is no window, which includes a window start that fell back to
// headless.
RenderSystem::RenderSystem(World& world) : _world(world) {
    if (world.Options().headless)
        CreateHeadless();
    else
        CreateWindow();
    _graphics = std::make_unique<Graphics>(_renderer, _window ? nullptr : _surface);
}

// Torn down in reverse order of creation: Graphics uses the renderer, and the renderer draws to
// the surface or window. The video system is shut down only with a window, as headless drawing
// never starts it and a failed window has already shut it down.
RenderSystem::~RenderSystem() {
    _graphics.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Draws in memory through SDL's software renderer, at least 1 by 1 pixel. It is also the fallback
// when no window can be had, so a failure here leaves nothing to draw on and ends the program.
void RenderSystem::CreateHeadless() {
    int w = std::max(1, _world.Options().width), h = std::max(1, _world.Options().height);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(Str("Render: cannot create the headless renderer: ", SDL_GetError()));
        std::abort();
    }
}

void RenderSystem::CreateWindow() {
    // The click that brings the window back into focus is a touch like any other, not swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Str("Render: cannot start the video system (", SDL_GetError(), "); drawing headless"));
        CreateHeadless();
        return;
    }
    // Fit the asked size into the display, keeping its shape.
    int w = std::max(1, _world.Options().width), h = std::max(1, _world.Options().height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smaller ratio wins and 1 stops a small window from being enlarged: 2000 x 1000 asked
        // on a usable 1000 x 800 gives min(1, 0.5, 0.8) = 0.5, so 1000 x 500.
        float scale = std::min({1.f, float(usable.w) / float(w), float(usable.h) / float(h)});
        w = std::max(1, int(float(w) * scale));
        h = std::max(1, int(float(h) * scale));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
    // In a page the window is the canvas, sized by the page to fill the screen, drawn at the screen's pixels.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    _window = SDL_CreateWindow(kDefaultTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        Log::Error(Str("Render: cannot open a window (", SDL_GetError(), "); drawing headless"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        CreateHeadless();
        return;
    }
    // An accelerated renderer in step with the display is tried first, then whatever SDL can offer
    // for this window.
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (!_renderer) {
        Log::Error(Str("Render: cannot create a renderer for the window: ", SDL_GetError()));
        std::abort();
    }
}

void RenderSystem::SetTitle(const std::string& title) {
    if (_window) SDL_SetWindowTitle(_window, title.c_str());
}

// Picks up a resized window before the frame is drawn and tells listeners only when the size
// really changed. Without a window there is nothing to resize.
void RenderSystem::BeginFrame() {
    if (!_window) return;
    int w = _graphics->Width(), h = _graphics->Height();
    _graphics->RefreshSize();
    if (w != _graphics->Width() || h != _graphics->Height())
        OutputSizeChanged.Invoke(_graphics->Width(), _graphics->Height());
}

Subscription RenderSystem::AddPass(int order, Pass draw) {
    unsigned long id = ++_nextPassId;
    // upper_bound puts a new pass behind those of equal order, so equals run in the order added: a
    // 5 added to 0, 5, 10 goes just before the 10.
    auto it = std::upper_bound(_passes->begin(), _passes->end(), order,
                               [](int o, const PassEntry& e) { return o < e.order; });
    _passes->insert(it, {order, id, std::make_shared<const Pass>(std::move(draw))});
    // The weak pointer lets a subscription outlive this system: once the list is gone, ending it
    // does nothing. Removal goes by id because orders may repeat.
    std::weak_ptr<std::vector<PassEntry>> weak = _passes;
    return Subscription([weak, id] {
        if (auto passes = weak.lock())
            std::erase_if(*passes, [id](const PassEntry& e) { return e.id == id; });
    });
}

void RenderSystem::Render() {
    _graphics->BeginFrameList();
    DrawCameras();
    // A pass may add or remove passes: the frame draws the ones there were when it began.
    for (auto& entry : *_passes)
        _passesNow.push_back(entry.draw);
    // _passesNow shares ownership of each pass, so one that removes itself while running is not
    // destroyed under its own call. Clearing the list afterwards lets removed passes go.
    for (auto& pass : _passesNow)
        (*pass)(*_graphics);
    _passesNow.clear();
    _graphics->EndFrameList();
}

// A renderer in a sorting group takes the group's layer and order, and its group stands at the place of
// its first renderer; alone, a renderer is its own group.
RenderSystem::Item RenderSystem::MakeItem(Renderer& r, int index, unsigned long pass) {
    const int layer = LayerIndex(r.SortingLayerName());
    Item item{&r, layer, index, layer, r.SortingOrder(), index};
    // The first renderer met in this pass stamps the group and gives it its index as key. With
    // equal layers and orders, renderers 0 and 2 alone and 1 and 3 in a group get keys 0, 2, 1, 1
    // and draw as 0, 1, 3, 2. A lone renderer's key is its own index, so it never equals a
    // group's.
    if (SortingGroup* group = r.Group()) {
        if (group->_flatStamp != pass) {
            group->_flatStamp = pass;
            group->_flatKey = index;
        }
        item.groupLayer = LayerIndex(group->SortingLayerName());
        item.groupOrder = group->SortingOrder();
        item.groupKey = group->_flatKey;
    }
    return item;
}

// The group's sorting layer, order and place, then the renderer's own layer, order and creation order.
bool RenderSystem::DrawsBefore(const Item& a, const Item& b) {
    if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
    if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
    if (a.groupKey != b.groupKey) return a.groupKey < b.groupKey;
    if (a.layer != b.layer) return a.layer < b.layer;
    const int orderA = a.renderer->SortingOrder(), orderB = b.renderer->SortingOrder();
    if (orderA != orderB) return orderA < orderB;
    // Indices are unique within a list, so no two items tie and std::sort, which does not keep the
    // order of equals, still gives the same order each frame.
    return a.index < b.index;
}

namespace {

// By depth, ties in creation order; there are only a few cameras.
void SortByDepth(std::vector<Camera*>& cameras) {
    // An insertion sort whose strict comparison stops at an equal depth, which is what keeps ties
    // in the order they came.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->Depth() < cameras[j - 1]->Depth(); --j)
            std::swap(cameras[j], cameras[j - 1]);
}

}  // namespace

bool RenderSystem::LeftToPass(Renderer& r) const {
    if (!_cameraPassFilter) return false;
    // The filter's answer is kept on the renderer until the hierarchy version moves on, so it
    // should depend on nothing that can change without the hierarchy changing.
    if (r._leftToPassVersion != Transform::HierarchyVersion()) {
        r._leftToPass = _cameraPassFilter(r);
        r._leftToPassVersion = Transform::HierarchyVersion();
    }
    return r._leftToPass;
}

void RenderSystem::DrawCameras() {
    Graphics& g = *_graphics;
    _cameras.clear();
    _pictureCameras.clear();
    for (Component* c : _world.ComponentsOfType<Camera>()) {
        if (!c->IsAlive() || !c->gameObject().ActiveInHierarchy()) continue;
        auto* cam = ComponentCast<Camera>(c);
        if (cam->Enabled()) (cam->TargetTexture() ? _pictureCameras : _cameras).push_back(cam);
    }
    SortByDepth(_cameras);
    SortByDepth(_pictureCameras);
    // When no camera draws to the frame, or the first one does not clear it, black stops the
    // previous frame from showing through.
    if (_cameras.empty() || _cameras.front()->Clear() == Camera::ClearFlags::Nothing) g.Clear(Color::Black());
    if (_cameras.empty() && _pictureCameras.empty()) return;

    _items.clear();
    unsigned long pass = ++_flatPass;
    for (Component* c : _world.ComponentsOfType<Renderer>()) {
        if (!c->IsAlive() || !c->gameObject().ActiveInHierarchy()) continue;
        auto* r = ComponentCast<Renderer>(c);
        // The index is the place among the renderers kept, not among all in the world.
        if (r->Enabled() && !LeftToPass(*r)) _items.push_back(MakeItem(*r, int(_items.size()), pass));
    }
    std::sort(_items.begin(), _items.end(), DrawsBefore);

    // Pictures first: what they show is drawn into the frame later, by the UI that holds them.
    for (auto* cam : _pictureCameras)
        DrawPicture(*cam);
    for (auto* cam : _cameras) {
        if (cam->Clear() == Camera::ClearFlags::SolidColor) g.Clear(cam->BackgroundColor());
        if (!cam->Orthographic()) {
            DrawPerspective(*cam, _items);
            continue;
        }
        // One scale serves the whole view here, since size does not change with depth in an
        // orthographic camera.
        DrawContext ctx{g, cam, cam->WorldToScreenMatrix(), cam->PixelsPerUnit()};
        for (auto& item : _items)
            if (cam->Sees(item.renderer->gameObject().Layer())) item.renderer->Render(ctx);
    }
}

// A camera that draws into a picture draws the renderers below its own object (its effects), wherever the
// object stands; the canvas they may sit under leaves them to it.
void RenderSystem::DrawPicture(Camera& cam) {
    Graphics& g = *_graphics;
    _pictureRenderers.clear();
    cam.gameObject().GetComponentsInChildren<Renderer>(_pictureRenderers);
    _pictureItems.clear();
    // A new number makes the stamps of the main list stale. Otherwise a group could keep a key
    // that is an index into _items, not into _pictureItems.
    unsigned long pass = ++_flatPass;
    for (auto* r : _pictureRenderers)
        if (r->Enabled() && cam.Sees(r->gameObject().Layer()))
            _pictureItems.push_back(MakeItem(*r, int(_pictureItems.size()), pass));
    std::sort(_pictureItems.begin(), _pictureItems.end(), DrawsBefore);
    g.SetRenderTarget(cam.TargetTexture().get());
    // The picture is cleared whatever the camera's flags say, so nothing of its last drawing
    // remains.
    g.Clear(cam.Clear() == Camera::ClearFlags::SolidColor ? cam.BackgroundColor() : Color::Clear());
    if (cam.Orthographic()) {
        DrawContext ctx{g, &cam, cam.WorldToScreenMatrix(), cam.PixelsPerUnit()};
        for (auto& item : _pictureItems)
            item.renderer->Render(ctx);
    } else {
        DrawPerspective(cam, _pictureItems);
    }
    // Back to the frame, or the cameras and passes that follow would draw into this picture.
    g.SetRenderTarget(nullptr);
}

// Sorting layer, then order in layer, then depth (far first): painters' order for the camera's view. A
// sorting group's renderers stand together at the group's place in that order.
void RenderSystem::DrawPerspective(Camera& cam, const std::vector<Item>& items) {
    Graphics& g = *_graphics;
    _perspective.SetProjection(cam.GetPerspective());
    const Perspective& projection = _perspective.Projection();
    Matrix4x4 view = cam.WorldToCameraMatrix();
    unsigned long pass = ++_perspectivePass;
    _depthItems.clear();
    for (const auto& item : items) {
        Renderer* r = item.renderer;
        if (!cam.Sees(r->gameObject().Layer())) continue;
        // Depth is the distance along the camera's forward axis, not the straight distance to the
        // eye.
        float depth = view.MultiplyPoint(r->DepthPoint()).z;
        int key = int(_depthItems.size());
        // A lone renderer stands as its own group, with its own values in the group's fields.
        DepthItem d{r, item.layer, r->SortingOrder(), depth, key, item.layer, r->SortingOrder(), depth, key};
        if (SortingGroup* group = r->Group()) {
            // The group's layer and depth are worked out once per pass, at its first visible
            // renderer. Depth is taken at the group's own transform, so its members stay together
            // however far apart they lie.
            if (group->_passStamp != pass) {
                group->_passStamp = pass;
                group->_passKey = key;
                group->_passLayer = LayerIndex(group->SortingLayerName());
                group->_passDepth = view.MultiplyPoint(group->transform().Position()).z;
            }
            d.groupLayer = group->_passLayer;
            d.groupOrder = group->SortingOrder();
            d.groupDepth = group->_passDepth;
            d.groupKey = group->_passKey;
        }
        _depthItems.push_back(d);
    }
    // Every tie ends at the index, so an in-place sort gives one order.
    std::sort(_depthItems.begin(), _depthItems.end(), [](const DepthItem& a, const DepthItem& b) {
        if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
        if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
        // Greater depth first: of two groups at 12 and 5, the one at 12 draws first and the nearer
        // one covers it. Inside a group depth is not compared, only layer, order and index.
        if (a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;
        if (a.groupKey != b.groupKey) return a.groupKey < b.groupKey;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    DrawContext ctx{g, &cam, view, 1.f, &_perspective};
    for (const auto& item : _depthItems) {
        // Pixels per unit shrink with depth: a focal of 800 gives 80 at depth 10. The near plane
        // is the least depth used, so a point at or behind the camera cannot give a zero or
        // negative divisor.
        ctx.pixelsPerUnit = projection.focal / std::max(item.depth, projection.nearClip);
        item.renderer->Render(ctx);
    }
}

void RenderSystem::Draw() {
    Render();
    // The frame is read before it is presented, because SDL does not keep the back buffer's
    // contents after that. The path is emptied as it is taken, so a failed write is not tried
    // again next frame.
    if (!_pendingScreenshot.empty()) {
        WriteFrame(std::exchange(_pendingScreenshot, {}));
        _world.SetDrawThisFrame(_drawWasRequested);
    }
    if (_window) SDL_RenderPresent(_renderer);
}

void RenderSystem::RequestScreenshot(const std::string& path) {
    // Only the first request saves the world's draw flag. A second one before the draw would see
    // the true set below and lose the real value. The later path replaces the earlier, so one file
    // is written.
    if (_pendingScreenshot.empty()) _drawWasRequested = _world.DrawThisFrame();
    _pendingScreenshot = path;
    _world.SetDrawThisFrame(true);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    // Renders at once without presenting, and leaves a pending request as it is.
    Render();
    return WriteFrame(path);
}

bool RenderSystem::WriteFrame(const std::string& path) {
    SDL_Surface* frame = _graphics->ReadFrame();
    if (!frame) {
        Log::Error(Str("Render: cannot read the frame for ", path, ": ", SDL_GetError()));
        return false;
    }
    std::filesystem::path target(path);
    std::error_code ec;
    // With an error code a failure does not throw; the final write then decides the result.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // Encoded in memory, then written the way saves are: a planted link or a device at the path is never
    // written through.
    std::string png;
    SDL_RWops* out = SDL_AllocRW();
    bool ok = out != nullptr;
    if (ok) {
        out->hidden.unknown.data1 = &png;
        // SDL expects the number of whole items written, and a smaller number would count as an
        // error. Appending to the string takes them all, so count goes back unchanged.
        out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(rw->hidden.unknown.data1)
                ->append(static_cast<const char*>(data), size * count);
            return count;
        };
        out->close = [](SDL_RWops* rw) {
            SDL_FreeRW(rw);
            return 0;
        };
        // The last argument makes SDL_image close the stream, which calls the close above and
        // frees it, so out must not be used or freed after this.
        ok = IMG_SavePNG_RW(frame, out, 1) == 0;
    }
    SDL_FreeSurface(frame);
    if (!ok) {
        Log::Error(Str("Render: cannot write ", path, ": ", IMG_GetError()));
        return false;
    }
    return AtomicFile::Write(path, png);
}

std::shared_ptr<Texture> RenderSystem::LoadResourceTexture(const std::string& resourcePath) {
    std::filesystem::path file = std::filesystem::path(Resources::ContentDir()) / "Resources" / resourcePath;
    // "Game/Icon" becomes "Game/Icon.png", while "Game/Icon.jpg" stays as it is. Anything after a
    // dot in the file name counts as an extension.
    if (!file.has_extension()) file += ".png";
    return _graphics->LoadTexture(file.string());
}

// The real size comes from the current world's render system. Without one the size asked for in
// the options stands in, and without a world a fixed 1280 x 720, so callers get a size at any
// time.
Vector2 RenderSystem::OutputSize() {
    World* world = World::Current();
    if (!world) return {1280.f, 720.f};
    if (auto* rs = world->FindSystem<RenderSystem>()) return rs->GetGraphics().Size();
    return {float(world->Options().width), float(world->Options().height)};
}

}  // namespace engine
