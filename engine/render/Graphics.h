#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SoftwareRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// A rectangle in screen pixels (origin bottom-left, y up).
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    static Rect Intersect(const Rect& a, const Rect& b);
    bool operator==(const Rect&) const = default;
};

// One corner of a triangle: a screen-pixel position, a colour (it multiplies the texture) and texture uv
// (0,0 = the image's top-left, 1,1 = its bottom-right, as images are stored).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
    bool operator==(const Vertex&) const = default;
};

// A pixel as stored, for reading frames back.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

// An image on the drawing device. Created by Graphics; freed when the last holder lets go (or harmlessly
// after the device itself is gone).
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Texture* Native() const { return _texture; }
    // Tells textures apart across frames, even one made where a freed one was.
    uint64_t Serial() const { return _serial; }
    // A picture a camera draws into: its pixels change while it stays the same texture.
    bool Changing() const { return _changing; }
    // A render target has its pixels from the first time it is drawn into or shown.
    bool HasPixels() const { return _texture != nullptr; }

private:
    friend class Graphics;
    Texture(SDL_Texture* texture, int width, int height, std::shared_ptr<bool> deviceAlive);

    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _maker = nullptr;  // set while a render target waits for its pixels
    int _width = 0, _height = 0;
    std::shared_ptr<bool> _deviceAlive;
    uint64_t _serial = 0;
    bool _changing = false;
};

// Triangles a drawer keeps drawing the same way: once they stood still for a frame they are drawn into a
// texture of their own and copied from it, as long as they stay the same. Only a picture of opaque pixels
// and empty ones is kept (copied, it gives exactly the pixels drawing gives); see-through colours and soft
// edges are drawn as they are.
struct KeptTriangles {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const Texture* texture = nullptr;
    int outputWidth = 0, outputHeight = 0;
    std::shared_ptr<Texture> picture;
    int x = 0, y = 0;     // the picture's top-left in SDL's output pixels
    bool opaque = false;  // every pixel of the picture is covered
    bool unfit = false;   // tried, and a copy would differ: drawn as it is until it changes
};

class FrameList;

// The low-level drawing layer every visual goes through, window or headless alike: coloured or textured
// triangles in screen pixels, textures, and a clip rectangle stack. SDL's top-left origin stays inside.
class Graphics {
public:
    // Draws into an SDL renderer whose output is the window or a headless surface; owns neither. With the
    // headless surface given, untextured triangles drawn into the frame are filled straight into it.
    explicit Graphics(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Output size in pixels (follows window resizes).
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {float(_width), float(_height)}; }
    void RefreshSize();

    void Clear(Color color);
    // Triangles: every three indices (or, without indices, every three vertices) make one.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {},
                       const Texture* texture = nullptr);
    // The same, from the keeper's picture when the triangles are as last drawn (large still backgrounds).
    // A caller that numbers its triangles (a new number whenever they change, never one used for others)
    // gives the number as their content, so a frame list need not read them to tell them from the last.
    void DrawTrianglesKept(KeptTriangles& keep, std::span<const Vertex> vertices,
                           std::span<const int> indices, const Texture* texture = nullptr,
                           uint64_t contentSerial = 0);
    // Whether these triangles are the ones the keeper last drew, on an output of the same size.
    bool SameAsKept(const KeptTriangles& keep, std::span<const Vertex> vertices, std::span<const int> indices,
                    const Texture* texture) const;
    // The whole frame as drawn so far, into a texture (reused when it fits); null when it cannot be read.
    std::shared_ptr<Texture> Snapshot(std::shared_ptr<Texture> reuse);
    // Puts a snapshot back as the whole frame, counting the triangles that made it as drawn.
    void RestoreFrame(const Texture& snapshot, long triangles);
    // Copies a texture's pixels to the output, its top-left at x, y in SDL's output pixels (y down); an
    // opaque copy replaces what is there, else it blends.
    void CopyTexture(const Texture& texture, int x, int y, bool opaque);
    // A whole texture stretched over a screen rect (y up), tinted and faded by color.
    void DrawTexture(const Texture& texture, Rect rect, Color color);
    // Axis-aligned quad; uv is the part of the texture to show (whole image by default).
    void DrawRect(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = {0.f, 0.f, 1.f, 1.f});

    // Clipping: each pushed rectangle is intersected with the one below it.
    void PushClip(Rect rect);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    // A picture cameras can draw into, transparent at first; null when the device cannot make one. Its
    // pixels are made when it is first drawn into or shown, so one made and dropped between drawn frames
    // costs nothing.
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
    // Where drawing goes from now on: into the render target, or the frame again with none. While a target
    // is set, sizes, clips and screen coordinates are the target's.
    void SetRenderTarget(const Texture* target);
    bool DrawsIntoTarget() const { return _target != nullptr; }

    // Textures: PNG (or any SDL_image format) files are cached by path; null with one error line on failure.
    std::shared_ptr<Texture> LoadTexture(const std::string& filePath);
    // A texture copied from a surface (e.g. rendered text); the caller keeps the surface.
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface);

    // Reads the current frame back: one pixel in screen coordinates, or the whole frame as a new surface
    // (the caller frees it).
    Color32 ReadPixel(int x, int y) const;
    SDL_Surface* ReadFrame() const;

    SDL_Renderer* Native() const { return _renderer; }
    // Number of triangles drawn since the last Clear, for benchmarks and tests.
    long TrianglesDrawn() const { return _triangles; }

    // A frame drawn as a list: with the software renderer, what is drawn into the frame between the two
    // calls is kept and drawn at the end, the part of it that stood still put back from a picture.
    void BeginFrameList();
    void EndFrameList();
    // Pictures on or off (off, every frame is drawn whole; for comparing the two).
    void SetFramePictures(bool on) { _framePictures = on; }
    // Whether the last frame list was put together from what was drawn before (a picture of the still
    // part, or the last frame with its changed boxes drawn again).
    bool FrameFromPicture() const { return _fromPicture; }

private:
    bool Listing() const { return _listing && !_target; }
    // Gives a render target its pixels, transparent; false when it has none and cannot get them.
    bool Ready(const Texture& texture);
    void Run(uint32_t command, const Rect* within = nullptr);
    bool RedrawChanges();
    void HoldOutput();
    Rect PixelsOf(float x0, float y0, float x1, float y1) const;
    void Touch() {
        if (!_target) _outputHeld = false;
    }
    void RunList(const std::vector<uint32_t>& which);
    void ClearNow(Color color);
    void DrawTrianglesNow(std::span<const Vertex> vertices, std::span<const int> indices,
                          const Texture* texture);
    void DrawTrianglesKeptNow(KeptTriangles& keep, std::span<const Vertex> vertices,
                              std::span<const int> indices, const Texture* texture);
    void CopyTextureNow(const Texture& texture, int x, int y, bool opaque);
    void DrawTextureNow(const Texture& texture, Rect rect, Color color);

    void ApplyClip();
    bool DrawPicture(KeptTriangles& keep);
    bool DrawPictureWithRenderer(std::span<const Vertex> moved, const KeptTriangles& keep, int w, int h,
                                 std::vector<uint32_t>& pixels, std::shared_ptr<Texture>& picture);
    bool ToScratch(std::span<const Vertex> vertices);
    bool FillsDirectly(const Texture* texture) const;
    bool CopyAsRect(std::span<const int> indices, const Texture& texture);
    SoftwareRaster::Frame FrameTarget() const;
    void FillDirectly(const SoftwareRaster::Frame& frame, std::span<const int> indices, bool blend);

    SDL_Renderer* _renderer;
    SDL_Surface* _frame;
    int _width = 0, _height = 0;
    const Texture* _target = nullptr;
    long _frameTriangles = 0;
    std::vector<Rect> _clips;
    std::vector<SDL_Vertex> _scratch;
    std::vector<SoftwareRaster::Point> _polygon;
    std::vector<uint32_t> _snapshotPixels;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _cache;
    std::shared_ptr<bool> _alive;
    long _triangles = 0;
    std::unique_ptr<FrameList> _list;
    std::shared_ptr<Texture> _framePicture;
    long _pictureTriangles = 0;
    bool _software = false;
    bool _listing = false;
    bool _framePictures = true;
    bool _fromPicture = false;
    bool _outputHeld = false;  // the output shows the frame list last drawn, at this size
    int _heldWidth = 0, _heldHeight = 0;
    std::vector<Rect> _redraw;
};

}  // namespace engine
