#include "engine/render/FrameList.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Boxes of what draws differently; past this many they are merged (a larger box only keeps more out of the
// picture).
constexpr size_t kMostFrontBoxes = 64;
// A new picture is taken once this many more commands stand still than the one in use holds.
constexpr size_t kRetakeAfter = 8;

uint64_t MixWord(uint64_t h, uint64_t w) {
    h = (h ^ w) * 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 29);
}

// A fast hash of plain bytes: long runs (a shape's vertices) in four lanes of eight bytes, whose multiplies
// overlap, then eight at a time.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    if (size >= 32) {
        uint64_t lane[4] = {h, h ^ 0x243f6a8885a308d3ull, h ^ 0x13198a2e03707344ull,
                            h ^ 0xa4093822299f31d0ull};
        for (; size >= 32; p += 32, size -= 32) {
            uint64_t w[4];
            std::memcpy(w, p, 32);
            for (int i = 0; i < 4; ++i)
                lane[i] = MixWord(lane[i], w[i]);
        }
        h = MixWord(MixWord(MixWord(lane[0], lane[1]), lane[2]), lane[3]);
    }
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    for (; size > 0; ++p, --size)
        h = (h ^ *p) * 0x100000001b3ull;
    return h;
}

template <class T>
uint64_t MixValue(uint64_t h, const T& v) {
    return Mix(h, &v, sizeof v);
}

FrameList::Box Intersect(const FrameList::Box& b, const Rect& clip) {
    return {std::max(b.x0, clip.x), std::max(b.y0, clip.y), std::min(b.x1, clip.XMax()),
            std::min(b.y1, clip.YMax())};
}

FrameList::Box Union(const FrameList::Box& a, const FrameList::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool SameSettings(const FrameList::Command& a, const FrameList::Command& b) {
    return a.kind == b.kind && a.opaque == b.opaque && a.clipped == b.clipped && !a.changing && !b.changing &&
           (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                           a.clip.height == b.clip.height)) &&
           a.color == b.color && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.x == b.x && a.y == b.y &&
           a.textureSerial == b.textureSerial && a.vertexCount == b.vertexCount &&
           a.indexCount == b.indexCount;
}

}  // namespace

FrameList::Command& FrameList::Add(Kind kind, const std::optional<Rect>& clip, const Texture* texture) {
    Command& c = _commands.emplace_back();
    c.kind = kind;
    c.texture = texture;
    c.textureSerial = texture ? texture->Serial() : 0;
    c.changing = texture && texture->Changing();
    c.clipped = clip.has_value();
    if (clip) c.clip = *clip;
    c.vertexBegin = uint32_t(_vertices.size());
    c.indexBegin = uint32_t(_indices.size());
    return c;
}

// The hash covers everything that makes the command's pixels, its box what it can touch.
void FrameList::Finish(Command& c) {
    uint64_t h = 0xcbf29ce484222325ull;
    h = MixValue(h, c.kind);
    h = MixValue(h, c.opaque);
    h = MixValue(h, c.clipped);
    if (c.clipped) h = MixValue(h, c.clip);
    h = MixValue(h, c.color);
    h = MixValue(h, c.rect);
    h = MixValue(h, c.x);
    h = MixValue(h, c.y);
    h = MixValue(h, c.textureSerial);
    h = MixValue(h, c.vertexCount);
    h = MixValue(h, c.indexCount);
    if (c.contentSerial) {
        h = MixValue(h, c.contentSerial);
    } else {
        h = Mix(h, _vertices.data() + c.vertexBegin, c.vertexCount * sizeof(Vertex));
        h = Mix(h, _indices.data() + c.indexBegin, c.indexCount * sizeof(int));
    }
    c.hash = h;
    if (c.clipped) c.box = Intersect(c.box, c.clip);
}

void FrameList::AddClear(Color color) {
    Command& c = Add(Kind::Clear, std::nullopt, nullptr);
    c.color = color;
    c.box = {-1e30f, -1e30f, 1e30f, 1e30f};
    Finish(c);
}

void FrameList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                             const Texture* texture, KeptTriangles* keep, const std::optional<Rect>& clip,
                             uint64_t contentSerial) {
    Command& c = Add(keep ? Kind::Kept : Kind::Triangles, clip, texture);
    c.keep = keep;
    c.contentSerial = contentSerial;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    c.vertexCount = uint32_t(vertices.size());
    c.indexCount = uint32_t(indices.size());
    Box box;
    if (!vertices.empty()) {
        box = {vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
               vertices[0].position.y};
        for (const auto& v : vertices) {
            box.x0 = std::min(box.x0, v.position.x);
            box.y0 = std::min(box.y0, v.position.y);
            box.x1 = std::max(box.x1, v.position.x);
            box.y1 = std::max(box.y1, v.position.y);
        }
    }
    // A pixel around it, so it holds every pixel the triangles touch.
    if (!box.Empty()) box = {box.x0 - 1.f, box.y0 - 1.f, box.x1 + 1.f, box.y1 + 1.f};
    c.box = box;
    Finish(c);
}

void FrameList::AddCopy(const Texture& texture, int x, int y, bool opaque, int frameHeight,
                        const std::optional<Rect>& clip) {
    Command& c = Add(Kind::Copy, clip, &texture);
    c.x = x;
    c.y = y;
    c.opaque = opaque;
    float top = float(frameHeight - y);
    c.box = {float(x), top - float(texture.Height()), float(x + texture.Width()), top};
    Finish(c);
}

void FrameList::AddStretch(const Texture& texture, Rect rect, Color color, const std::optional<Rect>& clip) {
    Command& c = Add(Kind::Stretch, clip, &texture);
    c.rect = rect;
    c.color = color;
    c.box = {rect.x - 1.f, rect.y - 1.f, rect.XMax() + 1.f, rect.YMax() + 1.f};
    Finish(c);
}

bool FrameList::Under(const Box& box) const {
    return std::any_of(_frontBoxes.begin(), _frontBoxes.end(), [&](const Box& f) { return f.Overlaps(box); });
}

// Past the limit a box joins the one it grows least, so boxes far apart stay apart.
void FrameList::AddFrontBox(const Box& box) {
    if (box.Empty()) return;
    if (_frontBoxes.size() < kMostFrontBoxes) {
        _frontBoxes.push_back(box);
        return;
    }
    auto area = [](const Box& b) { return double(b.x1 - b.x0) * double(b.y1 - b.y0); };
    Box* best = nullptr;
    double bestGrowth = 0.0;
    for (Box& f : _frontBoxes) {
        double growth = area(Union(f, box)) - area(f);
        if (!best || growth < bestGrowth) best = &f, bestGrowth = growth;
    }
    *best = Union(*best, box);
}

// Splits the frame's commands: one goes into still when it lies under nothing put in front before it and
// keeps(c) says so (keeps is asked only then); the rest go in front.
template <class Keeps>
void FrameList::Split(std::vector<uint32_t>& still, std::vector<uint32_t>& front, Keeps keeps) {
    still.clear();
    front.clear();
    _frontBoxes.clear();
    for (uint32_t i = 0; i < _commands.size(); ++i) {
        const Command& c = _commands[i];
        if (!Under(c.box) && keeps(c)) {
            still.push_back(i);
        } else {
            front.push_back(i);
            AddFrontBox(c.box);
        }
    }
}

FrameList::Plan FrameList::Partition(bool havePicture) {
    Plan plan;
    // The picture's commands, found in the frame in their order, each under nothing drawn before it that
    // is not in the picture (a command that stood still since the picture was taken is drawn after it, so
    // what follows in the picture must not lie under it either).
    bool pictured = false;
    if (havePicture && !_picture.commands.empty()) {
        size_t next = 0;
        Split(_pictureStill, _pictureFront, [&](const Command& c) {
            if (next == _picture.commands.size() || !IsPictured(c, next)) return false;
            ++next;
            return true;
        });
        pictured = next == _picture.commands.size();
    }
    // The still commands of a picture to take: the ones the last frame drew too.
    Split(_still, _front, [&](const Command& c) {
        return !c.changing && std::binary_search(_lastHashes.begin(), _lastHashes.end(), c.hash);
    });
    // A new picture only when it would hold clearly more than the one in use.
    if (pictured && _still.size() < _pictureStill.size() + kRetakeAfter) {
        std::swap(_still, _pictureStill);
        std::swap(_front, _pictureFront);
        plan.restore = true;
        return plan;
    }
    // The picture is a whole frame: it must begin with the clear that every frame begins with, and hold
    // more than that clear.
    plan.takePicture = _still.size() > 1 && _still.front() == 0 && _commands.front().kind == Kind::Clear;
    return plan;
}

bool FrameList::IsPictured(const Command& a, size_t k) const {
    return Same(a, *this, _picture.commands[k], _picture);
}

bool FrameList::Same(const Command& a, const FrameList& one, const Command& b, const Stored& other) {
    // Counts are equal once the settings are: an empty range has nothing to compare (and may have no data),
    // and one numbered by its caller is the same under the same number.
    if (a.hash != b.hash || !SameSettings(a, b)) return false;
    if (a.contentSerial && a.contentSerial == b.contentSerial) return true;
    return (a.vertexCount == 0 ||
            std::memcmp(one._vertices.data() + a.vertexBegin, other.vertices.data() + b.vertexBegin,
                        a.vertexCount * sizeof(Vertex)) == 0) &&
           (a.indexCount == 0 ||
            std::memcmp(one._indices.data() + a.indexBegin, other.indices.data() + b.indexBegin,
                        a.indexCount * sizeof(int)) == 0);
}

bool FrameList::FindChanges() {
    _changes.clear();
    if (_held.commands.empty()) return false;
    const size_t n = std::max(_commands.size(), _held.commands.size());
    for (size_t i = 0; i < n; ++i) {
        const Command* now = i < _commands.size() ? &_commands[i] : nullptr;
        const Command* then = i < _held.commands.size() ? &_held.commands[i] : nullptr;
        if (now && now->changing) return false;
        if (now && then && Same(*now, *this, *then, _held)) continue;
        for (const Command* c : {now, then})
            if (c && !c->box.Empty()) _changes.push_back(c->box);
    }
    return true;
}

void FrameList::KeepStillAsPicture() {
    _picture.commands.clear();
    _picture.vertices.clear();
    _picture.indices.clear();
    for (uint32_t i : _still) {
        Command c = _commands[i];
        auto vertices = VerticesOf(c);
        auto indices = IndicesOf(c);
        c.vertexBegin = uint32_t(_picture.vertices.size());
        c.indexBegin = uint32_t(_picture.indices.size());
        c.texture = nullptr;  // only its serial is compared: the texture itself may be gone by then
        c.keep = nullptr;
        _picture.vertices.insert(_picture.vertices.end(), vertices.begin(), vertices.end());
        _picture.indices.insert(_picture.indices.end(), indices.begin(), indices.end());
        _picture.commands.push_back(c);
    }
}

void FrameList::EndFrame() {
    _lastHashes.clear();
    for (const auto& c : _commands)
        _lastHashes.push_back(c.hash);
    std::sort(_lastHashes.begin(), _lastHashes.end());
    Discard();
}

void FrameList::Discard() {
    // The held frame's buffers are reused for the next one.
    std::swap(_commands, _held.commands);
    std::swap(_vertices, _held.vertices);
    std::swap(_indices, _held.indices);
    for (Command& c : _held.commands)
        c.texture = nullptr, c.keep = nullptr;  // only compared by serial: they may be gone by then
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
