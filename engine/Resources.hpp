#pragma once
// Read-only game resources under resources/, loaded by relative path.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.hpp"

namespace engine {

struct Resources {
    // The folder resources are read from: $VELLOP_RESOURCES, else resources/ beside
    // the program, else the source tree's.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // A resource's file, or nullopt for a path that would leave the folder
    // (absolute, "..", backslashes or control characters) or does not exist.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    static std::optional<std::string> LoadText(std::string_view relative);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view relative);
    // A clip by name: "Sounds/click" finds Sounds/click.wav or .ogg. Cached.
    static AudioClipPtr LoadClip(std::string_view name);
    // Drops cached clips nothing else holds; returns how many were dropped.
    static int UnloadUnusedAssets();
    static bool IsSafeRelative(std::string_view relative);
};

struct Application {
    // The folder every file the game writes goes to.
    static std::string persistentDataPath();
    static void Quit();
};

}  // namespace engine
