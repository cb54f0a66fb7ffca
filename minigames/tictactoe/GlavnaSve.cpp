/*
 * Keeps one entry of Ekrani active at a time, starting with the game, and switches when a message
 * brings an index as text.
 */
#include "minigames/tictactoe/GlavnaSve.hpp"

#include <charconv>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

GlavnaSve::GlavnaSve() { Expose("UkljuciEkran", &GlavnaSve::UkljuciEkran); }

void GlavnaSve::Start() { Prikazi(kIgra); }

void GlavnaSve::UkljuciEkran(std::string broj) {
    int n = -1;
    const auto [end, ec] = std::from_chars(broj.data(), broj.data() + broj.size(), n);
    // The whole text must be a number in range: "1a" stops early at the letter and is refused like
    // "-1".
    if (ec != std::errc() || end != broj.data() + broj.size() || n < 0 || n >= int(Ekrani.size())) {
        engine::Log::Warning("tic-tac-toe: no screen \"", broj.substr(0, 16), "\"; the current one stays");
        return;
    }
    Prikazi(n);
}

void GlavnaSve::Prikazi(int n) {
    for (std::size_t i = 0; i < Ekrani.size(); ++i)
        if (Ekrani[i]) Ekrani[i]->SetActive(int(i) == n);
    prikazan_ = n;
}
