#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FrameList.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

// Rectangles that do not meet give a size of 0 and not a negative one: x spans of 0 to 10 and 20
// to 30 give x 20, width 0.
Rect Rect::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::shared_ptr<bool> deviceAlive)
    : _texture(texture), _width(width), _height(height), _deviceAlive(std::move(deviceAlive)) {
    static uint64_t serials = 0;
    // Serials start at 1, leaving 0 for the frame list's commands without a texture, and tell a
    // new texture from a freed one whose address it got.
    _serial = ++serials;
}

Texture::~Texture() {
    // The renderer frees its textures itself when it goes first.
    if (*_deviceAlive && _texture) SDL_DestroyTexture(_texture);
}

// frame may be null, in which case nothing is filled directly; neither it nor the renderer is
// destroyed by the destructor.
Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* frame)
    : _renderer(renderer), _frame(frame), _alive(std::make_shared<bool>(true)) {
    assert(renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    RefreshSize();
    SDL_RendererInfo info;
    // On a graphics card drawing is cheap and reading a frame back is not: only the software renderer
    // keeps pictures of frames.
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Graphics::~Graphics() {
    // Textures held only by the cache go while the flag still says the renderer is alive, so they
    // are destroyed through SDL; those that outlive this object are left to the renderer.
    _cache.clear();
    *_alive = false;
}

void Graphics::BeginFrameList() {
    // On a graphics card, or while a target is set, no list is started and drawing goes straight
    // out.
    if (!_software || _target) return;
    // The list lives on between frames, since it holds the last frame's hashes and the commands of
    // the picture.
    if (!_list) _list = std::make_unique<FrameList>();
    _listing = true;
}

void Graphics::EndFrameList() {
    if (!_listing) return;
    _listing = false;
    const std::vector<Rect> clips = _clips;
    _fromPicture = false;
    if (!_framePictures) {
        // Drawn whole, and forgotten: the frames before and their picture stay as they were.
        for (uint32_t i = 0; i < _list->Commands().size(); ++i)
            Run(i);
        _list->Discard();
    } else {
        if (RedrawChanges()) {
            _fromPicture = true;
            _list->EndFrame();
            _clips = clips;
            ApplyClip();
            HoldOutput();
            return;
        }
        bool havePicture =
            _framePicture && _framePicture->Width() == _width && _framePicture->Height() == _height;
        FrameList::Plan plan = _list->Partition(havePicture);
        _fromPicture = plan.restore;
        if (plan.restore) {
            RestoreFrame(*_framePicture, _pictureTriangles);
        } else if (plan.takePicture) {
            RunList(_list->Still());
            _clips.clear();
            _framePicture = Snapshot(std::move(_framePicture));
            _pictureTriangles = _triangles;
            if (_framePicture)
                _list->KeepStillAsPicture();
            else
                _list->ForgetPicture();
        }
        if (plan.restore || plan.takePicture) {
            RunList(_list->Front());
        } else {
            for (uint32_t i = 0; i < _list->Commands().size(); ++i)
                Run(i);
        }
        _list->EndFrame();
    }
    _clips = clips;
    ApplyClip();
    HoldOutput();
}

namespace {

// Past this share of the frame drawn again, the picture of the still part does about as well.
constexpr int kMostRedrawnShare = 2;  // one half
constexpr size_t kMostRedrawBoxes = 64;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

bool Inside(const Rect& a, const Rect& b) {
    return a.x >= b.x && a.XMax() <= b.XMax() && a.y >= b.y && a.YMax() <= b.YMax();
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

// Boxes that overlap become one, until none do.
void MergeOverlapping(std::vector<Rect>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = boxes.size(); j-- > i + 1;)
                if (Overlap(boxes[i], boxes[j])) {
                    boxes[i] = Union(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + long(j));
                    merged = true;
                }
    }
}

}  // namespace

void Graphics::HoldOutput() {
    _outputHeld = true;
    _heldWidth = _width;
    _heldHeight = _height;
}

// The whole pixels a box (y up) can touch within the frame.
Rect Graphics::PixelsOf(float x0, float y0, float x1, float y1) const {
    float left = std::clamp(std::floor(x0), 0.f, float(_width)),
          right = std::clamp(std::ceil(x1), left, float(_width));
    float bottom = std::clamp(std::floor(y0), 0.f, float(_height)),
          top = std::clamp(std::ceil(y1), bottom, float(_height));
    return {left, bottom, right - left, top - bottom};
}

// When the output still shows the last frame and this one differs from it in small boxes only (a cloud
// drifting under a window's fade), just those boxes are drawn again: every command that touches one, from
// the frame's first clear on, clipped to it. Clipping gives the very pixels an unclipped draw gives for
// untextured triangles and plain copies; SDL may sample a scaled or textured draw differently under a
// clip, so a box grows to hold every textured command it would cut through, and those draw unclipped.
bool Graphics::RedrawChanges() {
    const auto& commands = _list->Commands();
    if (!_outputHeld || _heldWidth != _width || _heldHeight != _height || !FillsDirectly(nullptr) ||
        commands.empty() || commands.front().kind != FrameList::Kind::Clear || !_list->FindChanges())
        return false;
    _redraw.clear();
    for (const auto& b : _list->Changes()) {
        Rect r = PixelsOf(b.x0, b.y0, b.x1, b.y1);
        if (r.width > 0.f && r.height > 0.f) _redraw.push_back(r);
    }
    if (_redraw.size() > kMostRedrawBoxes) return false;
    MergeOverlapping(_redraw);
    for (Rect& r : _redraw) {
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto& c : commands) {
                if (!c.texture || c.kind == FrameList::Kind::Copy) continue;
                Rect px = PixelsOf(c.box.x0, c.box.y0, c.box.x1, c.box.y1);
                if (Overlap(px, r) && !Inside(px, r)) r = Union(r, px), grown = true;
            }
        }
    }
    MergeOverlapping(_redraw);
    float area = 0.f;
    for (const Rect& r : _redraw)
        area += r.width * r.height;
    if (area * kMostRedrawnShare > float(_width) * float(_height)) return false;
    for (const Rect& r : _redraw) {
        for (uint32_t i = 0; i < commands.size(); ++i) {
            const auto& c = commands[i];
            Rect px = PixelsOf(c.box.x0, c.box.y0, c.box.x1, c.box.y1);
            if (!Overlap(px, r)) continue;
            Run(i, Inside(px, r) ? nullptr : &r);
        }
    }
    // The frame's count, as drawing it whole would leave it.
    _triangles = 0;
    for (const auto& c : commands) {
        if (c.kind == FrameList::Kind::Clear) _triangles = 0;
        if (c.kind == FrameList::Kind::Triangles || c.kind == FrameList::Kind::Kept)
            _triangles += long(c.indexCount ? c.indexCount : c.vertexCount) / 3;
    }
    return true;
}

void Graphics::RunList(const std::vector<uint32_t>& which) {
    for (uint32_t i : which)
        Run(i);
}

void Graphics::Run(uint32_t index, const Rect* within) {
    const FrameList::Command& c = _list->Commands()[index];
    _clips.clear();
    if (c.clipped) _clips.push_back(c.clip);
    if (within) _clips.push_back(c.clipped ? Rect::Intersect(c.clip, *within) : *within);
    ApplyClip();
    switch (c.kind) {
        case FrameList::Kind::Clear:
            if (within) {
                // A clear ignores the clip; a fill that replaces the pixels does not.
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(_renderer, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b),
                                       ToByte(c.color.a));
                SDL_RenderFillRect(_renderer, nullptr);
                break;
            }
            ClearNow(c.color);
            break;
        case FrameList::Kind::Triangles:
            DrawTrianglesNow(_list->VerticesOf(c), _list->IndicesOf(c), c.texture);
            break;
        case FrameList::Kind::Kept:
            DrawTrianglesKeptNow(*c.keep, _list->VerticesOf(c), _list->IndicesOf(c), c.texture);
            break;
        case FrameList::Kind::Copy:
            CopyTextureNow(*c.texture, c.x, c.y, c.opaque);
            break;
        case FrameList::Kind::Stretch:
            DrawTextureNow(*c.texture, c.rect, c.color);
            break;
    }
}

void Graphics::RefreshSize() {
    if (_target) return;  // the frame's size is read again once drawing goes back to it
    SDL_GetRendererOutputSize(_renderer, &_width, &_height);
}

std::shared_ptr<Texture> Graphics::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(_renderer)) return nullptr;
    auto picture = std::shared_ptr<Texture>(new Texture(nullptr, width, height, _alive));
    picture->_maker = _renderer;
    picture->_changing = true;
    return picture;
}

// A window that opens for a moment between drawn frames (every headless play's win window) would
// otherwise have a screen-sized picture allocated, zeroed and cleared for nothing.
bool Graphics::Ready(const Texture& texture) {
    if (texture._texture) return true;
    if (!texture._maker) return false;
    auto& picture = const_cast<Texture&>(texture);
    picture._maker = nullptr;
    picture._texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         picture._width, picture._height);
    if (!picture._texture) {
        Log::Error(Str("Graphics: cannot create a render target: ", SDL_GetError()));
        return false;
    }
    SDL_SetTextureBlendMode(picture._texture, SDL_BLENDMODE_BLEND);
    const Texture* previous = _target;
    SetRenderTarget(&picture);
    ClearNow(Color::Clear());
    SetRenderTarget(previous);
    return true;
}

void Graphics::SetRenderTarget(const Texture* target) {
    if (target == _target) return;
    if (target && !Ready(*target)) return;
    if (SDL_SetRenderTarget(_renderer, target ? target->Native() : nullptr) != 0) return;
    // The frame's triangle count is its own: what goes into a picture does not count towards it.
    if (!_target) _frameTriangles = _triangles;
    _target = target;
    if (target) {
        _width = target->Width();
        _height = target->Height();
    } else {
        SDL_GetRendererOutputSize(_renderer, &_width, &_height);
        _triangles = _frameTriangles;
    }
    ApplyClip();
}

void Graphics::Clear(Color color) {
    if (Listing()) {
        _list->AddClear(color);
        return;
    }
    Touch();
    ClearNow(color);
}

// The clip is lifted for the clear and put back after it. The triangle count starts over, so it
// covers what was drawn since the last clear.
void Graphics::ClearNow(Color color) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(_renderer);
    ApplyClip();
    _triangles = 0;
}

void Graphics::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                             const Texture* texture) {
    if (vertices.empty()) return;
    if (auto clip = CurrentClip(); clip && (clip->width <= 0.f || clip->height <= 0.f)) return;
    if (Listing()) {
        _list->AddTriangles(vertices, indices, texture, nullptr, CurrentClip());
        return;
    }
    Touch();
    DrawTrianglesNow(vertices, indices, texture);
}

void Graphics::DrawTrianglesNow(std::span<const Vertex> vertices, std::span<const int> indices,
                                const Texture* texture) {
    bool opaque = ToScratch(vertices);
    if (FillsDirectly(texture)) {
        FillDirectly(FrameTarget(), indices, !opaque);
        _triangles += long(indices.empty() ? vertices.size() : indices.size()) / 3;
        return;
    }
    if (texture && !Ready(*texture)) return;
    if (texture && CopyAsRect(indices, *texture)) {
        _triangles += 2;
        return;
    }
    // Opaque untextured triangles skip the software renderer's per-pixel blending.
    SDL_SetRenderDrawBlendMode(_renderer, opaque && !texture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, texture ? texture->Native() : nullptr, _scratch.data(),
                       int(_scratch.size()), indices.empty() ? nullptr : indices.data(), int(indices.size()));
    _triangles += long(indices.empty() ? vertices.size() : indices.size()) / 3;
}

// A whole texture drawn as an upright rectangle in one colour (a text, a picture) is copied: the software
// renderer copies many times faster than it fills textured triangles. False when the quad is anything else.
bool Graphics::CopyAsRect(std::span<const int> indices, const Texture& texture) {
    // The same corner order as DrawRect uses; an empty index list does not match it.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (_scratch.size() != 4 ||
        !std::equal(indices.begin(), indices.end(), std::begin(kQuad), std::end(kQuad)))
        return false;
    const SDL_Vertex* v = _scratch.data();
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        const SDL_Color& c = v[i].color;
        if (c.r != v[0].color.r || c.g != v[0].color.g || c.b != v[0].color.b || c.a != v[0].color.a)
            return false;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // Written as negations so that NaN positions are refused along with flat rectangles.
    if (!(x0 < x1) || !(y0 < y1)) return false;
    // Each corner of the rectangle once, with the texture's corner that belongs there (or its mirror).
    float uAtLeft = -1.f, vAtTop = -1.f;
    int corners = 0;
    for (const SDL_Vertex& p : _scratch) {
        bool left = p.position.x == x0, top = p.position.y == y0;
        if (!left && p.position.x != x1) return false;
        if (!top && p.position.y != y1) return false;
        // One bit for each corner: left top sets 8, left bottom 4, right top 2, right bottom 1. A
        // sum of 15 means all four were met.
        corners |= 1 << (int(left) * 2 + int(top));
        if (p.tex_coord.x != 0.f && p.tex_coord.x != 1.f) return false;
        if (p.tex_coord.y != 0.f && p.tex_coord.y != 1.f) return false;
        // Brings each corner's coordinate back to the left edge: u of 1 at the right means 0 at
        // the left, a plain copy; u of 0 there means 1, a mirrored one. Corners that disagree, as
        // in a texture turned on its side, are refused.
        float u = left ? p.tex_coord.x : 1.f - p.tex_coord.x;
        float w = top ? p.tex_coord.y : 1.f - p.tex_coord.y;
        if ((uAtLeft >= 0.f && u != uAtLeft) || (vAtTop >= 0.f && w != vAtTop)) return false;
        uAtLeft = u, vAtTop = w;
    }
    if (corners != 15) return false;
    int flip = (uAtLeft == 1.f ? SDL_FLIP_HORIZONTAL : 0) | (vAtTop == 1.f ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* native = texture.Native();
    SDL_SetTextureColorMod(native, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(native, v[0].color.a);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopyExF(_renderer, native, nullptr, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    // SDL keeps the colour with the texture, and CopyTextureNow sets none, so it must be white
    // again.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    return true;
}

// The corners in SDL's pixels (y down) and bytes; whether every one is opaque.
bool Graphics::ToScratch(std::span<const Vertex> vertices) {
    _scratch.resize(vertices.size());
    // Read at each call, so DrawPicture can set _height to flip within a picture instead of the
    // frame.
    float h = float(_height);
    bool opaque = true;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _scratch[i] = {{v.position.x, h - v.position.y},
                       {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                       {v.uv.x, v.uv.y}};
        opaque = opaque && _scratch[i].color.a == 255;
    }
    return opaque;
}

// SDL's software renderer fills a triangle by testing every pixel of its bounding box; the shapes of a
// frame are mostly fans of long thin triangles, so filling rows of the frame itself is several times faster.
bool Graphics::FillsDirectly(const Texture* texture) const {
    // SDL's own target is asked as well as _target, because DrawPictureWithRenderer switches it
    // without setting _target. The format check lets pixels be written as 32-bit words.
    return _frame && !texture && !_target && SDL_GetRenderTarget(_renderer) == nullptr &&
           _frame->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(_frame);
}

SoftwareRaster::Frame Graphics::FrameTarget() const {
    SoftwareRaster::Frame f;
    f.pixels = static_cast<uint32_t*>(_frame->pixels);
    f.pitch = _frame->pitch / 4;
    f.width = std::min(_frame->w, _width);
    f.height = std::min(_frame->h, _height);
    f.clipX1 = f.width;
    f.clipY1 = f.height;
    if (auto clip = CurrentClip()) {
        f.clipX0 = std::clamp(int(std::lround(clip->x)), 0, f.width);
        f.clipX1 = std::clamp(int(std::lround(clip->XMax())), f.clipX0, f.width);
        // Top and bottom swap as y turns round: at height 600 a clip from y 100 to 150 covers rows
        // 450 to 500. Clamping the end to the start keeps the range from turning inside out.
        f.clipY0 = std::clamp(_height - int(std::lround(clip->YMax())), 0, f.height);
        f.clipY1 = std::clamp(_height - int(std::lround(clip->y)), f.clipY0, f.height);
    }
    return f;
}

void Graphics::FillDirectly(const SoftwareRaster::Frame& f, std::span<const int> indices, bool blend) {
    SDL_RenderFlush(_renderer);  // what SDL still holds is drawn first
    auto point = [this](int i) {
        const SDL_Vertex& v = _scratch[size_t(i)];
        return SoftwareRaster::Point{v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a};
    };
    const int count = int(_scratch.size());
    const int n = int(indices.empty() ? _scratch.size() : indices.size()) / 3;
    // Without indices, triangle t uses vertices 3t to 3t + 2; with them, the index list names the
    // corners, and triangles that point outside _scratch are skipped.
    auto corner = [&](int triangle, int k) {
        return indices.empty() ? 3 * triangle + k : indices[size_t(3 * triangle + k)];
    };
    auto valid = [&](int t) {
        for (int k = 0; k < 3; ++k)
            if (corner(t, k) < 0 || corner(t, k) >= count) return false;
        return true;
    };
    auto sameColour = [this](int i, int j) {
        const SDL_Color &a = _scratch[size_t(i)].color, &b = _scratch[size_t(j)].color;
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    auto samePlace = [this](int i, int j) {
        return i == j || (_scratch[size_t(i)].position.x == _scratch[size_t(j)].position.x &&
                          _scratch[size_t(i)].position.y == _scratch[size_t(j)].position.y);
    };
    auto turn = [this](int t0, int t1, int t2) {
        const SDL_FPoint &a = _scratch[size_t(t0)].position, &b = _scratch[size_t(t1)].position,
                         &c = _scratch[size_t(t2)].position;
        float cross = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        return cross > 0.f ? 1 : cross < 0.f ? -1 : 0;
    };
    for (int t = 0; t < n;) {
        if (!valid(t)) {
            ++t;
            continue;
        }
        // Shapes come as fans: triangles around one corner, each starting where the last one ended (the same
        // corner, or one at the same place: projected faces come as loose triangles). A fan of one colour
        // that turns one way is one polygon, filled a row at a time.
        const int apex = corner(t, 0), orientation = turn(apex, corner(t, 1), corner(t, 2));
        const bool fanStarts =
            orientation != 0 && sameColour(apex, corner(t, 1)) && sameColour(apex, corner(t, 2));
        int last = t;
        // For the indices 0, 1, 2, 0, 2, 3 the second triangle goes on from corner 2, where the
        // first ended, so both join if they share a colour and turn the same way.
        while (fanStarts && last + 1 < n && valid(last + 1) && samePlace(corner(last + 1, 0), apex) &&
               samePlace(corner(last + 1, 1), corner(last, 2)) && sameColour(apex, corner(last + 1, 0)) &&
               sameColour(apex, corner(last + 1, 1)) && sameColour(apex, corner(last + 1, 2)) &&
               turn(apex, corner(last + 1, 1), corner(last + 1, 2)) == orientation)
            ++last;
        if (last > t) {
            _polygon.clear();
            // A fan that comes back to its start, such as AddDisc's, has its apex inside, so the
            // rim alone is the polygon: 20 points for 20 segments. An open fan needs the apex and
            // its last point too: the quad above gives 0, 1, 2, 3.
            bool closed = samePlace(corner(last, 2), corner(t, 1));
            if (!closed) _polygon.push_back(point(apex));
            for (int k = t; k <= last; ++k)
                _polygon.push_back(point(corner(k, 1)));
            if (!closed) _polygon.push_back(point(corner(last, 2)));
            if (SoftwareRaster::FillMonotone(f, _polygon.data(), int(_polygon.size()), blend)) {
                t = last + 1;
                continue;
            }
        }
        // Reached by a lone triangle, and by a fan for which FillMonotone returned false; t has
        // not moved, so the whole run is filled one triangle at a time.
        for (; t <= last; ++t)
            SoftwareRaster::FillTriangle(f, point(corner(t, 0)), point(corner(t, 1)), point(corner(t, 2)),
                                         blend);
    }
}

void Graphics::DrawTexture(const Texture& texture, Rect rect, Color color) {
    if (Listing()) {
        _list->AddStretch(texture, rect, color, CurrentClip());
        return;
    }
    Touch();
    DrawTextureNow(texture, rect, color);
}

void Graphics::DrawTextureNow(const Texture& texture, Rect rect, Color color) {
    if (!Ready(texture)) return;
    SDL_SetTextureColorMod(texture.Native(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture.Native(), ToByte(color.a));
    SDL_SetTextureBlendMode(texture.Native(), SDL_BLENDMODE_BLEND);
    SDL_FRect dst{rect.x, float(_height) - rect.y - rect.height, rect.width, rect.height};
    SDL_RenderCopyF(_renderer, texture.Native(), nullptr, &dst);
    SDL_SetTextureColorMod(texture.Native(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.Native(), 255);
}

void Graphics::CopyTexture(const Texture& texture, int x, int y, bool opaque) {
    if (Listing()) {
        _list->AddCopy(texture, x, y, opaque, _height, CurrentClip());
        return;
    }
    Touch();
    CopyTextureNow(texture, x, y, opaque);
}

void Graphics::CopyTextureNow(const Texture& texture, int x, int y, bool opaque) {
    if (!Ready(texture)) return;
    SDL_SetTextureBlendMode(texture.Native(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect dst{x, y, texture.Width(), texture.Height()};
    SDL_RenderCopy(_renderer, texture.Native(), nullptr, &dst);
    SDL_SetTextureBlendMode(texture.Native(), SDL_BLENDMODE_BLEND);
}

namespace {
constexpr int kKeptMinimumArea = 64 * 64;  // smaller triangles draw about as fast as they are copied
}

bool Graphics::SameAsKept(const KeptTriangles& keep, std::span<const Vertex> vertices,
                          std::span<const int> indices, const Texture* texture) const {
    // The output size counts because the picture was cut to the output and placed by its height.
    return keep.texture == texture && keep.outputWidth == _width && keep.outputHeight == _height &&
           std::equal(vertices.begin(), vertices.end(), keep.vertices.begin(), keep.vertices.end()) &&
           std::equal(indices.begin(), indices.end(), keep.indices.begin(), keep.indices.end());
}

// Reads the output back into memory and uploads it into a static texture. Null means that
// creating, reading or uploading failed; reuse is taken only when its size fits.
std::shared_ptr<Texture> Graphics::Snapshot(std::shared_ptr<Texture> reuse) {
    if (!reuse || reuse->Width() != _width || reuse->Height() != _height) {
        SDL_Texture* native =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _width, _height);
        if (!native) return nullptr;
        reuse = std::shared_ptr<Texture>(new Texture(native, _width, _height, _alive));
    }
    _snapshotPixels.resize(size_t(_width) * size_t(_height));
    SDL_RenderSetClipRect(_renderer, nullptr);
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, _snapshotPixels.data(),
                                   _width * 4) == 0 &&
              SDL_UpdateTexture(reuse->Native(), nullptr, _snapshotPixels.data(), _width * 4) == 0;
    ApplyClip();
    return ok ? reuse : nullptr;
}

// Replaces the whole output whatever the clip, then continues the triangle count from the
// picture's own.
void Graphics::RestoreFrame(const Texture& snapshot, long triangles) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    CopyTextureNow(snapshot, 0, 0, true);
    ApplyClip();
    _triangles = triangles;
}

void Graphics::DrawTrianglesKept(KeptTriangles& keep, std::span<const Vertex> vertices,
                                 std::span<const int> indices, const Texture* texture,
                                 uint64_t contentSerial) {
    if (vertices.empty()) return;
    if (auto clip = CurrentClip(); clip && (clip->width <= 0.f || clip->height <= 0.f)) return;
    if (Listing()) {
        _list->AddTriangles(vertices, indices, texture, &keep, CurrentClip(), contentSerial);
        return;
    }
    Touch();
    DrawTrianglesKeptNow(keep, vertices, indices, texture);
}

// New triangles are stored and drawn straight the first time. The second identical call without a
// clip makes the picture, and it and later ones copy it, so triangles that differ at each call
// never pay for a picture.
void Graphics::DrawTrianglesKeptNow(KeptTriangles& keep, std::span<const Vertex> vertices,
                                    std::span<const int> indices, const Texture* texture) {
    bool same = SameAsKept(keep, vertices, indices, texture);
    if (!same) {
        keep.vertices.assign(vertices.begin(), vertices.end());
        keep.indices.assign(indices.begin(), indices.end());
        keep.texture = texture;
        keep.outputWidth = _width;
        keep.outputHeight = _height;
        keep.picture.reset();
        keep.unfit = false;
    } else if (!_clips.empty()) {
        // Clipped drawing is left as it is.
    } else if (keep.picture || (!keep.unfit && DrawPicture(keep))) {
        CopyTexture(*keep.picture, keep.x, keep.y, keep.opaque);
        _triangles += long(indices.empty() ? vertices.size() : indices.size()) / 3;
        return;
    }
    DrawTriangles(vertices, indices, texture);
}

// The picture of triangles (in the picture's own pixels) drawn by SDL into a target texture, and its pixels
// read back.
bool Graphics::DrawPictureWithRenderer(std::span<const Vertex> moved, const KeptTriangles& keep, int w, int h,
                                       std::vector<uint32_t>& pixels, std::shared_ptr<Texture>& picture) {
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    picture = std::shared_ptr<Texture>(new Texture(target, w, h, _alive));
    // The target is switched in SDL alone: _target and _width stay, and DrawPicture has already
    // set _height to the picture's.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, target) != 0) return false;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // Fully transparent, so pixels no triangle touches keep alpha 0, which DrawPicture tests for.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // DrawTrianglesKeptNow counts these triangles itself when it copies the picture.
    long triangles = _triangles;
    DrawTriangles(moved, keep.indices, keep.texture);
    _triangles = triangles;
    bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    ApplyClip();
    return read;
}

// Draws the kept triangles into a texture the size of their bounds on the output; false (and unfit) when
// the picture would not give the same pixels or is not worth it.
bool Graphics::DrawPicture(KeptTriangles& keep) {
    // Set first so that each early return leaves it standing; the picture is then not tried again
    // until the triangles, the texture or the output size change.
    keep.unfit = true;
    if (keep.vertices.empty() || !SDL_RenderTargetSupported(_renderer)) return false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vertex& v : keep.vertices) {
        float sy = float(_height) - v.position.y;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    // Whole output pixels around the bounds, within the output: the triangles move by whole pixels only,
    // so they cover exactly the pixels they cover when drawn straight.
    int left = std::max(0, int(std::floor(x0))), top = std::max(0, int(std::floor(y0)));
    int right = std::min(_width, int(std::ceil(x1))), bottom = std::min(_height, int(std::ceil(y1)));
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0 || w * h < kKeptMinimumArea) return false;
    std::vector<Uint32> pixels(size_t(w) * size_t(h));
    std::shared_ptr<Texture> picture;
    // Drawn with the picture's own origin: output pixel (left, top) is the picture's (0, 0).
    int outputHeight = _height;
    // ToScratch flips y with _height, so it holds the picture's height while the picture is drawn
    // and must be restored before the frame is drawn on.
    _height = h;
    // With height 600, top 400 and bottom 500, a corner at y 150 moves to 50 and flips to row 50,
    // which is output row 450 less top.
    std::vector<Vertex> moved(keep.vertices);
    for (Vertex& v : moved)
        v.position = {v.position.x - float(left), v.position.y - float(outputHeight - bottom)};
    bool read = false;
    if (FillsDirectly(keep.texture)) {
        // Filled by the rasterizer that fills the frame, so a copy is pixel for pixel what drawing gives.
        bool opaque = ToScratch(moved);
        // The pixels start at zero, so what stays untouched has alpha 0.
        FillDirectly({pixels.data(), w, w, h, 0, 0, w, h}, keep.indices, !opaque);
        if (SDL_Texture* native =
                SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h)) {
            picture = std::shared_ptr<Texture>(new Texture(native, w, h, _alive));
            SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
            read = SDL_UpdateTexture(native, nullptr, pixels.data(), w * 4) == 0;
        }
    } else {
        read = DrawPictureWithRenderer(moved, keep, w, h, pixels, picture);
    }
    _height = outputHeight;
    // Opaque triangles leave every pixel of the picture either covered (alpha 255) or untouched (0), so a
    // blended copy gives the same pixels as drawing them; a soft edge or see-through colour would not.
    bool covered = true;
    for (Uint32 p : pixels) {
        Uint32 alpha = p >> 24;
        if (alpha != 0xff && alpha != 0) read = false;
        covered = covered && alpha == 0xff;
    }
    if (!read) return false;
    keep.picture = std::move(picture);
    keep.x = left;
    keep.y = top;
    keep.opaque = covered;
    keep.unfit = false;
    return true;
}

void Graphics::DrawRect(Rect rect, Color color, const Texture* texture, Rect uv) {
    // uv y runs down the image while screen y runs up, so the rect's top edge takes uv.y.
    const Vertex quad[4] = {
        {{rect.x, rect.y}, color, {uv.x, uv.YMax()}},
        {{rect.XMax(), rect.y}, color, {uv.XMax(), uv.YMax()}},
        {{rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.y}},
        {{rect.x, rect.YMax()}, color, {uv.x, uv.y}},
    };
    // This order is the one CopyAsRect accepts, and it makes a fan for FillDirectly.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(quad, kQuad, texture);
}

void Graphics::PushClip(Rect rect) {
    // Each entry is already cut by the ones below it, so the top alone is the clip in force and
    // nesting can only shrink it.
    _clips.push_back(_clips.empty() ? rect : Rect::Intersect(_clips.back(), rect));
    ApplyClip();
}

void Graphics::PopClip() {
    assert(!_clips.empty() && "PopClip without PushClip");
    _clips.pop_back();
    ApplyClip();
}

std::optional<Rect> Graphics::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

// Must run again whenever the stack, the height or the target changes. Edges are rounded, not
// sizes, so clips that share an edge leave no gap: one ending at 20.8 and one starting there both
// use 21.
void Graphics::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& c = _clips.back();
    int x0 = int(std::lround(c.x)), x1 = int(std::lround(c.XMax()));
    int y0 = int(std::lround(c.y)), y1 = int(std::lround(c.YMax()));
    SDL_Rect r{x0, _height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &r);
}

std::shared_ptr<Texture> Graphics::LoadTexture(const std::string& filePath) {
    // A failed load is not remembered, so asking again tries the file again; a loaded texture is
    // kept by the cache after its users drop it.
    if (auto it = _cache.find(filePath); it != _cache.end()) return it->second;
    SDL_Surface* surface = IMG_Load(filePath.c_str());
    if (!surface) {
        Log::Error(Str("Graphics: cannot load image ", filePath, ": ", IMG_GetError()));
        return nullptr;
    }
    auto texture = CreateTexture(surface);
    SDL_FreeSurface(surface);
    if (texture) _cache[filePath] = texture;
    return texture;
}

// Copies the surface's pixels; the surface stays the caller's to free.
std::shared_ptr<Texture> Graphics::CreateTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* native = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!native) {
        Log::Error(Str("Graphics: cannot create a texture: ", SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(native, surface->w, surface->h, _alive));
}

// y counts up from the bottom row, and a place outside the output or a failed read gives a default
// pixel. Commands still in the frame list are not drawn yet and do not show.
Color32 Graphics::ReadPixel(int x, int y) const {
    Color32 pixel;
    if (x < 0 || y < 0 || x >= _width || y >= _height) return pixel;
    SDL_Rect r{x, _height - 1 - y, 1, 1};
    Uint8 bytes[4] = {};
    if (SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, bytes, 4) != 0) return pixel;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// The caller owns the surface and frees it; null on failure. Rows run from the top down, unlike
// ReadPixel's y.
SDL_Surface* Graphics::ReadFrame() const {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return nullptr;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

}  // namespace engine
