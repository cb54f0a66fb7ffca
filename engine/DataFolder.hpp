#pragma once
// Where a program keeps its files when it is given no folder, by the XDG rule, and
// how that folder is made.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

using EnvLookup = std::function<const char*(const char*)>;

// $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>. An empty or relative
// XDG_DATA_HOME counts as unset (a relative one would put the files wherever the
// program happened to start); a HOME that is not absolute gives nothing.
std::optional<std::filesystem::path> DefaultDataFolder(std::string_view app, const EnvLookup& env);

// Makes the folder and every missing parent readable by the user alone (0700).
// Existing parents keep their permissions; the folder itself, when others may write
// into it, is tightened to the user alone. False with `ec` set when the folder
// cannot be made, a file stands in its place, it belongs to someone else, or it
// cannot be tightened.
bool CreatePrivateFolder(const std::filesystem::path& dir, std::error_code& ec);

// A folder inside the data folder, made readable by the user alone (0700); an
// existing one that others may read or write is tightened to that. A link, anything
// but a folder, or a folder of someone else in its place is refused (ec set), so
// nothing lands elsewhere.
bool CreatePrivateSubfolder(const std::filesystem::path& dir, std::error_code& ec);

// A sentence for the player and the terminal on why `dir` cannot be used.
std::string FolderProblem(const std::filesystem::path& dir, const std::error_code& ec);

}  // namespace engine
