/*
 * Handles the credits screen's two link buttons by sending the chosen address to the hub object.
 */
#include "ui/CreditsFullScreenInterface.hpp"

#include "engine/Engine.hpp"
#include "ui/ControlFlow.hpp"

void CreditsFullScreenInterface::Back() { Flow()->FullScreenLegalSupport(); }

bool CreditsFullScreenInterface::IsOwnButton(const engine::GameObject* g) const {
    return g && (g == ccatribLink || g == musicLink);
}

void CreditsFullScreenInterface::OwnButton(engine::GameObject* g) {
    // Anything but ccatribLink gets the music address, so this relies on IsOwnButton having
    // filtered first.
    const std::string& address = g == ccatribLink ? licenceAddress : musicAddress;
    engine().SendMessageTo("Comunication", "OtvoriLink", address);
}
