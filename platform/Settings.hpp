#pragma once
// The game's settings: addresses, package ids, campaign names, keys and the desktop
// stand-ins' switches. resources/settings.xml holds every value; a settings.xml in
// the data folder overrides it entry by entry, so a player or a test changes one
// value without copying the rest.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings {
public:
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxValueBytes = 4096;

    // The settings every part reads: resources/settings.xml until others are installed.
    static Settings& Current();
    static void SetCurrent(std::shared_ptr<Settings> s);
    // resources/settings.xml, then `dataDir`/settings.xml over it when that exists.
    static std::shared_ptr<Settings> Load(const std::string& dataDir);

    // Reads <settings><setting name="...">value</setting>...</settings>; entries
    // replace earlier ones of the same name. A file that is not such a document,
    // or an entry with a bad name or an oversized value, is skipped with a log line
    // naming `origin`; the rest stays. Returns whether the document was read.
    bool Merge(std::string_view xml, std::string_view origin);
    bool MergeFile(const std::filesystem::path& file);

    std::string Get(std::string_view name, std::string_view fallback = "") const;
    bool Has(std::string_view name) const;
    // "true", "yes", "1" and "on" are true, "false", "no", "0" and "off" false;
    // anything else is the fallback (logged).
    bool GetBool(std::string_view name, bool fallback) const;
    // A whole number inside [lo, hi]; anything else is the fallback (logged).
    long long GetInt(std::string_view name, long long fallback, long long lo, long long hi) const;
    double GetSeconds(std::string_view name, double fallback, double lo, double hi) const;
    // A comma-separated list, each item trimmed, empty items dropped.
    std::vector<std::string> GetList(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);

    static bool ValidName(std::string_view name);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
