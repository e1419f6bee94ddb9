/*
 * Backs the shared helpers with the parts that need the JSON library, the camera and the UI
 * system. Writing starts in Dump, which hands an empty JSON value to a callback that fills it
 * through the jsonout functions and then turns it into text. Reading goes the other way: the text
 * is parsed first, then a callback converts the JSON under a read context that collects errors.
 * The rest turns objects in the screen plane, maps world points onto a canvas and walks child
 * objects.
 */
#include "game/core/Utils.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/CharConv.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/data/Tags.h"

namespace game {

namespace jsonout {
void Set(Json& j, bool v) {
    j = v;
}
void Set(Json& j, int v) {
    j = v;
}
void Set(Json& j, float v) {
    char text[32];
    auto end = engine::ToChars(text, text + sizeof text, v).ptr;
    j = std::stod(std::string(text, end));
}
void Set(Json& j, const std::string& v) {
    j = v;
}
void MakeArray(Json& j) {
    j = Json::array();
}
void MakeObject(Json& j) {
    j = Json::object();
}
// The reference points into the array's own storage, so fill the element before appending the next
// one, which may move it.
Json& Append(Json& array) {
    return array.emplace_back();
}
Json& Member(Json& object, const std::string& name) {
    return object[name];
}
}  // namespace jsonout

namespace {

// Degrees counterclockwise from the x axis, ignoring z: from (0, 0) to (0, 2) gives 90. Equal
// points give 0.
float AngleTowards(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * float(180.0 / M_PI);
}

void SetZ(engine::Transform& object, float degrees) {
    object.SetEulerAngles({0.f, 0.f, degrees});
}

}  // namespace

void Utils::RotateZ(engine::Transform& object, engine::Vector3 point) {
    SetZ(object, AngleTowards(object.Position(), point));
}

// Swapping the arguments measures from the point to the object, so an object at the origin with
// the point at (1, 0) turns to 180.
void Utils::RotateReverseZ(engine::Transform& object, engine::Vector3 point) {
    SetZ(object, AngleTowards(point, object.Position()));
}

void Utils::RotateZExtraOffset(engine::Transform& object, engine::Vector3 point, float offset) {
    SetZ(object, AngleTowards(object.Position(), point) + offset);
}

engine::GameObject* Utils::GetChildObject(const engine::Transform* parent, int index) {
    if (!parent || index < 0 || index >= parent->ChildCount()) return nullptr;
    return &parent->GetChild(index)->gameObject();
}

engine::Vector3 Utils::WorldToUISpace(const engine::Canvas& canvas, engine::Vector3 worldPoint) {
    auto* main = engine::Camera::Main();
    if (!main) return worldPoint;
    engine::Vector3 screen = main->WorldToScreenPoint(worldPoint);
    engine::Vector2 local;
    engine::UiSystem::ScreenToLocal(canvas.transform(), {screen.x, screen.y}, local);
    return canvas.transform().TransformPoint({local.x, local.y, 0.f});
}

engine::GameObject* Utils::FindUiCamera() {
    for (auto* go : engine::World::Get().FindGameObjectsWithTag(data::Tags::UiCamera))
        if (go->GetComponent<engine::Camera>()) return go;
    auto* main = engine::Camera::Main();
    return main ? &main->gameObject() : nullptr;
}

void Utils::ClearChildObjects(engine::Transform& parent) {
    for (engine::Transform* child : parent.Children())
        engine::Destroy(&child->gameObject());
}

void Utils::SetLayerToAll(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().Children())
        SetLayerToAll(child->gameObject(), layer);
}

std::string Utils::Dump(const std::function<void(Json&)>& write, Formatting formatting) {
    Json j;
    write(j);
    // An indent of -1 makes the library write everything on one line.
    return j.dump(formatting == Formatting::Indented ? 4 : -1);
}

bool Utils::Parse(const std::string& text, const std::string& source,
                  const std::function<bool(const Json&, engine::ReadContext&)>& read, std::string& error) {
    Json j;
    std::string reason;
    std::string where = source.empty() ? "json" : source;
    if (!engine::json::Parse(text, j, reason)) {
        error = where + ": not valid JSON (" + reason + ")";
        return false;
    }
    engine::ReadContext ctx(where);
    // A record saved by a newer build keeps what this build knows of it.
    ctx.SetSkipUnknownFields(true);
    if (engine::ReadGuarded(ctx, [&] { return read(j, ctx); })) return true;
    error = ctx.ErrorLine();
    return false;
}

bool Utils::ParseEntries(const std::string& text, const std::string& source,
                         const std::function<bool(const Json&, engine::ReadContext&)>& read) {
    Json j;
    std::string reason;
    if (!engine::json::Parse(text, j, reason) || !engine::json::IsArray(j)) return false;
    for (size_t i = 0; i < engine::json::Size(j); ++i) {
        // A fresh context for each entry keeps one entry's error out of the next.
        engine::ReadContext ctx(source);
        ctx.SetSkipUnknownFields(true);
        // The result is dropped on purpose: a failed entry is skipped, and the function still
        // returns true even if no entry was readable.
        engine::ReadGuarded(ctx, [&] { return read(engine::json::At(j, i), ctx); });
    }
    return true;
}

}  // namespace game
