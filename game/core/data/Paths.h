/*
 * Gathers folder prefixes as compile-time constants; each ends with a slash, so an asset name can
 * be appended directly.
 */
#pragma once

namespace game::data {

// Resource folders the game loads from.
struct Paths {
    static constexpr const char* AudioFolder = "Game/Audio/";
    static constexpr const char* WindowsFolder = "Game/Prefabs/Windows/";
    static constexpr const char* SingletonFolder = "Game/Prefabs/Singleton/";
    static constexpr const char* CupidonBowSkinsFolder = "Game/Cupidon/Bow/";
    static constexpr const char* CupidonBowArrowSkinsFolder = "Game/Prefabs/Level/Arrows/";
};

}  // namespace game::data
