/*
 * Passes texts and show or hide requests to the native alert dialog and brings its button presses
 * back to the game. A press copies the matching handler under a lock and posts it to the engine's
 * main thread. The handlers live in one process-wide store, so they do not depend on a component
 * instance being alive.
 */
#include "services/CustomDialogBridge.hpp"

#include <mutex>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/AlertDialog.hpp"

CustomDialogBridge* CustomDialogBridge::_customDialogBridgeInstance = nullptr;

namespace {

struct Delegates {
    std::mutex mutex;
    CustomDialogBridge::Handler confirm, decline;
};

// Built on first use, which the language makes safe even when two threads arrive together.
Delegates& State() {
    static Delegates d;
    return d;
}

// A press reaches the game on the main thread, in the next frame.
void OnMain(const CustomDialogBridge::Handler& h) {
    if (!h) return;
    // Without a running engine the press is dropped.
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->mainThread().Post(h);
}

}  // namespace

void CustomDialogBridge::Awake() {
    _customDialogBridgeInstance = this;
    Init();
}

void CustomDialogBridge::OnDestroy() {
    // A newer instance may have taken the pointer already, so only the current owner clears it.
    if (_customDialogBridgeInstance == this) _customDialogBridgeInstance = nullptr;
}

// Handing the callbacks over again each time is cheap, and a dialog installed
// later (another device service) gets them too.
void CustomDialogBridge::Init() {
    platform::AlertDialog::Current().Init([] { ConfirmClicked(); }, [] { DeclineClicked(); });
}

void CustomDialogBridge::SetTexts(const std::string& title, const std::string& confirm, const std::string& decline,
                                  const std::string& language) {
    Init();
    platform::AlertDialog::Current().SetTexts(title, confirm, decline, language);
}

void CustomDialogBridge::ShowDialog() {
    Init();
    platform::AlertDialog::Current().ShowDialog();
}

void CustomDialogBridge::HideDialog() { platform::AlertDialog::Current().HideDialog(); }

// Replaces both handlers at once; an empty one makes its button do nothing. A press already posted
// still runs the handler it copied.
void CustomDialogBridge::SetDelegates(Handler confirm, Handler decline) {
    Delegates& d = State();
    std::lock_guard lock(d.mutex);
    d.confirm = std::move(confirm);
    d.decline = std::move(decline);
}

void CustomDialogBridge::ConfirmClicked() {
    engine::Log::Info("alert dialog: confirm pressed");
    Handler h;
    {
        std::lock_guard lock(State().mutex);
        // Copied under the lock and posted after it is released, so a concurrent SetDelegates
        // cannot change the handler halfway through.
        h = State().confirm;
    }
    OnMain(h);
}

void CustomDialogBridge::DeclineClicked() {
    engine::Log::Info("alert dialog: decline pressed");
    Handler h;
    {
        std::lock_guard lock(State().mutex);
        h = State().decline;
    }
    OnMain(h);
}
