#pragma once
// The maker's device helper on the phone: network state, the media volume step,
// the system settings pages, toasts, installed packages and moving the app to the
// background. The desktop stand-in answers from the machine and the settings.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// What the game may know of the device; nothing that names the player or the machine.
struct DeviceInfo {
    std::string model;            // e.g. "Desktop x86_64"
    std::string name;             // a generic device name, never the host or user name
    std::string type;             // "Desktop" or "Handheld"
    std::string operatingSystem;  // e.g. "Linux 6.1"
};

class DeviceHelper {
public:
    static constexpr int kMaxVolumeStep = 15;
    // The room a toast gives its text, in ems of the toast's font: a message broken
    // into lines that fit it is drawn at full size, a larger one smaller.
    static constexpr float kToastWidthEms = 13.75f;
    static constexpr float kToastHeightEms = 2.75f;
    virtual ~DeviceHelper() = default;
    virtual bool HasNetworkConnection() = 0;
    // The media volume step 0..15; nullopt when the device cannot say.
    virtual std::optional<int> ReturnDeviceVolumeLevel() = 0;
    virtual void OpenSettingsMicrophone() = 0;
    virtual void OpenSettingsWifi() = 0;
    // `language`: the game's name of the language the message is in (empty: unknown),
    // so it is drawn in that script's face.
    virtual void ShowToastMessage(const std::string& message, const std::string& language) = 0;
    void ShowToastMessage(const std::string& message) { ShowToastMessage(message, {}); }
    virtual bool IsPackageInstalled(const std::string& package) = 0;
    virtual void MoveAppToBackground() = 0;
    virtual DeviceInfo Info() = 0;

    static DeviceHelper& Current();
    static void SetCurrent(std::shared_ptr<DeviceHelper> d);
};

// The desktop: network unless the setting "desktop_network" says no, read again from
// the data folder's settings file at every check (the player may connect while the
// game waits); the volume
// step from "desktop_volume_level"; installed packages from
// "desktop_installed_packages"; settings pages in the log; the
// background request goes to the engine (the window is minimised); a toast is a
// short note drawn near the bottom of the screen for 2.5 s, made smaller where its
// lines would not fit in its strip.
class DesktopDeviceHelper : public DeviceHelper {
public:
    // `settingsFile`: the data folder's settings.xml; empty for none.
    explicit DesktopDeviceHelper(std::filesystem::path settingsFile = {}) : settingsFile_(std::move(settingsFile)) {}
    bool HasNetworkConnection() override;
    std::optional<int> ReturnDeviceVolumeLevel() override;
    void OpenSettingsMicrophone() override;
    void OpenSettingsWifi() override;
    using DeviceHelper::ShowToastMessage;
    void ShowToastMessage(const std::string& message, const std::string& language) override;
    bool IsPackageInstalled(const std::string& package) override;
    void MoveAppToBackground() override;
    DeviceInfo Info() override;

private:
    std::filesystem::path settingsFile_;
};

// Test double: answers what the test sets and records what was asked.
class FakeDeviceHelper : public DeviceHelper {
public:
    bool network = true;
    std::optional<int> volume = 10;
    std::set<std::string> installed;
    std::vector<std::string> toasts;
    std::vector<std::string> toastLanguages;  // one for each toast
    std::vector<std::string> packageQueries;
    int settingsPagesOpened = 0, wifiPagesOpened = 0, backgroundRequests = 0;
    DeviceInfo info{"Test Device", "Test", "Handheld", "Test OS 1"};

    bool HasNetworkConnection() override { return network; }
    std::optional<int> ReturnDeviceVolumeLevel() override { return volume; }
    void OpenSettingsMicrophone() override { ++settingsPagesOpened; }
    void OpenSettingsWifi() override { ++wifiPagesOpened; }
    using DeviceHelper::ShowToastMessage;
    void ShowToastMessage(const std::string& message, const std::string& language) override {
        toasts.push_back(message);
        toastLanguages.push_back(language);
    }
    bool IsPackageInstalled(const std::string& package) override {
        packageQueries.push_back(package);
        return installed.count(package) > 0;
    }
    void MoveAppToBackground() override { ++backgroundRequests; }
    DeviceInfo Info() override { return info; }
};

}  // namespace platform
