/*
 * Turns linear progress into eased progress by way of one table of curves. EvaluateEase clamps t,
 * finds the row by the enum value and applies its shape: the In function as it is, mirrored,
 * joined from two halves, or replaced by a function of its own. EaseName and ParseEase read the
 * same table, so a curve's name and formula stay in one row.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float BackC1 = 1.70158f;
constexpr float BackC2 = BackC1 * 1.525f;
// Being one more than BackC1 makes InBack end at 1, since BackC3 - BackC1 = 1.
constexpr float BackC3 = BackC1 + 1.f;
constexpr float ElasticC4 = 2.f * mathf::Pi / 3.f;
constexpr float ElasticC5 = 2.f * mathf::Pi / 4.5f;

// Four parabolas, each meeting the next at 1 because n is d squared. For t = 0.5 the second
// applies: t becomes about -0.045, and 7.5625 * 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The In curve of each power family; Out and InOut are built from it.
float Power(float t, int p) {
    return std::pow(t, float(p));
}
// Mirrors the In curve in both time and value: InQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float OutOf(float (*in)(float), float t) {
    return 1.f - in(1.f - t);
}
// Each half runs the In curve at double speed and half height, and they meet at 0.5. With InQuad,
// 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutOf(float (*in)(float), float t) {
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float InSine(float t) {
    return 1.f - std::cos(t * mathf::Pi * 0.5f);
}
float InQuad(float t) {
    return Power(t, 2);
}
float InCubic(float t) {
    return Power(t, 3);
}
float InQuart(float t) {
    return Power(t, 4);
}
float InQuint(float t) {
    return Power(t, 5);
}
float InExpo(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, and the curve would start with a
    // small jump.
    return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
}
float InCirc(float t) {
    return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
}
float InBack(float t) {
    return BackC3 * t * t * t - BackC1 * t * t;
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

float InElastic(float t) {
    // The formula is slightly off 0 at the start, so both ends are returned outright.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * ElasticC4);
}
float InOutElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    float s = std::sin((20.f * t - 11.125f) * ElasticC5);
    return t < 0.5f ? -std::pow(2.f, 20.f * t - 10.f) * s * 0.5f
                    : std::pow(2.f, -20.f * t + 10.f) * s * 0.5f + 1.f;
}
// Both halves give 0.5 at the middle whatever BackC2 is, so changing it does not break the curve
// in two.
float InOutBack(float t) {
    if (t < 0.5f) return std::pow(2.f * t, 2.f) * ((BackC2 + 1.f) * 2.f * t - BackC2) * 0.5f;
    return (std::pow(2.f * t - 2.f, 2.f) * ((BackC2 + 1.f) * (t * 2.f - 2.f) + BackC2) + 2.f) * 0.5f;
}

struct Curve {
    Ease ease;
    std::string_view name;
    float (*in)(float);  // the family's In curve; Out mirrors it and InOut joins the two halves
    enum Shape { In, Out, InOut, Own } shape;
    float (*own)(float) = nullptr;  // the InOut curves with constants of their own
};

float Identity(float t) {
    return t;
}

// A row's position is its enum value, as CurveOf indexes by it; a new ease needs its row at the
// same place.
constexpr std::array Curves{
    Curve{Ease::Linear, "Linear", Identity, Curve::In},
    Curve{Ease::InSine, "InSine", InSine, Curve::In},
    Curve{Ease::OutSine, "OutSine", InSine, Curve::Out},
    Curve{Ease::InOutSine, "InOutSine", InSine, Curve::InOut},
    Curve{Ease::InQuad, "InQuad", InQuad, Curve::In},
    Curve{Ease::OutQuad, "OutQuad", InQuad, Curve::Out},
    Curve{Ease::InOutQuad, "InOutQuad", InQuad, Curve::InOut},
    Curve{Ease::InCubic, "InCubic", InCubic, Curve::In},
    Curve{Ease::OutCubic, "OutCubic", InCubic, Curve::Out},
    Curve{Ease::InOutCubic, "InOutCubic", InCubic, Curve::InOut},
    Curve{Ease::InQuart, "InQuart", InQuart, Curve::In},
    Curve{Ease::OutQuart, "OutQuart", InQuart, Curve::Out},
    Curve{Ease::InOutQuart, "InOutQuart", InQuart, Curve::InOut},
    Curve{Ease::InQuint, "InQuint", InQuint, Curve::In},
    Curve{Ease::OutQuint, "OutQuint", InQuint, Curve::Out},
    Curve{Ease::InOutQuint, "InOutQuint", InQuint, Curve::InOut},
    Curve{Ease::InExpo, "InExpo", InExpo, Curve::In},
    Curve{Ease::OutExpo, "OutExpo", InExpo, Curve::Out},
    Curve{Ease::InOutExpo, "InOutExpo", InExpo, Curve::InOut},
    Curve{Ease::InCirc, "InCirc", InCirc, Curve::In},
    Curve{Ease::OutCirc, "OutCirc", InCirc, Curve::Out},
    Curve{Ease::InOutCirc, "InOutCirc", InCirc, Curve::InOut},
    Curve{Ease::InBack, "InBack", InBack, Curve::In},
    Curve{Ease::OutBack, "OutBack", InBack, Curve::Out},
    Curve{Ease::InOutBack, "InOutBack", InBack, Curve::Own, InOutBack},
    Curve{Ease::InElastic, "InElastic", InElastic, Curve::In},
    Curve{Ease::OutElastic, "OutElastic", InElastic, Curve::Out},
    Curve{Ease::InOutElastic, "InOutElastic", InElastic, Curve::Own, InOutElastic},
    Curve{Ease::InBounce, "InBounce", InBounce, Curve::In},
    Curve{Ease::OutBounce, "OutBounce", InBounce, Curve::Out},
    Curve{Ease::InOutBounce, "InOutBounce", InBounce, Curve::InOut},
};

constexpr bool InEnumOrder() {
    for (size_t i = 0; i < Curves.size(); ++i)
        if (Curves[i].ease != Ease(i)) return false;
    // Catches rows missing at the end, which the loop cannot see. InOutBounce has to stay the last
    // enum value for this to hold.
    return Curves.size() == size_t(Ease::InOutBounce) + 1;
}
static_assert(InEnumOrder(), "the curve table follows the Ease order");

const Curve& CurveOf(Ease ease) {
    assert(size_t(ease) < Curves.size());
    return Curves[size_t(ease)];
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = mathf::Clamp01(t);
    // Float rounding can leave a formula just off 1, so the end is returned exactly.
    if (t >= 1.f) return 1.f;
    const Curve& c = CurveOf(ease);
    switch (c.shape) {
        case Curve::In:
            return c.in(t);
        case Curve::Out:
            return OutOf(c.in, t);
        case Curve::InOut:
            return InOutOf(c.in, t);
        // Only the Own rows fill in own; it is null in the others.
        case Curve::Own:
            return c.own(t);
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    return CurveOf(ease).name;
}

// The match is exact, capitals included: "outback" is unknown.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const Curve& c : Curves)
        if (c.name == name) return c.ease;
    Log::Error(Str("Unknown ease \"", name, "\""));
    return std::nullopt;
}

}  // namespace engine
