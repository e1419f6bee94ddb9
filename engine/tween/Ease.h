#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The easing curves tweens shape their progress with; OutQuad is the default.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in [0, 1]; every curve maps 0 to 0 and 1 to 1 (Back and Elastic overshoot between).
float EvaluateEase(Ease ease, float t);

// The curve's name as content writes it ("OutBack").
std::string_view EaseName(Ease ease);

// Looks a curve up by name; an unknown name logs one error line and gives nothing.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
