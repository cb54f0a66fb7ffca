#include "platform/DeviceHelper.hpp"

#include <sys/utsname.h>

#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMeasure.hpp"
#include "engine/TextMesh.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"

namespace platform {

using Slot = ServiceSlot<DeviceHelper, FakeDeviceHelper>;
DeviceHelper& DeviceHelper::Current() { return Slot::Get(); }
void DeviceHelper::SetCurrent(std::shared_ptr<DeviceHelper> d) { Slot::Set(std::move(d)); }

bool DesktopDeviceHelper::HasNetworkConnection() {
    std::error_code ec;
    if (!settingsFile_.empty() && std::filesystem::is_regular_file(settingsFile_, ec)) {
        Settings now;
        if (now.MergeFile(settingsFile_) && now.Has("desktop_network")) {
            const bool on = now.GetBool("desktop_network", true);
            // Every later reader sees the network as this check found it.
            Settings::Current().Set("desktop_network", on ? "yes" : "no");
            return on;
        }
    }
    return Settings::Current().GetBool("desktop_network", true);
}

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

namespace {
constexpr double kToastSeconds = 2.5;
constexpr int kToastLayer = 60;
constexpr engine::Vec2 kToastSize{4.0f, 0.8f};
constexpr std::size_t kToastMaxBytes = 240;

// A short note near the bottom of the screen that goes away by itself, on real time
// (a paused game still sees it leave).
class DesktopToast : public engine::Component {
public:
    double left = kToastSeconds;
    void Update() override {
        left -= engine::Time::unscaledDeltaTime();
        if (left <= 0) engine().Destroy(&gameObject());
    }
};
}  // namespace

void DesktopDeviceHelper::ShowToastMessage(const std::string& message, const std::string& language) {
    engine::Log::Info("toast: ", message);
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    if (engine::GameObject* old = e->Find("DesktopToast")) e->Destroy(old);
    engine::GameObject* toast = e->CreateObject("DesktopToast");
    e->DontDestroyOnLoad(toast);
    engine::Vec3 at{0, -3.6f, -9.5f};
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vec3 p = cam->transform().position();
        at = {p.x, p.y - cam->orthographicSize * 0.75f, p.z + 0.5f};
    }
    toast->transform().SetPosition(at);
    auto* back = toast->AddComponent<engine::SpriteRenderer>();
    back->sprite = "Ads/toast";
    back->size = kToastSize;
    back->sortingLayer = kToastLayer;
    engine::GameObject* label = e->CreateObject("Text", toast);
    label->transform().SetLocalPosition({0, 0, -0.01f});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = std::string(engine::text::TruncateUtf8(message, kToastMaxBytes));
    text->language = language;
    text->fontSize = 24;
    text->color = {1.0f, 0.96f, 0.88f, 1};
    text->sortingLayer = kToastLayer;
    text->sortingOrder = 1;
    // A long message in a wide script is made smaller, never let out of the strip.
    // The room lies inside the strip's rounded ends.
    const engine::TextExtent size = engine::MeasureText(*text);
    const float em = engine::TextEm(*text);
    const float fit = std::min({1.0f, kToastWidthEms * em / std::max(size.width, 1e-3f),
                                kToastHeightEms * em / std::max(size.height, 1e-3f)});
    text->characterSize *= fit;
    toast->AddComponent<DesktopToast>();
}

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
