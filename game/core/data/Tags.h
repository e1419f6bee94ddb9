#pragma once

namespace game::data {

// Object tags the game searches for.
struct Tags {
    static constexpr const char* UiCamera = "UiCamera";
};

}  // namespace game::data
