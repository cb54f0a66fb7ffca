/*
 * On each enable it asks the hub for a fresh app check, then lays the row out from the flags as
 * they stand, hiding the buttons not offered and spacing the rest evenly.
 */
#include "ui/CheckAppsAndReorderShareImageBtns.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"

CheckAppsAndReorderShareImageBtns::CheckAppsAndReorderShareImageBtns() {
    Expose("ChckInstalledApps", &CheckAppsAndReorderShareImageBtns::ChckInstalledApps);
    Expose("ChckAppsAndReorderBtns", &CheckAppsAndReorderShareImageBtns::ChckAppsAndReorderBtns);
}

void CheckAppsAndReorderShareImageBtns::OnEnable() {
    ChckInstalledApps();
    ChckAppsAndReorderBtns();
}

void CheckAppsAndReorderShareImageBtns::ChckInstalledApps() {
    // The answers come back later and set the flags for the next showing.
    engine().SendMessageTo("Comunication", "PodesiShopInstalirane");
}

void CheckAppsAndReorderShareImageBtns::ChckAppsAndReorderBtns() {
    const bool shown[5] = {true, ConstSet::hasINapp, false, false, true};
    // Three buttons start at -1.1 and land on -1.1, 0 and 1.1; two start at -0.55 and land on
    // -0.55 and 0.55.
    const float x0 = ConstSet::hasINapp ? -kStep : -kStep / 2;
    int k = 0;
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i]) continue;
        btns[i]->SetActive(shown[i]);
        if (!shown[i]) continue;
        btns[i]->transform().SetLocalPosition({x0 + float(k) * kStep, kRowY, -1});
        ++k;
    }
}
