/*
 * Hides the recording button at Awake and again on each call of Proveri.
 */
#include "ui/EveryPlayControll.hpp"

#include "engine/GameObject.hpp"

EveryPlayControll::EveryPlayControll() {
    Expose("Proveri", &EveryPlayControll::Proveri);
    // These four names are exposed with empty handlers, so a call by name has a receiver.
    Expose("UpaliloSeDugme", &EveryPlayControll::UpaliloSeDugme);
    Expose("SnimanjeDugme", &EveryPlayControll::SnimanjeDugme);
    Expose("PokreniSnimanje", &EveryPlayControll::PokreniSnimanje);
    Expose("ZaustaviSnimanje", &EveryPlayControll::ZaustaviSnimanje);
}

void EveryPlayControll::Proveri() {
    if (recordDugme) recordDugme->SetActive(false);
}
