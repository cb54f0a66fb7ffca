/*
 * Registers the snake scene's entry points by name and holds the totals that the board's component
 * writes at a death.
 */
#include "minigames/snake/KomunikacijaZmija.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

int KomunikacijaZmija::trenutanSkor = 0;
int KomunikacijaZmija::brojKoina = 0;

KomunikacijaZmija::KomunikacijaZmija() {
    Expose("Vibriraj", &KomunikacijaZmija::Vibriraj);
    Expose("VibrirajGameOver", &KomunikacijaZmija::VibrirajGameOver);
    Expose("OdgledaoCeoVideo", &KomunikacijaZmija::OdgledaoCeoVideo);
}

// Counts from 0 if nothing is stored yet, then asks for the revival; the argument is unused.
void KomunikacijaZmija::OdgledaoCeoVideo(std::string) {
    engine::PlayerPrefs::SetInt("brojRewind", engine::PlayerPrefs::GetInt("brojRewind", 0) + 1);
    engine().SendMessageTo("KontrolaProtokaKrozEkraneZmija", "Ozivi");
}
