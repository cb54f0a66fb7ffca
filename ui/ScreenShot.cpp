/*
 * Keeps a single instance across scene loads, and only that instance creates the folder and
 * listens for the key. Awake settles which object it is, and the other methods compare themselves
 * with scrsh before acting. The class exists only where NDEBUG is not defined.
 */
#include "ui/ScreenShot.hpp"

#ifndef NDEBUG
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Clock.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"

ScreenShot* ScreenShot::scrsh = nullptr;

void ScreenShot::Awake() {
    if (scrsh && scrsh != this) {
        engine().Destroy(&gameObject());
        return;
    }
    scrsh = this;
    engine().DontDestroyOnLoad(&gameObject());
}

// A removed copy must not clear the pointer to the instance that stays.
void ScreenShot::OnDestroy() {
    if (scrsh == this) scrsh = nullptr;
}

void ScreenShot::Start() {
    if (scrsh != this) return;
    const std::string& data = engine().config().dataDir;
    // With no data folder set, the relative folder name would be created in the working directory.
    if (data.empty()) return;
    std::error_code ec;
    if (!engine::CreatePrivateSubfolder(std::filesystem::path(data) / kFolder, ec))
        engine::Log::Warning("screenshot key: no folder ", kFolder, " in the data folder: ", ec.message());
}

// 9:05:07 gives "Screen/Screen09-05-07.png", which fits the 32-byte buffer. Two shots within the
// same second get the same name.
std::string ScreenShot::FileFor(int hour, int minute, int second) {
    char name[32];
    std::snprintf(name, sizeof name, "%s/Screen%02d-%02d-%02d.png", kFolder, hour, minute, second);
    return name;
}

void ScreenShot::Update() {
    if (scrsh != this || !engine::Input::GetKeyUp(engine::KeyCode::S)) return;
    const engine::DateTime now = engine::Clock::Now();
    const std::string file = FileFor(now.Hour(), now.Minute(), now.Second());
    if (engine().CaptureScreenshot(file)) engine::Log::Info("screenshot key: ", file);
}
#endif
