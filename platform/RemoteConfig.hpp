#pragma once
// The remote configuration (defaults, fetch, activate, read as bool or text) and the
// callable cloud function. Completions arrive on the main thread in a later frame,
// as the phone's services report them.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FetchStatus { Success, Failure, Pending, Cancelled };

class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;
    virtual ~RemoteConfig() = default;

    // Whether the analytics and configuration services can run on this device.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void Fetch(double cacheSeconds, std::function<void(FetchStatus)> done) = 0;

    void SetDefaults(Values defaults, std::function<void()> done);
    // Makes the last fetched values the active ones.
    void Activate(std::function<void()> done);
    // The active value, else the default; a missing key reads as empty / false.
    std::string GetString(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    // Whether the key has an active or a default value at all.
    bool Has(const std::string& key) const;

    static RemoteConfig& Current();
    static void SetCurrent(std::shared_ptr<RemoteConfig> r);

protected:
    void Fetched(Values v);
    static void Later(std::function<void()> fn);

private:
    mutable std::mutex mutex_;
    Values defaults_, fetched_, active_;
};

// The desktop: the values of `remote_config.json` in the data folder (a flat JSON
// object); no file means the server holds no values, so the defaults stand. A file
// that is not such an object is a failed fetch.
class DesktopRemoteConfig : public RemoteConfig {
public:
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    explicit DesktopRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}
    void CheckDependencies(std::function<void(bool)> done) override;
    void Fetch(double cacheSeconds, std::function<void(FetchStatus)> done) override;

private:
    std::filesystem::path file_;
};

// Test double: serves `values` with `status`.
class FakeRemoteConfig : public RemoteConfig {
public:
    bool available = true;
    FetchStatus status = FetchStatus::Success;
    Values values;
    int fetches = 0;
    void CheckDependencies(std::function<void(bool)> done) override;
    void Fetch(double cacheSeconds, std::function<void(FetchStatus)> done) override;
};

// A flat JSON object of strings, numbers, true, false and null, read into text
// values (true → "true"); nullopt for anything else.
std::optional<RemoteConfig::Values> ParseFlatJsonObject(std::string_view text);

class CloudFunction {
public:
    using Done = std::function<void(std::optional<std::string> reply)>;
    virtual ~CloudFunction() = default;
    // nullopt: the call failed or its answer held no text.
    virtual void Call(const std::string& name, const std::map<std::string, std::string>& data, Done done) = 0;

    static CloudFunction& Current();
    static void SetCurrent(std::shared_ptr<CloudFunction> c);
};

// The desktop: answers the setting "desktop_cloud_function_reply" (default "false");
// "desktop_cloud_function_fails" makes every call fail.
class DesktopCloudFunction : public CloudFunction {
public:
    void Call(const std::string& name, const std::map<std::string, std::string>& data, Done done) override;
};

class FakeCloudFunction : public CloudFunction {
public:
    struct Made {
        std::string name;
        std::map<std::string, std::string> data;
    };
    std::optional<std::string> reply = std::string("false");
    std::vector<Made> calls;
    void Call(const std::string& name, const std::map<std::string, std::string>& data, Done done) override;
};

}  // namespace platform
