#pragma once
// Credits (full screen 11): who made the game and its sounds, with two link
// buttons (the music credit and the licence deed). Back leads to legal and support.
#include <string>

#include "ui/InfoScreen.hpp"

class CreditsFullScreenInterface : public InfoScreen {
public:
    engine::GameObject* ccatribLink = nullptr;
    engine::GameObject* musicLink = nullptr;
    // The addresses the two buttons open (build settings).
    std::string licenceAddress;
    std::string musicAddress;

protected:
    void Back() override;
    bool IsOwnButton(const engine::GameObject* g) const override;
    void OwnButton(engine::GameObject* g) override;
};
