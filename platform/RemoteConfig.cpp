/*
 * Serves remote configuration values from three layers, and answers cloud function calls beside
 * them. Fetch stores its result in fetched_ through Fetched, Activate copies that to active_, and
 * the readers look in active_ first and then in defaults_, so a fetch changes nothing a reader
 * sees until Activate runs. The desktop fetch parses a local file with ParseFlatJsonObject, while
 * the fakes serve preset answers. One mutex guards the three maps, and completions are posted to
 * the engine's main-thread queue.
 */
#include "platform/RemoteConfig.hpp"

#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/FileAccess.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"

namespace platform {

using ConfigSlot = ServiceSlot<RemoteConfig, FakeRemoteConfig>;
RemoteConfig& RemoteConfig::Current() { return ConfigSlot::Get(); }
void RemoteConfig::SetCurrent(std::shared_ptr<RemoteConfig> r) { ConfigSlot::Set(std::move(r)); }

using FunctionSlot = ServiceSlot<CloudFunction, FakeCloudFunction>;
CloudFunction& CloudFunction::Current() { return FunctionSlot::Get(); }
void CloudFunction::SetCurrent(std::shared_ptr<CloudFunction> c) { FunctionSlot::Set(std::move(c)); }

void RemoteConfig::Later(std::function<void()> fn) {
    // Without a current engine there is no queue, and `fn` is dropped without running.
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(std::move(fn));
}

void RemoteConfig::SetDefaults(Values defaults, std::function<void()> done) {
    {
        // The inner block releases the mutex before the completion is posted, so the lock covers
        // only the change of the map.
        std::lock_guard lock(mutex_);
        defaults_ = std::move(defaults);
    }
    if (done) Later(std::move(done));
}

void RemoteConfig::Fetched(Values v) {
    std::lock_guard lock(mutex_);
    fetched_ = std::move(v);
}

void RemoteConfig::Activate(std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        // Copies the whole map, so a key absent from the last fetch falls back to its default, and
        // a second Activate gives the same values. Before the first successful fetch this leaves
        // active_ empty.
        active_ = fetched_;
    }
    if (done) Later(std::move(done));
}

std::string RemoteConfig::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // Being present is what counts, not having text: an active empty value, such as one read from
    // null, hides a default of "x".
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

bool RemoteConfig::Has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return active_.count(key) > 0 || defaults_.count(key) > 0;
}

bool RemoteConfig::GetBool(const std::string& key) const {
    // GetString takes the mutex itself, and std::mutex is not recursive, so it must not be held
    // here. The match is exact: "True" and "yes" read as false.
    std::string v = GetString(key);
    return v == "true" || v == "1";
}

namespace {

// A cursor over text it does not own, so the text must outlive it. A failed String or Value can
// leave `i` partway through a token; callers give up then instead of trying another reading.
struct JsonReader {
    std::string_view s;
    std::size_t i = 0;
    void Space() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    // Skips white space even when `c` does not follow, but leaves the other character unread, so
    // the caller can try a different one, as the parser does with ',' and then '}'.
    bool Eat(char c) {
        Space();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Writes one code point as one to four bytes: the lead byte carries the top bits and each
    // later byte six more. For example 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). String
    // refuses lone surrogates before calling this.
    static void Utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) out += char(cp);
        else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(unsigned& v) {
        // All four digits must be there before the first is read, which keeps s[i++] in range.
        if (i + 4 > s.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    std::optional<std::string> String() {
        if (!Eat('"')) return std::nullopt;
        std::string out;
        while (i < s.size()) {
            char c = s[i++];
            if (c == '"') return out;
            // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 text, would
            // be negative and be refused as control characters.
            if ((unsigned char)c < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) return std::nullopt;
            char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp;
                    if (!Hex4(cp)) return std::nullopt;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned lo;
                        if (i + 2 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return std::nullopt;
                        i += 2;
                        if (!Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return std::nullopt;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        // A low half with no high half before it stands for no character.
                        return std::nullopt;
                    }
                    Utf8(out, cp);
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Reads one scalar as text. An object or array matches no branch, yields no digits and so
    // returns nullopt, which keeps the format flat.
    std::optional<std::string> Value() {
        Space();
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '"') return String();
        for (std::string_view word : {std::string_view("true"), std::string_view("false"), std::string_view("null")}) {
            // Only the start is compared, so "truex" passes here as "true"; the parser then meets
            // the x where it needs ',' or '}' and fails.
            if (s.substr(i, word.size()) == word) {
                i += word.size();
                // null becomes an empty string, not nullopt, so its key is still stored.
                return word == "null" ? std::string() : std::string(word);
            }
        }
        std::size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        bool digits = false;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                                s[i] == '+' || s[i] == '-')) {
            digits = digits || (s[i] >= '0' && s[i] <= '9');
            ++i;
        }
        if (!digits) return std::nullopt;
        // The number keeps its written form: -1.5e3 comes out as that text, with no rounding.
        return std::string(s.substr(start, i - start));
    }
};

}  // namespace

std::optional<RemoteConfig::Values> ParseFlatJsonObject(std::string_view text) {
    JsonReader r{text};
    RemoteConfig::Values out;
    if (!r.Eat('{')) return std::nullopt;
    if (!r.Eat('}')) {
        // A comma must be followed by another key, so {"a":1,} fails when String finds the brace.
        do {
            auto key = r.String();
            if (!key || !r.Eat(':')) return std::nullopt;
            auto value = r.Value();
            if (!value) return std::nullopt;
            // When a key is repeated, the last value wins.
            out[*key] = *value;
        } while (r.Eat(','));
        if (!r.Eat('}')) return std::nullopt;
    }
    r.Space();
    // Only white space may follow the closing brace; any other text fails the whole parse.
    if (r.i != text.size()) return std::nullopt;
    return out;
}

void DesktopRemoteConfig::CheckDependencies(std::function<void(bool)> done) {
    if (done) Later([done = std::move(done)] { done(true); });
}

// The file is read during the call, whatever cache time is given; only the completion waits for
// the queue.
void DesktopRemoteConfig::Fetch(double, std::function<void(FetchStatus)> done) {
    FetchStatus status = FetchStatus::Success;
    Values values;
    bool refused = false;
    const auto bytes = engine::ReadDataFile(file_, kMaxFileBytes, "remote configuration", &refused);
    // No bytes and no refusal is the missing-file case: it keeps Success with an empty map. A
    // refused read enters the branch without bytes, so it fails like text that does not parse.
    if (bytes || refused) {
        std::optional<Values> parsed;
        if (bytes) parsed = ParseFlatJsonObject(*bytes);
        if (parsed) {
            values = std::move(*parsed);
        } else {
            engine::Log::Warning("remote configuration: ", file_.filename().string(),
                                 " is not a flat JSON object of at most 64 KiB; the fetch failed");
            status = FetchStatus::Failure;
        }
    }
    // A failed fetch leaves the earlier fetched values in place, while a missing file replaces
    // them with none.
    if (status == FetchStatus::Success) Fetched(std::move(values));
    if (done) Later([done = std::move(done), status] { done(status); });
}

void FakeRemoteConfig::CheckDependencies(std::function<void(bool)> done) {
    // `available` is copied now, so a test that changes it afterwards does not alter an answer
    // already on its way.
    if (done) Later([done = std::move(done), a = available] { done(a); });
}

void FakeRemoteConfig::Fetch(double, std::function<void(FetchStatus)> done) {
    ++fetches;
    // Copies `values`, so the next fetch can serve them again.
    if (status == FetchStatus::Success) Fetched(values);
    if (done) Later([done = std::move(done), st = status] { done(st); });
}

// The name is used only for the log and the data is ignored; the reply depends on the settings
// alone.
void DesktopCloudFunction::Call(const std::string& name, const std::map<std::string, std::string>&, Done done) {
    std::optional<std::string> reply;
    if (!Settings::Current().GetBool("desktop_cloud_function_fails", false))
        reply = Settings::Current().Get("desktop_cloud_function_reply", "false");
    engine::Log::Debug("cloud function ", name, reply ? " answered" : " failed");
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->mainThread().Post([done = std::move(done), reply] { if (done) done(reply); });
}

void FakeCloudFunction::Call(const std::string& name, const std::map<std::string, std::string>& data, Done done) {
    // Recorded before the engine check, so the call is counted even when no answer can be posted.
    calls.push_back({name, data});
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->mainThread().Post([done = std::move(done), r = reply] { if (done) done(r); });
}

}  // namespace platform
