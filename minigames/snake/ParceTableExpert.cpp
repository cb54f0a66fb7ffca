/*
 * Shows one picture of a board cell in a tint, and remembers which picture is on to skip needless
 * sprite changes.
 */
#include "minigames/snake/ParceTableExpert.hpp"

#include "engine/SpriteRenderer.hpp"

void ParceTableExpert::UkljuciDete(int picture, int colour) {
    if (!slika || picture < 0 || picture >= int(Deca.size())) return;
    if (picture != prethodnoUkljuceno) {
        slika->sprite = Deca[std::size_t(picture)];
        slika->SetEnabled(true);
        prethodnoUkljuceno = picture;
    }
    // The grow special keeps its own colours.
    if (picture != 31 && colour >= 0 && colour < int(bojeSve.size())) slika->color = bojeSve[std::size_t(colour)];
    else slika->color = engine::Color::White();
}

void ParceTableExpert::IskljuciSve() {
    if (slika) slika->SetEnabled(false);
    // Forgetting the index makes the next UkljuciDete enable the renderer again, even for the same
    // picture.
    prethodnoUkljuceno = -1;
}
