#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// A small motion a button or a shown object plays on itself: a scale bump or a position hop. Motions are
// data files under "Data/Motion/" that many objects share; they run on real time, so a paused game still
// answers its buttons.
class TweenerData {
public:
    enum class TweenerType { ScaleUpAndDown, BumpUp };
    enum class TweenerTimeType { Duration, Loop };

    virtual ~TweenerData() = default;
    // Plays the motion on tr; onEnd runs when a Duration motion ends (never for a Loop one).
    virtual void Do(engine::Transform& tr, std::function<void()> onEnd) const = 0;

    TweenerType Type() const { return _type; }
    TweenerTimeType Time() const { return _timeType; }
    float Speed() const { return _speed; }

    // The motion stored at a resource path; null with one error line.
    static std::shared_ptr<const TweenerData> Load(const std::string& path);
    // Reads the document of a motion file; null with the error in ctx.
    static std::shared_ptr<const TweenerData> FromFile(const engine::Json& j, engine::ReadContext& ctx);

protected:
    TweenerType _type = TweenerType::ScaleUpAndDown;
    TweenerTimeType _timeType = TweenerTimeType::Duration;
    float _speed = 1.f;
    float _delay = 0.f;

    template <class D, class B>
    static void ReflectBase(B& b) {
        b.Field("_type", &D::_type).Field("_timeType", &D::_timeType);
        b.Field("_speed", &D::_speed).Field("_delay", &D::_delay);
    }
};

// Shrinks to a share of the scale it starts from and grows back.
class TweenerDataScaleChange : public TweenerData {
public:
    void Do(engine::Transform& tr, std::function<void()> onEnd) const override;

    template <class B>
    static void Reflect(B& b) {
        ReflectBase<TweenerDataScaleChange>(b);
        b.Field("_startScale", &TweenerDataScaleChange::_startScale)
            .Field("_startDuration", &TweenerDataScaleChange::_startDuration)
            .Field("_endDuration", &TweenerDataScaleChange::_endDuration);
    }

private:
    float _startScale = 0.8f;
    float _startDuration = 0.2f;
    float _endDuration = 0.2f;
};

// Hops by an offset from where it starts and settles at another.
class TweenerDataPositionChange : public TweenerData {
public:
    void Do(engine::Transform& tr, std::function<void()> onEnd) const override;

    template <class B>
    static void Reflect(B& b) {
        ReflectBase<TweenerDataPositionChange>(b);
        b.Field("_startPlace", &TweenerDataPositionChange::_startPlace)
            .Field("_endPlace", &TweenerDataPositionChange::_endPlace)
            .Field("_startDuration", &TweenerDataPositionChange::_startDuration)
            .Field("_endDuration", &TweenerDataPositionChange::_endDuration);
    }

private:
    engine::Vector3 _startPlace{0.f, 2.f, 0.f};
    engine::Vector3 _endPlace{0.f, 0.f, 0.f};
    float _startDuration = 0.2f;
    float _endDuration = 0.2f;
};

// A motion field in content is the motion's resource path, e.g. "Data/Motion/ButtonClick".
bool ReadValue(const engine::Json& j, std::shared_ptr<const TweenerData>& out, engine::ReadContext& ctx);

}  // namespace game

ENGINE_ENUM_NAMES(game::TweenerData::TweenerType, "ScaleUpAndDown", "BumpUp");
ENGINE_ENUM_NAMES(game::TweenerData::TweenerTimeType, "Duration", "Loop");
