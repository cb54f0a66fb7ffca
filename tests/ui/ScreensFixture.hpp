#pragma once
// The house with its list screens, on the headless engine with a data folder of
// its own (the slot files go there), settled in the living room. Taps go through
// the real swipe lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "tests/services/HubFixture.hpp"
#include "tests/ui/HouseFixture.hpp"

namespace screenstest {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellop-screens-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Notes the warnings of the log while it lives.
struct Warnings {
    std::vector<std::string> lines;
    engine::Log::Sink old;
    Warnings() {
        old = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(msg);
        });
    }
    ~Warnings() { engine::Log::SetSink(old); }
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

struct House : coretest::UtcZone {
    TempDir dir;
    // The phone's services answer as their test doubles: nothing leaves the machine.
    hubtest::Doubles doubles;
    engine::Engine e;

    static engine::EngineConfig Config(const std::filesystem::path& data) {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        c.dataDir = data.string();
        return c;
    }
    // `withData` false: the house has no data folder, so no slot can be written.
    explicit House(bool withData = true) : e(Config(withData ? dir.path : std::filesystem::path())) {
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(1);
        Seconds(0.5);
    }
    ~House() {
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::Log::SetEcho(true);
    }
    void Seconds(double s) {
        const int n = int(s * 60 + 0.5);
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60);
    }
    ControlFlow& nav() { return *e.Find("ControlFlow")->GetComponent<ControlFlow>(); }
    FullScreenController& panels() { return *nav().fullScreenController; }
    DialogController& dialogs() { return *nav().dialogController; }
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
    int ShownPanel() {
        int found = -1;
        for (int i = 0; i < FullScreenController::kSlots; ++i)
            if (auto* p = panels().Panel(i); p && p->activeSelf()) found = found == -1 ? i : -2;
        return found;
    }
    int ShownDialog() {
        int found = -1;
        for (int i = 0; i < DialogController::kSlots; ++i)
            if (auto* d = dialogs().dialogs[std::size_t(i)]; d && d->activeSelf()) found = found == -1 ? i : -2;
        return found;
    }
    void TapObject(const std::string& name) {
        engine::GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        e.input().QueuePress(at);
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
    void BackKey() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        e.Frame(1.0 / 60);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        e.Frame(1.0 / 60);
    }
};

}  // namespace screenstest
