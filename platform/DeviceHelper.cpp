#include "platform/DeviceHelper.hpp"

#include <sys/utsname.h>

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"

namespace platform {

using Slot = ServiceSlot<DeviceHelper, FakeDeviceHelper>;
DeviceHelper& DeviceHelper::Current() { return Slot::Get(); }
void DeviceHelper::SetCurrent(std::shared_ptr<DeviceHelper> d) { Slot::Set(std::move(d)); }

bool DesktopDeviceHelper::HasNetworkConnection() { return Settings::Current().GetBool("desktop_network", true); }

std::optional<int> DesktopDeviceHelper::ReturnDeviceVolumeLevel() {
    // The game mutes its own mixer while the entry screen is up, so the mixer cannot
    // stand for the device's volume; the desktop's step is a setting.
    return int(Settings::Current().GetInt("desktop_volume_level", 10, 0, kMaxVolumeStep));
}

void DesktopDeviceHelper::OpenSettingsMicrophone() {
    engine::Log::Info("device: the desktop has no per-app settings page; allow the microphone in the system's sound settings");
}

void DesktopDeviceHelper::OpenSettingsWifi() {
    engine::Log::Info("device: open the system's network settings to connect");
}

void DesktopDeviceHelper::ShowToastMessage(const std::string& message) { engine::Log::Info("toast: ", message); }

bool DesktopDeviceHelper::IsPackageInstalled(const std::string& package) {
    auto list = Settings::Current().GetList("desktop_installed_packages");
    return std::find(list.begin(), list.end(), package) != list.end();
}

void DesktopDeviceHelper::MoveAppToBackground() {
    if (auto* e = engine::Engine::CurrentOrNull()) e->RequestBackground();
}

DeviceInfo DesktopDeviceHelper::Info() {
    DeviceInfo d{"Desktop", "Desktop", "Desktop", "Desktop"};
    utsname u{};
    if (uname(&u) == 0) {
        // The machine's kind and system only: the host name (u.nodename) names the player's machine.
        d.model = std::string("Desktop ") + u.machine;
        d.operatingSystem = std::string(u.sysname) + " " + u.release;
    }
    return d;
}

}  // namespace platform
