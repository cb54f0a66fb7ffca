/*
 * Finds the resource folder, turns relative names into files under it, and keeps loaded audio
 * clips by name. LoadText reads through LoadBytes, and both that and LoadClip go through Resolve,
 * which refuses a bad path before it asks the disk. One mutex guards the root and the clips. The
 * Application functions ask for the current engine and manage without one: the path is then empty
 * and Quit does nothing.
 */
#include "engine/Resources.hpp"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <unistd.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct ResourceState {
    std::mutex mutex;
    fs::path root;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};
ResourceState& State() {
    static ResourceState s;
    return s;
}

fs::path FindRoot() {
    if (const char* env = std::getenv("VELLOP_RESOURCES"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the program's folder: /a/bin/game tries /a/bin/resources, /a/resources, then
        // /resources. The root is its own parent, so without the break the loop would not end.
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "resources", ec)) return dir / "resources";
            if (dir == dir.root_path()) break;
        }
    }
    return fs::path(VELLOP_SOURCE_DIR) / "resources";
}
}  // namespace

const fs::path& Resources::Root() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.root.empty()) s.root = FindRoot();
    return s.root;
}

void Resources::SetRoot(fs::path root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
    // Cached clips came from the old folder, so the names must be looked up again.
    s.clips.clear();
}

bool Resources::IsSafeRelative(std::string_view rel) {
    if (rel.empty() || rel.size() > 512 || rel.front() == '/') return false;
    for (char c : rel)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\') return false;
    std::string_view rest = rel;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // Whole parts are compared: "a/../b" is refused, "a..b" passes.
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view rel) {
    if (!IsSafeRelative(rel)) {
        Log::Warning("resource path refused: ", rel);
        return std::nullopt;
    }
    fs::path p = Root() / fs::path(std::string(rel));
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view rel) {
    auto p = Resolve(rel);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view rel) {
    auto b = LoadBytes(rel);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

int Resources::UnloadUnusedAssets() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A count of 1 is the map's own hold. A null entry counts 0 and stays.
    return int(std::erase_if(s.clips, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

AudioClipPtr Resources::LoadClip(std::string_view name) {
    auto& s = State();
    {
        // Released before Resolve, which locks the same mutex through Root; holding it on would
        // deadlock.
        std::lock_guard lock(s.mutex);
        if (auto it = s.clips.find(name); it != s.clips.end()) return it->second;
    }
    AudioClipPtr clip;
    for (const char* ext : {".wav", ".ogg"}) {
        if (auto p = Resolve(std::string(name) + ext)) {
            clip = LoadAudioClip(p->string());
            break;
        }
    }
    std::lock_guard lock(s.mutex);
    // A name without a file is stored as null too, so later calls return null without asking the
    // disk until SetRoot clears the map.
    s.clips.emplace(std::string(name), clip);
    return clip;
}

std::string Application::persistentDataPath() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->config().dataDir : std::string();
}

void Application::Quit() {
    if (Engine* e = Engine::CurrentOrNull()) e->RequestQuit();
}

}  // namespace engine
