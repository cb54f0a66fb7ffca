#include "engine/DataFolder.hpp"

#include "engine/Log.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace engine {

namespace {
std::optional<std::filesystem::path> Absolute(const char* value) {
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}
// Others' write access to a folder of the game's files would let them swap any file
// in it: such a folder is narrowed to the user alone, or refused. `loose` are the
// permission bits that narrow it: others' writing for the data folder (its owner
// may have chosen to show it), any access of others for a folder the game keeps inside.
bool Tighten(const std::filesystem::path& dir, bool refuseLink, mode_t loose, std::error_code& ec) {
    struct stat st {};
    if ((refuseLink ? ::lstat(dir.c_str(), &st) : ::stat(dir.c_str(), &st)) != 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        ec = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    if ((st.st_mode & loose) == 0) return true;
    if (::chmod(dir.c_str(), 0700) != 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    Log::Warning("data folder: ", dir.string(), (st.st_mode & 022) ? " could be changed" : " could be read",
                 " by other users; it is now the user's alone");
    return true;
}
}  // namespace

std::optional<std::filesystem::path> DefaultDataFolder(std::string_view app, const EnvLookup& env) {
    if (auto xdg = Absolute(env("XDG_DATA_HOME"))) return *xdg / app;
    if (auto home = Absolute(env("HOME"))) return *home / ".local" / "share" / app;
    return std::nullopt;
}

bool CreatePrivateFolder(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (dir.empty()) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // Walk down from the outermost missing folder so each one we make gets 0700
    // from mkdir itself, with no moment at the umask's wider permissions.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = dir.lexically_normal(); !p.empty(); p = p.parent_path()) {
        std::error_code probe;
        const auto st = std::filesystem::status(p, probe);
        if (std::filesystem::is_directory(st)) break;
        if (std::filesystem::exists(st)) {
            ec = std::make_error_code(std::errc::not_a_directory);
            return false;
        }
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return Tighten(dir, false, 022, ec);
}

bool CreatePrivateSubfolder(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (dir.has_parent_path() && !CreatePrivateFolder(dir.parent_path(), ec)) return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    return Tighten(dir, true, 077, ec);
}

std::string FolderProblem(const std::filesystem::path& dir, const std::error_code& ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return "The folder " + dir.string() +
               " can be changed by other users and cannot be made private; the game does not use it.";
    return "The folder " + dir.string() + " cannot be used (" + ec.message() + ").";
}

}  // namespace engine
