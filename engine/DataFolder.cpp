#include "engine/DataFolder.hpp"

#include <sys/stat.h>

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
    return true;
}

}  // namespace engine
