#pragma once
// Where a program keeps its files when it is given no folder, by the XDG rule, and
// how that folder is made.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

using EnvLookup = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>. An empty or relative
// XDG_DATA_HOME counts as unset (a relative one would put the files wherever the
// program happened to start); a HOME that is not absolute gives nothing.
std::optional<std::filesystem::path> DefaultDataFolder(std::string_view app, const EnvLookup& env);

// Makes the folder and every missing parent readable by the user alone (0700).
// Folders that already exist keep their permissions. False with `ec` set when the
// folder cannot be made or a file stands in its place.
bool CreatePrivateFolder(const std::filesystem::path& dir, std::error_code& ec);

}  // namespace engine
