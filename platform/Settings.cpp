/*
 * Holds named text settings and converts them when they are read. Load merges the bundled document
 * first and the data folder's second, so later entries replace earlier ones; MergeFile reads a
 * file and leaves parsing and storing to Merge. The typed readers build on Has and Get and return
 * the caller's fallback when the text does not convert. Each object guards its values with its own
 * mutex, while a separate one guards the shared slot that Current fills on first use.
 */
#include "platform/Settings.hpp"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace platform {

namespace {
// Built on first use, so it is ready even for a caller that runs during static initialisation.
// Hold SlotMutex while using the reference.
std::shared_ptr<Settings>& Slot() {
    static std::shared_ptr<Settings> current;
    return current;
}
std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}
}  // namespace

Settings& Settings::Current() {
    std::lock_guard lock(SlotMutex());
    auto& s = Slot();
    // Runs with the slot mutex held, so two first callers cannot both load; for the same reason
    // Load must not call Current.
    if (!s) s = Load("");
    return *s;
}

void Settings::SetCurrent(std::shared_ptr<Settings> s) {
    std::lock_guard lock(SlotMutex());
    // A reference taken from Current owns nothing, so it stays good only while something still
    // holds the old settings.
    Slot() = std::move(s);
}

std::shared_ptr<Settings> Settings::Load(const std::string& dataDir) {
    auto s = std::make_shared<Settings>();
    if (auto text = engine::Resources::LoadText("settings.xml")) s->Merge(*text, "resources/settings.xml");
    else engine::Log::Error("settings: resources/settings.xml is missing; every setting takes its fallback");
    // With an empty folder the joined path would be a bare settings.xml in the working directory,
    // so the override is skipped.
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::path over = std::filesystem::path(dataDir) / "settings.xml";
        // Anything by that name is looked at, so a pipe or a device there is refused aloud.
        if (std::filesystem::symlink_status(over, ec).type() != std::filesystem::file_type::not_found) s->MergeFile(over);
    }
    return s;
}

// Accepts 1 to 64 bytes of ASCII letters, digits, '_' and '.'; "a-b" is refused.
bool Settings::ValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return true;
}

bool Settings::MergeFile(const std::filesystem::path& file) {
    bool refused = false;
    auto bytes = engine::ReadDataFile(file, kMaxFileBytes, "settings", &refused);
    if (!bytes) {
        if (!refused) engine::Log::Warning("settings: ", file.string(), " cannot be read; ignored");
        return false;
    }
    return Merge(*bytes, file.string());
}

bool Settings::Merge(std::string_view xml, std::string_view origin) {
    // Checked here as well as in MergeFile, since text can also be handed in directly.
    if (xml.size() > kMaxFileBytes) {
        engine::Log::Warning("settings: ", origin, " is too large; ignored");
        return false;
    }
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("settings");
    // Both tests are needed: pugixml can keep a partial tree after a parse error, and a
    // well-formed document can have another root.
    if (!res || !root) {
        engine::Log::Warning("settings: ", origin, " is not a settings document (", res.description(), "); ignored");
        return false;
    }
    // Taken after parsing, so readers wait only while entries are stored, and none of them sees a
    // half-merged document.
    std::lock_guard lock(mutex_);
    for (pugi::xml_node n : root.children("setting")) {
        // A missing attribute reads as an empty string, which ValidName then refuses.
        std::string name = n.attribute("name").value();
        std::string value = n.text().get();
        if (!ValidName(name)) {
            engine::Log::Warning("settings: ", origin, ": an entry with a bad name is skipped");
            continue;
        }
        // The size is measured before trimming, so surrounding white space counts towards the
        // limit.
        if (value.size() > kMaxValueBytes) {
            engine::Log::Warning("settings: ", origin, ": the value of ", name, " is too long; skipped");
            continue;
        }
        values_[name] = Trim(value);
    }
    return true;
}

std::string Settings::Get(std::string_view name, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    // The map's std::less<> lets find take a string_view without building a string.
    auto it = values_.find(name);
    return it == values_.end() ? std::string(fallback) : it->second;
}

bool Settings::Has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return values_.find(name) != values_.end();
}

bool Settings::GetBool(std::string_view name, bool fallback) const {
    // Tells an unset name, which falls back silently, from a set but unusable value, which is
    // logged. Has and Get each lock the mutex, so it must not be held here.
    if (!Has(name)) return fallback;
    std::string v = Get(name);
    if (v == "true" || v == "yes" || v == "1" || v == "on") return true;
    if (v == "false" || v == "no" || v == "0" || v == "off") return false;
    engine::Log::Warning("settings: ", name, " is not a yes/no value; using ", fallback ? "yes" : "no");
    return fallback;
}

long long Settings::GetInt(std::string_view name, long long fallback, long long lo, long long hi) const {
    if (!Has(name)) return fallback;
    std::string v = Get(name);
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(v.c_str(), &end, 10);
    // The end must be the end of the text: "12px" stops after two of four characters and falls
    // back. Empty text passes that test, hence its own check.
    if (v.empty() || errno || end != v.c_str() + v.size() || n < lo || n > hi) {
        engine::Log::Warning("settings: ", name, " needs a whole number from ", lo, " to ", hi, "; using ", fallback);
        return fallback;
    }
    return n;
}

double Settings::GetSeconds(std::string_view name, double fallback, double lo, double hi) const {
    if (!Has(name)) return fallback;
    std::string v = Get(name);
    std::istringstream in(v);
    // Fixes '.' as the decimal point, whatever the global locale is.
    in.imbue(std::locale::classic());
    double d = 0;
    in >> d;
    // Reaching the end of the text shows that all of it was used. The range test is written so
    // that a NaN would fail it too.
    if (v.empty() || in.fail() || !in.eof() || !(d >= lo && d <= hi)) {
        engine::Log::Warning("settings: ", name, " needs a number from ", lo, " to ", hi, "; using ", fallback);
        return fallback;
    }
    return d;
}

std::vector<std::string> Settings::GetList(std::string_view name) const {
    std::vector<std::string> out;
    std::string v = Get(name);
    std::size_t start = 0;
    // The <= allows a last, empty item, and the step past the end stops the loop. "a, b,," gives
    // a, b and two empty items, which are dropped.
    while (start <= v.size()) {
        std::size_t comma = v.find(',', start);
        if (comma == std::string::npos) comma = v.size();
        std::string item = Trim(std::string_view(v).substr(start, comma - start));
        if (!item.empty()) out.push_back(item);
        start = comma + 1;
    }
    return out;
}

void Settings::Set(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    // Stored as given, without the name check, size limit or trimming that Merge applies.
    values_[std::string(name)] = std::string(value);
}

}  // namespace platform
