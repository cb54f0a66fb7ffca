/*
 * Once kDelay has passed after ProveriTanjire, shows `prazno` only if the plate's first child is
 * missing or inactive; further children are not looked at.
 */
#include "rooms/ProveraHranaNaTanjiru.hpp"

#include "engine/Engine.hpp"

ProveraHranaNaTanjiru::ProveraHranaNaTanjiru() { Expose("ProveriTanjire", &ProveraHranaNaTanjiru::ProveriTanjire); }

void ProveraHranaNaTanjiru::ProveriTanjire() { StartTask("Check", Check()); }

engine::Task ProveraHranaNaTanjiru::Check() {
    co_await engine::WaitSeconds(kDelay);
    if (!tanjir || !prazno) co_return;
    const bool empty = tanjir->childCount() == 0 || !tanjir->GetChild(0)->gameObject().activeSelf();
    prazno->SetActive(empty);
}
