#pragma once
// The house on the headless engine, started and settled in the living room, with
// what a player sees: the room shown, the panel shown, the dialog shown.
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"
#include "ui/FullScreenController.hpp"

namespace housetest {

inline const char* const kRooms[4] = {"0LivingRoom", "1 Kitchen", "2 BathRoom", "3 BedRoom"};

struct House : coretest::MainScene {
    House() {
        Start();
        Seconds(0.3);
    }
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
    // The care room shown, or -1 for none (-2 for more than one).
    int ShownRoom() {
        int found = -1;
        for (int i = 0; i < 4; ++i)
            if (Shown(kRooms[i])) found = found == -1 ? i : -2;
        return found;
    }
    FullScreenController& panels() { return *nav().fullScreenController; }
    DialogController& dialogs() { return *nav().dialogController; }
    // The slot of the panel shown, or -1 for none.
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
    // A press and a release at the centre of a shown object, as a finger would.
    void TapObject(const std::string& name) { PressRelease(name, name); }
    void PressRelease(const std::string& pressOn, const std::string& releaseOn) {
        auto at = [&](const std::string& n) {
            engine::GameObject* g = e.Find(n);
            EXPECT_NE(g, nullptr) << n << " is not shown";
            if (!g) return engine::Vec2{};
            return engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        };
        e.input().QueuePress(at(pressOn));
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at(releaseOn));
        e.Frame(1.0 / 60);
    }
    void BackKey() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        e.Frame(1.0 / 60);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        e.Frame(1.0 / 60);
    }
};

}  // namespace housetest
