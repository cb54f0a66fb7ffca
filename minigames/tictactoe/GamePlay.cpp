/*
 * Turns taps and the back key into scene navigation. Each frame the back key is checked first and,
 * if released, shows the loader and skips the tap; otherwise the tapped name picks a screen
 * message to GLAVNI or a board theme.
 */
#include "minigames/tictactoe/GamePlay.hpp"

#include <string>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/SpriteRenderer.hpp"

void GamePlay::Start() {
    if (Singleplayer) Singleplayer->SetActive(true);
}

void GamePlay::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (loader) loader->SetActive(true);
        return;
    }
    const std::string ime = dodir_.Poll(engine::Camera::main());
    // "More" and "Share" are on the screen but lead nowhere in this game.
    if (ime == "Stats") engine().SendMessageTo("GLAVNI", "UkljuciEkran", std::string("0"));
    else if (ime == "Themes") engine().SendMessageTo("GLAVNI", "UkljuciEkran", std::string("2"));
    else if (ime == "Nazad") engine().SendMessageTo("GLAVNI", "UkljuciEkran", std::string("1"));
    else if (ime.size() == 5 && ime.rfind("Tema", 0) == 0 && ime[4] >= '0' && ime[4] <= '2') {
        // The name check limits the digit to 0 to 2, which keeps the index inside teme; "Tema2"
        // gives teme[2]. The message below then returns to the game screen.
        for (auto* s : table)
            if (s) s->color = teme[std::size_t(ime[4] - '0')];
        engine().SendMessageTo("GLAVNI", "UkljuciEkran", std::string("1"));
    }
}
