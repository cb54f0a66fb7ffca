/*
 * Moves the shared state between 0 and 2, stepping straight to 1 at either end so that no end
 * value repeats.
 */
#include "minigames/jump/HolderPrekidaciPlatforme.hpp"

int HolderPrekidaciPlatforme::StanjePrekidaci = 0;

void HolderPrekidaciPlatforme::PromeniStanje() {
    if (naGore) {
        if (StanjePrekidaci >= 2) {
            StanjePrekidaci = 1;
            naGore = false;
        } else {
            ++StanjePrekidaci;
        }
    } else {
        if (StanjePrekidaci <= 0) {
            StanjePrekidaci = 1;
            naGore = true;
        } else {
            --StanjePrekidaci;
        }
    }
}
