/*
 * Answers permission requests on the desktop and in tests. A desktop request works out its answer
 * at once through Answer, which IsGranted shares, and passes it to AnswerLater, which posts the
 * callback to the engine's main-thread queue. The fake takes the same path, but reads its answer
 * from a map and records the request.
 */
#include "platform/Permissions.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/ServiceSlot.hpp"
#include "platform/Settings.hpp"

namespace platform {

using Slot = ServiceSlot<Permissions, FakePermissions>;
Permissions& Permissions::Current() { return Slot::Get(); }
void Permissions::SetCurrent(std::shared_ptr<Permissions> p) { Slot::Set(std::move(p)); }

namespace {
void AnswerLater(Permissions::Done done, PermissionAnswer a) {
    // Calling an empty std::function throws, so a request without a callback posts nothing.
    if (!done) return;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // The queue belongs to the engine, so with no current engine the callback is dropped and never
    // runs.
    if (!e) return;
    e->mainThread().Post([done = std::move(done), a] { done(a); });
}
}  // namespace

PermissionAnswer DesktopPermissions::Answer(const std::string& permission) {
    if (permission != kMicrophone) return PermissionAnswer::Granted;
    std::string forced = Settings::Current().Get("desktop_permission_microphone");
    if (forced == "granted") return PermissionAnswer::Granted;
    if (forced == "denied") return PermissionAnswer::Denied;
    if (forced == "denied_for_good") return PermissionAnswer::DeniedForGood;
    // An unknown value is logged, cut to its first 40 bytes, and then falls through to the device
    // check; an empty one goes there silently.
    if (!forced.empty()) engine::Log::Warning("permissions: desktop_permission_microphone \"", forced.substr(0, 40), "\" is not granted, denied or denied_for_good");
    engine::Engine* e = engine::Engine::CurrentOrNull();
    // A missing engine counts as no capture device, so the answer is Denied.
    bool hasDevice = e && !e->microphone().Devices().empty();
    return hasDevice ? PermissionAnswer::Granted : PermissionAnswer::Denied;
}

bool DesktopPermissions::IsGranted(const std::string& permission) {
    return Answer(permission) == PermissionAnswer::Granted;
}

void DesktopPermissions::Request(const std::string& permission, Done done) {
    // The answer is fixed here, before posting, so a setting changed before the callback runs does
    // not alter it.
    PermissionAnswer a = Answer(permission);
    engine::Log::Info("permissions: ", permission, a == PermissionAnswer::Granted ? " granted" : " denied");
    AnswerLater(std::move(done), a);
}

bool FakePermissions::IsGranted(const std::string& permission) {
    auto it = answers.find(permission);
    return it == answers.end() || it->second == PermissionAnswer::Granted;
}

void FakePermissions::Request(const std::string& permission, Done done) {
    requests.push_back(permission);
    auto it = answers.find(permission);
    AnswerLater(std::move(done), it == answers.end() ? PermissionAnswer::Granted : it->second);
}

}  // namespace platform
