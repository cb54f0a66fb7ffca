/*
 * Draws the two-button alert as an overlay inside the engine. Init and SetTexts only store
 * handlers and texts, so both belong before ShowDialog, which copies them into the overlay it
 * opens. Only the overlay's object id is kept; Shown and HideDialog look it up afresh.
 */
#include "platform/AlertDialog.hpp"

#include "engine/Engine.hpp"
#include "platform/ModalOverlay.hpp"
#include "platform/ServiceSlot.hpp"

namespace platform {

using Slot = ServiceSlot<AlertDialog, FakeAlertDialog>;
AlertDialog& AlertDialog::Current() { return Slot::Get(); }
void AlertDialog::SetCurrent(std::shared_ptr<AlertDialog> d) { Slot::Set(std::move(d)); }

void DesktopAlertDialog::Init(Handler confirm, Handler decline) {
    confirm_ = std::move(confirm);
    decline_ = std::move(decline);
}

void DesktopAlertDialog::SetTexts(const std::string& title, const std::string& confirm, const std::string& decline,
                                  const std::string& language) {
    title_ = title;
    confirmText_ = confirm;
    declineText_ = decline;
    language_ = language;
}

void DesktopAlertDialog::ShowDialog() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || Shown()) return;
    ModalContent c{"AlertDialog", title_, "", language_, {confirmText_, declineText_}};
    // The handlers are captured by value, so a later Init does not change an open dialog. Button 0
    // is confirm, following the order of the texts above.
    overlay_ = ModalOverlay::Open(*e, c, [confirm = confirm_, decline = decline_](int button, ModalOverlay&) {
                   const Handler& h = button == 0 ? confirm : decline;
                   if (h) h();
               })->gameObject().id();
}

void DesktopAlertDialog::HideDialog() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !overlay_) return;
    if (engine::GameObject* g = e->Lookup(overlay_)) e->Destroy(g);
    overlay_ = 0;
}

bool DesktopAlertDialog::Shown() const {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* g = e && overlay_ ? e->Lookup(overlay_) : nullptr;
    // An overlay destroyed elsewhere counts as not shown, so ShowDialog can open a new one.
    return g && !g->destroyed();
}

}  // namespace platform
