#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

// One frame's drawing kept as a list of commands, so that what draws exactly as in the frames before can be
// put back from a picture of them instead of being drawn again: the sky, the ground, the walls and the
// panels that stand still, while clouds drift and characters walk in front of them. A command goes into the
// picture when the last frame drew the same and nothing drawn differently before it overlaps it; at every
// pixel the picture's commands then come before the others, as in the frame's own order, so the frame put
// together is the frame drawn. A picture serves while every command in it is drawn again and lies under
// nothing new; another is taken when it fails, or when clearly more stands still than it holds.
class FrameList {
public:
    enum class Kind : uint8_t { Clear, Triangles, Kept, Copy, Stretch };

    // A screen-aligned box in the frame's pixels (y up); empty when nothing is drawn.
    struct Box {
        float x0 = 0.f, y0 = 0.f, x1 = -1.f, y1 = -1.f;
        bool Empty() const { return x1 < x0 || y1 < y0; }
        bool Overlaps(const Box& o) const {
            return !Empty() && !o.Empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
        }
    };

    struct Command {
        Kind kind = Kind::Clear;
        bool opaque = false;
        bool clipped = false;
        bool changing = false;  // reads a picture that is drawn anew under the same name (a camera's)
        Rect clip;
        Color color;
        Rect rect;
        int x = 0, y = 0;
        const Texture* texture = nullptr;
        uint64_t textureSerial = 0;
        KeptTriangles* keep = nullptr;
        uint32_t vertexBegin = 0, vertexCount = 0, indexBegin = 0, indexCount = 0;
        uint64_t contentSerial = 0;
        uint64_t hash = 0;
        Box box;
    };

    // What the frame does with its picture.
    struct Plan {
        bool restore = false;      // put the picture back, then draw the rest
        bool takePicture = false;  // draw the still commands, take the picture, then the rest
    };

    void AddClear(Color color);
    // contentSerial: the caller's number for these vertices and indices (see Graphics::DrawTrianglesKept),
    // hashed instead of them; 0 when it has none.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                      KeptTriangles* keep, const std::optional<Rect>& clip, uint64_t contentSerial = 0);
    void AddCopy(const Texture& texture, int x, int y, bool opaque, int frameHeight,
                 const std::optional<Rect>& clip);
    void AddStretch(const Texture& texture, Rect rect, Color color, const std::optional<Rect>& clip);

    // Sorts the frame's commands into the still ones and the rest; havePicture tells whether the picture of
    // the last still commands can be put back on this output.
    Plan Partition(bool havePicture);
    const std::vector<uint32_t>& Still() const { return _still; }
    const std::vector<uint32_t>& Front() const { return _front; }
    const std::vector<Command>& Commands() const { return _commands; }
    std::span<const Vertex> VerticesOf(const Command& c) const {
        return {_vertices.data() + c.vertexBegin, c.vertexCount};
    }
    std::span<const int> IndicesOf(const Command& c) const {
        return {_indices.data() + c.indexBegin, c.indexCount};
    }
    // The still commands are now in the picture.
    void KeepStillAsPicture();
    void ForgetPicture() { _picture.commands.clear(); }
    // The boxes where this frame differs from the one held on the output, found command by command in
    // their order: anywhere else the same commands draw every pixel in the same order. False when no frame
    // is held or a command reads a picture drawn anew.
    bool FindChanges();
    const std::vector<Box>& Changes() const { return _changes; }
    // The output no longer shows the frame held.
    void ForgetHeld() { _held.commands.clear(); }
    // Remembers what this frame drew and empties the list for the next one; the frame is held as the
    // output's.
    void EndFrame();
    // Empties the list and remembers nothing of it for the picture; the frame is held as the output's.
    void Discard();

private:
    struct Stored {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    Command& Add(Kind kind, const std::optional<Rect>& clip, const Texture* texture);
    void Finish(Command& c);
    bool Under(const Box& box) const;
    void AddFrontBox(const Box& box);
    template <class Keeps>
    void Split(std::vector<uint32_t>& still, std::vector<uint32_t>& front, Keeps keeps);
    bool IsPictured(const Command& a, size_t k) const;
    static bool Same(const Command& a, const FrameList& one, const Command& b, const Stored& other);

    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<uint32_t> _still, _front;
    std::vector<uint32_t> _pictureStill, _pictureFront;
    std::vector<Box> _frontBoxes, _changes;
    std::vector<uint64_t> _lastHashes;  // everything the last frame drew, sorted
    Stored _picture;
    Stored _held;  // the last frame drawn whole onto the output
};

}  // namespace engine
